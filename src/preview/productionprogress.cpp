/*
 * Wraps a modal progress dialog and a wait cursor in one object whose lifetime is that of the
 * production: creating it sets both up, update moves the bar and asks about Cancel, and destroying
 * it restores the cursor.
 */
#include "preview/productionprogress.h"

#include "output/printtemplate.h"

#include <QApplication>
#include <QProgressDialog>

namespace quillet {

namespace {

// The bar runs over the report rows from 'firstRow' to 'endRow'.
class ProductionProgress : public PageProgress
{
public:
    ProductionProgress(std::size_t firstRow, std::size_t endRow)
        : m_dialog(QStringLiteral("Producing pages..."), QStringLiteral("Cancel"), static_cast<int>(firstRow),
                   static_cast<int>(endRow), QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(QString::fromLatin1(ReportTitle));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        // A production expected to take under half a second shows no window.
        m_dialog.setMinimumDuration(500);
        m_dialog.setValue(static_cast<int>(firstRow));
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~ProductionProgress() override { QApplication::restoreOverrideCursor(); }
    ProductionProgress(const ProductionProgress&) = delete;
    ProductionProgress& operator=(const ProductionProgress&) = delete;

    bool update(std::size_t rowsPlaced) override
    {
        // In a modal dialog setValue also handles waiting events, without which a click on Cancel
        // would not be seen here.
        m_dialog.setValue(static_cast<int>(rowsPlaced));
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

std::unique_ptr<PageProgress> ShowProductionProgress(std::size_t firstRow, std::size_t endRow)
{
    return std::make_unique<ProductionProgress>(firstRow, endRow);
}

} // namespace quillet
