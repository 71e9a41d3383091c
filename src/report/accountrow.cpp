#include "report/accountrow.h"

#include "db/query.h"
#include "db/schema.h"
#include "report/entities.h"

namespace quillet {

std::unique_ptr<TQVRAccount> AccountFromRow(const Query& query)
{
    namespace col = schema::col;
    auto account = std::make_unique<TQVRAccount>();
    account->AccountId = static_cast<std::int32_t>(query.FieldInt(col::AccountId));
    account->AccountName = query.FieldText(col::AccountName);
    account->InitialBal = query.FieldMoney(col::InitialBal);
    account->CurrencyId = static_cast<std::int32_t>(query.FieldInt(col::CurrencyId));
    return account;
}

} // namespace quillet
