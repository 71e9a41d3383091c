#pragma once

#include "report/entities.h"

#include <QAbstractItemModel>

#include <string>

namespace quillet::test {

// The rows of a model, depth first, each as its columns' display texts joined
// by "|", a row's children under it indented by two spaces.
inline std::string DumpModel(const QAbstractItemModel& model, const QModelIndex& parent = {},
                             const std::string& indent = "")
{
    std::string dump;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        dump += indent;
        for (int column = 0; column < model.columnCount(parent); ++column)
            dump +=
                (column > 0 ? "|" : "") + model.index(row, column, parent).data().toString().toStdString();
        dump += "\n";
        dump += DumpModel(model, model.index(row, 0, parent), indent + "  ");
    }
    return dump;
}

// The categories a run found, a line each: "Food: Groceries, Snacks".
inline std::string DumpCategories(const TQVRCategories& categories)
{
    std::string dump;
    for (int i = 0; i < categories.Count(); ++i) {
        const TQVRCategory& category = *categories.Items(i);
        dump += category.CategName + ":";
        for (int j = 0; j < category.SubCategoryCount(); ++j)
            dump += (j == 0 ? " " : ", ") + category.GetSubCategory(j);
        dump += '\n';
    }
    return dump;
}

} // namespace quillet::test
