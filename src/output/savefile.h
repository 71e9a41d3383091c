#pragma once

#include "output/fileerror.h"

#include <functional>
#include <string>
#include <string_view>

class QIODevice;

namespace quillet {

// Writes a file's contents into the device it is given, as it goes, and answers
// whether they are to be kept: false when the user stopped the work.
using FileWriter = std::function<bool(QIODevice& device)>;

// The one way the program writes a file the user names. The target, with every
// link followed, must not be one of the files protected (FileProtection) and, if
// it exists, must be a file, not a folder, device, pipe or socket; else nothing
// is written and ESaveRefused says why. The contents go to a new file in the
// target's folder, which replaces the target only once every byte has been
// written and flushed: until then, and whatever happens (a full disk, the
// program killed), the target stays as it was. A replaced file keeps its
// permissions; a link to it stays a link. Throws EFileError "Cannot create file
// <path>" or "Stream write error". Returns false when the writer kept nothing.
bool SaveFile(const std::string& path, const FileWriter& write);

// Saves the bytes as they are; see SaveFile.
void SaveBytes(const std::string& path, std::string_view bytes);

// Throws ESaveRefused, naming the output by name, when the descriptor writes
// into one of the protected files (FileProtection): a standard output sent there.
void RefuseProtectedOutput(int descriptor, const std::string& name);

// Writes one of the program's own settings files the same way, but replaces the
// name itself: a link there is replaced by a file, never written through, and a
// name that is or leads to another protected file is left alone. Throws
// EFileError "Cannot create file <path>" when the file is not written.
void SaveSettingsFile(const std::string& path, std::string_view bytes);

} // namespace quillet
