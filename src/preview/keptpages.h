#pragma once

#include "output/printlayout.h"

#include <QCache>

#include <functional>

namespace quillet {

// Pages laid out when first asked for and kept while they are shown at several
// zooms, so a repaint lays out nothing and a page keeps the moment it was made.
class KeptPages
{
public:
    using PageLayouter = std::function<Page(int number)>;

    explicit KeptPages(PageLayouter layoutPage);

    const Page& page(int number);

private:
    PageLayouter m_layoutPage;
    QCache<int, Page> m_pages;
};

} // namespace quillet
