/*
 * Allocates blocks that std::free can release, aligned to huge pages when large, and falls back to
 * plain malloc.
 */
#include "db/memoryblock.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quillet {

namespace {

constexpr std::size_t HugePage = 2 << 20;

} // namespace

MemoryBlock AllocateMemoryBlock(std::size_t size)
{
    void* block = nullptr;
#if defined(MADV_HUGEPAGE)
    if (size >= HugePage) {
        // aligned_alloc is given a multiple of the alignment: 3 MiB becomes 4 MiB.
        const std::size_t rounded = (size + HugePage - 1) / HugePage * HugePage;
        block = std::aligned_alloc(HugePage, rounded);
        if (block)
            AdviseHugePages(block, rounded);
    }
#endif
    // malloc(0) may return null, which would be mistaken for exhausted memory.
    if (!block)
        block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    return MemoryBlock(static_cast<char*>(block));
}

void AdviseHugePages(void* buffer, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer);
    // Rounds inwards to whole huge pages: a buffer spanning 1 to 5 MiB is advised from 2 to 4.
    const std::uintptr_t first = (begin + HugePage - 1) / HugePage * HugePage;
    const std::uintptr_t last = (begin + size) / HugePage * HugePage;
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)buffer;
    (void)size;
#endif
}

} // namespace quillet
