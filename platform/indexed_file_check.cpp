// The check of an indexed file: SQLite's integrity check and a walk of every key through
// the store, compared with the records as they lie in the file.
#include "platform/indexed_file_check.h"

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/indexed_file.h"
#include "platform/key_spec.h"
#include "platform/sqlite_indexed_file.h"
#include "platform/stored_record.h"

namespace platform {
namespace {

// Counted against every line already in the list, including the closing count line. With 25
// faults, 20 lines are kept and the 5 others become one "... and 5 more faults" line.
constexpr size_t kMaxFaults = 20;  // a badly damaged file is not listed record by record

// Adds faults up to kMaxFaults, then counts the rest in one closing line.
class Faults {
 public:
  // Holds a reference to the caller's vector, so the vector must outlive this object. The closing
  // line is only added when this object is destroyed.
  explicit Faults(std::vector<std::string>* lines) : lines_(*lines) {}
  ~Faults() {
    if (dropped_ > 0) lines_.push_back("... and " + std::to_string(dropped_) + " more faults");
  }
  void Add(std::string line) {
    if (lines_.size() < kMaxFaults) {
      lines_.push_back(std::move(line));
    } else {
      ++dropped_;
    }
  }

 private:
  std::vector<std::string>& lines_;
  long dropped_ = 0;
};

// One read-only look at the database; the connection closes with the object.
class RawDatabase {
 public:
  ~RawDatabase() { sqlite3_close_v2(db_); }
  // SQLITE_OPEN_CREATE is not passed, so a missing path fails here instead of creating an empty
  // database.
  int Open(const std::string& path) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
    // The timeout is set only on a successful open. Each later statement then waits up to 2000 ms
    // on a locked database before failing with SQLITE_BUSY.
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db_, 2000);
    return rc;
  }
  FileStatus Status(int rc) const { return StatusFromSqlite(rc, sqlite3_system_errno(db_)); }
  // db_ stays null only when SQLite could not allocate the connection at all.
  std::string Error() const { return db_ == nullptr ? "out of memory" : sqlite3_errmsg(db_); }
  // Runs |sql| and hands every row's columns to |row|; the final result code.
  int Each(const std::string& sql,
           const std::function<void(std::string_view, std::string_view)>& row) const {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      // Single-column queries get "" as the second value. The views point into the statement and
      // are only valid until the next step, so |row| must copy what it keeps.
      row(Column(stmt, 0), sqlite3_column_count(stmt) > 1 ? Column(stmt, 1) : "");
    }
    sqlite3_finalize(stmt);
    // SQLITE_DONE means every row was handed over, so it counts as success; any other code from a
    // step is returned as the failure.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

 private:
  static std::string_view Column(sqlite3_stmt* stmt, int index) {
    const void* data = sqlite3_column_blob(stmt, index);
    // SQLite gives a null pointer for a NULL value and for an empty blob; both become an empty
    // view.
    if (data == nullptr) return {};
    return {static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(stmt, index))};
  }

  sqlite3* db_ = nullptr;
};

