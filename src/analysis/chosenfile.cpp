#include "analysis/chosenfile.h"

#include "output/fileerror.h"
#include "output/savefile.h"

#include <QIODevice>

namespace quillet {

void SaveChosenFile(FileDialogRequest& request,
                    const std::function<void(QIODevice& file, const std::string& path)>& write)
{
    const std::optional<FileChoice> choice = dialogs().saveFile(request);
    if (!choice)
        return;
    request.fileName = choice->path;
    request.filterIndex = choice->filterIndex;
    try {
        SaveFile(choice->path, [&](QIODevice& file) {
            write(file, choice->path);
            return true;
        });
    } catch (const EFileError& failure) {
        dialogs().message(MessageKind::Error, failure.what());
    }
}

} // namespace quillet
