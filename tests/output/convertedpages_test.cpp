// Pages of converted amounts: a column of them beside the notes, their total
// under it, and a footer that says at which days' rates they were converted.
#include "conversioncases.h"

#include "output/print.h"
#include "output/printlayout.h"
#include "text/moneytext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet::test {
namespace {

// Each placed item of a band kind whose design is named so, page by page.
std::vector<std::string> Texts(const TfrmPrint& print, BandKind kind, std::string_view name)
{
    std::vector<std::string> texts;
    for (int number = 1; number <= print.pageCount(); ++number)
        for (const PlacedBand& band : print.page(number).bands)
            if (band.design->kind == kind)
                for (const PlacedItem& item : band.items)
                    if (item.design->name == name)
                        texts.push_back(item.text);
    return texts;
}

TEST_F(ConversionTest, PagesPrintTheConvertedAmountsTheirTotalAndTheRatesDays)
{
    ReportData& report = RunConverting(ConvertingSql, {"Cash", "Bank", "Savings", "Card"}, true);
    TfrmPrint print;
    print.setClock([] { return EncodeDate(2024, 3, 5); });
    print.setCurrencies(report.result());
    print.Prepare(report.shownRows(), report.result()->total(), report.result()->startDate(),
                  report.result()->endDate(), "Accounts: all");
    EXPECT_EQ(Texts(print, BandKind::ColumnHeader, "qrlblConverted"), std::vector<std::string>{"In EUR"});
    EXPECT_EQ(Texts(print, BandKind::Detail, "qrTextConverted"),
              (std::vector<std::string>{"   -€6.20", "  -€11.50", "   -€5.55", "   -€9.05", "  -€18.00",
                                        "   €46.00", "  -€92.00", "    €0.00"}));
    EXPECT_EQ(Texts(print, BandKind::Summary, "qrlblConvertedTotal"), std::vector<std::string>{"  -€96.30"});
    // The amounts of four currencies are not added as one beside it.
    EXPECT_EQ(Texts(print, BandKind::Summary, "qrlblTotal"), std::vector<std::string>{""});
    EXPECT_EQ(print.texts().footnote,
              "Accounts: all; Amounts converted to Euro at the file's rates of 2024-01-10 to 2024-02-01");

    // Without conversion the pages are as they were.
    report.setConvert(false);
    TfrmPrint plain;
    plain.setCurrencies(report.result());
    plain.Prepare(report.shownRows(), report.result()->total(), report.result()->startDate(),
                  report.result()->endDate(), "Accounts: all");
    EXPECT_TRUE(Texts(plain, BandKind::Detail, "qrTextConverted").empty());
    EXPECT_EQ(plain.texts().footnote.find("converted"), std::string::npos);
}

} // namespace
} // namespace quillet::test
