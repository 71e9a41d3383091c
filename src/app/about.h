#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillet {

// The product version compiled into the program; empty when the build gave none.
QString ProductVersion();

// The About box: product name, version and a short text. Created once at start-up
// and shown modally; closing hides it, and it opens again where it was left.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(const QString& version = ProductVersion(), QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate(const QString& version);
    // The band behind the name and version: white, or the palette's base when it is dark.
    void colorBand();

    QLabel* Label1;
    QLabel* lblVersion;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
};

} // namespace quillet
