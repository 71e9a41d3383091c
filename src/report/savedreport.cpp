/*
 * Turns a SavedReport into indented JSON text and reads such text back. SavedReportText leaves out
 * most settings that are unset, and ParseSavedReport fills a fresh SavedReport in which a missing
 * key keeps its default or reads as empty. Reading goes through Fields, which checks the JSON kind
 * of each value as it is taken, while ParseSavedReport itself checks how fields fit together.
 * Every refusal is an ESavedReportError, so a caller gets either a whole report or none. The two
 * functions share their key names and ViewNames, so a key changed in one must be changed in the
 * other.
 */
#include "report/savedreport.h"

#include "report/reportcolumns.h"
#include "text/isodate.h"
#include "text/plainamount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace quillet {

namespace {

// Indexed by SavedReport::View in both directions, so the order here must be that of the enum. The
// texts are also what files hold: changing one makes files saved with the old text unreadable.
constexpr std::string_view ViewNames[] = {"Transactions", "Summary", "Over time", "Budget"};

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString DateText(QDate date)
{
    return date.toString(Qt::ISODate);
}

QJsonArray TextArray(const std::vector<std::string>& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(Text(text));
    return array;
}

// Builds one sentence from the two parts: "period" with "names no period" gives: The saved
// report's "period" names no period. It never returns, so callers go on without a branch for the
// failed case. For a nested field the message carries the inner key alone, such as "descending".
[[noreturn]] void Refuse(const char* field, const char* what)
{
    throw ESavedReportError(std::string("The saved report's \"") + field + "\" " + what + ".");
}

// Reads the fields of a .qvr object, each checked for its kind as it is taken.
class Fields
{
public:
    // Keeps its own QJsonObject, so a Fields made from a nested object does not depend on the
    // value it came from.
    explicit Fields(const QJsonObject& object) : m_object(object) {}

    bool has(const char* field) const { return m_object.contains(QLatin1String(field)); }

    std::string text(const char* field) const
    {
        const QJsonValue value = m_object.value(QLatin1String(field));
        // Undefined means that the key is absent, which reads as an empty text. A JSON null is a
        // value that is present, so it is refused as not being a text.
        if (value.isUndefined())
            return {};
        if (!value.isString())
            Refuse(field, "is not a text");
        return value.toString().toStdString();
    }

    std::vector<std::string> texts(const char* field) const
    {
        const QJsonValue value = m_object.value(QLatin1String(field));
        if (value.isUndefined())
            return {};
        if (!value.isArray())
            Refuse(field, "is not a list");
        std::vector<std::string> texts;
        // One item of the wrong kind refuses the whole list; nothing is skipped or converted, so a
        // number among the names is an error.
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString())
                Refuse(field, "holds something other than a text");
            texts.push_back(item.toString().toStdString());
        }
        return texts;
    }

    QDate date(const char* field) const
    {
        // A missing date reaches IsoDateOf as an empty text, and one of another kind is already
        // refused in text().
        const QDate date = IsoDateOf(Text(text(field)));
        if (!date.isValid())
            Refuse(field, "is not a date written as YYYY-MM-DD");
        return date;
    }

    Fields object(const char* field) const
    {
        const QJsonValue value = m_object.value(QLatin1String(field));
        if (!value.isUndefined() && !value.isObject())
            Refuse(field, "is not an object");
        // A missing object becomes an empty one, so the fields asked of it read as missing too and
        // the caller needs no check of its own.
        return Fields(value.toObject());
    }

    // A plain number such as "100" or "-1234.5000"; none when missing.
    std::optional<Money> amount(const char* field) const
    {
        // Tells a missing limit, which is no limit, from one that is present but cannot be read,
        // which is refused. The amount is held as a JSON text, so a bare JSON number is refused as
        // well.
        if (!has(field))
            return std::nullopt;
        const std::optional<Money> amount = ParsePlainAmount(text(field));
        if (!amount)
            Refuse(field, "is not an amount written as a plain number");
        return amount;
    }

    bool flag(const char* field) const
    {
        const QJsonValue value = m_object.value(QLatin1String(field));
        if (!value.isUndefined() && !value.isBool())
            Refuse(field, "is not true or false");
        // A missing flag is false, which matches the writer leaving out flags that are off.
        return value.toBool();
    }

