#include "preview/productionprogress.h"

#include "output/printtemplate.h"
#include "ui/progresswindow.h"

namespace quillet {

namespace {

// The bar runs over the report rows from 'firstRow' to 'endRow'.
class ProductionProgress : public PageProgress
{
public:
    ProductionProgress(std::size_t firstRow, std::size_t endRow)
        : m_window(QString::fromLatin1(ReportTitle), QStringLiteral("Producing pages..."), firstRow, endRow)
    {
    }

    bool update(std::size_t rowsPlaced) override { return m_window.update(rowsPlaced); }

private:
    ProgressWindow m_window;
};

} // namespace

std::unique_ptr<PageProgress> ShowProductionProgress(std::size_t firstRow, std::size_t endRow)
{
    return std::make_unique<ProductionProgress>(firstRow, endRow);
}

} // namespace quillet
