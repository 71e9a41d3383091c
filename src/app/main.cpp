#include "app/about.h"
#include "app/application.h"
#include "app/lastresort.h"
#include "app/mainwindow.h"
#include "text/money.h"

#include <memory>

int main(int argc, char** argv)
{
    quillet::TApplication app(argc, argv);
    quillet::LoadMoneyFormat();
    std::unique_ptr<quillet::TfrmMain> frmMain;
    std::unique_ptr<quillet::TfrmAbout> frmAbout;
    try {
        frmMain = std::make_unique<quillet::TfrmMain>();
        frmAbout = std::make_unique<quillet::TfrmAbout>();
        frmMain->setAboutBox(frmAbout.get());
        // TODO(print form): create TfrmPrint (output/print.h) here, after the About box, once it lands.
    } catch (const std::exception& failure) {
        quillet::ShowUnhandled(failure);
        return 1;
    }
    frmMain->show();
    return app.exec();
}
