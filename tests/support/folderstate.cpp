#include "folderstate.h"

#include <QCryptographicHash>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillet::test {

namespace fs = std::filesystem;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FolderState(const std::string& folder)
{
    std::vector<std::string> lines;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string bytes = entry.is_regular_file() ? FileBytes(entry.path().string()) : std::string();
        const QByteArray hash =
            QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex();
        const auto time = fs::last_write_time(entry.path()).time_since_epoch();
        lines.push_back(entry.path().filename().string() + " " + std::to_string(bytes.size()) + " " +
                        hash.toStdString() + " " +
                        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(time).count()));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace quillet::test
