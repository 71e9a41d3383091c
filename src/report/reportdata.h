#pragma once

#include "db/query.h"
#include "report/categorytree.h"
#include "report/currencybook.h"
#include "report/entities.h"
#include "report/filelayout.h"
#include "report/filterchoice.h"
#include "report/ratebook.h"
#include "report/reportresult.h"
#include "report/rowview.h"
#include "text/money.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quillet {

class Connection;
class ReadWait;
struct AccountLists;

// A report without its window: its own accounts, the transaction query of its
// last run with the row filter, the search and order of the shown rows, and the
// result of its last fill, which every view of the report reads. The dates and
// the total of the last fill are the result's.
class ReportData
{
public:
    // Loads the open accounts, none selected. A database failure passes out.
    explicit ReportData(Connection& connection);
    ~ReportData();
    ReportData(const ReportData&) = delete;
    ReportData& operator=(const ReportData&) = delete;

    enum class RunOutcome { Filled, NoAccount, Cancelled };

    // Runs the statement for the selected accounts and the dates, both included,
    // and drops the filter; the caller does what wait does while the rows are
    // read. NoAccount: none is selected, and only the filter went. Cancelled: the
    // wait cancelled the read and the report stays as it was. A fill that an
    // amount stops makes its result, whose dates are the run's, and then passes
    // the failure on.
    RunOutcome RunReport(DateValue startDate, DateValue endDate, ReadWait& wait);

    // Replaces the filter text and refills. A text that cannot be read is
    // refused with EFilterError: filtering stays off and Filter gives that text.
    void SetFilter(const std::string& text);
    // Appends FieldName='Value', joined by Op to a filter already set; ignored
    // without FieldName or Op.
    void AddFilter(const std::string& fieldName, const std::string& value, const std::string& op);
    const std::string& Filter() const { return m_filterText; }
    // Sets the filter of the choice: its types joined by OR, then its node ANDed;
    // a sub-category's node is named by the sub-category alone, so it takes that
    // sub-category under every category. In a file of nested categories a node
    // below the top is named by its top and its path, and takes the rows of
    // every category below it too; a path given with "/" is read as
    // InTreeTerms reads it. Within a batch it only sets the text.
    void setFilterChoice(const FilterChoice& choice);
    // The choice the filter was made from; empty once it is set otherwise or a run drops it.
    const FilterChoice& filterChoice() const { return m_filterChoice; }

    // While a batch lives, SetFilter and AddFilter only change the text; apply
    // reads the final text and fills once, as the last call would have.
    class FilterBatch
    {
    public:
        explicit FilterBatch(ReportData& report);
        ~FilterBatch();
        FilterBatch(const FilterBatch&) = delete;
        FilterBatch& operator=(const FilterBatch&) = delete;
        void apply();

    private:
        ReportData& m_report;
    };

    Query& DataSet() const { return *FQuery; }

    // Makes the result of the rows that pass the filter and the search, in the
    // order shown; nothing happens while the query is closed. When an amount
    // stopped the fill, its failure passes on once the listener has heard of
    // the result.
    void fill();

    // The result of the last fill; a result without rows before the first.
    const std::shared_ptr<const ReportResult>& result() const { return m_result; }
    // Heard after every fill, before a failure that stopped it passes on.
    void setResultListener(std::function<void()> listener) { m_resultListener = std::move(listener); }

    // Keeps the rows where every word of the text occurs in some column, together with the filter.
    void setSearch(const std::string& text);
    // Does the search's first work now, when a search is likely to come.
    void prepareSearch() { m_view.prepareSearch(); }
    const std::string& searchText() const { return m_view.searchText(); }
    // Tags, payees, amounts and inner transfers, on top of the filter as the search is.
    void setMoreFilters(MoreFilters filters);
    const MoreFilters& moreFilters() const { return m_view.moreFilters(); }
    // The filter text followed by the more filters in words, as pages and the
    // status bar name what is in force; the filter text alone without them.
    std::string filterDescription() const;
    // Sorts by the column, or the other way round when already sorted by it; the
    // column of converted amounts is left as it is. A new run drops the order.
    void sortBy(int column);
    // Sorts by the order's column its way; none keeps the result's order.
    void setOrder(RowOrder order);
    RowOrder order() const { return m_view.order(); }
    // Shows only the rows behind one figure, on top of the filter and the
    // search, which may change under it; a new run drops it.
    void setNarrowing(std::optional<RowNarrowing> narrowing);
    const std::optional<RowNarrowing>& narrowing() const { return m_view.narrowing(); }
    // The rows of the result, for the printed pages; null while the query is closed.
    std::shared_ptr<const ShownRows> shownRows() const;

