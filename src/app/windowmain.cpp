/*
 * Starts the window program, or runs the command line instead when the arguments ask for that. The
 * window path creates the application object, then the main window, the about box and the print
 * form, ties the last two to the main window and enters the event loop.
 */
#include "app/about.h"
#include "app/application.h"
#include "app/lastresort.h"
#include "app/mainwindow.h"
#include "app/settingsfile.h"
#include "app/windowmemory.h"
#include "cli/commandline.h"
#include "cli/commandlinerun.h"
#include "cli/linkedwriters.h"
#include "db/freedmemory.h"
#include "output/print.h"
#include "preview/previewdialog.h"
#include "preview/productionprogress.h"
#include "text/money.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

int main(int argc, char** argv)
{
    quillet::TuneAllocator();
    // Has to come before SettingsFolder is asked below, and before the command line run, which is
    // given ProtectedSettingsFiles.
    quillet::TakeStartedProgramFolder();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Options with two dashes (or -h) ask for a report or help without the window, and so for no display.
    if (quillet::WantsCommandLine(arguments))
        return quillet::CommandLineMain(argc, argv, quillet::ProtectedSettingsFiles, quillet::WindowProgramOutput());
    quillet::TApplication app(argc, argv);
    quillet::LoadMoneyFormat();
    // Declared after the application object, so the forms are destroyed before it. The main
    // window, declared first, goes last and outlives the two forms it points to.
    std::unique_ptr<quillet::TfrmMain> frmMain;
    std::unique_ptr<quillet::TfrmAbout> frmAbout;
    std::unique_ptr<quillet::TfrmPrint> frmPrint;
    try {
        // A file named on the command line opens instead of the remembered one.
        const QStringList arguments = QCoreApplication::arguments();
        // Argument 0 is the program itself, so the file is argument 1; an empty string stands for
        // no file named.
        frmMain = std::make_unique<quillet::TfrmMain>(
            quillet::SettingsFolder(), nullptr, quillet::WindowMemory::defaultFile(),
            arguments.size() > 1 ? arguments.at(1).toStdString() : std::string());
        frmAbout = std::make_unique<quillet::TfrmAbout>();
        frmMain->setAboutBox(frmAbout.get());
        frmPrint = std::make_unique<quillet::TfrmPrint>();
        frmPrint->setPreview(quillet::ShowPreview);
        frmPrint->setProgress(quillet::ShowProductionProgress);
        frmMain->setPrintForm(frmPrint.get());
    } catch (const std::exception& failure) {
        quillet::ShowUnhandled(failure);
        return 1;
    }
    frmMain->show();
    return app.exec();
}
