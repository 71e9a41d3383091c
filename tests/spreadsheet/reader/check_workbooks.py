#!/usr/bin/python3
"""Reads the workbooks of write_sample_workbooks with openpyxl, a reader nobody
here wrote, and checks what a spreadsheet program would show of them.

usage: check_workbooks.py FOLDER
"""

import datetime
import re
import sys
import unittest
from decimal import Decimal

import openpyxl

FOLDER = sys.argv[1] if len(sys.argv) > 1 else "."

HEADER = ["DATE", "AMOUNT", "REAL AMOUNT", "FROM ACCOUNT", "TO ACCOUNT", "PAYEE", "CODE", "CATEGORY",
          "SUBCATEGORY", "NOTES"]
DOLLARS = '"$"#,##0.00;[Red]-"$"#,##0.00'
EUROS = '#,##0.00"€";[Red]-#,##0.00"€"'
# The exact sum of the sample's REAL AMOUNT column.
TOTAL = Decimal("1001245.5149")


def load(name, data_only=False):
    return openpyxl.load_workbook(f"{FOLDER}/{name}", data_only=data_only)


def text(cell):
    """The cell's text as a spreadsheet shows it: the file format writes control
    characters such as CR as _x000D_, which openpyxl leaves as they are."""
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), cell.value)


def exact(value):
    return Decimal(repr(value))


class TransactionsSheet(unittest.TestCase):
    def setUp(self):
        self.book = load("transactions.xlsx")
        self.sheet = self.book["Transactions"]

    def test_header_is_bold_frozen_and_filtered(self):
        self.assertEqual(self.book.sheetnames, ["Transactions", "About"])
        self.assertEqual([cell.value for cell in self.sheet[1]], HEADER)
        self.assertTrue(all(cell.font.b for cell in self.sheet[1]))
        self.assertEqual(self.sheet.freeze_panes, "A2")
        self.assertEqual(self.sheet.auto_filter.ref, "A1:J7")
        self.assertEqual(self.sheet.print_title_rows, "$1:$1")

    def test_dates_are_dates_and_a_text_that_is_no_date_stays_text(self):
        dates = [self.sheet.cell(row, 1) for row in range(2, 8)]
        self.assertEqual([cell.value for cell in dates[:5]],
                         [datetime.datetime(2024, 1, day) for day in (5, 6, 7, 8)]
                         + [datetime.datetime(2024, 2, 29)])
        self.assertTrue(all(cell.is_date and cell.number_format == "yyyy-mm-dd" for cell in dates[:5]))
        self.assertEqual((dates[5].data_type, dates[5].value), ("s", "2024-3-1"))

    def test_amounts_are_numbers_in_the_money_format(self):
        for column, expected in ((2, ["1234.5", "2500", "0.01", "19.99", "1000000.01", "0.0049"]),
                                 (3, ["-1234.5", "2500", "-0.01", "-19.99", "1000000.01", "0.0049"])):
            cells = [self.sheet.cell(row, column) for row in range(2, 8)]
            self.assertEqual([exact(cell.value) for cell in cells], [Decimal(value) for value in expected])
            self.assertTrue(all(cell.data_type == "n" and cell.number_format == DOLLARS for cell in cells))

    def test_texts_stay_texts_whatever_they_hold(self):
        expected = {
            "J2": 'said "hi", twice',
            "J3": "line one\r\nline two",
            "F4": "Café Luna – ☕",
            "J4": "=1+2",
            "F5": "+33 1 23 45",
            "H5": "-5",
            "I5": "@SUM(A1)",
            "J5": "  padded  ",
            "J6": "A\ufffdB",
        }
        for reference, value in expected.items():
            cell = self.sheet[reference]
            self.assertEqual((reference, cell.data_type, text(cell)), (reference, "s", value))
        self.assertTrue(self.sheet["J3"].alignment.wrap_text)
        self.assertEqual(self.sheet.row_dimensions[3].height, 30)
        self.assertIsNone(self.sheet["E2"].value)

    def test_total_is_a_sum_with_the_exact_total_stored(self):
        total = self.sheet["C8"]
        self.assertEqual((self.sheet["A8"].value, self.sheet["A8"].font.b), ("Total", True))
        self.assertEqual((total.data_type, total.value), ("f", "=SUM(C2:C7)"))
        self.assertEqual(total.number_format, DOLLARS)
        self.assertTrue(total.font.b)
        stored = load("transactions.xlsx", data_only=True)["Transactions"]["C8"].value
        self.assertEqual(exact(stored), TOTAL)
        self.assertEqual(sum(exact(self.sheet.cell(row, 3).value) for row in range(2, 8)), TOTAL)

    def test_columns_fit_their_texts(self):
        widths = {letter: self.sheet.column_dimensions[letter].width for letter in "ACFJ"}
        # The date, the longest amount text "$1,001,245.51" of the total, the payee
        # and the longest line of the notes, with a little room.
        for letter, characters in (("A", 10), ("C", 13), ("F", 13), ("J", 16)):
            self.assertGreaterEqual(widths[letter], characters + 1, letter)
            self.assertLess(widths[letter], characters + 4, letter)

    def test_properties_and_about_sheet_tell_where_it_comes_from(self):
        properties = self.book.properties
        self.assertEqual(properties.title, "Transactions in dollars")
        self.assertEqual(properties.subject, "Accounts: Checking, Savings; Filter: TRANSCODE='Deposit'; Search: shop")
        self.assertEqual(properties.creator, "Quillet Reports")
        about = self.book["About"]
        self.assertEqual((about["A1"].value, about["A1"].font.b), ("Transactions in dollars", True))
        lines = {row[0].value: row[1] for row in about.iter_rows(min_row=3)}
        self.assertEqual(list(lines), ["Database", "From", "To", "Accounts", "Filter", "Search", "Made"])
        self.assertEqual(lines["Database"].value, "ledger.qvb")
        self.assertEqual(lines["From"].value, datetime.datetime(2024, 1, 1))
        self.assertEqual(lines["To"].value, datetime.datetime(2024, 3, 31))
        self.assertTrue(lines["To"].is_date)
        self.assertEqual(lines["Accounts"].value, "Checking, Savings")
        self.assertEqual(lines["Filter"].value, "TRANSCODE='Deposit'")
        self.assertEqual(lines["Search"].value, "shop")
        self.assertEqual(lines["Made"].value, datetime.datetime(2024, 3, 15, 9, 30))


