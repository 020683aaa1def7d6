// Checking an indexed file of the disk store without changing its records: SQLite's own
// integrity check, the layout stored in the file, and every key read back in order.
#pragma once

#include <string>
#include <vector>

#include "platform/file_status.h"

namespace platform {

// What CheckIndexedFile found.
struct IndexedFileCheck {
  int record_length = 0;            // as stored in the file (0 when unreadable)
  std::string key_spec;             // as stored in the file ("" when unreadable)
  long records = 0;                 // records in the file
  std::vector<std::string> faults;  // one line per fault found; none when the file is sound

  bool sound() const { return faults.empty(); }
  // The faults joined by "; " (for test messages).
  std::string Summary() const;
};

// How far CheckIndexedFile goes.
enum class CheckDepth {
  kThorough,   // SQLite's integrity check and every key read through the store (below)
  kStructure,  // SQLite's quick check (every B-tree whole and in order), the stored layout,
               // every record's length, and each alternate key's index holding one entry per
               // record, counted from the index alone: a few seconds for a million records
};

// Checks the indexed file at |path|:
// - SQLite's integrity check of the database (pages, the records table and every index);
// - the stored layout: the format marker, a record length and a key specification that
//   parses and fits the record length;
// - every record: the stored record length, and stored under its own primary key;
// - every key, read through the store from its first value to "10": in key order (unique
//   keys strictly ascending, equal values of a key with duplicates in primary-key order),
//   "02" exactly when the next record has the same key value, and each record exactly once.
// Opening the file replays committed changes a killed program left in the write-ahead log,
// as any program opening it would. Returns "00" when the file could be checked (see
// check->faults for what is wrong with it); the open's status otherwise ("35" missing,
// "39" not a database, "93" locked, ...), with check->faults naming it.
// With |depth| kStructure the check is the lighter one described at CheckDepth.
FileStatus CheckIndexedFile(const std::string& path, IndexedFileCheck* check,
                            CheckDepth depth = CheckDepth::kThorough);

}  // namespace platform
