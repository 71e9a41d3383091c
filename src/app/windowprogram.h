#pragma once

#include <string>
#include <vector>

namespace quillet {

// The window, and the writers of pages and workbooks, make a program of their
// own, so that a text report written from the command line starts without
// their libraries. The places it is looked for, in order, from the folder of
// the program as started: beside it (a build, or a copy made with it), the
// package's private folder relative to it and where the package installs it,
// and, for a program built but not packaged, the build's own.
std::vector<std::string> WindowProgramPlaces(const std::string& programFolder);

// Replaces this process by the window program with the same arguments, telling
// it this program's folder, where the settings are; returns only when no
// window program can be started, after saying so, with the exit status.
int StartWindowProgram(char** argv);

} // namespace quillet
