#pragma once

struct sqlite3;

namespace quillet {

// Settings for a connection that reads large results: the file read through
// memory mapping rather than copied page by page, and a larger page cache,
// which also lets a big ORDER BY sort in larger runs.
void TuneForReading(sqlite3* db);

// Engine-wide settings, before its first connection: no allocation counting,
// whose lock the parallel reads would otherwise share. Later calls do nothing.
void TuneEngine();

} // namespace quillet
