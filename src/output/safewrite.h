#pragma once

#include <string>
#include <string_view>

namespace quillet {

// Writes the bytes unchanged to the file at path, so that the file is at every
// moment either as it was or complete: they go to a temporary file in the same
// folder, which replaces the file only once every byte is written. A link is
// followed, so the file it names is replaced, not the link; a device is written in place.
// Throws EFileError "Cannot create file <path>" (nothing changed, nothing left
// behind) or "Stream write error" (not every byte could be written; the file as it was).
void WriteBlock(std::string_view bytes, const std::string& path);

} // namespace quillet
