#include "currencycases.h"
#include "reportviewtesting.h"

#include "analysis/chartcolours.h"
#include "analysis/chartdata.h"
#include "analysis/reportviews.h"
#include "analysis/summarycharts.h"
#include "analysis/summarypanel.h"
#include "summary/summarytree.h"
#include "text/moneytext.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QLineSeries>
#include <QTabBar>

#include <cmath>
#include <memory>

namespace quillet::test {
namespace {

// Beside the case table's rows: Cash's groceries, Savings' bills and a deposit to Savings.
const std::string MoreRows = Transactions(R"(
    (10, 1, -1, 1, 'Withdrawal', 40, 'R', NULL, 1, NULL, '2024-01-10'),
    (11, 4, -1, 1, 'Withdrawal', 2500, 'R', NULL, 2, NULL, '2024-01-12'),
    (12, 4, -1, 2, 'Deposit', 3000, 'R', NULL, NULL, NULL, '2024-01-15'))");

constexpr std::uint32_t Dollar = 0;
constexpr std::uint32_t Euro = 1;

const ChartKind Kinds[] = {ChartKind::Spending, ChartKind::MonthlyFlow, ChartKind::RunningSum};

// A figure of a chart: a bar of a set or a point of a line, with the value it plots.
struct Figure
{
    QBarSet* set = nullptr;
    QLineSeries* line = nullptr;
    int index = 0;
    double value = 0;
};

std::vector<Figure> Figures(const QChart& chart)
{
    std::vector<Figure> figures;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
            for (QBarSet* set : bars->barSets())
                for (int index = 0; index < set->count(); ++index)
                    figures.push_back({set, nullptr, index, set->at(index)});
        if (auto* line = qobject_cast<QLineSeries*>(series))
            for (int index = 0; index < line->count(); ++index)
                figures.push_back({nullptr, line, index, line->at(index).y()});
    }
    return figures;
}

// The chart as text: its title, then each series' values, then the amounts along its axis.
std::string ChartText(const QChart& chart)
{
    std::string text = chart.title().toStdString();
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
            for (const QBarSet* set : bars->barSets()) {
                text += "\n" + set->label().toStdString() + ":";
                for (int i = 0; i < set->count(); ++i)
                    text += " " + QString::number(set->at(i), 'f', 2).toStdString();
            }
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            text += "\n" + line->name().toStdString() + ":";
            for (const QPointF& point : line->points())
                text += " " + QString::number(point.y(), 'f', 2).toStdString();
        }
    }
    for (QAbstractAxis* axis : chart.axes())
        if (axis->objectName() == QLatin1String("amounts"))
            text +=
                "\namounts: " +
                qobject_cast<QCategoryAxis*>(axis)->categoriesLabels().join(QLatin1Char('|')).toStdString();
    return text;
}

// Plots in currency units back to the exact amount.
Money Plotted(double value)
{
    return static_cast<Money>(std::llround(value * 10000));
}

using CurrencyChartTest = CurrencyReportTest;

