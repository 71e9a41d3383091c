#pragma once

#include "report/rowcopy.h"
#include "report/roworder.h"

#include <QTableView>

#include <cstddef>
#include <functional>

namespace quillet {

class ReportModel;

// Follows one copy of 'rows' data rows: a window shows it and can stop it.
using CopyProgressFactory = std::function<CopyGoOn(std::size_t rows)>;

// The report's table view: ten columns over a ReportModel, the header row
// fixed, every cell drawn by GridDrawCell, nothing editable. Rows can be
// selected and copied; a click on a header asks for sorting by that column.
class ReportGrid : public QTableView
{
    Q_OBJECT
public:
    explicit ReportGrid(QWidget* parent = nullptr);

    ReportModel& reportModel() const { return *m_model; }

    // The sort mark in the header.
    void showOrder(RowOrder order);
    // The selected rows, or all rows when none are selected, with the header, as tab-separated text.
    QString selectedRowsText() const;
    // Puts selectedRowsText() on the clipboard, with a progress window that
    // shows itself when the copy lasts; stopped there, the clipboard keeps what it held.
    void copySelectedRows() const;
    // In place of the progress window.
    void setCopyProgress(CopyProgressFactory progress) { m_copyProgress = std::move(progress); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    // Table row numbers, 1 onward; empty when no row is selected.
    std::vector<int> selectedTableRows() const;

    ReportModel* m_model;
    CopyProgressFactory m_copyProgress;
};

} // namespace quillet
