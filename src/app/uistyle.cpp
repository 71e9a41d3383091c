/*
 * Supplies the window's font and colours a widget's text through its palette.
 */
#include "app/uistyle.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace quillet {

namespace {

QString sansFamily()
{
    // The family is looked up on the first call and kept, so QGuiApplication must exist by then.
    // The candidates are tried in order, with the system's general font as the last resort.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"Liberation Sans", "DejaVu Sans"})
            if (installed.contains(QString::fromLatin1(candidate)))
                return QString::fromLatin1(candidate);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace

QFont UiFont(int pointSize, bool bold)
{
    QFont font(sansFamily(), pointSize);
    font.setBold(bold);
    return font;
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // The Disabled group is left out so that a disabled widget still looks disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

} // namespace quillet