// An order-independent digest of a set of records, to compare what a key returns with what
// the file holds.
struct Digest {
  unsigned long long sum = 0;
  unsigned long long mix = 0;
  // Addition and XOR both ignore order, so the same records added in any order give an equal
  // Digest.
  void Add(std::string_view record) {
    const unsigned long long h = std::hash<std::string_view>{}(record);
    sum += h;
    mix ^= h * 0x9e3779b97f4a7c15ULL;
  }
  bool operator==(const Digest&) const = default;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Reads key |k| of |file| from its first value to its end and compares it with |records|
// and |digest| of the stored records.
void WalkKey(IndexedFile& file, const KeySpec& spec, size_t k, long records, const Digest& digest,
             Faults& faults) {
  const std::string name = k == 0 ? "the primary key" : "alternate key " + std::to_string(k);
  const KeyDefinition& key = spec.keys[k];
  const KeyDefinition& primary = spec.keys[0];
  // An empty value compares zero characters, so every record satisfies kNotLess. The file is then
  // positioned on the smallest key, and "23" can only mean the file is empty.
  FileStatus status = file.Start(static_cast<int>(k), Relation::kNotLess, "");
  if (status.not_found()) {
    if (records != 0)
      faults.Add(name + " finds no record, the file holds " + std::to_string(records));
    return;
  }
  if (!status.exact_ok()) {
    faults.Add(name + ": start gives " + status.str());
    return;
  }
  long count = 0;
  Digest seen;
  std::string record, value, pk, previous_value, previous_pk;
  // Empty before the first record, so the first record is not checked against any earlier status.
  std::optional<bool> next_same;  // what the last read's status promised of this record
  for (;;) {
    status = file.ReadNext(&record);
    if (status.at_end()) break;
    if (!status.ok()) {
      faults.Add(name + ": read next gives " + status.str() + " after " + std::to_string(count) +
                 " records");
      return;
    }
    value = key.Extract(record);
    pk = primary.Extract(record);
    if (count > 0) {
      // For a key with duplicates, order is by value and then primary key. For example, "d1" of
      // record "0001" followed by "d1" of record "0006" is ascending; the reverse is a fault.
      const bool ascending =
          key.duplicates ? (previous_value < value || (previous_value == value && previous_pk < pk))
                         : previous_value < value;
      if (!ascending) {
        faults.Add(name + " reads " + Quoted(value) + " (record " + Quoted(pk) + ") after " +
                   Quoted(previous_value) + " (record " + Quoted(previous_pk) + ")");
      }
      // Compares what the previous read's status said ("02" or not) with whether this record's
      // value really equals the previous one.
      if (next_same.has_value() && *next_same != (previous_value == value)) {
        faults.Add(name + ": the status before record " + Quoted(pk) +
                   (*next_same ? " promised" : " denied") + " an equal key value");
      }
    }
    next_same = status.duplicate_alternate();
    seen.Add(record);
    previous_value = value;
    previous_pk = pk;
    ++count;
  }
  // An "02" on the final record promised a following record with the same value that never came.
  if (next_same.value_or(false)) faults.Add(name + ": \"02\" on the last record");
  // The digests are compared only when the counts agree, so one record read twice in place of
  // another still shows up.
  if (count != records) {
    faults.Add(name + " reads " + std::to_string(count) + " records, the file holds " +
               std::to_string(records));
  } else if (!(seen == digest)) {
    faults.Add(name + " reads other records than the file holds");
  }
}

}  // namespace

std::string IndexedFileCheck::Summary() const {
  std::string text;
  for (const std::string& fault : faults) {
    // Faults "a" and "b" give "a; b"; no faults give "".
    if (!text.empty()) text += "; ";
    text += fault;
  }
  return text;
}

