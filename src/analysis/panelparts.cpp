/*
 * Builds the small widgets a report view's panel is made of and stacks them into the panel. A
 * panel gets its layout from LayOutPanel, which puts the bar at index 0 and the pages at index 1.
 * AddTagCountNote depends on that layout, so it can run only after LayOutPanel on the same panel.
 * Widgets made here get a Qt parent, which deletes them.
 */
#include "analysis/panelparts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QToolButton>

namespace quillet {

QToolButton* PanelButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

void NameChooser(QComboBox& chooser, const QString& name)
{
    chooser.setAccessibleName(name);
    chooser.view()->setAccessibleName(name);
}

QLabel* PanelCaption(const QString& text, QComboBox* chooser, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setContentsMargins(6, 0, 2, 0);
    label->setBuddy(chooser);
    return label;
}

QWidget* CaptionedChooser(const QString& text, QComboBox* chooser, QWidget* parent)
{
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelCaption(text, chooser, pair));
    // Adding the chooser to the layout makes pair its parent, whichever parent it had before.
    layout->addWidget(chooser);
    return pair;
}

// Returns the pages with the content at index 0 and the error label at index 1; the label also
// goes to the caller through error, to be filled when needed.
QStackedWidget* LayOutPanel(QWidget& panel, QLayout* bar, QWidget* content, QLabel*& error,
                            const QString& errorName)
{
    error = new QLabel(&panel);
    error->setObjectName(errorName);
    error->setAlignment(Qt::AlignCenter);
    error->setWordWrap(true);
    auto* pages = new QStackedWidget(&panel);
    pages->addWidget(content);
    pages->addWidget(error);

    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(pages);
    return pages;
}

QLabel* AddTagCountNote(QWidget& panel)
{
    auto* note = new QLabel(
        QStringLiteral("Rows with several tags are counted once under each tag, so the tag lines can add up to "
                       "more than the total."),
        &panel);
    note->setObjectName(QStringLiteral("tagCountNote"));
    note->setWordWrap(true);
    note->hide();
    // Index 1 is between the bar and the pages. The cast holds because LayOutPanel gives the panel
    // a QVBoxLayout.
    static_cast<QVBoxLayout*>(panel.layout())->insertWidget(1, note);
    return note;
}

} // namespace quillet
