#pragma once

#include "analysis/reportviewstate.h"
#include "balances/balanceseries.h"
#include "ui/dialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;

namespace quillet {

class BalancesModel;
class LaidOutDocument;
class ReportFollower;
class SheetWriter;
class TQVReport;

// What each account of the report held at the start and at the end of its
// dates, what came in and went out, and the net worth per currency. It reads
// the balances anew after every run of the report while it is shown, and
// catches up when shown again. A double-click or Enter on an account's money in
// or out narrows the report to those rows.
class BalancesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit BalancesPanel(TQVReport& report, QWidget* parent = nullptr);
    ~BalancesPanel() override;

    const BalancesModel& model() const { return *m_model; }
    QTableView& table() const { return *m_table; }
    QChartView& chart() const { return *m_chartView; }
    // The balances at the end of every period of this length, as the chart draws them.
    void setChartPeriod(BalancePeriod period);
    BalancePeriod chartPeriod() const;
    // The balances' part of their tab's state: the chart's periods.
    void writeState(ReportViewState& state) const { state.balancesChart = chartPeriod(); }
    void readState(const ReportViewState& state) { setChartPeriod(state.balancesChart); }
    const std::vector<BalanceSeries>& chartSeries() const { return m_series; }

    // Narrows the report to the rows behind a cell and tells so; false for a cell without them.
    bool openCell(int row, int column);
    // A CSV file or a workbook of the balances.
    void exportFile();
    // The balances' workbook sheet; null while they cannot be shown.
    std::shared_ptr<const SheetWriter> sheet() const;
    // The balances' pages in the preview, or saved as a PDF file.
    void printBalances();
    void savePdf();

signals:
    // The report now shows the rows behind a figure.
    void drilledDown();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void refresh();
    void redrawChart();
    void openRows(const RowNarrowing& rows);
    bool printable() const { return m_ready; }
    std::string title() const;
    std::unique_ptr<LaidOutDocument> printout() const;

    QPointer<TQVReport> m_report;
    ReportFollower* m_follower = nullptr;
    bool m_ready = false;

    BalancesModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QChartView* m_chartView = nullptr;
    QComboBox* m_periodChoice = nullptr;
    QComboBox* m_currencyChoice = nullptr;
    std::vector<BalanceSeries> m_series;
    QLabel* m_caption = nullptr;
    QLabel* m_dates = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_error = nullptr;
    FileDialogRequest m_exportDialog;
    FileDialogRequest m_pdfDialog;
};

} // namespace quillet
