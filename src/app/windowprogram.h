#pragma once

#include <string>

namespace quillet {

// The window, and everything else that paints (printed pages), is a program of
// its own, so that a report written from the command line starts without the
// graphical libraries. It stands beside the program, or in the private folder
// of an installed one.
std::string WindowProgramPath(const std::string& programFolder);

// Replaces this process by the window program with the same arguments; returns
// only when that fails, after saying so on the standard error, with the exit status.
int StartWindowProgram(char** argv);

} // namespace quillet