// Dollars and euros are never added together: each chart draws one currency's
// rows, in that currency's format, and a one-currency report is drawn as before.
TEST_F(CurrencyChartTest, EachChartDrawsOneCurrencysRowsInItsFormat)
{
    struct Case
    {
        ChartKind kind;
        std::optional<std::uint32_t> currency;
        const char* chart;
    };
    const Case cases[] = {
        {ChartKind::Spending, std::nullopt,
         "Spending by category (US Dollar)\nMoney out: 40.00 1234.56\namounts: $0|$1,000|$2,000"},
        {ChartKind::Spending, Euro,
         "Spending by category (Euro)\nMoney out: 1310.00 2500.00\namounts: 0€|2.000€|4.000€"},
        {ChartKind::MonthlyFlow, Dollar,
         "Money in and out by month (US Dollar)\nMoney in: 0.00\nMoney out: -1274.56\nNet: -1274.56\n"
         "amounts: -$1,500|-$1,000|-$500|$0"},
        {ChartKind::MonthlyFlow, Euro,
         "Money in and out by month (Euro)\nMoney in: 3000.00\nMoney out: -3810.00\nNet: -810.00\n"
         "amounts: -4.000€|-2.000€|0€|2.000€|4.000€"},
        {ChartKind::RunningSum, Dollar,
         "Running total (US Dollar)\nRunning total: 0.00 -1234.56 -1234.56 -1274.56 -1274.56\n"
         "amounts: -$1,500|-$1,000|-$500|$0"},
        {ChartKind::RunningSum, Euro,
         "Running total (Euro)\nRunning total: 0.00 -1310.00 -1310.00 -1310.00 -3810.00 -810.00 -810.00\n"
         "amounts: -4.000€|-3.000€|-2.000€|-1.000€|0€"},
    };
    ReportData& report = RunCurrencyReport(DollarAndEuro + MoreRows, {"Cash", "Savings"}, true);
    const SummaryTree summary = GroupShownRows(*report.result(), {GroupField::Category, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const std::unique_ptr<QChart> chart(
            MakeReportChart(c.kind, *report.result(), summary, ChartColours::forPaper(), {}, c.currency));
        EXPECT_EQ(ChartText(*chart), c.chart);
    }
    const std::unique_ptr<QChart> spending(
        MakeReportChart(ChartKind::Spending, *report.result(), summary, ChartColours::forPaper(), {}, Euro));
    EXPECT_EQ(ChartDescription(*spending).toStdString(),
              "Spending by category (Euro). Largest: Bills -2.500,00€, (no category) -1.310,00€.");

    // Each currency's bars are the money out of its groups in the summary.
    const int euros = summary.node(SummaryTree::Root).children.at(1);
    const ChartScope scope = ChartScopeOf(summary, Euro);
    EXPECT_EQ(scope.node, euros);
    Money barsTotal = 0;
    for (const SpendingBar& bar : SpendingBars(summary, SpendingBarCount, scope.node))
        barsTotal += bar.moneyOut;
    EXPECT_EQ(barsTotal, summary.node(euros).moneyOut);

    // The amounts along an axis in another currency's format.
    EXPECT_EQ(AmountAxisLabels({-1500000, 0, 1500000}, EuroFormat()).join(QLatin1Char('|')).toStdString(),
              "-1,5M€|0,0€|1,5M€");

    // Without the setting the rows share the file's format, as before.
    report.setOwnCurrencies(false);
    const SummaryTree shared = GroupShownRows(*report.result(), {GroupField::Category, {}});
    EXPECT_TRUE(ChartCurrencies(shared).empty());
    const std::unique_ptr<QChart> asBefore(
        MakeReportChart(ChartKind::Spending, *report.result(), shared, ChartColours::forPaper(), {}, Euro));
    EXPECT_EQ(ChartText(*asBefore),
              "Spending by category\nMoney out: 40.00 2500.00 2544.56\namounts: $0|$2,000|$4,000");
}

// Savings alone keeps its euros: no chooser, and the chart in euros though the file writes dollars.
TEST_F(CurrencyChartTest, AReportOfOneCurrencyIsDrawnInItsFormat)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro + MoreRows, {"Savings"}, true);
    const SummaryTree summary = GroupShownRows(*report.result(), {GroupField::Category, {}});
    EXPECT_TRUE(ChartCurrencies(summary).empty());
    const std::unique_ptr<QChart> chart(
        MakeReportChart(ChartKind::Spending, *report.result(), summary, ChartColours::forPaper()));
    EXPECT_EQ(ChartText(*chart),
              "Spending by category\nMoney out: 1380.00 2500.00\namounts: 0€|2.000€|4.000€");
}

// Every bar and point of each currency's charts opens the rows behind it: that
// currency's alone, adding up to the figure as they are shown.
void ExpectEachFigureOpensItsCurrencysRows(ReportData& report)
{
    const std::shared_ptr<const ReportResult> all = report.result();
    const SummaryTree summary = GroupShownRows(*all, {GroupField::Category, {}});
    std::optional<RowNarrowing> opened;
    const OpenRows open = [&opened](const RowNarrowing& rows) { opened = rows; };
    ASSERT_EQ(ChartCurrencies(summary).size(), 2u);
    for (const ChartKind kind : Kinds) {
        for (const std::uint32_t currency : {Dollar, Euro}) {
            SCOPED_TRACE(ChartKindName(kind).toStdString() + " " + std::to_string(currency));
            const std::unique_ptr<QChart> chart(
                MakeReportChart(kind, *all, summary, ChartColours::forPaper(), open, currency));
            for (const Figure& figure : Figures(*chart)) {
                SCOPED_TRACE(figure.index);
                opened.reset();
                if (figure.set) {
                    emit figure.set->doubleClicked(figure.index);
                } else {
                    // Near the point, not on it, as a pointer lands; a day has 86,400,000 ms.
                    const QPointF point = figure.line->at(figure.index);
                    emit figure.line->doubleClicked(
                        QPointF(point.x() + (kind == ChartKind::RunningSum ? 3600000 : 0.3), 0));
                }
                // The running total's first point is the zero before any row.
                if (kind == ChartKind::RunningSum && figure.index == 0) {
                    EXPECT_FALSE(opened);
                    continue;
                }
                ASSERT_TRUE(opened);
                EXPECT_EQ(opened->currency, currency);
                report.setNarrowing(*opened);
                // No rows at all behind a month without money in.
                const std::vector<CurrencyTotal>& totals = report.result()->currencyTotals();
                ASSERT_LE(totals.size(), 1u) << opened->label;
                for (const CurrencyTotal& total : totals)
                    EXPECT_EQ(total.currency, currency) << opened->label;
                // Spending is drawn as a length; its rows add up to money out.
                const Money figureAmount =
                    Plotted(kind == ChartKind::Spending ? -figure.value : figure.value);
                EXPECT_EQ(totals.empty() ? 0 : totals.front().total, figureAmount) << opened->label;
                report.setNarrowing(std::nullopt);
            }
        }
    }
}

