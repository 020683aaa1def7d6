// Entry points of the SQLite indexed-file store that only its tests and benchmarks use: the
// translation of SQLite results into file statuses and a disk store with a chosen lock wait.
#pragma once

#include <memory>

#include "platform/file_status.h"
#include "platform/indexed_file.h"

namespace platform {

// The file status for an SQLite result code (primary or extended) and the errno SQLite saw:
// "00" for the success codes, "35" missing file, "37" refused, "34" full disk or too large,
// "93" locked, "39" not a database of ours (or damaged), "22" duplicate key, "30" the rest.
FileStatus StatusFromSqlite(int result_code, int system_errno);

// The disk store, waiting |busy_timeout_ms| for a lock held by another program before "93".
std::unique_ptr<IndexedFileStore> TEST_NewDiskIndexedFileStore(int busy_timeout_ms);

}  // namespace platform
