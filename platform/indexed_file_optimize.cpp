// The optimize of an indexed file: the indexed file check, then the rebuild into a fresh file
// (the bulk builder writes the records in key order and builds every index once, so its pages
// are full and it has no free page), which checks the fresh file before it takes the place
// of the original.
#include "platform/indexed_file_optimize.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/indexed_file_check.h"
#include "platform/indexed_file_rebuild.h"
#include "platform/key_spec.h"

namespace platform {
namespace {

constexpr int kLockRetryMs = 200;

long long SizeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
}

// The file and its write-ahead log: what it takes on the disk.
long long SizeOnDisk(const std::string& path) { return SizeOf(path) + SizeOf(path + "-wal"); }

// The pages on the file's free list (0 when it cannot be read).
long FreePages(const std::string& path) {
  sqlite3* db = nullptr;
  long pages = 0;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA freelist_count", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      pages = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db);
  return pages;
}

FileStatus Fail(OptimizeReport* report, FileStatus status, std::string why) {
  report->failure = std::move(why);
  return status;
}

}  // namespace

FileStatus OptimizeIndexedFile(const std::string& path, const OptimizeOptions& options,
                               OptimizeReport* report) {
  *report = OptimizeReport{};
  auto progress = [&options](const std::string& line) {
    if (options.progress) options.progress(line);
  };

  progress("Checking " + path);
  IndexedFileCheck check;
  FileStatus status = CheckIndexedFile(path, &check, CheckDepth::kStructure);
  if (!status.ok()) {
    if (status == FileStatus::MissingFile()) return Fail(report, status, path + " does not exist");
    if (status == FileStatus::Locked()) {
      return Fail(report, status, path + " is in use by another program");
    }
    return Fail(report, status, check.Summary());
  }
  const std::optional<KeySpec> spec = KeySpec::Parse(check.key_spec);
  if (!check.sound() || !spec) {
    return Fail(report, FileStatus::IoError(),
                path + " fails its check (" + check.Summary() +
                    "); rebuild its index with the menu's index recovery first");
  }
  report->records_before = check.records;
  report->bytes_before = SizeOnDisk(path);
  report->free_pages_before = FreePages(path);

  // Another program that has the file open may be about to close it: wait a little.
  RebuildOptions rebuild;
  rebuild.verify = true;
  rebuild.record_length = check.record_length;
  rebuild.progress = options.progress;
  RebuildReport rebuilt;
  const auto give_up =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(options.lock_wait_ms);
  for (;;) {
    status = RebuildIndexedFile(path, *spec, rebuild, &rebuilt);
    if (status != FileStatus::Locked() || std::chrono::steady_clock::now() >= give_up) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs));
  }
  if (!status.ok()) {
    if (status == FileStatus::Locked()) {
      return Fail(report, status, path + " is in use by another program");
    }
    return Fail(report, status, rebuilt.failure);
  }

  // The rebuild read the fresh file back (SQLite's quick check of every B-tree, key 1 through
  // the store, one entry per record in each index) before it took the file's place: that is
  // the check of the optimized file, made while the original was still there to keep.
  report->replaced = true;
  report->records_before = rebuilt.records_read;  // what the file held once it was locked
  report->records_after = rebuilt.records_written;
  report->bytes_after = SizeOnDisk(path);
  report->free_pages_after = FreePages(path);
  if (!rebuilt.verified || rebuilt.records_written != rebuilt.records_read) {
    return Fail(report, FileStatus::IoError(),
                "the optimized file holds " + std::to_string(rebuilt.records_written) +
                    " records, not " + std::to_string(rebuilt.records_read));
  }
  return FileStatus::Ok();
}

}  // namespace platform
