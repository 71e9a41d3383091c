#pragma once

#include "db/query.h"
#include "report/entities.h"
#include "report/reportresult.h"
#include "report/rowview.h"
#include "text/money.h"

#include <QFrame>

#include <memory>
#include <string>

class QLabel;

namespace quillet {

class Connection;
class OutlineShape;
class ReportGrid;
class ReportTable;
class TotalBar;

// The report panel of one tab: its own accounts, the transaction query of its
// last run with the row filter, and the result of its last fill, which its
// table and total show.
class TQVReport : public QFrame
{
    Q_OBJECT
public:
    // Loads the open accounts, none selected. A database failure passes out,
    // and whatever was built is destroyed.
    TQVReport(QWidget* owner, Connection& connection);
    ~TQVReport() override;

    // Runs the statement for the selected accounts and the dates, both included;
    // drops the filter. With no account selected it only tells the user so. The
    // rows are read while the window keeps painting; when the user cancels with
    // Escape the report stays as it was. A fill that an amount stops shows its
    // result, whose dates are the run's, and then passes the failure on.
    void RunReport(DateValue startDate, DateValue endDate);

    // Replaces the filter text and refills the table. A text that cannot be read
    // is refused with EFilterError: filtering stays off and Filter gives that text.
    void SetFilter(const std::string& text);
    // Appends FieldName='Value', joined by Op to a filter already set; ignored
    // without FieldName or Op.
    void AddFilter(const std::string& fieldName, const std::string& value, const std::string& op);
    const std::string& Filter() const { return m_filterText; }

    // While a batch lives, SetFilter and AddFilter only change the text; apply
    // reads the final text and fills the table once, as the last call would have.
    class FilterBatch
    {
    public:
        explicit FilterBatch(TQVReport& report);
        ~FilterBatch();
        FilterBatch(const FilterBatch&) = delete;
        FilterBatch& operator=(const FilterBatch&) = delete;
        void apply();

    private:
        TQVReport& m_report;
    };

    Query& DataSet() const { return *FQuery; }

    // Makes the result of the rows that pass the filter and the search, in the
    // order shown, and shows it in the table and the total; nothing happens while
    // the query is closed. When an amount stopped the fill, its failure passes on
    // once the result is shown.
    void FillGrid();

    // The result of the last fill, which every view of the report reads; a
    // result without rows before the first.
    const std::shared_ptr<const ReportResult>& result() const { return m_result; }

    // What the grid shows, the header row included; the CSV export writes it.
    const ReportTable& Table() const;

    // Keeps the rows where every word of the text occurs in some column, together with the filter.
    void setSearch(const std::string& text);
    // Does the search's first work now, when a search is likely to come.
    void prepareSearch() { m_view.prepareSearch(); }
    const std::string& searchText() const { return m_view.searchText(); }
    // Sorts by the column, or the other way round when already sorted by it. A new run drops the order.
    void sortBy(int column);
    RowOrder order() const { return m_view.order(); }
    // The rows of the result, for the printed pages; null while the query is closed.
    std::shared_ptr<const ShownRows> shownRows() const;

    std::unique_ptr<Query> FQuery;
    std::unique_ptr<Query> FAccountQuery;
    TotalBar* FTotalPanel = nullptr;
    QLabel* FTotalLabel = nullptr;
    OutlineShape* FTotalFrame = nullptr;
    OutlineShape* FTopLine = nullptr;
    ReportGrid* FGrid = nullptr;
    std::unique_ptr<TQVRAccounts> FAccounts;
    std::unique_ptr<TQVRCategories> FCategories;
    // The result's dates and total.
    DateValue FStartDate = 0;
    DateValue FEndDate = 0;
    Money FTotal = 0;

signals:
    // A fill has made a new result and the table and total show it.
    void resultShown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpView();
    // Closes the query and drops its filter.
    void dropRun();
    void loadAccounts();
    void filterAndFill();
    void applyFilter();
    void placeTotal();
    void fillTable();

    RowView m_view;
    std::shared_ptr<const ReportResult> m_result = std::make_shared<const ReportResult>();
    // The dates of the rows in the query.
    DateValue m_runStart = 0;
    DateValue m_runEnd = 0;
    std::string m_filterText;
    bool m_filtered = false;
    bool m_batching = false;
    bool m_batchChanged = false;
};

} // namespace quillet
