#pragma once

#include "analysis/summarycharts.h"
#include "summary/summarytree.h"
#include "ui/dialogs.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QChartView;
class QCheckBox;
class QComboBox;
class QIODevice;
class QLabel;
class QStackedWidget;
class QTreeView;

namespace quillet {

class EmptyNotice;

class ReportResult;
class SummaryModel;
class SummaryPrintout;
class TreeSplitter;
class SummarySortModel;
class TQVReport;

// The summary of one report: its shown rows grouped in a tree with sums, and a
// chart beside it. It follows every fill of the report (a run, a filter change)
// while it is shown, and catches up when it is shown again.
class SummaryPanel : public QWidget
{
    Q_OBJECT
public:
    SummaryPanel(TQVReport& report, QWidget* parent = nullptr);
    ~SummaryPanel() override;

    Grouping grouping() const { return m_grouping; }
    void setGrouping(const Grouping& grouping);
    ChartKind chartKind() const { return m_chartKind; }
    void setChartKind(ChartKind kind);

    const SummaryModel& model() const { return *m_model; }
    // The nodes in the order the view shows them, collapsed ones included.
    std::vector<int> shownOrder() const;
    QChartView& chartView() const { return *m_chartView; }

    // Saves the summary as CSV or as a workbook, as the dialog chooses.
    void exportFile();
    void saveChart();
    void copyChart();
    void printSummary();
    void savePdf();
    // Narrows the report to the rows behind a figure of a row of the view and tells so.
    void openRow(const QModelIndex& index);
    // The same for the rows behind a bar or point of the chart, double-clicked.
    void openRows(const RowNarrowing& rows);

signals:
    // A file of this view was saved: its export, its pages or its chart.
    void fileSaved(const QString& path);
    // The report now shows the rows behind a figure.
    void drilledDown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Emits fileSaved for a file saved.
    void tellSaved(const std::optional<std::string>& path);
    void buildControls();
    void reportFilled();
    void refresh();
    void redrawChart();
    // The table's green and red, readable on the tree's rows in any palette.
    void takeAmountColours();
    void fillSecondChoices();
    // The columns of each group's part of the total, shown or not.
    void showShares(bool shown);
    // The currencies the summary keeps apart, for the chart; the chooser is hidden when there are none.
    void fillCurrencyChoices();
    // The currency the chart draws when the summary keeps several apart.
    std::optional<std::uint32_t> chartCurrency() const;
    void readGroupingChoice();
    // Calls visit for every row of the view depth first, with the names from the
    // top down; visit tells whether to go into the row's children.
    using GroupVisitor = std::function<bool(const QModelIndex& group, const QStringList& path)>;
    void walkGroups(const GroupVisitor& visit) const;
    // Each expanded group as its path, so that a refresh keeps them open.
    QSet<QStringList> expandedPaths() const;
    void expandPaths(const QSet<QStringList>& paths);
    // A summary without an overflow.
    bool printable() const;
    // The summary's pages with the chart now chosen.
    std::unique_ptr<SummaryPrintout> printout() const;

    QPointer<TQVReport> m_report;
    // The report's result that the tree and the chart show.
    std::shared_ptr<const ReportResult> m_result;
    Grouping m_grouping;
    ChartKind m_chartKind = ChartKind::Spending;
    bool m_stale = true;

    SummaryModel* m_model = nullptr;
    SummarySortModel* m_sorted = nullptr;
    QComboBox* m_groupBy = nullptr;
    QComboBox* m_thenBy = nullptr;
    QCheckBox* m_shares = nullptr;
    QComboBox* m_chartChoice = nullptr;
    QComboBox* m_chartCurrency = nullptr;
    // The currency chooser with its caption.
    QWidget* m_chartCurrencyBox = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_error = nullptr;
    EmptyNotice* m_emptyNotice = nullptr;
    // What the summary adds when the rows hold several currencies; hidden otherwise.
    QLabel* m_currencyNotice = nullptr;
    QLabel* m_tagCountNote = nullptr;
    QTreeView* m_tree = nullptr;
    TreeSplitter* m_splitter = nullptr;
    QChartView* m_chartView = nullptr;
    FileDialogRequest m_exportDialog;
    FileDialogRequest m_chartDialog;
    FileDialogRequest m_pdfDialog;
};

} // namespace quillet
