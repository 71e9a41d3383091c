/*
 * Turns a folder into sorted text lines that can be compared before and after an action.
 * FolderState lists the entries, entryLine describes each one, and regular files are read whole
 * through FileBytes for their hash.
 */
#include "folderstate.h"

#include <QCryptographicHash>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace quillet::test {

namespace fs = std::filesystem;

namespace {

std::string entryLine(const fs::path& path)
{
    struct stat entry
    {
    };
    // lstat describes a link itself, not its target. An entry that vanishes after being listed
    // becomes a "gone" line instead of an error.
    if (::lstat(path.c_str(), &entry) != 0)
        return path.filename().string() + " gone";
    std::string line = path.filename().string() + " " + std::to_string(entry.st_ino) + " ";
    if (S_ISLNK(entry.st_mode))
        return line + "-> " + fs::read_symlink(path).string();
    if (!S_ISREG(entry.st_mode))
        return line + (S_ISDIR(entry.st_mode) ? "folder" : "special");
    const std::string bytes = FileBytes(path.string());
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex();
    // The LL factor makes the product 64-bit: 2 s and 5 ns become 2000000005.
    const long long nanoseconds = entry.st_mtim.tv_sec * 1000000000LL + entry.st_mtim.tv_nsec;
    return line + std::to_string(bytes.size()) + " " + hash.toStdString() + " " + std::to_string(nanoseconds);
}

} // namespace

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FolderState(const std::string& folder)
{
    std::vector<std::string> lines;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        lines.push_back(entryLine(entry.path()));
    // The directory iterator promises no order, so unsorted states could differ without a change.
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace quillet::test
