/*
 * Leads from the save dialog to the written file; cancelling leaves both the request and the disk
 * untouched.
 */
#include "analysis/chosenfile.h"

#include "output/fileerror.h"
#include "output/savefile.h"

#include <QIODevice>

namespace quillet {

void SaveChosenFile(FileDialogRequest& request,
                    const std::function<bool(QIODevice& file, const std::string& path)>& write)
{
    const std::optional<FileChoice> choice = dialogs().saveFile(request);
    if (!choice)
        return;
    // Stored before the write, so the choice is remembered even if saving fails.
    request.fileName = choice->path;
    request.filterIndex = choice->filterIndex;
    request.optionChecked = choice->optionChecked;
    try {
        SaveFile(choice->path, [&](QIODevice& file) { return write(file, choice->path); });
    } catch (const EFileError& failure) {
        // Exceptions of other types go on to the caller.
        dialogs().message(MessageKind::Error, failure.what());
    }
}

} // namespace quillet
