#pragma once

#include "balances/balances.h"
#include "reportview/viewcolors.h"

#include <QAbstractTableModel>

namespace quillet {

// The balances as a table: a row per account, then the net worth rows in bold;
// the account, its currency, the opening balance, money in, money out and the
// closing balance, each amount in its currency's format.
class BalancesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit BalancesModel(QObject* parent = nullptr);

    void setBalances(Balances balances);
    const Balances& balances() const { return m_balances; }
    void setColors(const ViewColors& colors);
    const BalanceLine& line(int row) const { return *m_lines[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Balances m_balances;
    std::vector<const BalanceLine*> m_lines;
    ViewColors m_colors;
};

} // namespace quillet
