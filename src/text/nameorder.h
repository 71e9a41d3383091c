#pragma once

#include <QCollator>
#include <QString>

#include <string_view>

namespace quillet {

// The one order of names wherever the program lists them (the summary's groups,
// the over-time grid's lines, the category tree, a table sorted by a text
// column): the collation of the locale (QLocale()) with numbers by their value,
// so "Éclair" sorts among the E's and "Flat 2" before "Flat 10". The C locale
// has no collation of its own and orders by code point. One thread at a time:
// each thread takes its own.
class NameOrder
{
public:
    NameOrder();

    // Below zero when first comes before second, zero when they collate alike.
    int compare(const QString& first, const QString& second) const
    {
        return m_collator.compare(first, second);
    }
    // The same for UTF-8 texts.
    int compare(std::string_view first, std::string_view second) const;
    bool less(const QString& first, const QString& second) const { return compare(first, second) < 0; }
    // A key comparing as the name does, for names compared many times.
    QCollatorSortKey sortKey(const QString& name) const { return m_collator.sortKey(name); }

private:
    QCollator m_collator;
};

} // namespace quillet
