/*
 * Runs a report and keeps its rows, filter, view and result in step. RunReport reads the rows,
 * replaces the old run and calls fill, which hands the passing rows to m_view; makeResult then
 * builds a new ReportResult and tells the listener. A text filter changes which rows the query
 * passes and so goes through filterAndFill, while search, narrowing, order and further filters
 * change only the view and go straight to makeResult. FilterBatch holds back the refill while a
 * filter is put together from several conditions.
 */
#include "report/reportdata.h"

#include "db/connection.h"
#include "db/schema.h"
#include "report/accountrow.h"
#include "report/categorycollector.h"
#include "report/realamounts.h"
#include "report/reportrows.h"
#include "report/reportstatement.h"
#include "report/rowfilter.h"
#include "text/moneytext.h"

#include <future>
#include <optional>

namespace quillet {

ReportData::ReportData(Connection& connection)
    : FQuery(std::make_unique<Query>(connection)), FAccountQuery(std::make_unique<Query>(connection)),
      FAccounts(std::make_unique<TQVRAccounts>()), FCategories(std::make_unique<TQVRCategories>())
{
    // The statement holds no parameters; a colon in it is plain text.
    FQuery->setParamCheck(false);
    loadAccounts();
    m_book = CurrencyBook::read(connection);
    m_rates = RateBook::read(connection);
    m_layout = ReadFileLayout(connection.handle());
}

ReportData::~ReportData() = default;

void ReportData::loadAccounts()
{
    FAccountQuery->setSql(schema::OpenAccountsSql);
    FAccountQuery->Open();
    for (FAccountQuery->First(); !FAccountQuery->Eof(); FAccountQuery->Next())
        FAccounts->AddAccount(AccountFromRow(*FAccountQuery));
    FAccountQuery->Close();
}

ReportData::RunOutcome ReportData::RunReport(DateValue startDate, DateValue endDate, ReadWait& wait)
{
    const AccountLists lists = SelectedAccountLists(*FAccounts);
    // With no account selected the old run is closed rather than left standing, so shownRows()
    // gives nothing afterwards.
    if (lists.from.empty()) {
        dropRun();
        return RunOutcome::NoAccount;
    }
    std::string statement = ReportStatement(lists, startDate, endDate, {m_layout, m_includeUnreconciled});
    if (m_book->several())
        statement = WithAccountColumns(std::move(statement), m_book->holdsReceived());
    // What a report of reconciled rows leaves out is counted by the parts beside their rows.
    const bool counts = m_countLeftOut && !m_includeUnreconciled;
    // An empty statement stands for no count; the read below is then given a null pointer in place
    // of the counter.
    RangeCount notReconciled{counts ? NotReconciledCountStatement(lists, startDate, endDate, m_layout)
                                    : std::string()};
    std::shared_ptr<RowSet> rows;
    try {
        rows = ReadReportRows(FQuery->connection(), statement, wait, DefaultReportSplit(),
                              {CountedRowsCondition({m_layout, m_includeUnreconciled}), selectedIds()},
                              counts ? &notReconciled : nullptr);
    } catch (...) {
        // A failed read also ends the previous run, and the query is left holding the statement
        // that failed.
        dropRun();
        FQuery->setSql(statement);
        throw;
    }
    // Up to here nothing of the previous run has been touched, so a cancelled read leaves its
    // rows, filter and result as they were.
    if (!rows)
        return RunOutcome::Cancelled;
    // Made before dropRun, so an exception from the maker leaves the previous report whole. The
    // dates are passed directly because m_runStart and m_runEnd still belong to the old run.
    std::shared_ptr<const AddedColumn> added =
        m_addedMaker ? m_addedMaker(*rows, startDate, endDate) : nullptr;
    // Clears the text filter with the query; the narrowing lives in the view and is cleared
    // separately. Sort order and search are kept for the new rows.
    dropRun();
    m_view.setNarrowing(std::nullopt);
    FQuery->setSql(statement);
    FQuery->OpenWithRows(rows);
    // The categories are gathered on another core while the rows' currencies and
    // the result are made; all of them only read the rows.
    auto categories = std::async(std::launch::async, [this] {
        // Until categories.get() returns, FCategories and m_categoryTree belong to this task.
        CollectCategories(*FQuery->rows(), *FCategories);
        m_categoryTree = CategoryTree::ofCategories(*FCategories, categoryDelimiter());
    });
    // Belongs to the old rows. It must go before fill, where makeResult asks conversion() for a
    // new one.
    m_conversion = nullptr;
    m_rowCurrencies = m_book->several()
                          ? std::make_shared<const RowCurrencies>(m_book, *rows, selectedIds(), MoneyFormat)
                          : nullptr;
    // Set before fill, because makeResult passes the range and the added column on to the result.
    m_runStart = startDate;
    m_runEnd = endDate;
    m_notReconciledLeftOut = notReconciled.total;
    m_added = std::move(added);
    // May throw the result's failure. The destructor of categories then still waits for the task,
    // so the task cannot outlive the call.
    fill();
    categories.get();
    return RunOutcome::Filled;
}

std::vector<std::int64_t> ReportData::selectedIds() const
{
    std::vector<std::int64_t> ids;
    for (int i = 0; i < FAccounts->count(); ++i)
        if (const TQVRAccount& account = *FAccounts->GetAccount(i); account.Selected)
            ids.push_back(account.AccountId);
    return ids;
}

void ReportData::setAddedColumn(AddedColumnMaker maker)
{
    m_addedMaker = std::move(maker);
    // Without an open query there are no rows to make the column from; the next RunReport calls
    // the maker.
    m_added =
        m_addedMaker && FQuery->IsOpen() ? m_addedMaker(*FQuery->rows(), m_runStart, m_runEnd) : nullptr;
    if (m_view.shown())
        makeResult();
}

void ReportData::setOwnCurrencies(bool on)
{
    if (on == m_ownCurrencies)
        return;
    m_ownCurrencies = on;
    // The rows of one currency's figure are not a figure once the amounts share one format.
    if (!on && narrowing() && narrowing()->currency)
        m_view.setNarrowing(std::nullopt);
    m_view.setOwnCurrencies(shownCurrencies());
    // Without row currencies, as when the book has just one currency, the switch changes nothing
    // shown and no new result is needed.
    if (m_rowCurrencies && m_view.shown())
        makeResult();
}

void ReportData::setConvert(bool on)
{
    // Conversion cannot be switched on with an unusable rate book; such a request counts as off.
    on = on && m_rates->usable();
    if (on == m_convert)
        return;
    m_convert = on;
    if (m_view.shown())
        makeResult();
}

std::shared_ptr<const RowConversion> ReportData::conversion()
{
    if (!m_convert || !m_view.shown())
        return nullptr;
    // Made on first need and kept until the next run. It is built from the run's row set and not
    // from a filter or search, so changing those, or switching conversion off and on, reuses it.
    if (!m_conversion) {
        const ShownRows& shown = *m_view.shown();
        const ReportColumns columns(*shown.rows);
        // Takes the amounts the view has already read where it has them, else reads them just for
        // this.
        const std::shared_ptr<const RealAmounts> amounts =
            shown.realAmounts ? shown.realAmounts : std::make_shared<const RealAmounts>(*shown.rows, columns);
        m_conversion = std::make_shared<const RowConversion>(m_rates, *m_book, m_rowCurrencies.get(),
                                                             *shown.rows, columns, *amounts, MoneyFormat);
    }
    return m_conversion;
}

std::shared_ptr<const RowCurrencies> ReportData::shownCurrencies() const
{
    return m_ownCurrencies ? m_rowCurrencies : nullptr;
}

void ReportData::dropRun()
{
    FQuery->Close();
    // Only the query and the text filter are reset. m_view and m_result keep the old rows, which
    // is why shownRows() tests whether the query is open.
    m_filterText.clear();
    m_filterChoice = {};
    m_filtered = false;
    FQuery->setRowFilter({});
}

void ReportData::SetFilter(const std::string& text)
{
    m_filterText = text;
    // The text no longer comes from a choice, so the choice is forgotten; setFilterChoice puts it
    // back after its own calls.
    m_filterChoice = {};
    m_filtered = !m_filterText.empty();
    filterAndFill();
}

void ReportData::AddFilter(const std::string& fieldName, const std::string& value, const std::string& op)
{
    if (fieldName.empty() || op.empty())
        return;
    addCondition(fieldName + "=" + QuoteText(value), op);
}

void ReportData::addCondition(const std::string& condition, const std::string& op)
{
    // The first condition drops its operator: adding a with OR and then b with OR gives "a OR b".
    m_filterText = m_filterText.empty() ? condition : m_filterText + " " + op + " " + condition;
    m_filterChoice = {};
    m_filtered = true;
    filterAndFill();
}

std::string ReportData::categoryDelimiter() const
{
    return m_layout.nestedCategories ? m_layout.categoryDelimiter : std::string();
}

void ReportData::setFilterChoice(const FilterChoice& given)
{
    std::optional<FilterBatch> batch;
    // Starts a batch only when the caller has none, since the destructor of an inner one would end
    // the outer batch too early.
    if (!m_batching)
        batch.emplace(*this);
    const FilterChoice choice = InTreeTerms(given, m_categoryTree);
    SetFilter("");
    for (const std::string& type : choice.types)
        AddFilter(std::string(schema::col::TransCode), type, "OR");
    // In a nested tree the category is matched exactly and the subcategory with WITHIN; in a flat
    // one the subcategory is compared alone.
    if (choice.node == FilterChoice::Node::SubCategory && m_categoryTree.nested()) {
        AddFilter(std::string(schema::col::CategName), choice.category, "AND");
        addCondition(std::string(schema::col::SubCategName) + " WITHIN " + QuoteText(choice.subCategory),
                     "AND");
    } else if (choice.node == FilterChoice::Node::SubCategory) {
        AddFilter(std::string(schema::col::SubCategName), choice.subCategory, "AND");
    } else if (choice.node == FilterChoice::Node::Category) {
        AddFilter(std::string(schema::col::CategName), choice.category, "AND");
    }
    // Has to follow the calls above, each of which clears it, and precede apply(), whose refill
    // calls the listener.
    m_filterChoice = choice;
    if (batch)
        batch->apply();
}

ReportData::FilterBatch::FilterBatch(ReportData& report) : m_report(report)
{
    m_report.m_batching = true;
    m_report.m_batchChanged = false;
}

ReportData::FilterBatch::~FilterBatch()
{
    // Ends the batch without filtering, so an exception before apply() cannot leave later filter
    // changes held back.
    m_report.m_batching = false;
}

void ReportData::FilterBatch::apply()
{
    // Cleared first, or filterAndFill would only note another change and return.
    m_report.m_batching = false;
    if (m_report.m_batchChanged)
        m_report.filterAndFill();
}

void ReportData::filterAndFill()
{
    if (m_batching) {
        m_batchChanged = true;
        return;
    }
    try {
        applyFilter();
    } catch (const EFilterError&) {
        // Filtering goes off, and the result holds every row before the refusal passes on.
        m_filtered = false;
        // m_filterText stays as given, so the refused text can still be shown although no filter
        // is active.
        FQuery->setRowFilter({});
        fill();
        throw;
    }
    fill();
}

void ReportData::applyFilter()
{
    // A closed query only keeps the text; the next run drops it.
    if (!FQuery->IsOpen())
        return;
    if (!m_filtered) {
        FQuery->setRowFilter({});
        return;
    }
    // Built before the old row filter is replaced. The lambda shares ownership, so the filter
    // lives as long as the query or a copy of the function holds it.
    auto filter = std::make_shared<const RowFilter>(m_filterText, *FQuery->rows(), categoryDelimiter());
    FQuery->setRowFilter(
        [filter](const RowSet& rows, std::size_t row) { return filter->matches(rows, row); });
}

void ReportData::fill()
{
    if (!FQuery->IsOpen())
        return;
    // Relies on the row filter being set already: the passing rows are taken from the query as it
    // stands.
    m_view.setRows(FQuery->rows(), FQuery->sharedPassingRows(), shownCurrencies());
    makeResult();
}

void ReportData::makeResult()
{
    // A new object replaces the old one, so whoever still holds the previous result keeps it
    // unchanged. It is in place before the listener runs.
    m_result =
        std::make_shared<const ReportResult>(m_view.shown(), m_runStart, m_runEnd, m_rowCurrencies,
                                             m_ownCurrencies, categoryDelimiter(), conversion(), m_added);
    if (m_resultListener)
        m_resultListener();
    // Every view shows the stopped result; the caller tells the user why it stopped.
    if (m_result->failure())
        std::rethrow_exception(m_result->failure());
}

void ReportData::setSearch(const std::string& text)
{
    m_view.setSearch(text);
    // The result keeps the rows of the last run also while the query is closed.
    if (m_view.shown())
        makeResult();
}

void ReportData::setMoreFilters(MoreFilters filters)
{
    m_view.setMoreFilters(std::move(filters));
    if (m_view.shown())
        makeResult();
}

std::string ReportData::filterDescription() const
{
    // Nested categories make a filter text of paths; a person reads the choice it was made from.
    const bool readable = m_categoryTree.nested() && !m_filterChoice.empty();
    const std::string filter = readable ? FilterChoiceText(m_filterChoice, m_categoryTree) : m_filterText;
    const std::string more = moreFilters().description();
    if (more.empty())
        return filter;
    // With both parts present they are joined by a middle dot, the text filter first.
    return filter.empty() ? more : filter + " \u00b7 " + more;
}

void ReportData::setNarrowing(std::optional<RowNarrowing> narrowing)
{
    m_view.setNarrowing(std::move(narrowing));
    if (m_view.shown())
        makeResult();
}

void ReportData::sortBy(int column)
{
    // The converted amounts and an added column are no columns of the rows read: they do not sort.
    if (column < 0 || column >= m_result->columnCount())
        return;
    setOrder(m_view.order().clicked(column));
}

void ReportData::setOrder(RowOrder order)
{
    // An order equal to the present one returns early, which spares building the same result
    // again.
    if (order == m_view.order() || order.column >= m_result->columnCount())
        return;
    m_view.setOrder(order);
    if (m_view.shown())
        makeResult();
}

std::shared_ptr<const ShownRows> ReportData::shownRows() const
{
    // The result outlives a closed query, so its rows are handed out only while the query is open.
    return FQuery->IsOpen() ? m_result->rows() : nullptr;
}

} // namespace quillet
