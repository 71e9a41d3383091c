#pragma once

#include "report/currencybook.h"
#include "text/money.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quillet {

class RowSet;

// The currency of every row of a run over accounts of several currencies: the
// account each row's amounts were entered in, as one small index per row, and
// for a transfer shown on its receiving side the amount its target received when
// the file holds it. Made once per run; the formats are those of the run.
class RowCurrencies
{
public:
    struct Received
    {
        std::uint32_t account;
        Money amount;
    };

    // rows: the report statement with WithAccountColumns; selectedIds: the accounts the run reads.
    RowCurrencies(std::shared_ptr<const CurrencyBook> book, const RowSet& rows,
                  const std::vector<std::int64_t>& selectedIds, const TMoneyFormat& fileFormat);

    const CurrencyBook& book() const { return *m_book; }
    // The account the row's amounts were entered in; CurrencyBook::NoAccount for one the file lacks.
    std::uint32_t enteredAccount(std::uint32_t row) const { return m_entered[row]; }
    // The receiving side of a transfer whose received amount the file holds; null for any other row.
    const Received* received(std::uint32_t row) const;
    // The currency of the row's amounts as shown in their own currency: the
    // receiving account's for a received amount, else the entering account's.
    std::uint32_t shownCurrency(std::uint32_t row) const;
    // The run's format for a currency of the book.
    const TMoneyFormat& format(std::uint32_t currency) const { return m_formats[currency]; }

private:
    std::shared_ptr<const CurrencyBook> m_book;
    std::vector<std::uint32_t> m_entered;
    std::unordered_map<std::uint32_t, Received> m_received;
    std::vector<TMoneyFormat> m_formats;
};

} // namespace quillet
