/*
 * Puts up the program's message boxes and its file, print and folder windows through Qt. Callers
 * reach them through dialogs(), which hands out the object installed with setDialogs() or, when
 * that is null, one real object built on the first call. Message boxes run through showBox(),
 * while opening and saving share runFileDialog(), which turns a request into a configured
 * QFileDialog and its outcome into a FileChoice. An installed object is not owned here, so it must
 * outlive its use or be taken out with null first.
 */
#include "ui/dialogs.h"

#include "ui/apptitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

namespace quillet {

namespace {

// Message texts break lines with LF CR; the box wants a plain LF.
QString boxText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    // Only this exact pair is replaced: "a\n\rb" becomes "a\nb", while a lone LF stays as it is.
    result.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    return result;
}

// Centred on the screen rather than over whichever window is active.
class ScreenCentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // The base handler runs first because it settles the box's size, which the centring below
        // measures.
        QMessageBox::showEvent(event);
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = frameGeometry();
            // moveCenter() shifts the rectangle without resizing it. The frame includes the title
            // bar, as move() expects, and the available geometry leaves out taskbars and docks.
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

Answer showBox(QMessageBox::Icon icon, const QString& title, const std::string& text, bool yesNo)
{
    ScreenCentredBox box(icon, title, boxText(text), QMessageBox::NoButton, QApplication::activeWindow());
    // With the default format Qt would guess, and a text that looks like markup would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    if (!yesNo) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        // Escape and the window's close button count as a click on this one.
        box.setEscapeButton(ok);
        box.exec();
        return Answer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // With buttons made from texts the result of exec() is opaque, so the clicked button itself is
    // compared; whatever is not "Yes" counts as No.
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

// "Caption (*.qvb)" with the pattern in Qt's form; "*.*" means every file, as on Windows.
QString nameFilter(const std::string& caption, const std::string& pattern)
{
    QString base = QString::fromStdString(caption).trimmed();
    const qsizetype open = base.lastIndexOf(QLatin1Char('('));
    // Drops a pattern already in the caption: "Files (*.a)" with the pattern "*.a;*.b" ends as
    // "Files (*.a *.b)". A caption that opens with the bracket is kept, so the base does not
    // become empty.
    if (open > 0 && base.endsWith(QLatin1Char(')')))
        base = base.left(open).trimmed();
    QStringList patterns = QString::fromStdString(pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns)
        if (p == QLatin1String("*.*"))
            p = QStringLiteral("*");
    return base + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The extension of a file type of one pattern, such as "*.xlsx"; otherwise the request's default suffix.
QString suffixOfFilter(const FileDialogRequest& request, qsizetype index)
{
    // An index outside the list, such as the -1 of a failed search, gives an empty pattern and so
    // the default suffix.
    const std::string pattern = index >= 0 && index < static_cast<qsizetype>(request.filters.size())
                                    ? request.filters[index].second
                                    : "";
    // The search starts after "*.": "*.xlsx" gives "xlsx", while "*.*" and "*.csv;*.txt" fall back
    // to the default suffix.
    const bool oneExtension =
        pattern.starts_with("*.") && pattern.find_first_of("*?;", 2) == std::string::npos;
    return QString::fromStdString(oneExtension ? pattern.substr(2) : request.defaultSuffix);
}

// Gives nothing when the user cancels. The order of the settings matters: Qt wants the
// native-dialog option set before the other properties, and the folder goes in before the file
// name.
std::optional<FileChoice> runFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(QApplication::activeWindow());
    if (!request.option.empty())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.title.empty())
        dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& [caption, pattern] : request.filters)
        filters << nameFilter(caption, pattern);
    dialog.setNameFilters(filters);
    // An index out of range leaves the dialog on its own first choice.
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters[request.filterIndex]);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (save) {
        // A name typed without an extension takes that of the file type chosen.
        const auto takeSuffix = [&dialog, &request, filters](const QString& filter) {
            dialog.setDefaultSuffix(suffixOfFilter(request, filters.indexOf(filter)));
        };
        // Called once by hand, since the filter selected above came before the connection and sent
        // no signal to it.
        takeSuffix(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    }
    if (!request.folder.empty())
        dialog.setDirectory(QString::fromStdString(request.folder));
    // After the folder, so that a folder within the file name wins.
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    QCheckBox* option = nullptr;
    // Only Qt's own dialog takes a control of the program's.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && !request.option.empty()) {
        option = new QCheckBox(QString::fromStdString(request.option), &dialog);
        option->setObjectName(QStringLiteral("chkFileOption"));
        option->setChecked(request.optionChecked);
        // rowCount() is one past the last row, so the box gets a new row across the full width.
        grid->addWidget(option, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileChoice choice;
    choice.path = dialog.selectedFiles().first().toStdString();
    // Without filters the search gives -1, which becomes 0.
    choice.filterIndex = std::max<int>(0, filters.indexOf(dialog.selectedNameFilter()));
    // Without a check box the caller gets back the value it passed in.
    choice.optionChecked = option ? option->isChecked() : request.optionChecked;
    return choice;
}

class RealDialogs : public Dialogs
{
public:
    Answer message(MessageKind kind, const std::string& text) override
    {
        if (kind == MessageKind::Confirm)
            return showBox(QMessageBox::Question, QStringLiteral("Confirm"), text, true);
        if (kind == MessageKind::Error)
            return showBox(QMessageBox::Critical, QStringLiteral("Error"), text, false);
        return showBox(QMessageBox::Information, QStringLiteral("Information"), text, false);
    }

    void fatal(const std::string& text) override
    {
        showBox(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle), text, false);
    }

    std::optional<FileChoice> openFile(const FileDialogRequest& request) override
    {
        return runFileDialog(request, false);
    }

    std::optional<FileChoice> saveFile(const FileDialogRequest& request) override
    {
        return runFileDialog(request, true);
    }

    void showFolder(const std::string& folder) override
    {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)));
    }

    bool print(QPrinter& printer, int pageCount) override
    {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
        // Limits the page range the user can enter to the document's pages.
        dialog.setMinMax(1, pageCount);
        return dialog.exec() == QDialog::Accepted;
    }
};

Dialogs* replacementDialogs = nullptr;

} // namespace

Dialogs& dialogs()
{
    static RealDialogs real;
    return replacementDialogs ? *replacementDialogs : real;
}

void setDialogs(Dialogs* replacement)
{
    replacementDialogs = replacement;
}

} // namespace quillet
