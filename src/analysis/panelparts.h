#pragma once

class QLayout;
class QComboBox;
class QLabel;
class QStackedWidget;
class QString;
class QToolButton;
class QWidget;

namespace quillet {

// A flat text button of a view's tool bar.
QToolButton* PanelButton(const QString& text, const QString& name, QWidget* parent);
// A chooser and its list are read out by what they choose, not by the choice.
void NameChooser(QComboBox& chooser, const QString& name);
// A caption before a chooser of a view's tool bar. On Linux a screen reader names
// a combo box by the label it is labelled by, so the caption is the chooser's buddy.
QLabel* PanelCaption(const QString& text, QComboBox* chooser, QWidget* parent);
// A caption and its chooser, kept together on one line of a bar that wraps.
QWidget* CaptionedChooser(const QString& text, QComboBox* chooser, QWidget* parent);

// The line a view shows while it groups by tag, between its tool bar and its
// pages: a row with several tags counts once under each. Hidden until then.
QLabel* AddTagCountNote(QWidget& panel);

// Lays out a view: its tool bar over its pages, the content and, instead of it
// when the figures cannot be made, a label that says why.
QStackedWidget* LayOutPanel(QWidget& panel, QLayout* bar, QWidget* content, QLabel*& error,
                            const QString& errorName);

} // namespace quillet
