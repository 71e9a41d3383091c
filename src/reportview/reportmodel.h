#pragma once

#include "report/reporttable.h"

#include <QAbstractTableModel>

namespace quillet {

// The report table for the view: model row r is table row r + 1; the header
// row 0 is the horizontal header.
class ReportModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Whether an amount shown in its own currency is negative (bool); nothing for other cells.
    static constexpr int OwnCurrencyNegativeRole = Qt::UserRole;

    explicit ReportModel(QObject* parent = nullptr);

    const ReportTable& table() const { return m_table; }
    // Shows the result as its ReportTable.
    void setResult(std::shared_ptr<const ReportResult> result);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ReportTable m_table;
};

} // namespace quillet