private:
    QJsonObject m_object;
};

} // namespace

std::string SavedReportText(const SavedReport& report)
{
    // QJsonObject keeps its keys sorted, so the order of the inserts below has no effect on the
    // text written.
    QJsonObject object;
    object.insert(QStringLiteral("version"), SavedReport::Version);
    // The period is stored by its caption, which the reader hands to PeriodNamed.
    if (report.period)
        for (const PeriodChoice& choice : PeriodChoices)
            if (choice.period == *report.period)
                object.insert(QStringLiteral("period"), Text(choice.caption));
    if (report.dates) {
        object.insert(QStringLiteral("from"), DateText(report.dates->from));
        object.insert(QStringLiteral("to"), DateText(report.dates->to));
    }
    // An empty list is left out because the reader refuses an "accounts" that names none.
    if (!report.accounts.empty())
        object.insert(QStringLiteral("accounts"), TextArray(report.accounts));
    object.insert(QStringLiteral("types"), TextArray(report.filter.types));
    // The reader tells the node from which of the two keys are present, so a sub-category is
    // written with its category, and no key is written for None.
    if (report.filter.node != FilterChoice::Node::None)
        object.insert(QStringLiteral("category"), Text(report.filter.category));
    if (report.filter.node == FilterChoice::Node::SubCategory)
        object.insert(QStringLiteral("subCategory"), Text(report.filter.subCategory));
    object.insert(QStringLiteral("search"), Text(report.search));
    // Written only when on, so that reports saved before keep their text.
    if (report.includeUnreconciled)
        object.insert(QStringLiteral("includeUnreconciled"), true);
    // The filters beyond the described ones, each only when set.
    if (!report.more.tags.empty())
        object.insert(QStringLiteral("tags"), TextArray(report.more.tags));
    if (!report.more.payees.empty())
        object.insert(QStringLiteral("payees"), TextArray(report.more.payees));
    if (report.more.minAmount)
        object.insert(QStringLiteral("minAmount"), Text(PlainAmountText(*report.more.minAmount)));
    if (report.more.maxAmount)
        object.insert(QStringLiteral("maxAmount"), Text(PlainAmountText(*report.more.maxAmount)));
    if (report.more.noInnerTransfers)
        object.insert(QStringLiteral("noInnerTransfers"), true);
    if (report.convert)
        object.insert(QStringLiteral("convert"), true);
    // The column is stored by its header text, not its index, so a saved sort stays on the same
    // column if the columns are reordered. A header that is reworded is no longer found by the
    // reader.
    if (!report.order.isNone())
        object.insert(
            QStringLiteral("sort"),
            QJsonObject{{QStringLiteral("column"), Text(ReportColumns::HeaderTexts[report.order.column])},
                        {QStringLiteral("descending"), report.order.descending}});
    object.insert(QStringLiteral("view"), Text(ViewNames[static_cast<int>(report.view)]));
    object.insert(QStringLiteral("summary"), QJsonObject{{QStringLiteral("groupBy"), Text(report.groupBy)},
                                                         {QStringLiteral("thenBy"), Text(report.thenBy)},
                                                         {QStringLiteral("chart"), Text(report.chart)}});
    object.insert(QStringLiteral("overTime"),
                  QJsonObject{{QStringLiteral("rows"), Text(report.overTimeRows)},
                              {QStringLiteral("columns"), Text(report.overTimeColumns)},
                              {QStringLiteral("figure"), Text(report.overTimeFigure)}});
    if (!report.budget.empty())
        object.insert(QStringLiteral("budget"), QJsonObject{{QStringLiteral("year"), Text(report.budget)}});
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

SavedReport ParseSavedReport(std::string_view text)
{
    // Checked before parsing, so an oversized text costs no JSON work. A text of exactly 262144
    // bytes still passes.
    if (text.size() > SavedReport::FileLimit)
        throw ESavedReportError("The file is too large to be a saved report.");
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (document.isArray())
        throw ESavedReportError("The file is not a saved report: it holds a list where a saved report holds "
                                "an object of settings.");
    // A failed parse leaves a document that is neither array nor object, so it ends here with the
    // parser's own reason.
    if (!document.isObject())
        throw ESavedReportError("The file is not a saved report: " + error.errorString().toStdString() + ".");
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QStringLiteral("version"));
    // toInt gives 0 for a number that is not whole, so 1.5 differs from its toInt and is refused,
    // while 0 and -1 pass that comparison and fail the one below 1.
    if (!version.isDouble() || version.toDouble() != static_cast<double>(version.toInt()) ||
        version.toInt() < 1)
        Refuse("version", "is missing or not a version number");
    // Comes before any other field is read, so a file from a later version is reported as such and
    // not as having some wrong field.
    if (version.toInt() > SavedReport::Version)
        throw ESavedReportError("The saved report was made by a newer version of the program.");

    const Fields fields(object);
    SavedReport report;
    if (fields.has("period")) {
        report.period = PeriodNamed(fields.text("period"));
        if (!report.period)
            Refuse("period", "names no period");
        // A period and fixed dates exclude each other, so a file with both is refused rather than
        // one of them being preferred.
        if (fields.has("from") || fields.has("to"))
            Refuse("period", "comes with fixed dates");
    } else if (fields.has("from") || fields.has("to")) {
        // One of the two keys is enough to come here, but both are then read as dates. The same
        // day in both is a valid range.
        report.dates = DateRange{fields.date("from"), fields.date("to")};
        if (report.dates->from > report.dates->to)
            Refuse("from", "is after its \"to\"");
    }
    report.accounts = fields.texts("accounts");
    // No accounts means every open account, so a list that is present but empty would select
    // everything; it is refused instead.
    if (fields.has("accounts") && report.accounts.empty())
        Refuse("accounts", "names no account");
    report.filter.types = fields.texts("types");
    report.filter.category = fields.text("category");
    report.filter.subCategory = fields.text("subCategory");
    if (fields.has("subCategory") && !fields.has("category"))
        Refuse("subCategory", "has no category");
    // The presence of the keys decides, not their texts: "category" alone selects Category, and
    // with "subCategory" added it is SubCategory, even where the text is empty.
    report.filter.node = fields.has("subCategory") ? FilterChoice::Node::SubCategory
                         : fields.has("category")  ? FilterChoice::Node::Category
                                                   : FilterChoice::Node::None;
    report.search = fields.text("search");
    report.includeUnreconciled = fields.flag("includeUnreconciled");
    report.more.tags = fields.texts("tags");
    report.more.payees = fields.texts("payees");
    report.more.minAmount = fields.amount("minAmount");
    report.more.maxAmount = fields.amount("maxAmount");
    report.more.noInnerTransfers = fields.flag("noInnerTransfers");
    report.convert = fields.flag("convert");

    if (fields.has("sort")) {
        const Fields sort = fields.object("sort");
        const std::string column = sort.text("column");
        const auto& headers = ReportColumns::HeaderTexts;
        const auto found = std::find(headers.begin(), headers.end(), column);
        if (found == headers.end())
            Refuse("sort", "names no column");
        // Turns the header's place back into the column index: the third header gives 2. A missing
        // "descending" sorts ascending.
        report.order = {static_cast<int>(found - headers.begin()), sort.flag("descending")};
    }

    // Without the key the view stays at its default, Transactions.
    if (fields.has("view")) {
        const std::string view = fields.text("view");
        const auto found = std::find(std::begin(ViewNames), std::end(ViewNames), view);
        if (found == std::end(ViewNames))
            Refuse("view", "is not \"Transactions\", \"Summary\", \"Over time\" or \"Budget\"");
        // The place in ViewNames is the enum's value: "Over time" is found at 2, which is
        // View::OverTime.
        report.view = static_cast<SavedReport::View>(found - std::begin(ViewNames));
    }
    // These names are taken as they stand; no check is made here that a chooser offers them.
    const Fields summary = fields.object("summary");
    report.groupBy = summary.text("groupBy");
    report.thenBy = summary.text("thenBy");
    report.chart = summary.text("chart");
    const Fields overTime = fields.object("overTime");
    report.overTimeRows = overTime.text("rows");
    report.overTimeColumns = overTime.text("columns");
    report.overTimeFigure = overTime.text("figure");
    report.budget = fields.object("budget").text("year");
    return report;
}

} // namespace quillet
