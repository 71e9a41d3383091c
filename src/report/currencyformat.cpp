#include "report/currencyformat.h"

#include "db/query.h"
#include "db/schema.h"
#include "report/entities.h"
#include "text/money.h"
#include "text/utf8length.h"

namespace quillet {

namespace {

// A digit as a mark would make amounts read and write as other numbers, so such
// a mark, like an empty one, keeps the mark as it was.
void ApplyMark(std::string& mark, std::string_view text)
{
    if (text.empty() || (text.front() >= '0' && text.front() <= '9'))
        return;
    mark = text.substr(0, Utf8FirstCharSize(text));
}

} // namespace

void ApplyAccountCurrency(const TQVRAccount& account, std::string_view decimalPoint,
                          std::string_view groupSeparator)
{
    if (!account.PfxSymbol.empty()) {
        MoneyFormat.CurrencySymbol = account.PfxSymbol;
        MoneyFormat.PositiveCurrencyOrder = 0;
        MoneyFormat.NegativeCurrencyOrder = 1;
    } else {
        MoneyFormat.CurrencySymbol = account.SfxSymbol;
        MoneyFormat.PositiveCurrencyOrder = 1;
        MoneyFormat.NegativeCurrencyOrder = 5;
    }
    ApplyMark(MoneyFormat.DecimalMark, decimalPoint);
    ApplyMark(MoneyFormat.GroupMark, groupSeparator);
}

CurrencyMarks ReadCurrencyMarks(Query& currencies, std::int64_t currencyId)
{
    namespace col = schema::col;

    CurrencyMarks marks;
    currencies.Close();
    currencies.setSql(schema::CurrencySql);
    currencies.setIntParam(schema::CurrencyIdParam, currencyId);
    currencies.Open();
    currencies.First();
    if (!currencies.Eof()) {
        marks.name = currencies.FieldText(col::CurrencyName);
        marks.prefixSymbol = currencies.FieldText(col::PfxSymbol);
        marks.suffixSymbol = currencies.FieldText(col::SfxSymbol);
        marks.decimalPoint = currencies.FieldText(col::DecimalPoint);
        marks.groupSeparator = currencies.FieldText(col::GroupSeparator);
    }
    currencies.Close();
    return marks;
}

void UseAccountCurrency(TQVRAccount& account, const CurrencyMarks& marks)
{
    account.CurrencyName = marks.name;
    account.PfxSymbol = marks.prefixSymbol;
    account.SfxSymbol = marks.suffixSymbol;
    ApplyAccountCurrency(account, marks.decimalPoint, marks.groupSeparator);
}

} // namespace quillet
