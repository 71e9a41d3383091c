#pragma once

#include "report/roworder.h"

#include <QTableView>

namespace quillet {

class ReportModel;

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
    // Puts selectedRowsText() on the clipboard.
    void copySelectedRows() const;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    ReportModel* m_model;
};

} // namespace quillet