    // Whether each amount is shown in its own account's currency, totalled per
    // currency; it matters only for files whose accounts keep several currencies.
    void setOwnCurrencies(bool on);
    bool ownCurrencies() const { return m_ownCurrencies; }
    // The currencies of the file's accounts, read when the report was made.
    const CurrencyBook& currencyBook() const { return *m_book; }

    // Whether every amount is also converted to the file's base currency, so that
    // each total is one figure; only where the rate book is usable.
    void setConvert(bool on);
    bool convert() const { return m_convert; }
    // The file's base currency and exchange rates, read when the report was made.
    const RateBook& rateBook() const { return *m_rates; }

    // Whether the next run counts every transaction that is not void, rather
    // than the reconciled ones only. Deleted transactions never count.
    void setIncludeUnreconciled(bool on) { m_includeUnreconciled = on; }
    bool includeUnreconciled() const { return m_includeUnreconciled; }
    // How many transactions of the last run's accounts and dates it left out for
    // not being reconciled; 0 when it included them or was not asked to count.
    std::int64_t notReconciledLeftOut() const { return m_notReconciledLeftOut; }
    // Whether runs count what they leave out (on unless turned off): only a
    // reader who is told of it needs the walk of the range it takes.
    void setCountLeftOut(bool on) { m_countLeftOut = on; }
    // Makes a column shown after the report's own for the rows of a run; it may
    // give none. It is made anew after every run and at once for the rows in hand.
    using AddedColumnMaker = std::function<std::shared_ptr<const AddedColumn>(
        const RowSet& rows, DateValue startDate, DateValue endDate)>;
    void setAddedColumn(AddedColumnMaker maker);
    bool hasAddedColumn() const { return m_added != nullptr; }

    // The layout of the file the report reads, found when the report was made.
    const FileLayout& layout() const { return m_layout; }

    // The report's own accounts; their Selected flags choose what the next run reads.
    TQVRAccounts& accounts() { return *FAccounts; }
    const TQVRAccounts& accounts() const { return *FAccounts; }
    // The categories and sub-categories of the rows of the last run.
    const TQVRCategories& categories() const { return *FCategories; }
    // The same as a tree, nested as deep as the file nests them.
    const CategoryTree& categoryTree() const { return m_categoryTree; }
    // What joins nested names in SUBCATEGNAME; empty for a file whose
    // sub-categories are single names.
    std::string categoryDelimiter() const;

private:
    // Closes the query and drops its filter.
    void dropRun();
    void loadAccounts();
    std::vector<std::int64_t> selectedIds() const;
    // The rows' currencies when each amount is shown in its own; null otherwise.
    std::shared_ptr<const RowCurrencies> shownCurrencies() const;
    // The run's rows in the base currency when converting, made when first asked for; null otherwise.
    std::shared_ptr<const RowConversion> conversion();
    void filterAndFill();
    // Appends a condition as AddFilter does.
    void addCondition(const std::string& condition, const std::string& op);
    void applyFilter();
    void makeResult();

    std::unique_ptr<Query> FQuery;
    std::unique_ptr<Query> FAccountQuery;
    std::unique_ptr<TQVRAccounts> FAccounts;
    std::unique_ptr<TQVRCategories> FCategories;
    CategoryTree m_categoryTree;
    std::shared_ptr<const CurrencyBook> m_book;
    // The currency of every row of the run; null for a file of one currency.
    std::shared_ptr<const RowCurrencies> m_rowCurrencies;
    bool m_ownCurrencies = false;
    std::shared_ptr<const RateBook> m_rates;
    std::shared_ptr<const RowConversion> m_conversion;
    bool m_convert = false;
    FileLayout m_layout;
    AddedColumnMaker m_addedMaker;
    std::shared_ptr<const AddedColumn> m_added;
    bool m_includeUnreconciled = false;
    std::int64_t m_notReconciledLeftOut = 0;
    bool m_countLeftOut = true;
    RowView m_view;
    std::shared_ptr<const ReportResult> m_result = std::make_shared<const ReportResult>();
    std::function<void()> m_resultListener;
    // The dates of the rows in the query.
    DateValue m_runStart = 0;
    DateValue m_runEnd = 0;
    std::string m_filterText;
    FilterChoice m_filterChoice;
    bool m_filtered = false;
    bool m_batching = false;
    bool m_batchChanged = false;
};

} // namespace quillet
