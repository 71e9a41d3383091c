/*
 * Reads one currency's row and carries it into an account and into the shared MoneyFormat.
 * ReadCurrencyRow fetches the texts, UseAccountCurrency stores them in the account and then
 * applies them, and the last account applied determines the marks that MoneyFormat holds.
 */
#include "report/currencyformat.h"

#include "db/query.h"
#include "db/schema.h"
#include "report/entities.h"
#include "text/money.h"

namespace quillet {

void ApplyAccountCurrency(const TQVRAccount& account, std::string_view decimalPoint,
                          std::string_view groupSeparator)
{
    ApplyCurrencyMarks(MoneyFormat, {account.PfxSymbol, account.SfxSymbol, std::string(decimalPoint),
                                     std::string(groupSeparator)});
}

CurrencyRow ReadCurrencyRow(Query& currencies, std::int64_t currencyId)
{
    namespace col = schema::col;

    CurrencyRow currency;
    // The query object is reused between calls, so it is closed before its statement changes and
    // again after the row is copied out.
    currencies.Close();
    currencies.setSql(schema::CurrencySql);
    currencies.setIntParam(schema::CurrencyIdParam, currencyId);
    currencies.Open();
    currencies.First();
    if (!currencies.Eof()) {
        currency.name = currencies.FieldText(col::CurrencyName);
        currency.prefixSymbol = currencies.FieldText(col::PfxSymbol);
        currency.suffixSymbol = currencies.FieldText(col::SfxSymbol);
        currency.decimalPoint = currencies.FieldText(col::DecimalPoint);
        currency.groupSeparator = currencies.FieldText(col::GroupSeparator);
        // The code and the scale are read only if the result has their columns; without them the
        // fields stay empty.
        if (currencies.rows()->columnIndex(col::CurrencyCode) >= 0)
            currency.code = currencies.FieldText(col::CurrencyCode);
        if (currencies.rows()->columnIndex(col::Scale) >= 0)
            currency.digits = DigitsOfScale(currencies.FieldText(col::Scale));
    }
    currencies.Close();
    return currency;
}

void UseAccountCurrency(TQVRAccount& account, const CurrencyRow& currency)
{
    account.CurrencyName = currency.name;
    account.PfxSymbol = currency.prefixSymbol;
    account.SfxSymbol = currency.suffixSymbol;
    // The symbols must already be in the account, because ApplyAccountCurrency takes them from
    // there.
    ApplyAccountCurrency(account, currency.decimalPoint, currency.groupSeparator);
    MoneyFormat.ScaleDigits = currency.digits;
}

std::string AccountWithCurrency(std::string_view accountName, std::string_view code, std::string_view name)
{
    const std::string_view currency = !code.empty() ? code : !name.empty() ? name : "unknown currency";
    return std::string(accountName) + " (" + std::string(currency) + ")";
}

} // namespace quillet
