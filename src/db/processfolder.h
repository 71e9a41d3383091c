#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A new private folder in the temporary folder, named "<prefix><pid>-XXXXXX"
// after this process. Folders of the same prefix that processes no longer
// running left behind (a crash, a kill) are removed first, so they do not pile
// up. None when the folder cannot be made.
std::optional<std::filesystem::path> MakeProcessFolder(std::string_view prefix);

// Such a folder, which goes with the object, and all in it.
class ProcessFolder
{
public:
    explicit ProcessFolder(std::string_view prefix) : m_path(MakeProcessFolder(prefix)) {}
    ~ProcessFolder();
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    bool isValid() const { return m_path.has_value(); }
    std::string path() const { return m_path ? m_path->string() : std::string(); }

private:
    std::optional<std::filesystem::path> m_path;
};

} // namespace quillet
