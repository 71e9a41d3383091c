#pragma once

#include "spreadsheet/sheetwriter.h"
#include "text/money.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

// One group of a summary, or its total.
struct SummarySheetLine
{
    // 0 for a group of the first level.
    int level = 0;
    // One for each level column: the group's own name and those of the groups above it.
    std::vector<std::string> names;
    std::int64_t count = 0;
    Money moneyIn = 0;
    Money moneyOut = 0;
    Money net = 0;
    // The format of a group whose amounts are in a currency of their own; null for the sheet's.
    std::shared_ptr<const TMoneyFormat> format = nullptr;
};

struct SummarySheetData
{
    // The level columns' titles, then those of the count, money in, money out and net.
    std::vector<std::string> titles;
    // Depth first: every group followed by its sub-groups.
    std::vector<SummarySheetLine> lines;
    SummarySheetLine total;
    TMoneyFormat format;
    // No total line when it would add amounts of several currencies.
    bool hasTotal = true;
};

// A summary as the sheet "Summary": one line per group, sub-groups in outline
// groups that fold under their parent, and the total last when there is one;
// each line's amounts in its own format. A group with
// sub-groups and the total hold SUBTOTAL formulas over the lines below them,
// which count no line twice, with the exact sums stored.
class SummarySheet : public SheetWriter
{
public:
    explicit SummarySheet(SummarySheetData data) : m_data(std::move(data)) {}

    std::string name() const override { return "Summary"; }
    bool write(Sheet& sheet, const std::atomic<bool>& stop) const override;

private:
    SummarySheetData m_data;
};

} // namespace quillet
