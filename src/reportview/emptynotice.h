#pragma once

#include <QLabel>

namespace quillet {

// A centred line or two over an area that has nothing to show: an empty
// table, a summary without groups, no report yet. It covers the whole area and
// follows its size; its links are signalled as a label's are.
class EmptyNotice : public QLabel
{
    Q_OBJECT
public:
    explicit EmptyNotice(QWidget* area);

    // Shows the rich text over the area, or hides the notice for an empty text.
    void say(const QString& richText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quillet
