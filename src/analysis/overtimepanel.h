#pragma once

#include "analysis/reportviewstate.h"
#include "overtime/overtimegrid.h"
#include "ui/dialogs.h"

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace quillet {

class EmptyNotice;
class FrozenTree;
class LaidOutDocument;
class OverTimeModel;
class ReportResult;
class SheetWriter;
class TQVReport;

// The report's shown rows as a grid of lines by periods: categories (with
// their sub-categories), payees, accounts or types down, months, quarters or
// years across. It follows every fill of the report while it is shown, and
// catches up when shown again. A double-click or Enter on a figure narrows the
// report to the rows behind it.
class OverTimePanel : public QWidget
{
    Q_OBJECT
public:
    explicit OverTimePanel(TQVReport& report, QWidget* parent = nullptr);
    ~OverTimePanel() override;

    OverTimeOptions options() const { return m_options; }
    void setOptions(const OverTimeOptions& options);
    // The grid's part of its tab's state: its rows, columns and figure.
    void writeState(ReportViewState& state) const { state.overTime = m_options; }
    void readState(const ReportViewState& state) { setOptions(state.overTime); }
    const OverTimeModel& model() const { return *m_model; }
    FrozenTree& table() const { return *m_table; }

    // The rows the tree shows, top to bottom, as the lines unfold: how many,
    // and the index of one in a column.
    int shownRowCount() const;
    QModelIndex shownIndex(int row, int column) const;
    // Narrows the report to the rows behind a cell and tells so; false for a
    // cell without a figure, where a category label folds or unfolds instead.
    bool openCell(const QModelIndex& index);
    bool openCell(int shownRow, int column) { return openCell(shownIndex(shownRow, column)); }
    // The grid as tab-separated lines with plain numbers, the header first.
    QString copyText() const;
    void copy() const;
    // A CSV file or a workbook of the grid, all its lines whether folded or not.
    void exportFile();
    // The grid's workbook sheet as the grid is now; null while it has no figures.
    std::shared_ptr<const SheetWriter> sheet() const;
    // The grid's pages as the table shows its lines (folded categories stay
    // folded), in the preview or saved as a PDF file.
    void printGrid();
    void savePdf();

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
    void readChoices();
    // Enables the figures the lines can show.
    void offerFigures(OverTimeRows rows);
    // The grid of balances of the report's last run.
    OverTimeGrid balanceGrid() const;
    void reportFilled();
    void refresh();
    bool printable() const;
    std::unique_ptr<LaidOutDocument> printout() const;
    // The label indexes of the rows shown, top to bottom.
    std::vector<QModelIndex> shownRows() const;

    QPointer<TQVReport> m_report;
    std::shared_ptr<const ReportResult> m_result;
    OverTimeOptions m_options;
    // The options the grid was built with, so that a change of figure needs no new pass.
    std::optional<OverTimeOptions> m_built;
    bool m_stale = true;

    OverTimeModel* m_model = nullptr;
    FrozenTree* m_table = nullptr;
    QComboBox* m_rowsChoice = nullptr;
    QComboBox* m_periodChoice = nullptr;
    QComboBox* m_figureChoice = nullptr;
    QCheckBox* m_shading = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_tagCountNote = nullptr;
    EmptyNotice* m_emptyNotice = nullptr;
    FileDialogRequest m_exportDialog;
    FileDialogRequest m_pdfDialog;
};

} // namespace quillet
