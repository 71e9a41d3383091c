/*
 * Lays a label over an area, sized to it when a text is said and again whenever the area is
 * resized, which it learns by filtering its parent's events.
 */
#include "reportview/emptynotice.h"

#include <QEvent>
#include <QRegularExpression>

namespace quillet {

EmptyNotice::EmptyNotice(QWidget* area) : QLabel(area)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
    area->installEventFilter(this);
}

void EmptyNotice::say(const QString& richText)
{
    if (richText.isEmpty()) {
        hide();
        return;
    }
    setText(richText);
    // A screen reader gets plain words: line breaks become spaces before the other tags go, or the
    // words on either side would run together.
    setAccessibleName(QString(richText)
                          .replace(QStringLiteral("<br>"), QStringLiteral(" "))
                          .remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

bool EmptyNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed here; the area still handles its own resize.
    return QLabel::eventFilter(watched, event);
}

} // namespace quillet
