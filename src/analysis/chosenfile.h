#pragma once

#include "ui/dialogs.h"

#include <functional>
#include <string>

class QIODevice;

namespace quillet {

// Asks for a file name, remembers the choice in the request and writes the
// file through SaveFile, keeping it when write says so; a failure or a refusal
// is shown to the user.
void SaveChosenFile(FileDialogRequest& request,
                    const std::function<bool(QIODevice& file, const std::string& path)>& write);

} // namespace quillet
