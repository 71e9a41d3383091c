#pragma once

#include <QIcon>

namespace quillet {

enum class ToolbarPicture { Exit, Open, Print, Export, Pdf, Report, About };

// The toolbar's 32 by 32 pictures, drawn here, each with a grey form for the disabled state.
QIcon ToolbarIcon(ToolbarPicture picture);

// The name the desktop knows the program by: its desktop entry and its icon.
inline constexpr const char* DesktopAppId = "org.quillet.Reports";

// The program's icon in every size the executable carries; the test programs carry none.
QIcon ProgramIcon();

} // namespace quillet