class OtherMoneyAndNoRows(unittest.TestCase):
    def test_symbol_behind_the_amount(self):
        sheet = load("euro.xlsx")["Transactions"]
        self.assertEqual([sheet.cell(2, column).number_format for column in (2, 3)], [EUROS, EUROS])
        self.assertEqual(sheet["C8"].number_format, EUROS)

    def test_a_report_without_rows_has_one_empty_row_and_a_total_of_zero(self):
        sheet = load("empty.xlsx")["Transactions"]
        self.assertEqual([cell.value for cell in sheet[2]], [None] * 10)
        self.assertEqual(sheet["C3"].value, "=SUM(C2:C2)")
        self.assertEqual(load("empty.xlsx", data_only=True)["Transactions"]["C3"].value, 0)


class SummarySheet(unittest.TestCase):
    def setUp(self):
        self.sheet = load("summary.xlsx")["Summary"]
        self.stored = load("summary.xlsx", data_only=True)["Summary"]

    def test_groups_fold_under_their_parent_line(self):
        self.assertEqual([cell.value for cell in self.sheet[1]],
                         ["CATEGORY", "SUBCATEGORY", "MONTH", "COUNT", "MONEY IN", "MONEY OUT", "NET"])
        self.assertEqual(self.sheet.freeze_panes, "A2")
        self.assertEqual(self.sheet.auto_filter.ref, "A1:G15")
        self.assertFalse(self.sheet.sheet_properties.outlinePr.summaryBelow)
        lines = [([cell.value for cell in row[:3]], self.sheet.row_dimensions[row[0].row].outline_level)
                 for row in self.sheet.iter_rows(min_row=2)]
        # A category none of whose rows has a sub-category has the month right under it.
        self.assertEqual(lines, [
            (["Food", None, None], 1),
            (["Food", "Groceries", None], 2),
            (["Food", "Groceries", "2024-01"], 3),
            (["Food", "Groceries", "2024-3-"], 3),
            (["Income", None, None], 1),
            (["Income", "(no sub-category)", None], 2),
            (["Income", "(no sub-category)", "2024-01"], 3),
            (["Income", "Interest", None], 2),
            (["Income", "Interest", "2024-02"], 3),
            (["(no category)", None, None], 1),
            (["(no category)", None, "2024-01"], 2),
            (["-5", None, None], 1),
            (["-5", "@SUM(A1)", None], 2),
            (["-5", "@SUM(A1)", "2024-01"], 3),
            (["Total", None, None], 0),
        ])

    def test_a_group_sums_its_sub_groups_and_the_total_every_line_once(self):
        self.assertEqual(self.sheet["D2"].value, "=SUBTOTAL(9,D3:D5)")
        self.assertEqual(self.sheet["G6"].value, "=SUBTOTAL(9,G7:G10)")
        self.assertEqual(self.sheet["G11"].value, "=SUBTOTAL(9,G12:G12)")
        self.assertEqual([self.sheet[reference].value for reference in ("D4", "E4", "F4", "G4")],
                         [1, 0, -1234.5, -1234.5])
        self.assertEqual(self.sheet["E4"].number_format, DOLLARS)
        total = self.sheet["G16"]
        self.assertEqual((self.sheet["A16"].value, total.value), ("Total", "=SUBTOTAL(9,G2:G15)"))
        self.assertTrue(total.font.b)
        self.assertEqual(total.number_format, DOLLARS)
        stored = {column: self.stored[f"{column}16"].value for column in "DEFG"}
        self.assertEqual(stored["D"], 6)
        self.assertEqual(exact(stored["E"]), Decimal("1002500.0149"))
        self.assertEqual(exact(stored["F"]), Decimal("-1254.5"))
        self.assertEqual(exact(stored["G"]), TOTAL)
        self.assertEqual(exact(self.stored["G2"].value), Decimal("-1234.4951"))

