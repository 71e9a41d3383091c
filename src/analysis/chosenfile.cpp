/*
 * Runs a save from the suggested name to the written file. The caller's request is the memory
 * between saves: SaveChosenFile stores the accepted choice in it, and SuggestFileName takes the
 * folder from there.
 */
#include "analysis/chosenfile.h"

#include "output/fileerror.h"
#include "output/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace quillet {

void SuggestFileName(FileDialogRequest& request, const std::string& name)
{
    const QFileInfo last(QString::fromStdString(request.fileName));
    // A bare name has the path "." and so no folder worth keeping. After "/data/a.csv", the name
    // "b.csv" becomes "/data/b.csv".
    request.fileName = request.fileName.empty() || last.path() == QLatin1String(".")
                           ? name
                           : last.dir().filePath(QString::fromStdString(name)).toStdString();
}

std::optional<std::string>
SaveChosenFile(FileDialogRequest& request,
               const std::function<bool(QIODevice& file, const std::string& path)>& write)
{
    const std::optional<FileChoice> choice = dialogs().saveFile(request);
    if (!choice)
        return std::nullopt;
    // Remembered before writing, so the choice stays in the request even when the save fails.
    request.fileName = choice->path;
    request.filterIndex = choice->filterIndex;
    request.optionChecked = choice->optionChecked;
    try {
        if (SaveFile(choice->path, [&](QIODevice& file) { return write(file, choice->path); }))
            return choice->path;
    } catch (const EFileError& failure) {
        dialogs().message(MessageKind::Error, failure.what());
    }
    return std::nullopt;
}

} // namespace quillet