TEST_F(CurrencyChartTest, EachFigureOpensItsCurrencysRowsAlone)
{
    ReportData& report = RunCurrencyReport(DollarAndEuro + MoreRows, {"Cash", "Savings"}, true);
    ExpectEachFigureOpensItsCurrencysRows(report);
    const MonthFlow january{2024, 1, 0, 0, 0};
    const SummaryTree summary = GroupShownRows(*report.result(), {GroupField::Category, {}});
    EXPECT_EQ(MonthRows(january, RowNarrowing::Sign::In, ChartScopeOf(summary, Euro).rows).label,
              "Euro / January 2024, money in");
}

// Cash alone: what it received of a transfer from Savings counts in dollars, the transfer whose received
// amount the file lacks in euros.
TEST_F(CurrencyChartTest, ReceivedAmountsOpenInTheCurrencyTheyAreShownIn)
{
    ExpectEachFigureOpensItsCurrencysRows(RunCurrencyReport(DollarAndEuro + MoreRows, {"Cash"}, true));
}

class CurrencyChartPanelTest : public ReportTest
{
protected:
    SummaryPanel& ShowSummary(bool own)
    {
        MakeReport(DollarAndEuro + MoreRows + CurrencyTransactionsSql);
        Select({"Cash", "Savings"});
        Run(2024, 1, 1, 2024, 1, 31);
        m_report->data().setOwnCurrencies(own);
        m_views.layOut(*m_report);
        m_views.resize(1000, 700);
        m_views.show();
        m_views.findChild<QTabBar*>(QStringLiteral("reportViewSwitch"))->setCurrentIndex(1);
        QApplication::processEvents();
        return *m_views.findChild<SummaryPanel*>();
    }

    ReportViews m_views;
};

// A chooser beside the chart picks the currency it draws, the first of the totals at first.
TEST_F(CurrencyChartPanelTest, ACurrencyChooserPicksTheCurrencyTheChartDraws)
{
    SummaryPanel& panel = ShowSummary(true);
    auto* currency = panel.findChild<QComboBox*>(QStringLiteral("summaryChartCurrency"));
    ASSERT_NE(currency, nullptr);
    EXPECT_TRUE(currency->isVisible());
    EXPECT_EQ(currency->count(), 2);
    EXPECT_EQ(currency->itemText(0), QStringLiteral("US Dollar"));
    EXPECT_EQ(currency->currentText(), QStringLiteral("US Dollar"));
    EXPECT_EQ(panel.chartView().chart()->title(), QStringLiteral("Spending by category (US Dollar)"));

    currency->setCurrentIndex(1);
    EXPECT_EQ(panel.chartView().chart()->title(), QStringLiteral("Spending by category (Euro)"));
    EXPECT_EQ(panel.chartView().accessibleName(), QStringLiteral("Spending by category (Euro)"));
    // Another chart, and a refill, keep the currency chosen.
    panel.setChartKind(ChartKind::RunningSum);
    m_report->SetFilter("");
    QApplication::processEvents();
    EXPECT_EQ(currency->currentText(), QStringLiteral("Euro"));
    EXPECT_EQ(panel.chartView().chart()->title(), QStringLiteral("Running total (Euro)"));

    // A bar opens the currency's rows in the report.
    panel.setChartKind(ChartKind::Spending);
    const std::vector<Figure> bars = Figures(*panel.chartView().chart());
    ASSERT_EQ(bars.size(), 2u);
    emit bars.back().set->doubleClicked(bars.back().index);
    ASSERT_TRUE(m_report->data().narrowing());
    EXPECT_EQ(m_report->data().narrowing()->label, "Euro / Bills, money out");
    EXPECT_EQ(MoneyText(m_report->result()->currencyFormat(Euro), m_report->result()->total()), "-2.500,00€");
}

TEST_F(CurrencyChartPanelTest, AReportOfOneFormatHasNoCurrencyChooser)
{
    SummaryPanel& panel = ShowSummary(false);
    auto* currency = panel.findChild<QComboBox*>(QStringLiteral("summaryChartCurrency"));
    ASSERT_NE(currency, nullptr);
    EXPECT_FALSE(currency->isVisible());
    EXPECT_EQ(panel.chartView().chart()->title(), QStringLiteral("Spending by category"));
}

} // namespace
} // namespace quillet::test