class OverTimeSheet(unittest.TestCase):
    def setUp(self):
        self.book = load("overtime.xlsx")
        self.sheet = self.book["Over time"]

    def test_labels_then_one_column_per_period_then_total_and_average(self):
        self.assertEqual(self.book.sheetnames, ["Over time", "About"])
        self.assertEqual([cell.value for cell in self.sheet[1]],
                         ["Category", "Sub-category", "2024-01", "2024-02", "2024-03", "Total", "Average"])
        self.assertTrue(all(cell.font.b for cell in self.sheet[1]))
        # The labels stay in view beside the header.
        self.assertEqual(self.sheet.freeze_panes, "C2")
        self.assertEqual(self.sheet.auto_filter.ref, "A1:G9")
        self.assertFalse(self.sheet.sheet_properties.outlinePr.summaryBelow)
        lines = [([cell.value for cell in row[:2]], self.sheet.row_dimensions[row[0].row].outline_level)
                 for row in self.sheet.iter_rows(min_row=2)]
        # Sub-categories fold under their category; a category none of whose rows has one has none.
        self.assertEqual(lines, [
            (["-5", None], 0),
            (["-5", "@SUM(A1)"], 1),
            (["Food", None], 0),
            (["Food", "Groceries"], 1),
            (["Income", None], 0),
            (["Income", "Interest"], 1),
            (["Income", "(no sub-category)"], 1),
            (["(no category)", None], 0),
            (["Total", None], 0),
        ])

    def test_amounts_are_exact_numbers_in_the_money_format_and_empty_periods_stay_empty(self):
        income = [self.sheet.cell(6, column) for column in range(3, 8)]
        self.assertEqual([cell.value if cell.value is None else exact(cell.value) for cell in income],
                         [Decimal("2500"), Decimal("1000000.01"), None, Decimal("1002500.01"),
                          Decimal("334166.67")])
        self.assertTrue(all(cell.data_type == "n" and cell.number_format == DOLLARS
                            for cell in income if cell.value is not None))
        # The Average to a ten-thousandth, as the grid holds it.
        self.assertEqual(exact(self.sheet["G2"].value), Decimal("-6.6633"))
        total = [self.sheet.cell(10, column) for column in range(1, 8)]
        self.assertEqual(total[0].value, "Total")
        self.assertTrue(all(cell.font.b for cell in total if cell.value is not None))
        self.assertEqual([exact(cell.value) for cell in total[2:4] + total[5:6]],
                         [Decimal("1245.5"), Decimal("1000000.01"), Decimal("1001245.51")])
        self.assertIsNone(total[4].value)
        self.assertEqual(total[5].number_format, DOLLARS)

    def test_a_report_shown_as_its_grid_has_both_sheets(self):
        book = load("report-and-grid.xlsx")
        self.assertEqual(book.sheetnames, ["Transactions", "Over time", "About"])
        grid = book["Over time"]
        self.assertEqual([cell.value for cell in grid[1]], ["Account", "2024", "Total", "Average"])
        self.assertEqual([row[0].value for row in grid.iter_rows(min_row=2)], ["Checking", "Savings", "Total"])
        self.assertEqual(exact(grid["B4"].value), Decimal("1001245.51"))

    def test_other_groupings_have_one_label_column(self):
        sheet = load("overtime-payees.xlsx")["Over time"]
        self.assertEqual([cell.value for cell in sheet[1]], ["Payee", "2024-Q1", "Total", "Average"])
        self.assertEqual(sheet.freeze_panes, "B2")
        self.assertEqual([row[0].value for row in sheet.iter_rows(min_row=2)],
                         ["+33 1 23 45", "Bank", "Café Luna – ☕", "Corner Shop", "Employer", "Total"])
        # Money out only: the bank's and the employer's deposits leave their lines empty.
        self.assertEqual([cell.value for cell in sheet[3]], ["Bank", None, None, None])
        self.assertEqual(exact(sheet["B7"].value), Decimal("-1254.5"))
        self.assertEqual(load("overtime-payees.xlsx").properties.title, "Over time: money out by payee and quarter")


