#pragma once

#include "support/fixturedb.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quillet::test {

// Makes the temporary folder (TMPDIR) one of the test's own while it lives, so
// that what a test removes there is never another program's.
class OwnTemporaryFolder
{
public:
    explicit OwnTemporaryFolder(const std::string& name) : m_path(std::filesystem::path(TempDir()) / name)
    {
        if (const char* old = std::getenv("TMPDIR"))
            m_old = old;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        setenv("TMPDIR", m_path.c_str(), 1);
    }
    ~OwnTemporaryFolder()
    {
        if (m_old.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_old.c_str(), 1);
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::string m_old;
};

} // namespace quillet::test
