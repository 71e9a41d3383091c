#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quillet {

struct FreeMemoryBlock
{
    void operator()(char* block) const { std::free(block); }
};
using MemoryBlock = std::unique_ptr<char[], FreeMemoryBlock>;

// A block for storing rows in bulk. A large one is asked to be backed by huge
// pages: on some machines touching fresh memory one small page at a time costs
// as much as reading the rows.
MemoryBlock AllocateMemoryBlock(std::size_t size);

// Asks for huge pages behind the whole 2 MiB stretches of a large buffer that
// is yet to be written, such as a vector's reserved room. Only a hint.
void AdviseHugePages(void* buffer, std::size_t size);

// Sizes a vector that is about to be filled to count items, with huge pages
// asked for behind it before its items are first written.
template <typename Item> void ResizeLarge(std::vector<Item>& items, std::size_t count)
{
    items.reserve(count);
    AdviseHugePages(items.data(), items.capacity() * sizeof(Item));
    items.resize(count);
}

} // namespace quillet
