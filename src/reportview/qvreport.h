#pragma once

#include "report/reportdata.h"

#include <QFrame>
#include <QString>

#include <memory>
#include <string>

class QLabel;
class QShortcut;

namespace quillet {

class Connection;
class EmptyNotice;
class NarrowingBar;
class OutlineShape;
class ReportGrid;
class ReportTable;
class TotalBar;
class WorkWait;

// The report panel of one tab: the report's data, whose every result its table
// and total show.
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
    // While RunReport reads: the report must outlive the run, which stopRun asks to end as Escape does.
    bool isRunning() const { return m_runWait != nullptr; }
    void stopRun();

    // The filter of the report's data; every change refills the table.
    void SetFilter(const std::string& text) { m_data.SetFilter(text); }
    void AddFilter(const std::string& fieldName, const std::string& value, const std::string& op)
    {
        m_data.AddFilter(fieldName, value, op);
    }
    const std::string& Filter() const { return m_data.Filter(); }
    class FilterBatch : public ReportData::FilterBatch
    {
    public:
        explicit FilterBatch(TQVReport& report) : ReportData::FilterBatch(report.m_data) {}
    };
    Query& DataSet() const { return m_data.DataSet(); }

    // Makes the result of the rows that pass the filter and the search, in the
    // order shown, and shows it in the table and the total; nothing happens while
    // the query is closed. When an amount stopped the fill, its failure passes on
    // once the result is shown.
    void FillGrid() { m_data.fill(); }

    // The file the report's rows were last read from: the one open at its
    // creation, then at each run. Another file may be open meanwhile.
    const std::string& databasePath() const { return m_databasePath; }
    // What a save dialog suggests for a view of this report: the file, what
    // (the view, or empty for the transactions, or what they are narrowed to),
    // and the dates of its result.
    std::string suggestedFileName(const std::string& what, const std::string& suffix) const;

    // What the report holds without its window.
    ReportData& data() { return m_data; }
    const ReportData& data() const { return m_data; }
    // The result of the last fill, which every view of the report reads; a
    // result without rows before the first.
    const std::shared_ptr<const ReportResult>& result() const { return m_data.result(); }
    // The rows of the result, for the printed pages; null while the query is closed.
    std::shared_ptr<const ShownRows> shownRows() const { return m_data.shownRows(); }

    // What the grid shows, the header row included; the CSV export writes it.
    const ReportTable& table() const;

    void setSearch(const std::string& text) { m_data.setSearch(text); }
    void prepareSearch() { m_data.prepareSearch(); }
    const std::string& searchText() const { return m_data.searchText(); }
    void sortBy(int column) { m_data.sortBy(column); }
    RowOrder order() const { return m_data.order(); }
    // Shows only the rows behind one figure, or all again; the bar over the
    // table names them, and Escape or its button shows all. An amount that
    // stops the fill is told to the user here.
    void setNarrowing(std::optional<RowNarrowing> narrowing);
    // What the report is narrowed to, for the status bar; empty when it shows every row.
    QString narrowingText() const;

    // The count and sum of the selected rows (SelectionText); empty for fewer than two.
    QString selectionText() const;
    // Said over an empty table below "No transactions in this range for these
    // accounts": note, a plain line, and offer, a link that emits offerTaken.
    void setEmptyHint(const QString& note, const QString& offer);
    // What the notice over an empty table says, as rich text; empty while there are rows to show.
    // Every view of the report says the same over its own area.
    QString emptyNoticeText() const;

signals:
    // A fill has made a new result and the table and total show it.
    void resultShown();
    // The user clicked the header of the column.
    void columnClicked(int column);
    // The selected rows changed.
    void selectionChanged();
    // The user took the offer of an empty report.
    void offerTaken();
    // What emptyNoticeText() says has changed.
    void emptyNoticeChanged(const QString& richText);
    // The report was narrowed to the rows of a figure, or shows all again.
    void narrowingChanged();
    // Now and then while RunReport reads the rows: how many so far, and about
    // how many in all (0 when that cannot be told cheaply).
    void reading(qulonglong rowsRead, qulonglong expectedRows);
    // Once RunReport has read the rows and fills the table from them, which can
    // no longer be stopped: how many rows were read.
    void filling(qulonglong rowsRead);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpView();
    void showResult();
    void placeTotal();
    void showEmptyNotice();

    ReportData m_data;
    Connection& m_connection;
    std::string m_databasePath;
    QString m_emptyNote;
    QString m_emptyOffer;
    EmptyNotice* FEmptyNotice = nullptr;
    QString m_emptyNoticeShown;
    TotalBar* FTotalPanel = nullptr;
    QLabel* FTotalLabel = nullptr;
    OutlineShape* FTotalFrame = nullptr;
    OutlineShape* FTopLine = nullptr;
    ReportGrid* FGrid = nullptr;
    NarrowingBar* m_narrowingBar = nullptr;
    QShortcut* m_showAll = nullptr;
    QString m_narrowingText;
    WorkWait* m_runWait = nullptr;
};

} // namespace quillet
