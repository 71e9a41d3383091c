/*
 * Presents the balances to a Qt table view, one row for each balance line. setBalances stores the
 * balances and a list of pointers to their lines, and the other methods read through that list, so
 * the two must change together. Amount columns share one test, which decides their alignment and
 * whether they take a colour. The colours come from outside through setColors and are kept when
 * the balances are replaced.
 */
#include "analysis/balancesmodel.h"

#include "balances/balancetexts.h"
#include "text/utf8.h"

#include <QFont>

namespace quillet {

namespace {

// In the order of the BalanceColumns values, since headerData picks a title by its section number.
const std::array<QString, BalanceColumns::Count> ColumnTitles{
    QStringLiteral("Account"),  QStringLiteral("Currency"),  QStringLiteral("Opening balance"),
    QStringLiteral("Money in"), QStringLiteral("Money out"), QStringLiteral("Closing balance")};

// Relies on the numbering of BalanceColumns: the amounts run from Opening to the last column, the
// text columns lie below it.
bool isAmount(int column)
{
    return column >= BalanceColumns::Opening;
}

} // namespace

BalancesModel::BalancesModel(QObject* parent) : QAbstractTableModel(parent) {}

void BalancesModel::setBalances(Balances balances)
{
    beginResetModel();
    m_balances = std::move(balances);
    // Taken from the member after the move, since the pointers must refer to the balances kept
    // here. Both assignments lie within the reset, so no view reads new balances through old
    // pointers.
    m_lines = m_balances.lines();
    endResetModel();
}

void BalancesModel::setColors(const ViewColors& colors)
{
    m_colors = colors;
    // An empty table has no last row to form an index from, so no signal is sent; the new colours
    // apply once lines arrive.
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

int BalancesModel::rowCount(const QModelIndex& parent) const
{
    // Rows of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int BalancesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : BalanceColumns::Count;
}

QVariant BalancesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // line() does not check its row, so the index must come from the current contents of the
    // model.
    const BalanceLine& shown = line(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == BalanceColumns::Account)
            return ToQString(shown.name);
        if (column == BalanceColumns::Currency)
            return ToQString(m_balances.currency(shown.currency).name);
        return ToQString(BalanceAmountText(m_balances, shown, column));
    case Qt::TextAlignmentRole:
        return isAmount(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (!isAmount(column))
            return {};
        // Zero takes the colour for amounts that are not negative.
        return BalanceAmount(shown, column) >= 0 ? m_colors.notNegative : m_colors.negative;
    case Qt::FontRole: {
        if (!shown.netWorth)
            return {};
        // Only the weight is set; the view's delegate fills in the rest from the view's own font.
        QFont font;
        font.setBold(true);
        return font;
    }
    case Qt::ToolTipRole:
        // The hint leaves out the net worth rows, and the opening and closing columns of the
        // accounts.
        if (!shown.netWorth && (column == BalanceColumns::MoneyIn || column == BalanceColumns::MoneyOut))
            return QStringLiteral("Double-click to see these transactions");
        return {};
    default:
        return {};
    }
}

QVariant BalancesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range is tested before the section is used as an index into the titles. Vertical headers
    // get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= BalanceColumns::Count)
        return {};
    if (role == Qt::DisplayRole)
        return ColumnTitles[static_cast<std::size_t>(section)];
    if (role == Qt::TextAlignmentRole)
        return isAmount(section) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

} // namespace quillet
