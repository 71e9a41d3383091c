#include "app/windowprogram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace quillet {

namespace {

constexpr const char* WindowProgramName = "quillet-reports-window";

} // namespace

std::string WindowProgramPath(const std::string& programFolder)
{
    const std::string beside = programFolder + "/" + WindowProgramName;
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    return programFolder + "/" + QUILLET_WINDOW_PROGRAM_FROM_BINDIR + "/" + WindowProgramName;
}

int StartWindowProgram(char** argv)
{
    std::error_code unknown;
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().string();
    const std::string path = WindowProgramPath(folder);
    ::execv(path.c_str(), argv);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], path.c_str(), std::strerror(errno));
    return 1;
}

} // namespace quillet
