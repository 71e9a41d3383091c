#pragma once

#include <filesystem>

namespace quillet {

// A new private folder in the temporary folder for a copy of a database file,
// named after this process. Folders that processes no longer running left
// behind (a crash, a kill) are removed first, so copies do not pile up.
// Throws EDatabaseError when the folder cannot be made.
std::filesystem::path MakeSnapshotFolder();

} // namespace quillet
