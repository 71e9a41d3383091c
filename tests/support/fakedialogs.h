#pragma once

#include "ui/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quillet::test {

// Records every box and dialog as one line ("Error: text", "fatal: text",
// "open: title", "folder: path", "print: pages") and answers from queues: Confirm with Yes
// unless told otherwise, file and print dialogs with a cancel unless an answer is queued.
// A print answer sets up the printer as the user would, and accepts or cancels.
class FakeDialogs : public Dialogs
{
public:
    FakeDialogs() { setDialogs(this); }
    ~FakeDialogs() override { setDialogs(nullptr); }

    Answer message(MessageKind kind, const std::string& text) override
    {
        static const char* const names[] = {"Error", "Confirm", "Information"};
        log.push_back(std::string(names[static_cast<int>(kind)]) + ": " + text);
        if (kind != MessageKind::Confirm)
            return Answer::Ok;
        if (confirmAnswers.empty())
            return Answer::Yes;
        const Answer answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }

    void fatal(const std::string& text) override { log.push_back("fatal: " + text); }

    std::optional<FileChoice> openFile(const FileDialogRequest& request) override
    {
        return answerFile("open", request);
    }

    std::optional<FileChoice> saveFile(const FileDialogRequest& request) override
    {
        return answerFile("save", request);
    }

    void showFolder(const std::string& folder) override { log.push_back("folder: " + folder); }

    bool print(QPrinter& printer, int pageCount) override
    {
        log.push_back("print: " + std::to_string(pageCount) + " pages");
        if (printAnswers.empty())
            return false;
        const std::function<bool(QPrinter&)> answer = printAnswers.front();
        printAnswers.pop_front();
        return answer(printer);
    }

    std::vector<std::string> log;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<Answer> confirmAnswers;
    std::deque<std::optional<FileChoice>> fileAnswers;
    std::deque<std::function<bool(QPrinter&)>> printAnswers;

private:
    std::optional<FileChoice> answerFile(const char* kind, const FileDialogRequest& request)
    {
        log.push_back(std::string(kind) + ": " + request.title);
        fileRequests.push_back(request);
        if (fileAnswers.empty())
            return std::nullopt;
        std::optional<FileChoice> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

} // namespace quillet::test
