#pragma once

#include "db/connection.h"
#include "db/query.h"
#include "output/print.h"
#include "support/fixturedb.h"
#include "support/moneyformatguard.h"
#include "support/shownrowsof.h"
#include "text/moneytext.h"

#include <memory>
#include <string>

namespace quillet::test {

inline DateValue PreviewMoment()
{
    return EncodeDate(2024, 3, 5) + 0.5;
}

// The print form bound to a report of 'rows' rows (row i pays i on day i of
// 2024), with a fixed clock and no preview of its own.
struct BoundPrintForm
{
    explicit BoundPrintForm(int rows) : format(DollarFormat()), query(connection)
    {
        connection.setPath(
            MakeDb("CREATE TABLE T (TRANSDATE TEXT, REALAMOUNT REAL, PAYEENAME TEXT, NOTES TEXT);"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(rows) +
                   ") INSERT INTO T SELECT date('2024-01-01', '+' || i || ' days'), i, 'Shop ' || i, 'note' "
                   "FROM n;"));
        query.setSql("SELECT * FROM T ORDER BY rowid");
        query.Open();
        form.setClock(PreviewMoment);
        form.setPreview([](TfrmPrint&) {});
        form.Print(ShownRowsOf(query), 1234500, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31));
    }

    MoneyFormatGuard format;
    Connection connection;
    Query query;
    TfrmPrint form;
};

} // namespace quillet::test
