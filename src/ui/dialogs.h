#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPrinter;

namespace quillet {

enum class MessageKind { Error, Confirm, Information };
enum class Answer { Ok, Yes, No };

// A line break inside a message text: line feed, then carriage return.
inline constexpr const char* MessageLineBreak = "\n\r";

// What an open or save dialog shows; the caller keeps the last choice.
struct FileDialogRequest
{
    std::string title;                                        // empty: the platform's default title
    std::vector<std::pair<std::string, std::string>> filters; // caption, pattern
    int filterIndex = 0;
    std::string defaultSuffix;
    std::string fileName;
    // Where the dialog starts when fileName names no folder; empty: the platform's choice.
    std::string folder;
    // The caption of a check box under the file list; empty: none.
    std::string option;
    bool optionChecked = false;
};

struct FileChoice
{
    std::string path; // UTF-8
    int filterIndex = 0;
    // The check box of the request's option, as the user left it.
    bool optionChecked = false;
};

// Every message box and file dialog of the program goes through here, so that
// tests can answer them without a person.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Titled "Error", "Confirm" or "Information"; Confirm has "&Yes" and "&No", the others "OK".
    // A line break in the text is LF CR.
    virtual Answer message(MessageKind kind, const std::string& text) = 0;
    // The last-resort error box, titled with the application title.
    virtual void fatal(const std::string& text) = 0;
    // The file must exist.
    virtual std::optional<FileChoice> openFile(const FileDialogRequest& request) = 0;
    // Asks before replacing an existing file.
    virtual std::optional<FileChoice> saveFile(const FileDialogRequest& request) = 0;
    // Shows the folder in the desktop's file manager.
    virtual void showFolder(const std::string& folder) = 0;
    // The print dialog over the printer's settings, for pages 1 to pageCount;
    // false when cancelled. Choosing a file asks before replacing it, but
    // nothing is written: the caller saves to printer.outputFileName().
    virtual bool print(QPrinter& printer, int pageCount) = 0;
};

// The dialogs in use: the real ones unless a test installed its own.
Dialogs& dialogs();
// Null puts the real dialogs back.
void setDialogs(Dialogs* replacement);

} // namespace quillet
