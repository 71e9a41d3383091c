#include "preview/keptpages.h"

namespace quillet {

namespace {

// Laid-out pages are small; these cover a screenful at the smallest zoom.
constexpr qsizetype KeptLayouts = 64;

} // namespace

KeptPages::KeptPages(PageLayouter layoutPage) : m_layoutPage(std::move(layoutPage)), m_pages(KeptLayouts) {}

const Page& KeptPages::page(int number)
{
    if (const Page* kept = m_pages.object(number))
        return *kept;
    m_pages.insert(number, new Page(m_layoutPage(number)));
    return *m_pages.object(number);
}

} // namespace quillet
