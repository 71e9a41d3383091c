#pragma once

#include <QCollator>
#include <QString>

#include <vector>

namespace quillet {

class SummaryTree;

// How the summary orders group names: the locale's collation, with numbers in
// numeric order ("Flat 2" before "Flat 10").
class GroupNameOrder
{
public:
    GroupNameOrder();

    bool less(const QString& left, const QString& right) const { return m_collator.compare(left, right) < 0; }

private:
    QCollator m_collator;
};

// The nodes under the root, depth first, each node's children by name as the
// summary first shows them (ties keep the tree's order): the order its export
// writes before a column is clicked.
std::vector<int> SummaryNameOrder(const SummaryTree& tree);

} // namespace quillet
