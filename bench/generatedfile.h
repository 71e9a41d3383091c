#pragma once

#include <QStringList>

#include <string>

namespace quillet::bench {

struct BenchOptions;

// A file written into the work folder by the generator that sits beside this
// program, given its arguments after the file's path; its path.
std::string GeneratedFile(const BenchOptions& options, const QString& name, const QStringList& arguments);

} // namespace quillet::bench
