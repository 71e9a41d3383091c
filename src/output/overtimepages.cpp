/*
 * Puts an over-time grid into the form the shared grid pages read and hands it to a GridPrintout.
 * PrintedOverTime answers the questions of PrintableGrid from the grid and the one figure it was
 * made with. The OverTimePrintout constructor and OverTimePages both go through PrintoutOf;
 * OverTimePages lays out all its pages at once.
 */
#include "output/overtimepages.h"

namespace quillet {

namespace {

// The over-time grid as the pages read it.
class PrintedOverTime : public PrintableGrid
{
public:
    PrintedOverTime(OverTimeGrid grid, OverTimeFigure figure) : m_grid(std::move(grid)), m_figure(figure) {}

    std::string labelTitle() const override
    {
        return m_grid.rows() == OverTimeRows::Category ? "Category / Sub-category"
                                                       : OverTimeRowsName(m_grid.rows());
    }
    int valueColumnCount() const override { return m_grid.valueColumnCount(); }
    std::string valueColumnName(int column) const override { return m_grid.valueColumnName(column); }
    int periodColumnCount() const override { return m_grid.periodCount(); }
    std::string lineText(int line) const override { return m_grid.lineText(line); }
    bool strongLine(int line) const override
    {
        // isTotal goes by the line number alone and is asked first, so line() is called only for
        // lines that are no totals.
        return OverTimeGrid::isTotal(line) || m_grid.line(line).heading;
    }
    int lineDepth(int line) const override { return m_grid.depth(line); }
    std::optional<Value> value(int line, int column) const override
    {
        const std::optional<Money> amount = m_grid.value(line, column, m_figure);
        if (!amount)
            return std::nullopt;
        // A zero amount is still a value and does not count as negative.
        return Value{m_grid.amountText(line, *amount), *amount < 0};
    }

    const OverTimeGrid& grid() const { return m_grid; }

private:
    OverTimeGrid m_grid;
    OverTimeFigure m_figure;
};

GridPrintout PrintoutOf(OverTimeGrid grid, OverTimeFigure figure, const std::vector<int>& lines,
                        OverTimePageTexts texts)
{
    // The grid is moved into the adapter here, so the next step reads it through printed->grid();
    // the totals are added before 'printed' is itself moved away.
    auto printed = std::make_shared<const PrintedOverTime>(std::move(grid), figure);
    std::vector<int> withTotals = printed->grid().withTotals(lines);
    return GridPrintout(std::move(printed), std::move(withTotals), std::move(texts));
}

} // namespace

std::vector<OverTimeColumnPage> OverTimeColumnPages(int valueColumns)
{
    return GridColumnPages(valueColumns);
}

OverTimePrintout::OverTimePrintout(OverTimeGrid grid, OverTimeFigure figure, std::vector<int> lines,
                                   OverTimePageTexts texts)
    : m_printout(PrintoutOf(std::move(grid), figure, lines, std::move(texts)))
{
}

std::vector<Page> OverTimePages(const OverTimeGrid& grid, OverTimeFigure figure,
                                const std::vector<int>& lines, const OverTimePageTexts& texts)
{
    return PrintoutOf(grid, figure, lines, texts).pages();
}

} // namespace quillet
