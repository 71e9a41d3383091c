#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillet::test {

// A damaged or hostile finance file: how to build it in a folder of its own.
struct HostileFile
{
    std::string name;
    // Builds the file in the folder and returns its path.
    std::function<std::string(const std::string& folder)> build;
    // The file stays locked by another program until the test lets it go.
    bool lockedByWriter = false;
};

// Zero-length, random bytes, truncated, a corrupted page, missing tables and
// columns, wrong types, NULL and 1e300 amounts, huge and invalid UTF-8 texts,
// 5,000 accounts with ids beyond 32 bits, the states a writer leaves (WAL with
// and without its index, a damaged log, a hard link, a hot journal) and a file locked by a writer.
std::vector<HostileFile> HostileCorpus();

} // namespace quillet::test
