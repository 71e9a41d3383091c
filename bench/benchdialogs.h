#pragma once

#include "ui/dialogs.h"

#include <stdexcept>
#include <string>

namespace quillet::bench {

// No person answers during a benchmark: any message means the figure is not
// what it claims to be, so it ends the run with that message.
class BenchDialogs : public Dialogs
{
public:
    Answer message(MessageKind, const std::string& text) override
    {
        throw std::runtime_error("unexpected message: " + text);
    }
    void fatal(const std::string& text) override { throw std::runtime_error("unexpected failure: " + text); }
    std::optional<FileChoice> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FileChoice> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    void showFolder(const std::string&) override {}
    bool print(QPrinter&, int) override { return false; }
};

} // namespace quillet::bench
