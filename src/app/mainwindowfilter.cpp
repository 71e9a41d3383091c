// The filter panel: transaction types and the category tree narrow the active report.
#include "app/mainwindow.h"

#include "app/checklistbox.h"
#include "reportview/qvreport.h"
#include "text/nameorder.h"
#include "text/utf8.h"

#include <QTreeWidget>

#include <algorithm>

namespace quillet {

namespace {

struct CategoryNode
{
    QString name;
    QStringList subCategories;
};

// The report's categories with their sub-categories, both levels in the NameOrder.
std::vector<CategoryNode> SortedCategories(const TQVRCategories& categories)
{
    const NameOrder order;
    const auto before = [&order](const QString& a, const QString& b) { return order.less(a, b); };

    std::vector<CategoryNode> nodes;
    for (int index = 0; index < categories.Count(); ++index) {
        const TQVRCategory& category = *categories.Items(index);
        CategoryNode node{ToQString(category.CategName), {}};
        for (int sub = 0; sub < category.SubCategoryCount(); ++sub)
            node.subCategories.append(ToQString(category.GetSubCategory(sub)));
        std::stable_sort(node.subCategories.begin(), node.subCategories.end(), before);
        nodes.push_back(std::move(node));
    }
    std::stable_sort(nodes.begin(), nodes.end(), [&before](const CategoryNode& a, const CategoryNode& b) {
        return before(a.name, b.name);
    });
    return nodes;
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
    for (const CategoryNode& node : SortedCategories(report->data().categories())) {
        auto* category = new QTreeWidgetItem(tviewCategories, QStringList(node.name));
        // The rows without a category have a blank node; a screen reader says what it stands for.
        if (node.name.isEmpty())
            category->setData(0, Qt::AccessibleTextRole, QStringLiteral("(no category)"));
        for (const QString& name : node.subCategories)
            new QTreeWidgetItem(category, QStringList(name));
    }
}

void TfrmMain::rebuildFilter(TQVReport& report, const QTreeWidgetItem* node)
{
    FilterChoice choice;
    for (int row = 0; row < clbTransactionTypes->count(); ++row)
        if (clbTransactionTypes->isChecked(row))
            choice.types.push_back(clbTransactionTypes->entryText(row));
    if (node) {
        choice.node = node->parent() ? FilterChoice::Node::SubCategory : FilterChoice::Node::Category;
        choice.category = (node->parent() ? node->parent() : node)->text(0).toStdString();
        if (node->parent())
            choice.subCategory = node->text(0).toStdString();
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

void TfrmMain::clearCategorySelection()
{
    tviewCategories->selectionModel()->clear();
}

} // namespace quillet