class EachAccountInItsOwnCurrency(unittest.TestCase):
    """Cash in dollars and Savings in euros, each amount shown in its own currency."""

    def setUp(self):
        self.book = load("currencies.xlsx")
        self.stored = load("currencies.xlsx", data_only=True)
        self.sheet = self.book["Transactions"]

    def test_every_amount_cell_is_in_its_rows_currency(self):
        self.assertEqual([cell.value for cell in self.sheet[1]], HEADER + ["CURRENCY"])
        self.assertEqual(self.sheet.auto_filter.ref, "A1:K6")
        rows = [(self.sheet.cell(row, 11).value, exact(self.sheet.cell(row, 3).value),
                 self.sheet.cell(row, 2).number_format, self.sheet.cell(row, 3).number_format)
                for row in range(2, 7)]
        self.assertEqual(rows, [
            ("US Dollar", Decimal("-1234.56"), DOLLARS, DOLLARS),
            ("Euro", Decimal("-1310"), EUROS, EUROS),
            ("US Dollar", Decimal("0"), DOLLARS, DOLLARS),
            ("Euro", Decimal("0"), EUROS, EUROS),
            ("Euro", Decimal("0"), EUROS, EUROS),
        ])

    def test_one_total_per_currency_sums_that_currencys_rows_alone(self):
        totals = [[cell.value for cell in row] for row in self.sheet.iter_rows(min_row=7)]
        self.assertEqual([(row[0], row[2], row[10]) for row in totals], [
            ("Total", '=SUMIF(K2:K6,"US Dollar",C2:C6)', "US Dollar"),
            ("Total", '=SUMIF(K2:K6,"Euro",C2:C6)', "Euro"),
        ])
        self.assertEqual([self.sheet.cell(row, 3).number_format for row in (7, 8)], [DOLLARS, EUROS])
        self.assertTrue(all(self.sheet.cell(row, 3).font.b for row in (7, 8)))
        stored = self.stored["Transactions"]
        for row in (7, 8):
            currency = stored.cell(row, 11).value
            rows = [exact(stored.cell(line, 3).value) for line in range(2, 7)
                    if stored.cell(line, 11).value == currency]
            self.assertEqual(exact(stored.cell(row, 3).value), sum(rows), currency)
        self.assertEqual([exact(stored.cell(row, 3).value) for row in (7, 8)],
                         [Decimal("-1234.56"), Decimal("-1310")])

    def test_summary_keeps_each_currency_apart_with_no_total(self):
        sheet = self.book["Summary"]
        self.assertEqual([cell.value for cell in sheet[1]],
                         ["CURRENCY", "FROM ACCOUNT", "COUNT", "MONEY IN", "MONEY OUT", "NET"])
        lines = [([cell.value for cell in row[:2]], row[5].number_format,
                  exact(self.stored["Summary"].cell(row[0].row, 6).value))
                 for row in sheet.iter_rows(min_row=2)]
        self.assertEqual(lines, [
            (["US Dollar", None], DOLLARS, Decimal("-1234.56")),
            (["US Dollar", "Cash"], DOLLARS, Decimal("-1234.56")),
            (["Euro", None], EUROS, Decimal("-1310")),
            (["Euro", "Savings"], EUROS, Decimal("-1310")),
        ])
        self.assertEqual(sheet["F4"].value, "=SUBTOTAL(9,F5:F5)")
        self.assertEqual(sheet.auto_filter.ref, "A1:F5")

    def test_one_currency_of_its_own_has_its_format_and_one_total(self):
        sheet = load("currencies-one.xlsx")["Transactions"]
        self.assertEqual([cell.value for cell in sheet[1]], HEADER)
        self.assertEqual({sheet.cell(row, column).number_format for row in range(2, 6) for column in (2, 3)},
                         {EUROS})
        self.assertEqual((sheet["A6"].value, sheet["C6"].value, sheet["C6"].number_format),
                         ("Total", "=SUM(C2:C5)", EUROS))
        self.assertEqual(exact(load("currencies-one.xlsx", data_only=True)["Transactions"]["C6"].value),
                         Decimal("-1288"))

    def test_names_alike_or_with_wildcards_never_match_another_currency(self):
        sheet = load("currencies-alike.xlsx")["Transactions"]
        self.assertEqual([sheet.cell(row, 11).value for row in range(2, 9)],
                         ["Dollar*", "dollar* (2)", "Dollar*", "dollar* (2)", "dollar* (2)", "Dollar*",
                          "dollar* (2)"])
        self.assertEqual([sheet.cell(row, 3).value for row in (7, 8)],
                         ['=SUMIF(K2:K6,"Dollar~*",C2:C6)', '=SUMIF(K2:K6,"dollar~* (2)",C2:C6)'])
        self.assertEqual(sheet["C3"].number_format, '"A$"#,##0.00;[Red]-"A$"#,##0.00')


