/*
 * Replaces the running process by the window program, taken from the first candidate place that
 * holds an executable file. The folder of the program as started comes from /proc/self/exe; it
 * heads the candidate paths and is handed on in the environment, where TakeStartedProgramFolder
 * picks it up.
 */
#include "app/windowprogram.h"

#include "app/settingsfile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace quillet {

namespace {

constexpr const char* WindowProgramName = "quillet-reports-window";

} // namespace

std::vector<std::string> WindowProgramPlaces(const std::string& programFolder)
{
    const std::string name = std::string("/") + WindowProgramName;
    std::vector<std::string> places = {programFolder + name,
                                       programFolder + "/" + QUILLET_WINDOW_PROGRAM_FROM_BINDIR + name,
                                       std::string(QUILLET_WINDOW_PROGRAM_INSTALLED) + name};
#ifdef QUILLET_WINDOW_PROGRAM_BUILT
    places.push_back(QUILLET_WINDOW_PROGRAM_BUILT);
#endif
    return places;
}

int StartWindowProgram(char** argv)
{
    std::error_code unknown;
    // When the link cannot be read the folder is empty, which ExecutableFolder treats as none
    // given.
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().string();
    ::setenv(StartedProgramFolderVariable, folder.c_str(), 1);
    const std::vector<std::string> places = WindowProgramPlaces(folder);
    for (const std::string& place : places)
        if (::access(place.c_str(), X_OK) == 0) {
            ::execv(place.c_str(), argv);
            // execv returns only on failure. The places after this one are then not tried, so the
            // message names the program that was found.
            std::fprintf(stderr, "quillet-reports: cannot start %s: %s\n", place.c_str(), std::strerror(errno));
            return 1;
        }
    std::fprintf(stderr, "quillet-reports: the window program %s is missing; reinstall the program\n",
                 places.front().c_str());
    return 1;
}

} // namespace quillet
