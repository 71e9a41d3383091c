/*
 * Builds the file name offered for a report from the database's name, the view shown and the two
 * dates.
 */
#include "output/suggestedname.h"

#include "text/moneytext.h"

#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace quillet {

std::string SuggestedFileName(const std::string& databasePath, const std::string& what, DateValue from,
                              DateValue to, const std::string& suffix)
{
    // Only the last extension goes, so "home.2024.qvb" gives "home.2024"; an empty path gives an
    // empty base, replaced below.
    std::string base = QFileInfo(QString::fromStdString(databasePath)).completeBaseName().toStdString();
    if (base.empty())
        base = "report";
    if (!what.empty()) {
        std::string named = what;
        // "Food / Groceries" becomes "Food - Groceries".
        constexpr std::string_view NotInNames = "/\\:*?\"<>|";
        std::replace_if(
            named.begin(), named.end(), [&](char c) { return NotInNames.find(c) != std::string_view::npos; },
            '-');
        base += " " + named;
    }
    return base + " " + DateText(from, "yyyy-mm-dd") + " to " + DateText(to, "yyyy-mm-dd") + "." + suffix;
}

} // namespace quillet
