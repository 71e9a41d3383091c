#pragma once

#include <QIcon>

namespace quillet {

enum class ToolbarPicture { Exit, Open, Print, Export, Pdf, About };

// The toolbar's 32 by 32 pictures, drawn here, each with a grey form for the disabled state.
QIcon ToolbarIcon(ToolbarPicture picture);

} // namespace quillet
