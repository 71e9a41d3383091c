#pragma once

#include "db/partedread.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillet {

class Connection;
class RowSet;

// Reads the parts on connections of their own (as PartedRead does) while
// `alongside` reads on the open connection, on the calling thread; the parts
// and everything `alongside` reads come from one committed state of the file.
// When another program committed while they began, both are read again
// (`alongside` must start its work afresh each time); after
// PartedRead::SameStateTries tries the parts are read on the connection too.
// Gives the parts' rows joined in order. Throws what the reads throw.
std::shared_ptr<RowSet> ReadAlongside(Connection& connection, const std::vector<ReadPart>& parts,
                                      const std::function<void()>& alongside);

} // namespace quillet
