// Rebuild, salvage and bulk build of SQLite indexed files. The layout of a file (the
// "records" table with its "pk" and "rest" columns, the alternate key indexes and the stored
// layout) is made by the disk store itself: the builder lets the store create the file,
// then only drops and re-creates the store's own index definitions around the bulk insert.
#include "platform/indexed_file_rebuild.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/sqlite_indexed_file.h"
#include "platform/stored_record.h"

namespace platform {
namespace {

constexpr int kBusyTimeoutMs = 1000;

// One SQLite connection, closed when destroyed.
class Database {
 public:
  Database() = default;
  ~Database() { Close(); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens |path| for reading and writing (never creating it). Returns the SQLite result.
  int Open(const std::string& path) {
    Close();
    // One thread per connection: no locking on every call.
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return rc;
  }
  void Close() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  sqlite3* get() const { return db_; }
  int Exec(const std::string& sql) const {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }
  FileStatus Status(int rc) const {
    return StatusFromSqlite(rc, db_ == nullptr ? 0 : sqlite3_system_errno(db_));
  }
  std::string Error() const { return db_ == nullptr ? "" : sqlite3_errmsg(db_); }

 private:
  sqlite3* db_ = nullptr;
};

// One prepared statement, finalized when destroyed.
class Query {
 public:
  Query() = default;
  ~Query() { sqlite3_finalize(stmt_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  void Finalize() {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
  int Prepare(const Database& db, const std::string& sql) {
    Finalize();
    return sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt_, nullptr);
  }
  void Bind(int index, std::string_view value) {
    sqlite3_bind_blob(stmt_, index, value.empty() ? "" : value.data(),
                      static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }
  // |value| must stay unchanged until the statement is reset.
  void BindStatic(int index, std::string_view value) {
    sqlite3_bind_blob(stmt_, index, value.empty() ? "" : value.data(),
                      static_cast<int>(value.size()), SQLITE_STATIC);
  }
  int Step() { return sqlite3_step(stmt_); }
  void Reset() { sqlite3_reset(stmt_); }
  std::string_view Column(int index) const {
    const void* data = sqlite3_column_blob(stmt_, index);
    if (data == nullptr) return {};
    return {static_cast<const char*>(data),
            static_cast<size_t>(sqlite3_column_bytes(stmt_, index))};
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// The status of a failed SQLite call: never "00", whatever the code.
FileStatus Failure(const Database& db, int rc) {
  FileStatus status = db.Status(rc);
  return status.ok() ? FileStatus::IoError() : status;
}

// The files SQLite keeps beside a database.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

void RemoveWithCompanions(const std::string& path) {
  unlink(path.c_str());
  for (const char* suffix : kCompanions) unlink((path + suffix).c_str());
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

FileStatus Sync(const std::string& path, bool directory) {
  int fd = open(path.c_str(), (directory ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return FileStatusFromErrno(errno);
  const int rc = fsync(fd);
  const int error = errno;
  close(fd);
  return rc == 0 ? FileStatus::Ok() : FileStatusFromErrno(error);
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// "<base>-YYYYMMDD-HHMMSS", with "-2", "-3" ... added when that name is taken.
std::string TimedName(const std::string& base) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = base + "-" + stamp;
  for (int n = 2; Exists(name); ++n) name = base + "-" + stamp + "-" + std::to_string(n);
  return name;
}

}  // namespace

// ---- The bulk builder ----

struct IndexedFileBuilder::Impl {
  std::string path;
  std::string temporary;
  int record_length = 0;
  KeySpec spec;
  std::unique_ptr<StoredRecord> layout;
  std::string key;   // of the record being added
  std::string rest;  // of the record being added
  Database db;
  Query insert;
  Query find;
  std::vector<std::string> deferred_indexes;  // CREATE INDEX statements run by Complete()
  long records = 0;
  bool completed = false;
  bool installed = false;
};

IndexedFileBuilder::IndexedFileBuilder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

IndexedFileBuilder::~IndexedFileBuilder() {
  if (!impl_->installed) {
    impl_->insert.Finalize();
    impl_->find.Finalize();
    impl_->db.Close();
    RemoveWithCompanions(impl_->temporary);
  }
}

FileStatus IndexedFileBuilder::Start(const std::string& path, int record_length,
                                     const KeySpec& spec,
                                     std::unique_ptr<IndexedFileBuilder>* builder) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->temporary = path + ".building";
  impl->record_length = record_length;
  impl->spec = spec;
  impl->layout = std::make_unique<StoredRecord>(spec, record_length);
  // A leftover of a builder that was killed is nobody's file.
  RemoveWithCompanions(impl->temporary);
  // The store makes the file, so its layout is exactly the one the store opens.
  FileStatus status =
      NewDiskIndexedFileStore()->Create(impl->temporary, record_length, spec);
  if (!status.ok()) return status;
  std::unique_ptr<IndexedFileBuilder> made(new IndexedFileBuilder(std::move(impl)));
  Impl& b = *made->impl_;
  int rc = b.db.Open(b.temporary);
  // Nothing is synced while the temporary file is filled: a failure or a kill discards it.
  // The journal stays in memory, where it only holds the few pages the file had at start.
  if (rc == SQLITE_OK) {
    rc = b.db.Exec(
        "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF; PRAGMA cache_size=-4096;");
  }
  // The indexes of alternate keys with duplicates are built once all records are in; a
  // unique index stays, so that a duplicate value is refused record by record.
  Query indexes;
  if (rc == SQLITE_OK) {
    rc = indexes.Prepare(b.db,
                         "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                         "tbl_name = 'records' AND sql IS NOT NULL");
  }
  std::vector<std::string> drops;
  while (rc == SQLITE_OK) {
    rc = indexes.Step();
    if (rc != SQLITE_ROW) break;
    rc = SQLITE_OK;
    const std::string sql(indexes.Column(1));
    if (sql.starts_with("CREATE UNIQUE")) continue;
    drops.push_back("DROP INDEX \"" + std::string(indexes.Column(0)) + "\";");
    b.deferred_indexes.push_back(sql);
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  indexes.Finalize();
  if (rc == SQLITE_OK) rc = b.db.Exec("BEGIN;");
  for (const std::string& drop : drops) {
    if (rc == SQLITE_OK) rc = b.db.Exec(drop);
  }
  if (rc == SQLITE_OK) rc = b.insert.Prepare(b.db, "INSERT INTO records(pk, rest) VALUES(?1, ?2)");
  if (rc == SQLITE_OK) rc = b.find.Prepare(b.db, "SELECT rest FROM records WHERE pk = ?1");
  if (rc != SQLITE_OK) return Failure(b.db, rc);
  *builder = std::move(made);
  return FileStatus::Ok();
}

FileStatus IndexedFileBuilder::Add(std::string_view record) {
  Impl& b = *impl_;
  if (record.size() != static_cast<size_t>(b.record_length)) return FileStatus::BadRecordLength();
  b.key = b.spec.keys[0].Extract(record);
  b.insert.BindStatic(1, b.key);
  b.insert.BindStatic(2, b.layout->Rest(record, &b.rest));
  const int rc = b.insert.Step();
  b.insert.Reset();
  if (rc == SQLITE_DONE) {
    ++b.records;
    return FileStatus::Ok();
  }
  return Failure(b.db, sqlite3_extended_errcode(b.db.get()));
}

FileStatus IndexedFileBuilder::Find(std::string_view key, std::string* record) {
  Impl& b = *impl_;
  b.find.Bind(1, key);
  const int rc = b.find.Step();
  if (rc == SQLITE_ROW) b.layout->Join(key, b.find.Column(0), record);
  b.find.Reset();
  if (rc == SQLITE_ROW) return FileStatus::Ok();
  return rc == SQLITE_DONE ? FileStatus::NotFound() : Failure(b.db, rc);
}

FileStatus IndexedFileBuilder::Complete() {
  Impl& b = *impl_;
  int rc = SQLITE_OK;
  for (const std::string& sql : b.deferred_indexes) {
    if (rc == SQLITE_OK) rc = b.db.Exec(sql);
  }
  if (rc == SQLITE_OK) rc = b.db.Exec("COMMIT;");
  // Back to the journal the store works with, before the file becomes the real one.
  if (rc == SQLITE_OK) rc = b.db.Exec("PRAGMA journal_mode=WAL;");
  if (rc != SQLITE_OK) return Failure(b.db, rc);
  b.insert.Finalize();
  b.find.Finalize();
  b.db.Close();
  FileStatus status = Sync(b.temporary, false);
  if (!status.ok()) return status;
  b.completed = true;
  return FileStatus::Ok();
}

FileStatus IndexedFileBuilder::Install() {
  Impl& b = *impl_;
  if (!b.completed) return FileStatus::IoError();
  // Whatever SQLite kept beside an earlier file of that name belongs to that file only.
  for (const char* suffix : {"-wal", "-shm"}) unlink((b.path + suffix).c_str());
  if (rename(b.temporary.c_str(), b.path.c_str()) != 0) return FileStatusFromErrno(errno);
  b.installed = true;
  return Sync(DirectoryOf(b.path), true);
}

const std::string& IndexedFileBuilder::temporary_path() const { return impl_->temporary; }
long IndexedFileBuilder::records() const { return impl_->records; }

namespace {

// ---- Reading the pages of a damaged file ----

// Reads a file whose database structure cannot be trusted straight from its pages: every
// cell of a B-tree index page with two BLOB or TEXT columns. The records table has no
// rowid, so its rows are such cells (key, record); so are the rows of the stored layout
// (name, value). Pages on the free list (when the header still names it) hold deleted rows
// and are skipped.
class PageScanner {
 public:
  using Cell = std::function<void(std::string_view first, std::string_view second)>;

  explicit PageScanner(const std::string& path) : path_(path) {}

  // Calls |cell| for every cell found; returns false when the file cannot be read.
  bool Scan(const Cell& cell) {
    int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    if (fstat(fd, &info) != 0) {
      close(fd);
      return false;
    }
    std::string header(100, '\0');
    if (pread(fd, header.data(), 100, 0) != 100 ||
        header.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0) {
      header.clear();  // no header to go by
    }
    size_t page_size = 0;
    if (!header.empty()) {
      page_size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
      if (page_size == 1) page_size = 65536;
      if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) page_size = 0;
    }
    if (page_size == 0) {
      // Without a trustworthy page size, the one that finds the most cells wins.
      long best = -1;
      for (size_t size = 512; size <= 65536; size *= 2) {
        long count = 0;
        ScanWith(fd, info.st_size, size, header, [&](std::string_view, std::string_view) { ++count; });
        if (count > best) {
          best = count;
          page_size = size;
        }
      }
    }
    ScanWith(fd, info.st_size, page_size, header, cell);
    close(fd);
    return true;
  }

 private:
  static bool Varint(const unsigned char* p, const unsigned char* end, uint64_t* value,
                     size_t* used) {
    uint64_t v = 0;
    for (size_t i = 0; i < 9; ++i) {
      if (p + i >= end) return false;
      if (i == 8) {
        *value = (v << 8) | p[i];
        *used = 9;
        return true;
      }
      v = (v << 7) | (p[i] & 0x7f);
      if ((p[i] & 0x80) == 0) {
        *value = v;
        *used = i + 1;
        return true;
      }
    }
    return false;
  }

  static uint32_t Big32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  }

  // The pages on the free list named by |header| (empty without a header).
  static std::set<uint32_t> FreePages(int fd, off_t file_size, size_t page_size,
                                      const std::string& header) {
    std::set<uint32_t> pages;
    if (header.empty()) return pages;
    const auto* h = reinterpret_cast<const unsigned char*>(header.data());
    const uint64_t page_count = static_cast<uint64_t>(file_size) / page_size;
    uint32_t trunk = Big32(h + 32);
    std::vector<unsigned char> page(page_size);
    while (trunk != 0 && trunk <= page_count && pages.insert(trunk).second) {
      if (pread(fd, page.data(), page_size, static_cast<off_t>((trunk - 1) * page_size)) !=
          static_cast<ssize_t>(page_size)) {
        break;
      }
      const uint32_t leaves = Big32(page.data() + 4);
      for (uint32_t i = 0; i < leaves && 8 + 4 * (i + 1) <= page_size; ++i) {
        pages.insert(Big32(page.data() + 8 + 4 * i));
      }
      trunk = Big32(page.data());
    }
    return pages;
  }

  static void ScanWith(int fd, off_t file_size, size_t page_size, const std::string& header,
                       const Cell& cell) {
    const std::set<uint32_t> free_pages = FreePages(fd, file_size, page_size, header);
    // Bytes reserved at the end of each page (none without a header to say so).
    const size_t reserved = header.empty() ? 0 : static_cast<unsigned char>(header[20]);
    const size_t usable = page_size > reserved + 480 ? page_size - reserved : page_size;
    // The largest payload an index page keeps in the cell; longer ones overflow.
    const size_t max_local = (usable - 12) * 64 / 255 - 23;
    std::vector<unsigned char> page(page_size);
    const uint64_t pages = static_cast<uint64_t>(file_size) / page_size;
    for (uint64_t number = 1; number <= pages; ++number) {
      if (free_pages.count(static_cast<uint32_t>(number)) != 0) continue;
      if (pread(fd, page.data(), page_size, static_cast<off_t>((number - 1) * page_size)) !=
          static_cast<ssize_t>(page_size)) {
        break;
      }
      const size_t start = number == 1 ? 100 : 0;
      const unsigned char type = page[start];
      if (type != 0x02 && type != 0x0a) continue;  // index B-tree pages only
      const bool interior = type == 0x02;
      const size_t cells = (page[start + 3] << 8) | page[start + 4];
      const size_t pointers = start + (interior ? 12 : 8);
      const unsigned char* end = page.data() + usable;
      for (size_t c = 0; c < cells && pointers + 2 * c + 2 <= usable; ++c) {
        const size_t offset = (page[pointers + 2 * c] << 8) | page[pointers + 2 * c + 1];
        if (offset < pointers || offset + (interior ? 4 : 0) >= usable) continue;
        const unsigned char* p = page.data() + offset + (interior ? 4 : 0);
        uint64_t payload = 0;
        size_t used = 0;
        if (!Varint(p, end, &payload, &used) || payload > max_local) continue;
        p += used;
        if (payload > static_cast<uint64_t>(end - p)) continue;
        TwoColumns(p, p + payload, cell);
      }
    }
  }

  // Hands the columns of a record of exactly two BLOB or TEXT columns to |cell|.
  static void TwoColumns(const unsigned char* p, const unsigned char* end, const Cell& cell) {
    uint64_t header_size = 0, type1 = 0, type2 = 0;
    size_t used = 0, used1 = 0, used2 = 0;
    if (!Varint(p, end, &header_size, &used)) return;
    if (!Varint(p + used, end, &type1, &used1)) return;
    if (!Varint(p + used + used1, end, &type2, &used2)) return;
    if (used + used1 + used2 != header_size || type1 < 12 || type2 < 12) return;
    const uint64_t length1 = (type1 - 12) / 2, length2 = (type2 - 12) / 2;
    const unsigned char* body = p + header_size;
    if (body > end || length1 + length2 != static_cast<uint64_t>(end - body)) return;
    cell({reinterpret_cast<const char*>(body), static_cast<size_t>(length1)},
         {reinterpret_cast<const char*>(body + length1), static_cast<size_t>(length2)});
  }

  std::string path_;
};

// ---- The rebuild ----

// Records REBUILD could not place, one per line, synced when closed.
class SideFile {
 public:
  explicit SideFile(std::string path) : path_(std::move(path)) {}
  ~SideFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  SideFile(const SideFile&) = delete;
  SideFile& operator=(const SideFile&) = delete;

  FileStatus Add(std::string_view record) {
    if (file_ == nullptr) {
      file_ = std::fopen(path_.c_str(), "wbx");
      if (file_ == nullptr) return FileStatusFromErrno(errno);
    }
    if (std::fwrite(record.data(), 1, record.size(), file_) != record.size() ||
        std::fputc('\n', file_) == EOF) {
      return FileStatusFromErrno(errno);
    }
    return FileStatus::Ok();
  }
  // Flushes and syncs the records written ("00" when there were none).
  FileStatus Finish() {
    if (file_ == nullptr) return FileStatus::Ok();
    const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const int error = errno;
    std::fclose(file_);
    file_ = nullptr;
    return flushed ? FileStatus::Ok() : FileStatusFromErrno(error);
  }
  bool used() const { return file_ != nullptr || Exists(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

class Rebuild {
 public:
  Rebuild(const std::string& path, const KeySpec& spec, const RebuildOptions& options,
          RebuildReport* report)
      : path_(path), spec_(spec), options_(options), report_(*report) {}

  FileStatus Run();
  // After a failure: gives up the lock and puts the file back in the journal mode the store
  // keeps it in, so a failed rebuild leaves it exactly as the store would.
  void Restore() {
    if (db_.get() == nullptr || !left_wal_) return;
    (void)db_.Exec("ROLLBACK;");
    (void)db_.Exec("PRAGMA journal_mode=WAL;");
  }

 private:
  void Progress(const std::string& line) const {
    if (options_.progress) options_.progress(line);
  }
  FileStatus Fail(FileStatus status, std::string why) {
    report_.failure = std::move(why);
    return status;
  }
  // Reads the stored layout; "" or what is wrong with it.
  std::string ReadLayout();
  FileStatus Check();
  // Places one record in |builder| (or in the side file). |from_pages|: found by the page
  // scan, where the same record can turn up twice. |fits|: false for a record that does not
  // have the record length, whatever its size.
  FileStatus Place(IndexedFileBuilder& builder, std::string_view record, bool from_pages,
                   bool fits = true);
  // The layout the file's rows were written with: by the stored key specification, or by the
  // given one when the stored one is lost. REQUIRES: the record length is known.
  const StoredRecord& StoredLayout();
  // Places the record of one row of the records table (see Place).
  FileStatus PlaceRow(IndexedFileBuilder& builder, std::string_view pk, std::string_view rest,
                      bool from_pages);
  FileStatus Verify(const std::string& file_path);
  FileStatus Salvage(const std::string& damage);
  // A file SQLite cannot read: salvaged, or only reported when checking.
  FileStatus Damaged(const std::string& damage) {
    if (options_.rebuild) return Salvage(damage);
    report_.damage = damage;
    report_.needs_rebuild = true;
    return FileStatus::Ok();
  }
  FileStatus FinishBuild(IndexedFileBuilder& builder);

  const std::string& path_;
  const KeySpec& spec_;
  const RebuildOptions& options_;
  RebuildReport& report_;
  Database db_;
  std::unique_ptr<SideFile> side_;
  std::unique_ptr<StoredRecord> stored_layout_;
  std::string row_record_;  // the record of the row being placed
  bool left_wal_ = false;  // the file was switched out of its write-ahead log
};

std::string Rebuild::ReadLayout() {
  Query select;
  int rc = select.Prepare(db_, "SELECT name, value FROM parscribe_file");
  if (rc != SQLITE_OK) return db_.Error();
  std::map<std::string, std::string> stored;
  while ((rc = select.Step()) == SQLITE_ROW) {
    stored[std::string(select.Column(0))] = std::string(select.Column(1));
  }
  if (rc != SQLITE_DONE) return db_.Error();
  report_.stored_key_spec = stored["key_spec"];
  const std::string& length = stored["record_length"];
  if (report_.record_length == 0 && !length.empty() &&
      length.find_first_not_of("0123456789") == std::string::npos && length.size() < 6) {
    report_.record_length = std::stoi(length);
  }
  return "";
}

const StoredRecord& Rebuild::StoredLayout() {
  if (!stored_layout_) {
    std::optional<KeySpec> stored = KeySpec::Parse(report_.stored_key_spec);
    const bool usable = stored && stored->FitsRecord(report_.record_length);
    stored_layout_ = std::make_unique<StoredRecord>(usable ? *stored : spec_, report_.record_length);
  }
  return *stored_layout_;
}

FileStatus Rebuild::PlaceRow(IndexedFileBuilder& builder, std::string_view pk,
                             std::string_view rest, bool from_pages) {
  const StoredRecord& layout = StoredLayout();
  const bool fits = layout.Whole(pk, rest);
  if (fits) {
    layout.Join(pk, rest, &row_record_);
  } else {
    row_record_.assign(pk).append(rest);
  }
  return Place(builder, row_record_, from_pages, fits);
}

FileStatus Rebuild::Place(IndexedFileBuilder& builder, std::string_view record, bool from_pages,
                          bool fits) {
  FileStatus status = fits ? builder.Add(record) : FileStatus::BadRecordLength();
  if (status.ok()) return status;
  if (status == FileStatus::BadRecordLength()) {
    ++report_.wrong_length;
  } else if (status.duplicate_key()) {
    if (from_pages) {
      std::string existing;
      FileStatus found = builder.Find(spec_.keys[0].Extract(record), &existing);
      if (found.ok() && existing == record) return FileStatus::Ok();  // the same record again
    }
    ++report_.duplicate_keys;
  } else {
    return Fail(status, "cannot write the rebuilt file " + builder.temporary_path());
  }
  if (!options_.set_aside) {
    return Fail(status, status.duplicate_key()
                            ? "a record's key is already in the file (run with /e to set "
                              "such records aside)"
                            : "a record is not " + std::to_string(report_.record_length) +
                                  " characters long (run with /e to set such records aside)");
  }
  if (!side_) side_ = std::make_unique<SideFile>(TimedName(path_ + ".rejected"));
  FileStatus written = side_->Add(record);
  if (!written.ok()) return Fail(written, "cannot write the side file " + side_->path());
  ++report_.set_aside;
  return FileStatus::Ok();
}

// The records are read back through the store in primary-key order; the alternate keys are
// checked from their indexes alone, without looking up every record a second time.
FileStatus Rebuild::Verify(const std::string& file_path) {
  const long expected = report_.records_written;
  auto count_fault = [&](size_t k, long count) {
    return Fail(FileStatus::IoError(), "key " + std::to_string(k + 1) + " of the rebuilt file reads " +
                                           std::to_string(count) + " records, not " +
                                           std::to_string(expected));
  };
  {
    Progress("Verifying key 1 of " + std::to_string(spec_.keys.size()));
    std::unique_ptr<IndexedFile> file;
    FileStatus status =
        NewDiskIndexedFileStore()->Open(file_path, report_.record_length, spec_, &file);
    if (!status.ok()) return Fail(status, "the rebuilt file cannot be opened");
    std::string record, previous, key;
    long count = 0;
    status = file->Start(0, Relation::kNotLess, "");
    while (status.ok()) {
      status = file->ReadNext(&record);
      if (!status.ok()) break;
      key = spec_.keys[0].Extract(record);
      if (count > 0 && !(previous < key)) {
        return Fail(FileStatus::IoError(), "key 1 of the rebuilt file reads out of order");
      }
      previous.swap(key);
      ++count;
    }
    if (!status.at_end() && !(status.not_found() && count == 0)) {
      return Fail(status, "the rebuilt file cannot be read by key 1");
    }
    if (count != expected) return count_fault(0, count);
    status = file->Close();
    if (!status.ok()) return Fail(status, "the rebuilt file cannot be closed");
  }
  // SQLite's quick check walks every page of the table and of each index: each B-tree whole,
  // its entries in order. Then each alternate key's index is read alone (no record looked
  // up: the entries hold the primary key) and must hold one entry per record.
  Database db;
  int rc = db.Open(file_path);
  if (rc == SQLITE_OK) {
    Progress("Checking the structure of every key");
    Query check;
    rc = check.Prepare(db, "PRAGMA quick_check(1)");
    if (rc == SQLITE_OK && (rc = check.Step()) == SQLITE_ROW) {
      rc = SQLITE_OK;
      if (check.Column(0) != "ok") {
        return Fail(FileStatus::IoError(),
                    "the rebuilt file fails its check: " + std::string(check.Column(0)));
      }
    }
  }
  for (size_t k = 1; k < spec_.keys.size() && rc == SQLITE_OK; ++k) {
    Progress("Verifying key " + std::to_string(k + 1) + " of " + std::to_string(spec_.keys.size()));
    Query scan;
    rc = scan.Prepare(db, "SELECT pk FROM records INDEXED BY records_k" + std::to_string(k));
    if (rc != SQLITE_OK) break;
    long count = 0;
    while ((rc = scan.Step()) == SQLITE_ROW) ++count;
    if (rc != SQLITE_DONE) break;
    rc = SQLITE_OK;
    if (count != expected) return count_fault(k, count);
  }
  if (rc != SQLITE_OK) {
    return Fail(Failure(db, rc), "the rebuilt file cannot be read: " + db.Error());
  }
  report_.verified = true;
  return FileStatus::Ok();
}

FileStatus Rebuild::FinishBuild(IndexedFileBuilder& builder) {
  report_.records_written = builder.records();
  Progress("Building " + std::to_string(spec_.keys.size() - 1) + " alternate key indexes");
  FileStatus status = builder.Complete();
  if (!status.ok()) return Fail(status, "cannot complete the rebuilt file");
  report_.keys_rebuilt = static_cast<int>(spec_.keys.size());
  if (options_.verify) {
    status = Verify(builder.temporary_path());
    if (!status.ok()) return status;
  }
  if (side_) {
    status = side_->Finish();
    if (!status.ok()) return Fail(status, "cannot write the side file " + side_->path());
    report_.side_file = side_->path();
  }
  return FileStatus::Ok();
}

FileStatus Rebuild::Check() {
  Progress("Checking " + path_);
  Query scan;
  const StoredRecord& layout = StoredLayout();
  int rc = scan.Prepare(db_, "SELECT pk, rest FROM records");
  if (rc == SQLITE_OK) rc = scan.Step();
  for (; rc == SQLITE_ROW; rc = scan.Step()) {
    ++report_.records_read;
    if (!layout.Whole(scan.Column(0), scan.Column(1))) ++report_.wrong_length;
  }
  if (rc != SQLITE_DONE) {
    report_.damage = db_.Error();
    report_.needs_rebuild = true;
    return FileStatus::Ok();
  }
  scan.Finalize();
  rc = scan.Prepare(db_, "PRAGMA integrity_check");
  if (rc == SQLITE_OK && scan.Step() == SQLITE_ROW && scan.Column(0) != "ok") {
    report_.damage = std::string(scan.Column(0));
  }
  if (!report_.damage.empty() || report_.wrong_length != 0 ||
      report_.stored_key_spec != spec_.ToString()) {
    report_.needs_rebuild = true;
  }
  return FileStatus::Ok();
}

FileStatus Rebuild::Salvage(const std::string& damage) {
  report_.damage = damage;
  if (!options_.set_aside) {
    return Fail(FileStatus::IoError(), "the file is damaged (" + damage +
                                           "); run with /e to salvage it into a fresh file");
  }
  if (report_.record_length == 0) {
    // The stored layout is a row like any other; its page may well have survived.
    db_.Close();
    (void)PageScanner(path_).Scan([&](std::string_view name, std::string_view value) {
      if (name == "record_length" && !value.empty() && value.size() < 6 &&
          value.find_first_not_of("0123456789") == std::string_view::npos) {
        report_.record_length = std::stoi(std::string(value));
      }
      if (name == "key_spec") report_.stored_key_spec = value;
    });
  }
  if (report_.record_length == 0 || !spec_.FitsRecord(report_.record_length)) {
    return Fail(FileStatus::IoError(), "the file is damaged (" + damage +
                                           ") and its record length is unknown");
  }
  Progress("Salvaging " + path_ + ": " + damage);
  report_.records_read = 0;
  report_.records_written = 0;
  report_.duplicate_keys = 0;
  report_.wrong_length = 0;
  report_.set_aside = 0;
  if (side_) {
    const std::string old_side = side_->path();
    side_.reset();
    unlink(old_side.c_str());
  }
  std::unique_ptr<IndexedFileBuilder> builder;
  FileStatus status =
      IndexedFileBuilder::Start(path_, report_.record_length, spec_, &builder);
  if (!status.ok()) return Fail(status, "cannot create the fresh file");
  // First what SQLite can still read through the table (this includes committed changes
  // still in the write-ahead log), then whatever else the pages hold.
  Query scan;
  int rc = db_.get() == nullptr ? SQLITE_ERROR
                                 : scan.Prepare(db_, "SELECT pk, rest FROM records");
  if (rc == SQLITE_OK) rc = scan.Step();
  for (; rc == SQLITE_ROW; rc = scan.Step()) {
    ++report_.records_read;
    status = PlaceRow(*builder, scan.Column(0), scan.Column(1), false);
    if (!status.ok()) return status;
  }
  scan.Finalize();
  db_.Close();
  const long before_pages = builder->records() + report_.set_aside;
  status = FileStatus::Ok();
  const StoredRecord& layout = StoredLayout();
  const bool read = PageScanner(path_).Scan([&](std::string_view pk, std::string_view rest) {
    // Cells of other sizes are index entries and the stored layout.
    if (status.ok() && layout.Whole(pk, rest)) status = PlaceRow(*builder, pk, rest, true);
  });
  if (!status.ok()) return status;
  if (!read) return Fail(FileStatus::IoError(), "cannot read the pages of " + path_);
  report_.salvaged_from_pages = builder->records() + report_.set_aside - before_pages;
  report_.records_read += report_.salvaged_from_pages;
  status = FinishBuild(*builder);
  if (!status.ok()) return status;
  // The original stays beside the fresh file under a name of its own, with the files SQLite
  // keeps beside it, so nothing of it is lost and it never mixes with the fresh file.
  const std::string broken = TimedName(path_ + ".broken");
  if (link(path_.c_str(), broken.c_str()) != 0) {
    return Fail(FileStatusFromErrno(errno), "cannot keep the original as " + broken);
  }
  for (const char* suffix : kCompanions) {
    const std::string companion = path_ + suffix;
    if (Exists(companion) && rename(companion.c_str(), (broken + suffix).c_str()) != 0) {
      return Fail(FileStatusFromErrno(errno), "cannot keep " + companion);
    }
  }
  report_.broken_copy = broken;
  status = builder->Install();
  if (!status.ok()) return Fail(status, "cannot put the fresh file in place");
  return FileStatus::Ok();
}

FileStatus Rebuild::Run() {
  report_ = RebuildReport{};
  report_.record_length = options_.record_length;
  if (!Exists(path_)) return Fail(FileStatus::MissingFile(), path_ + " does not exist");
  if (options_.record_length != 0 && !spec_.FitsRecord(options_.record_length)) {
    return Fail(FileStatus::WrongKind(), "the keys do not fit the record length");
  }
  int rc = db_.Open(path_);
  if (rc != SQLITE_OK) return Fail(Failure(db_, rc), "cannot open " + path_ + ": " + db_.Error());

  // Leaving the write-ahead log folds its committed changes into the file and fails while
  // any other program has the file open; the exclusive lock then keeps everybody out until
  // the rebuilt file has taken the original's place.
  if (options_.rebuild) {
    Query mode;
    rc = mode.Prepare(db_, "PRAGMA journal_mode");
    if (rc == SQLITE_OK && (rc = mode.Step()) == SQLITE_ROW) {
      rc = SQLITE_OK;
      if (mode.Column(0) == "wal") {
        mode.Finalize();
        rc = db_.Exec("PRAGMA journal_mode=DELETE;");
        left_wal_ = rc == SQLITE_OK;
      }
    }
  }
  if (rc == SQLITE_OK) rc = db_.Exec(options_.rebuild ? "BEGIN EXCLUSIVE;" : "BEGIN;");
  if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
    return Fail(FileStatus::Locked(), path_ + " is in use by another program");
  }
  // A file SQLite cannot even start on is damaged beyond its own reading.
  if (rc != SQLITE_OK) return Damaged(db_.Error());

  Query tables;
  rc = tables.Prepare(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'records'");
  if (rc == SQLITE_OK) rc = tables.Step();
  if (rc != SQLITE_ROW) return Damaged(db_.Error());
  const bool has_records = tables.Column(0) != "0";
  tables.Finalize();
  if (!has_records) {
    return Fail(FileStatus::WrongKind(), path_ + " is not an indexed file of this system");
  }
  const std::string layout_fault = ReadLayout();
  if (report_.record_length == 0) {
    return Fail(FileStatus::IoError(), "the record length of " + path_ + " is unknown (" +
                                           (layout_fault.empty() ? "not stored" : layout_fault) +
                                           ")");
  }
  if (!spec_.FitsRecord(report_.record_length)) {
    return Fail(FileStatus::WrongKind(), "the keys do not fit the record length");
  }
  if (!options_.rebuild) return Check();

  Progress("Reading " + path_);
  std::unique_ptr<IndexedFileBuilder> builder;
  FileStatus status =
      IndexedFileBuilder::Start(path_, report_.record_length, spec_, &builder);
  if (!status.ok()) return Fail(status, "cannot create the rebuilt file beside " + path_);
  Query scan;
  rc = scan.Prepare(db_, "SELECT pk, rest FROM records");
  if (rc == SQLITE_OK) rc = scan.Step();
  for (; rc == SQLITE_ROW; rc = scan.Step()) {
    ++report_.records_read;
    status = PlaceRow(*builder, scan.Column(0), scan.Column(1), false);
    if (!status.ok()) return status;
  }
  if (rc != SQLITE_DONE) {
    const std::string damage = db_.Error();
    scan.Finalize();
    builder.reset();
    return Salvage(damage);
  }
  scan.Finalize();
  status = FinishBuild(*builder);
  if (!status.ok()) return status;
  // Still holding the original's lock: the rebuilt file takes its name in one step.
  status = builder->Install();
  if (!status.ok()) return Fail(status, "cannot put the rebuilt file in place");
  db_.Close();
  return FileStatus::Ok();
}

}  // namespace

FileStatus RebuildIndexedFile(const std::string& path, const KeySpec& spec,
                              const RebuildOptions& options, RebuildReport* report) {
  // A symbolic link stays a link: the file it points to is rebuilt, in its own directory.
  // Renamed over the link, the new file would leave the old data under the link's target.
  std::string target = path;
  struct stat link {};
  if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved != nullptr) {
      target = resolved;
      std::free(resolved);
    }
  }
  Rebuild rebuild(target, spec, options, report);
  FileStatus status = rebuild.Run();
  if (!status.ok()) rebuild.Restore();
  return status;
}

}  // namespace platform
