#pragma once

namespace quillet::test {

// SQL for a finance file of today's layout (MakeCurrentFinanceDb) with tags.
// One open account, Cash; categories Food and Fun; every row reconciled, in 2025:
//   Mar  1  Withdrawal  100  Food   tags Tax, trip
//   Mar  2  Withdrawal   10  Fun    tag trip
//   Apr  3  Deposit       7  Fun    no tag
//   Apr  4  Withdrawal   30  split: 20 Food (no tag), 10 Fun (its own tag Tax)
extern const char* const TaggedLedgerSql;

// Cash's currency worth half a unit of the base currency, at a fixed rate.
extern const char* const TaggedLedgerRatesSql;

} // namespace quillet::test
