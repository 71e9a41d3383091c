#pragma once

namespace quillet::test {

// SQL for a finance file of today's layout (MakeCurrentFinanceDb) whose
// categories nest three deep under the delimiter " : ": Food > Groceries >
// Organic, Food > Dining, Bills > Groceries (a name that also lies under
// Food), Orphan (its parent row is missing) and Loop (its own parent). One
// open account, Cheque, in dollars; every row reconciled, all in 2024:
//   Jan  2  Withdrawal  10  Food
//   Jan  3  Withdrawal  20  Food : Groceries
//   Jan  4  Withdrawal  30  Food : Groceries : Organic
//   Jan  5  Withdrawal  40  Food : Dining
//   Jan  6  Withdrawal   5  Bills : Groceries
//   Jan  7  Deposit    100  Orphan
//   Jan  8  Withdrawal   7  Loop
//   Feb  2  Deposit      3  Food : Groceries : Organic
extern const char* const NestedLedgerSql;

} // namespace quillet::test