FileStatus CheckIndexedFile(const std::string& path, IndexedFileCheck* check, CheckDepth depth) {
  *check = IndexedFileCheck{};
  Faults faults(&check->faults);
  KeySpec spec;
  Digest digest;
  {
    RawDatabase db;
    int rc = db.Open(path);
    if (rc != SQLITE_OK) {
      faults.Add("cannot open: " + db.Error());
      return db.Status(rc);
    }
    std::vector<std::string> problems;
    rc = db.Each(depth == CheckDepth::kThorough ? "PRAGMA integrity_check(10)"
                                                : "PRAGMA quick_check(10)",
                 [&](std::string_view line, std::string_view) { problems.emplace_back(line); });
    if (rc != SQLITE_OK) {
      faults.Add("not a database SQLite can check: " + db.Error());
      // A failure that maps to "00" is reported as "39", so a database that cannot be checked
      // never looks like success.
      return db.Status(rc) == FileStatus::Ok() ? FileStatus::WrongKind() : db.Status(rc);
    }
    if (!(problems.size() == 1 && problems[0] == "ok")) {
      for (const std::string& problem : problems) faults.Add("integrity: " + problem);
    }

    std::string length_text;
    rc = db.Each("SELECT name, value FROM parscribe_file",
                 [&](std::string_view name, std::string_view value) {
                   if (name == "record_length") length_text = value;
                   if (name == "key_spec") check->key_spec = value;
                 });
    if (rc != SQLITE_OK) {
      faults.Add("no stored layout: " + db.Error());
      // "00" means the file could be examined; the missing layout is reported only as a fault.
      return FileStatus::Ok();
    }
    // Up to five digits keeps stoi from throwing or overflowing. For example, "12" gives 12, while
    // "" or "12a" leave 0, which the next test reports as unusable.
    if (!length_text.empty() && length_text.size() < 6 &&
        length_text.find_first_not_of("0123456789") == std::string::npos) {
      check->record_length = std::stoi(length_text);
    }
    std::optional<KeySpec> parsed = KeySpec::Parse(check->key_spec);
    if (check->record_length <= 0 || !parsed || !parsed->FitsRecord(check->record_length)) {
      faults.Add("stored layout unusable: record length " + Quoted(length_text) +
                 ", key specification " + Quoted(check->key_spec));
      return FileStatus::Ok();
    }
    spec = *parsed;

    const StoredRecord layout(spec, check->record_length);
    std::string record;
    // Counts and digests every row, even rows of the wrong length, so the key walks are compared
    // with everything the table holds.
    rc = db.Each("SELECT pk, rest FROM records", [&](std::string_view pk, std::string_view rest) {
      ++check->records;
      layout.Join(pk, rest, &record);
      digest.Add(record);
      if (!layout.Whole(pk, rest)) {
        faults.Add("record " + Quoted(pk) + " holds " + std::to_string(pk.size() + rest.size()) +
                   " characters, not " + std::to_string(check->record_length));
      }
    });
    if (rc != SQLITE_OK) {
      faults.Add("the records cannot be read: " + db.Error());
      return FileStatus::Ok();
    }
    // The structure check ends here and never opens the file through the store.
    if (depth == CheckDepth::kStructure) {
      // Each entry of an alternate key's index names its record by the primary key, so the
      // index alone is read (the indexes are the store's "records_k<key number>").
      for (size_t k = 1; k < spec.keys.size(); ++k) {
        std::string count;
        // INDEXED BY makes SQLite use that index or refuse to prepare the statement, so a dropped
        // index gives an error rather than a count taken from the table.
        rc = db.Each("SELECT count(*) FROM records INDEXED BY records_k" + std::to_string(k),
                     [&](std::string_view value, std::string_view) { count = value; });
        if (rc != SQLITE_OK) {
          faults.Add("alternate key " + std::to_string(k) + " cannot be read: " + db.Error());
        } else if (count != std::to_string(check->records)) {
          faults.Add("alternate key " + std::to_string(k) + " holds " + count +
                     " entries, the file holds " + std::to_string(check->records) + " records");
        }
      }
      return FileStatus::Ok();
    }
  }

  std::unique_ptr<IndexedFile> file;
  // Opened with the layout read from the file itself, so a refusal points at the file and not at a
  // layout supplied by the caller.
  FileStatus status = NewDiskIndexedFileStore()->Open(path, check->record_length, spec, &file);
  if (!status.exact_ok()) {
    faults.Add("the store does not open it with its own layout: status " + status.str());
    return FileStatus::Ok();
  }
  for (size_t k = 0; k < spec.keys.size(); ++k) {
    WalkKey(*file, spec, k, check->records, digest, faults);
  }
  status = file->Close();
  if (!status.exact_ok()) faults.Add("close gives " + status.str());
  // Faults found during the walks do not change the status; they are left in check->faults.
  return FileStatus::Ok();
}

}  // namespace platform
