#pragma once

#include "budget/budgetbook.h"
#include "report/rownarrowing.h"
#include "ui/dialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace quillet {

class BudgetActuals;
class BudgetModel;
class FrozenTable;
class LaidOutDocument;
class ReportResult;
class SheetWriter;
class TQVReport;

// The file's budget against the report's shown rows: categories down, each
// month's budget, actual and difference across, then the range's and the share
// of its budget used. A chooser picks the budget year; it starts on the year of
// the report's From where that year has a budget. It follows every fill of the
// report while shown. A double-click or Enter on a figure narrows the report to
// the rows behind its actual. A file without budgets shows one sentence instead.
class BudgetPanel : public QWidget
{
    Q_OBJECT
public:
    explicit BudgetPanel(TQVReport& report, QWidget* parent = nullptr);
    ~BudgetPanel() override;

    // The budget year shown; empty while the file has none.
    std::optional<int> year() const;
    // Chooses the year named ("2024") where the file has it; an empty name keeps the year of From.
    void setYearName(const std::string& name);
    const BudgetModel& model() const { return *m_model; }
    // What the view shows of the grid: its table or one of its charts.
    enum class Shown { Table, ByCategory, ByMonth };
    void setShown(Shown shown);
    QChartView& chartView() const { return *m_chartView; }
    FrozenTable& table() const { return *m_table; }

    // Narrows the report to the rows behind a cell's actual and tells so; false
    // on a label, where a category folds or unfolds instead.
    bool openCell(int row, int column);
    // A CSV file (as shown or plain numbers) or a workbook of the grid.
    void exportFile();
    // The grid's workbook sheet as it is now; null while it has no figures.
    std::shared_ptr<const SheetWriter> sheet() const;
    // The grid's pages as the table shows its lines (folded categories stay
    // folded), in the preview or saved as a PDF file.
    void printGrid();
    void savePdf();

signals:
    // The report now shows the rows behind a figure.
    void drilledDown();
    // A file of this view was saved: its export or its pages.
    void fileSaved(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Emits fileSaved for a file saved.
    void tellSaved(const std::optional<std::string>& path);
    void buildControls();
    void reportFilled();
    void refresh();
    // Offers the book's years after a new run.
    void fillChooser(int fromYear);
    void showYear();
    // The page of the grid that the chooser asks for: the table, or a chart drawn anew.
    void showGrid();
    void openRows(const RowNarrowing& rows);
    bool printable() const;
    std::unique_ptr<LaidOutDocument> printout() const;

    QPointer<TQVReport> m_report;
    std::shared_ptr<const ReportResult> m_result;
    std::unique_ptr<BudgetActuals> m_actuals;
    BudgetBook m_book;
    // The year named by a saved report, taken once the file's years are known.
    std::string m_wantedYear;
    bool m_stale = true;

    BudgetModel* m_model = nullptr;
    FrozenTable* m_table = nullptr;
    QWidget* m_bar = nullptr;
    QComboBox* m_yearChoice = nullptr;
    QComboBox* m_shownChoice = nullptr;
    QChartView* m_chartView = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_message = nullptr;
    FileDialogRequest m_exportDialog;
    FileDialogRequest m_pdfDialog;
};

} // namespace quillet
