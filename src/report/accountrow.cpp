#include "report/accountrow.h"

#include "db/query.h"
#include "db/schema.h"
#include "report/entities.h"
#include "text/moneytext.h"

namespace quillet {

std::unique_ptr<TQVRAccount> AccountFromRow(const Query& query)
{
    namespace col = schema::col;
    auto account = std::make_unique<TQVRAccount>();
    account->AccountId = query.FieldInt(col::AccountId);
    account->AccountName = query.FieldText(col::AccountName);
    // The opening balance is shown nowhere, so a value beyond the money range
    // must not keep the file from opening; it reads as 0.
    try {
        account->InitialBal = query.FieldMoney(col::InitialBal);
    } catch (const EConvertError&) {
        account->InitialBal = 0;
    }
    account->CurrencyId = query.FieldInt(col::CurrencyId);
    return account;
}

} // namespace quillet
