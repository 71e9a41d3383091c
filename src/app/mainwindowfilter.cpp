// The filter panel: transaction types and the category tree narrow the active report.
#include "app/mainwindow.h"

#include "app/checklistbox.h"
#include "report/groupfigures.h"
#include "report/reportcolumns.h"
#include "reportview/qvreport.h"
#include "text/nameorder.h"
#include "text/utf8.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace quillet {

namespace {

// Where a node of the tree points in the report's categories.
constexpr int CategoryRole = Qt::UserRole;
constexpr int SubCategoryRole = Qt::UserRole + 1;

// Adds the node's children under item, each level in the one order of names, at every depth.
void AddChildren(QTreeWidgetItem& item, const CategoryTree& tree, int node, const NameOrder& order)
{
    std::vector<int> children = tree.node(node).children;
    std::vector<QString> names(static_cast<std::size_t>(tree.nodeCount()));
    for (const int child : children)
        names[static_cast<std::size_t>(child)] = ToQString(tree.node(child).name);
    std::stable_sort(children.begin(), children.end(), [&](int a, int b) {
        return order.less(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]);
    });
    for (const int child : children) {
        const CategoryTree::Node& shown = tree.node(child);
        auto* childItem = new QTreeWidgetItem(&item, QStringList(names[static_cast<std::size_t>(child)]));
        childItem->setData(0, CategoryRole, ToQString(tree.node(shown.top).name));
        childItem->setData(0, SubCategoryRole, ToQString(shown.subPath));
        // The rows without a category have a blank node; a screen reader says what it stands for.
        if (shown.name.empty() && node == CategoryTree::Root)
            childItem->setData(0, Qt::AccessibleTextRole,
                               ToQString(EmptyGroupNameOf(ReportColumns::CategoryColumn)));
        AddChildren(*childItem, tree, child, order);
    }
}

} // namespace

void TfrmMain::clbTransactionTypesClickCheck()
{
    if (TQVReport* report = activeReport())
        rebuildFilter(*report, selectedCategory());
}

void TfrmMain::tviewCategoriesChange(QTreeWidgetItem* Node)
{
    // A cleared selection leaves the filter as it is; Clear removes the category.
    TQVReport* report = activeReport();
    if (report && Node)
        rebuildFilter(*report, Node);
}

void TfrmMain::btnClearFilterClick()
{
    TQVReport* report = activeReport();
    if (!report)
        return;
    for (int row = 0; row < clbTransactionTypes->count(); ++row)
        clbTransactionTypes->setChecked(row, false);
    clearCategorySelection();
    report->SetFilter("");
    report->data().setMoreFilters({});
    showMoreFilters();
    showFilter(*report);
}

void TfrmMain::FillCategoryTree()
{
    // No node is selected while the nodes go.
    clearCategorySelection();
    tviewCategories->clear();
    const TQVReport* report = activeReport();
    if (!report)
        return;
    AddChildren(*tviewCategories->invisibleRootItem(), report->data().categoryTree(), CategoryTree::Root,
                NameOrder());
}

void TfrmMain::rebuildFilter(TQVReport& report, const QTreeWidgetItem* node)
{
    FilterChoice choice;
    for (int row = 0; row < clbTransactionTypes->count(); ++row)
        if (clbTransactionTypes->isChecked(row))
            choice.types.push_back(clbTransactionTypes->entryText(row));
    if (node) {
        choice.node = node->parent() ? FilterChoice::Node::SubCategory : FilterChoice::Node::Category;
        choice.category = node->data(0, CategoryRole).toString().toStdString();
        choice.subCategory = node->data(0, SubCategoryRole).toString().toStdString();
    }
    TQVReport::FilterBatch batch(report);
    report.data().SetFilterChoice(choice);
    // Shown first, so a fill that fails still leaves the panel naming the filter the report holds.
    showFilter(report);
    batch.apply();
}

QTreeWidgetItem* TfrmMain::selectedCategory() const
{
    return tviewCategories->selectedItems().value(0, nullptr);
}

QTreeWidgetItem* TfrmMain::categoryNodeOf(const FilterChoice& choice) const
{
    if (choice.node == FilterChoice::Node::None)
        return nullptr;
    const QString category = ToQString(choice.category);
    const QString subCategory =
        choice.node == FilterChoice::Node::SubCategory ? ToQString(choice.subCategory) : QString();
    for (QTreeWidgetItemIterator item(tviewCategories); *item; ++item)
        if ((*item)->data(0, CategoryRole).toString() == category &&
            (*item)->data(0, SubCategoryRole).toString() == subCategory)
            return *item;
    return nullptr;
}

void TfrmMain::clearCategorySelection()
{
    tviewCategories->selectionModel()->clear();
}

} // namespace quillet
