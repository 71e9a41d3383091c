#pragma once

#include "ui/dialogs.h"

#include <functional>
#include <optional>
#include <string>

class QIODevice;

namespace quillet {

// The dialog suggests the name, in the folder of the file the request saved last if any.
void SuggestFileName(FileDialogRequest& request, const std::string& name);

// Asks for a file name, remembers the choice in the request and writes the
// file through SaveFile, keeping it when write says so; a failure or a refusal
// is shown to the user. Gives the path of the file saved, none when nothing was.
std::optional<std::string>
SaveChosenFile(FileDialogRequest& request,
               const std::function<bool(QIODevice& file, const std::string& path)>& write);

} // namespace quillet