class ConvertedToTheBaseCurrency(unittest.TestCase):
    """Accounts in yen, pounds, euros and dollars, each amount in its own currency and converted to euros."""

    def setUp(self):
        self.book = load("converted.xlsx")
        self.stored = load("converted.xlsx", data_only=True)
        self.sheet = self.book["Transactions"]

    def test_each_row_has_its_converted_amount_rate_and_rates_day(self):
        self.assertEqual([cell.value for cell in self.sheet[1]],
                         HEADER + ["IN EUR", "RATE", "RATE DATE", "CURRENCY"])
        rows = [(exact(self.sheet.cell(row, 11).value), exact(self.sheet.cell(row, 12).value),
                 self.sheet.cell(row, 13).value) for row in range(2, 10)]
        january = lambda day: datetime.datetime(2024, 1, day)
        self.assertEqual(rows, [
            (Decimal("-6.2"), Decimal("0.0062"), datetime.datetime(2024, 2, 1)),
            (Decimal("-11.5"), Decimal("1.15"), None),
            (Decimal("-5.55"), Decimal("1"), None),
            (Decimal("-9.05"), Decimal("0.9"), january(10)),
            (Decimal("-18"), Decimal("0.9"), january(10)),
            (Decimal("46"), Decimal("0.92"), january(20)),
            (Decimal("-92"), Decimal("0.92"), january(20)),
            (Decimal("0"), Decimal("0.92"), january(20)),
        ])
        self.assertEqual(self.sheet.cell(2, 11).number_format, '"€"#,##0.00;[Red]-"€"#,##0.00')
        self.assertEqual([self.sheet.cell(row, 14).value for row in (2, 3, 4, 5)],
                         ["Yen", "Pound", "Euro", "US Dollar"])

    def test_the_converted_total_sums_the_rounded_rows(self):
        self.assertEqual(self.sheet["K10"].value, "=SUM(K2:K9)")
        self.assertEqual(exact(self.stored["Transactions"]["K10"].value), Decimal("-96.3"))

    def test_about_says_which_days_rates_were_taken(self):
        lines = {row[0].value: row[1].value for row in self.book["About"].iter_rows(min_row=3)}
        self.assertEqual(lines["Converted"], "Amounts converted to Euro at the file's rates of 2024-01-10 to 2024-02-01")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
