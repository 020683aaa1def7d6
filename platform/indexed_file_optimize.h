// Optimizing an indexed file of the SQLite store: checked, written afresh with every page
// full and no free page (so the space deleted records left goes back to the file system),
// every index rebuilt, and checked again, with the record count and size before and after.
#pragma once

#include <functional>
#include <string>

#include "platform/file_status.h"

namespace platform {

struct OptimizeOptions {
  // How long a file held by another program is waited for before "93".
  int lock_wait_ms = 3000;
  // Called with one line per step taken; may be empty.
  std::function<void(const std::string&)> progress;
};

// What the optimize found and did (figures 0 where a step did not happen).
struct OptimizeReport {
  long records_before = 0;
  long records_after = 0;
  long long bytes_before = 0;  // the file and its write-ahead log, if any
  long long bytes_after = 0;
  long free_pages_before = 0;  // pages the file keeps for records to come
  long free_pages_after = 0;
  bool replaced = false;  // the optimized file took the original's place
  std::string failure;  // why it did not succeed ("" when it did)
};

// Optimizes the indexed file at |path| with the record length and keys stored in it:
// checks it (the indexed file check, CheckDepth::kStructure), rebuilds it into a fresh file
// beside it with every index built afresh, checks the fresh file (SQLite's quick check, key 1
// read through the store, each index one entry per record) and puts it in its place in one
// step. A kill at any moment leaves the file as it was or
// optimized. "00" when done; "35" no such file; "39" not an indexed file of this store;
// "93" another program kept it open for |lock_wait_ms|; "30" the file fails its check
// (index recovery first); another failure status when writing failed. Every status but
// "00" leaves the file's records as they were and says why in report->failure.
FileStatus OptimizeIndexedFile(const std::string& path, const OptimizeOptions& options,
                               OptimizeReport* report);

}  // namespace platform
