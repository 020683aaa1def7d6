// Indexed files kept as SQLite databases: one table of records keyed by the primary key, each
// alternate key a generated column with its own index, and the layout stored in the file.
#include "platform/sqlite_indexed_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

#include "platform/stored_record.h"

namespace platform {
namespace {

constexpr char kFormatMarker[] = "PARSCRIBE INDEXED FILE 2";
constexpr int kBusyTimeoutMs = 2000;

// Owns one SQLite connection; shared between the store and its files for in-memory files.
class Connection {
 public:
  explicit Connection(sqlite3* db) : db_(db) {}
  ~Connection() { sqlite3_close_v2(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* db() const { return db_; }
  FileStatus Status(int result_code) const {
    return StatusFromSqlite(result_code, sqlite3_system_errno(db_));
  }
  // Runs |sql| (one or more statements without results that matter).
  FileStatus Exec(const std::string& sql) const {
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? FileStatus::Ok() : Status(rc);
  }

 private:
  sqlite3* db_;
};

// One prepared statement, finalized when destroyed. Callers reset it after each use.
class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Prepare(sqlite3* db, const std::string& sql) {
    return sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  }
  // |value| must stay unchanged until Reset().
  void BindStatic(int index, std::string_view value) {
    sqlite3_bind_blob(stmt_, index, value.empty() ? "" : value.data(),
                      static_cast<int>(value.size()), SQLITE_STATIC);
  }
  void BindCopy(int index, std::string_view value) {
    sqlite3_bind_blob(stmt_, index, value.empty() ? "" : value.data(),
                      static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }
  void BindText(int index, std::string_view value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
  }
  void BindNull(int index) { sqlite3_bind_null(stmt_, index); }
  int Step() { return sqlite3_step(stmt_); }
  void Reset() { sqlite3_reset(stmt_); }
  // The bytes of column |index| of the current row, whatever the stored type.
  std::string_view Column(int index) const {
    const void* data = sqlite3_column_blob(stmt_, index);
    if (data == nullptr) return {};
    return {static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(stmt_, index))};
  }
  bool ColumnTrue(int index) const { return sqlite3_column_int(stmt_, index) != 0; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

FileStatus SqliteStatus(int rc, const Connection& connection) { return connection.Status(rc); }

// Preparing a statement against the records fails with a plain error when the file holds
// other tables or columns than the layout asks for: a file of another kind.
FileStatus PrepareStatus(int rc, const Connection& connection) {
  return rc == SQLITE_ERROR ? FileStatus::WrongKind() : SqliteStatus(rc, connection);
}

std::string KeyColumn(size_t key_index) { return std::string("k").append(std::to_string(key_index)); }

// The records table keeps each record's primary key once, as its key, and the other
// characters in "rest"; each alternate key is a generated column over the two.
std::string SchemaSql(const KeySpec& spec, int record_length) {
  const StoredRecord layout(spec, record_length);
  std::string sql =
      "CREATE TABLE parscribe_file(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
      "WITHOUT ROWID;"
      "CREATE TABLE records(pk BLOB PRIMARY KEY NOT NULL, rest BLOB NOT NULL";
  for (size_t k = 1; k < spec.keys.size(); ++k) {
    sql += ", " + KeyColumn(k) + " BLOB GENERATED ALWAYS AS (" + layout.KeyExpression(spec.keys[k]) +
           ") VIRTUAL";
  }
  sql += ") WITHOUT ROWID;";
  for (size_t k = 1; k < spec.keys.size(); ++k) {
    const std::string column = KeyColumn(k);
    // Equal values of a key with duplicates come back in primary-key order.
    sql += spec.keys[k].duplicates
               ? "CREATE INDEX records_" + column + " ON records(" + column + ", pk);"
               : "CREATE UNIQUE INDEX records_" + column + " ON records(" + column + ");";
  }
  return sql;
}

// Settings every connection gets before it touches the file's contents.
FileStatus Configure(const Connection& connection, int busy_timeout_ms) {
  sqlite3_busy_timeout(connection.db(), busy_timeout_ms);
  sqlite3_db_config(connection.db(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(connection.db(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // About 10 MB of cache, whatever the file size: a transaction that changes more pages than
  // that (a bulk load, a long cascade) spills them into the log as it goes rather than
  // holding them all in memory.
  return connection.Exec(
      "PRAGMA cache_size=-10240;"
      "PRAGMA cache_spill=ON;"
      "PRAGMA secure_delete=OFF;"
      "PRAGMA synchronous=FULL;");
}

// Writes the tables and the stored layout into an empty database.
FileStatus Initialize(const Connection& connection, int record_length, const KeySpec& spec) {
  FileStatus status = connection.Exec("PRAGMA page_size=4096; PRAGMA journal_mode=WAL;");
  if (!status.ok()) return status;
  status = connection.Exec("BEGIN IMMEDIATE;" + SchemaSql(spec, record_length));
  if (!status.ok()) return status;
  Statement insert;
  int rc = insert.Prepare(connection.db(), "INSERT INTO parscribe_file(name, value) VALUES(?1, ?2)");
  if (rc != SQLITE_OK) return SqliteStatus(rc, connection);
  const std::pair<std::string_view, std::string> rows[] = {
      {"format", kFormatMarker},
      {"record_length", std::to_string(record_length)},
      {"key_spec", spec.ToString()},
  };
  for (const auto& [name, value] : rows) {
    insert.BindText(1, name);
    insert.BindText(2, value);
    rc = insert.Step();
    insert.Reset();
    if (rc != SQLITE_DONE) return SqliteStatus(rc, connection);
  }
  return connection.Exec("COMMIT;");
}

// "00" when the file is one of ours with exactly this record length and these keys.
FileStatus CheckLayout(const Connection& connection, int record_length, const KeySpec& spec) {
  Statement select;
  int rc = select.Prepare(connection.db(), "SELECT name, value FROM parscribe_file");
  if (rc != SQLITE_OK) return PrepareStatus(rc, connection);
  std::map<std::string, std::string, std::less<>> stored;
  while ((rc = select.Step()) == SQLITE_ROW) {
    stored[std::string(select.Column(0))] = std::string(select.Column(1));
  }
  if (rc != SQLITE_DONE) return SqliteStatus(rc, connection);
  if (stored["format"] != kFormatMarker ||
      stored["record_length"] != std::to_string(record_length) ||
      stored["key_spec"] != spec.ToString()) {
    return FileStatus::WrongKind();
  }
  return FileStatus::Ok();
}

enum class Direction { kForward, kBackward };

// Where the next ReadNext / ReadPrevious starts, relative to the last key (see IndexedFile).
enum class Position {
  kNone,     // no valid position: "46"
  kOn,       // on the record of the last key, not yet returned (after a Start)
  kAfter,    // the record of the last key was returned; read on past it
  kPastEnd,  // a read in past_end_direction_ found nothing
};

// The statements of one open file, prepared once.
struct Statements {
  Statement read;     // rest by pk
  Statement insert;   // pk, rest
  Statement update;   // pk, rest
  Statement remove;   // pk
  Statement exists;   // one EXISTS per alternate key with duplicates
  Statement begin;       // a write transaction
  Statement begin_read;  // a read transaction: the snapshot is taken at the first read
  Statement commit;
  // Per key, the ordered reads from a bound key tuple: index 2 * backward + inclusive.
  std::unique_ptr<std::array<Statement, 4>[]> seeks;
};

class SqliteIndexedFile final : public IndexedFile {
 public:
  // |connection| is shared with the store when the file lives in memory.
  SqliteIndexedFile(std::shared_ptr<Connection> connection, int record_length, KeySpec spec)
      : connection_(std::move(connection)),
        record_length_(record_length),
        spec_(std::move(spec)),
        layout_(spec_, record_length) {
    for (size_t k = 1; k < spec_.keys.size(); ++k) {
      if (spec_.keys[k].duplicates) duplicate_keys_.push_back(k);
    }
    key_values_.resize(duplicate_keys_.size());
    known_values_.resize(duplicate_keys_.size());
  }
  ~SqliteIndexedFile() override {
    if (statements_) (void)Close();
  }

  FileStatus Prepare();

  int record_length() const override { return record_length_; }
  const KeySpec& key_spec() const override { return spec_; }

  FileStatus Read(std::string_view key, std::string* record) override;
  FileStatus Start(int key_index, Relation relation, std::string_view value) override;
  FileStatus ReadNext(std::string* record) override { return ReadOn(Direction::kForward, record); }
  FileStatus ReadPrevious(std::string* record) override {
    return ReadOn(Direction::kBackward, record);
  }
  FileStatus Write(std::string_view record) override;
  FileStatus Rewrite(std::string_view record) override;
  FileStatus Delete(std::string_view key) override;
  FileStatus DeleteEach(std::string_view keys, size_t key_length) override;
  FileStatus Commit() override;
  FileStatus Rollback() override;
  FileStatus Close() override;

 private:
  FileStatus Fail(int rc) const { return SqliteStatus(rc, *connection_); }
  FileStatus ReadOn(Direction direction, std::string* record);
  // Starts the ordered read of the current key from the tuple (key value, primary key).
  FileStatus Seek(Direction direction, bool inclusive, std::string_view key, std::string_view pk);
  FileStatus StepLive();
  std::string_view LiveKey() const { return live_->Column(key_index_ == 0 ? 0 : 2); }
  void StopReading();
  FileStatus BeginRead();
  FileStatus BeginWrite();
  // Sets |*duplicate| when a value of an alternate key with duplicates in |record| is already
  // in the file; with |old_record|, only the keys whose value differs from it count.
  FileStatus FindDuplicates(std::string_view record, const std::string* old_record,
                            bool* duplicate);
  // The record of the row whose columns |pk| and |rest| hold.
  void CopyRecord(std::string_view pk, std::string_view rest, std::string* record) const {
    layout_.Join(pk, rest, record);
  }
  // Adds the values in key_values_, just written, to known_values_.
  void RememberKnownValues();
  void ForgetKnownValues();

  std::shared_ptr<Connection> connection_;
  int record_length_;
  KeySpec spec_;
  StoredRecord layout_;
  std::unique_ptr<Statements> statements_;  // null once closed
  std::vector<size_t> duplicate_keys_;      // alternate keys with duplicates
  std::vector<std::string> key_values_;     // bound to the EXISTS check
  // Per alternate key with duplicates, values that records this file wrote since its last
  // commit hold. While the connection has made no other change since (no delete, no
  // rewrite), they are certainly in the file, so a write repeating one is "02" without a
  // look in the index; a bulk load mostly repeats values.
  std::vector<std::unordered_set<std::string>> known_values_;
  sqlite3_int64 known_values_changes_ = -1;  // the connection's change count they hold for
  std::string primary_key_;                 // bound to writes
  std::string rest_buffer_;                 // the rest of a record bound to writes

  int key_index_ = 0;  // the key of the last Start (or Read: primary)
  Position position_ = Position::kNone;
  Direction past_end_direction_ = Direction::kForward;
  std::string last_pk_;   // primary key of the position's record
  std::string last_key_;  // its value of key_index_ when that is an alternate key
  // The one statement being stepped: its current row is the next record to return in
  // live_direction_ (none when !live_row_).
  Statement* live_ = nullptr;
  Direction live_direction_ = Direction::kForward;
  bool live_row_ = false;
};

FileStatus SqliteIndexedFile::Prepare() {
  auto s = std::make_unique<Statements>();
  sqlite3* db = connection_->db();
  struct Sql {
    Statement* statement;
    std::string text;
  };
  std::vector<Sql> all = {
      {&s->read, "SELECT rest FROM records WHERE pk = ?1"},
      {&s->insert, "INSERT INTO records(pk, rest) VALUES(?1, ?2)"},
      {&s->update, "UPDATE records SET rest = ?2 WHERE pk = ?1"},
      {&s->remove, "DELETE FROM records WHERE pk = ?1"},
      {&s->begin, "BEGIN IMMEDIATE"},
      {&s->begin_read, "BEGIN"},
      {&s->commit, "COMMIT"},
  };
  if (!duplicate_keys_.empty()) {
    std::string sql = "SELECT ";
    for (size_t i = 0; i < duplicate_keys_.size(); ++i) {
      if (i > 0) sql += ", ";
      sql += "EXISTS(SELECT 1 FROM records WHERE " + KeyColumn(duplicate_keys_[i]) + " = ?" +
             std::to_string(i + 1) + ")";
    }
    all.push_back({&s->exists, sql});
  }
  s->seeks = std::make_unique<std::array<Statement, 4>[]>(spec_.keys.size());
  // In the order Seek picks them: 2 * backward + inclusive.
  static constexpr std::array<std::string_view, 4> kComparisons = {">", ">=", "<", "<="};
  for (size_t k = 0; k < spec_.keys.size(); ++k) {
    for (int i = 0; i < 4; ++i) {
      const bool backward = i >= 2;
      const std::string op(kComparisons[i]);
      std::string sql;
      if (k == 0) {
        sql = "SELECT pk, rest FROM records WHERE pk " + op + " ?1 ORDER BY pk";
        if (backward) sql += " DESC";
      } else {
        const std::string column = KeyColumn(k);
        sql = "SELECT pk, rest, " + column + " FROM records WHERE (" + column + ", pk) " + op +
              " (?1, ?2) ORDER BY " + column + (backward ? " DESC, pk DESC" : ", pk");
      }
      all.push_back({&s->seeks[k][i], sql});
    }
  }
  for (Sql& sql : all) {
    int rc = sql.statement->Prepare(db, sql.text);
    if (rc != SQLITE_OK) return PrepareStatus(rc, *connection_);
  }
  statements_ = std::move(s);
  return FileStatus::Ok();
}

void SqliteIndexedFile::StopReading() {
  if (live_ != nullptr) live_->Reset();
  live_ = nullptr;
  live_row_ = false;
}

FileStatus SqliteIndexedFile::StepLive() {
  int rc = live_->Step();
  live_row_ = rc == SQLITE_ROW;
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return FileStatus::Ok();
  StopReading();
  return Fail(rc);
}

FileStatus SqliteIndexedFile::Seek(Direction direction, bool inclusive, std::string_view key,
                                   std::string_view pk) {
  StopReading();
  FileStatus status = BeginRead();
  if (!status.ok()) return status;
  const int index = 2 * (direction == Direction::kBackward) + inclusive;
  Statement& statement = statements_->seeks[static_cast<size_t>(key_index_)][static_cast<size_t>(index)];
  statement.BindCopy(1, key);
  if (key_index_ > 0) statement.BindCopy(2, pk);
  live_ = &statement;
  live_direction_ = direction;
  return StepLive();
}

FileStatus SqliteIndexedFile::Read(std::string_view key, std::string* record) {
  if (!statements_) return FileStatus::NotOpen();
  StopReading();
  position_ = Position::kNone;
  FileStatus status = BeginRead();
  if (!status.ok()) return status;
  Statement& read = statements_->read;
  read.BindStatic(1, key);
  int rc = read.Step();
  if (rc == SQLITE_ROW) {
    CopyRecord(key, read.Column(0), record);
    key_index_ = 0;
    last_pk_.assign(key);
    position_ = Position::kAfter;
  }
  read.Reset();
  if (rc == SQLITE_ROW) return FileStatus::Ok();
  return rc == SQLITE_DONE ? FileStatus::NotFound() : Fail(rc);
}

FileStatus SqliteIndexedFile::Start(int key_index, Relation relation, std::string_view value) {
  if (!statements_) return FileStatus::NotOpen();
  StopReading();
  position_ = Position::kNone;
  if (key_index < 0 || static_cast<size_t>(key_index) >= spec_.keys.size()) {
    return FileStatus::IoError();
  }
  key_index_ = key_index;
  // A longer value compares as if cut to the key's length; a shorter one is a partial key:
  // only the key's first value.size() characters take part. The bounds below express the
  // relation on those characters as a range of whole keys, so the index serves every start.
  const size_t key_length = static_cast<size_t>(spec_.keys[key_index].length());
  value = value.substr(0, key_length);
  // Greater than every key whose first characters equal |value|.
  std::string above_value(value);
  above_value.append(key_length - value.size(), '\xff');
  // Greater than every primary key, for the second member of an alternate-key tuple.
  const std::string above_pk(static_cast<size_t>(spec_.keys[0].length()) + 1, '\xff');
  FileStatus status;
  switch (relation) {
    case Relation::kEqual:
    case Relation::kNotLess:
      status = Seek(Direction::kForward, true, value, "");
      break;
    case Relation::kGreater:
      status = Seek(Direction::kForward, false, above_value, above_pk);
      break;
    case Relation::kLess:
      status = Seek(Direction::kBackward, false, value, "");
      break;
    case Relation::kNotGreater:
      status = Seek(Direction::kBackward, true, above_value, above_pk);
      break;
  }
  if (!status.ok()) return status;
  if (!live_row_ || (relation == Relation::kEqual && !LiveKey().starts_with(value))) {
    StopReading();
    return FileStatus::NotFound();
  }
  last_pk_.assign(live_->Column(0));
  if (key_index_ > 0) last_key_.assign(live_->Column(2));
  position_ = Position::kOn;
  return FileStatus::Ok();
}

FileStatus SqliteIndexedFile::ReadOn(Direction direction, std::string* record) {
  if (!statements_) return FileStatus::NotOpen();
  FileStatus status;
  switch (position_) {
    case Position::kNone:
      return FileStatus::NoPosition();
    case Position::kPastEnd:
      if (direction == past_end_direction_) return FileStatus::AtEnd();
      // Turning back from beyond the end gives the last record in that direction.
      if (direction == Direction::kForward) {
        status = Seek(direction, true, "", "");
      } else {
        const std::string above_key(static_cast<size_t>(spec_.keys[key_index_].length()) + 1,
                                    '\xff');
        status = Seek(direction, true, above_key, "");
      }
      break;
    case Position::kOn:
    case Position::kAfter:
      // The live statement is dropped by every write and by a turn of direction; the read
      // then goes on from the last key.
      if (live_ == nullptr || live_direction_ != direction) {
        status = Seek(direction, position_ == Position::kOn,
                      key_index_ == 0 ? last_pk_ : last_key_, last_pk_);
      }
      break;
  }
  if (!status.ok()) return status;
  if (!live_row_) {
    StopReading();
    position_ = Position::kPastEnd;
    past_end_direction_ = direction;
    return FileStatus::AtEnd();
  }
  const std::string_view pk = live_->Column(0);
  CopyRecord(pk, live_->Column(1), record);
  last_pk_.assign(pk);
  if (key_index_ > 0) last_key_.assign(live_->Column(2));
  position_ = Position::kAfter;
  status = StepLive();
  if (!status.ok()) return status;
  if (key_index_ > 0 && live_row_ && live_->Column(2) == last_key_) {
    return FileStatus::DuplicateAlternate();
  }
  return FileStatus::Ok();
}

// The reads between two commits share one transaction, so they take the file's locks and its
// snapshot once instead of once per statement. It ends at the next Commit (before every key
// wait) or at the first write.
FileStatus SqliteIndexedFile::BeginRead() {
  if (!sqlite3_get_autocommit(connection_->db())) return FileStatus::Ok();
  int rc = statements_->begin_read.Step();
  statements_->begin_read.Reset();
  return rc == SQLITE_DONE ? FileStatus::Ok() : Fail(rc);
}

FileStatus SqliteIndexedFile::BeginWrite() {
  StopReading();
  sqlite3* db = connection_->db();
  if (sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE) return FileStatus::Ok();
  if (!sqlite3_get_autocommit(db)) {
    // A read transaction: its snapshot may be older than the file, and a write must build on
    // the file as it is, so the write transaction starts afresh.
    int rc = statements_->commit.Step();
    statements_->commit.Reset();
    if (rc != SQLITE_DONE) return Fail(rc);
  }
  int rc = statements_->begin.Step();
  statements_->begin.Reset();
  return rc == SQLITE_DONE ? FileStatus::Ok() : Fail(rc);
}

FileStatus SqliteIndexedFile::FindDuplicates(std::string_view record,
                                             const std::string* old_record, bool* duplicate) {
  *duplicate = false;
  if (duplicate_keys_.empty()) return FileStatus::Ok();
  if (sqlite3_total_changes64(connection_->db()) != known_values_changes_) ForgetKnownValues();
  Statement& exists = statements_->exists;
  bool any = false;
  for (size_t i = 0; i < duplicate_keys_.size(); ++i) {
    const KeyDefinition& key = spec_.keys[duplicate_keys_[i]];
    key_values_[i] = key.Extract(record);
    if (old_record != nullptr && key.Extract(*old_record) == key_values_[i]) {
      exists.BindNull(static_cast<int>(i + 1));  // unchanged: matches nothing
    } else {
      if (!*duplicate && known_values_[i].count(key_values_[i]) != 0) *duplicate = true;
      exists.BindStatic(static_cast<int>(i + 1), key_values_[i]);
      any = true;
    }
  }
  if (!any || *duplicate) return FileStatus::Ok();
  int rc = exists.Step();
  if (rc == SQLITE_ROW) {
    for (size_t i = 0; i < duplicate_keys_.size(); ++i) {
      if (exists.ColumnTrue(static_cast<int>(i))) *duplicate = true;
    }
  }
  exists.Reset();
  return rc == SQLITE_ROW ? FileStatus::Ok() : Fail(rc);
}

void SqliteIndexedFile::RememberKnownValues() {
  constexpr size_t kMaxKnownValues = 10000;  // bounds the memory of a long load
  for (size_t i = 0; i < duplicate_keys_.size(); ++i) {
    if (known_values_[i].size() >= kMaxKnownValues) known_values_[i].clear();
    known_values_[i].insert(key_values_[i]);
  }
  known_values_changes_ = sqlite3_total_changes64(connection_->db());
}

void SqliteIndexedFile::ForgetKnownValues() {
  for (auto& values : known_values_) values.clear();
  known_values_changes_ = sqlite3_total_changes64(connection_->db());
}

FileStatus SqliteIndexedFile::Write(std::string_view record) {
  if (!statements_) return FileStatus::NotOpen();
  if (record.size() != static_cast<size_t>(record_length_)) return FileStatus::BadRecordLength();
  FileStatus status = BeginWrite();
  if (!status.ok()) return status;
  bool duplicate = false;
  status = FindDuplicates(record, nullptr, &duplicate);
  if (!status.ok()) return status;
  primary_key_ = spec_.keys[0].Extract(record);
  Statement& insert = statements_->insert;
  insert.BindStatic(1, primary_key_);
  insert.BindStatic(2, layout_.Rest(record, &rest_buffer_));
  int rc = insert.Step();
  insert.Reset();
  if (rc != SQLITE_DONE) return Fail(rc);
  RememberKnownValues();
  return duplicate ? FileStatus::DuplicateAlternate() : FileStatus::Ok();
}

FileStatus SqliteIndexedFile::Rewrite(std::string_view record) {
  if (!statements_) return FileStatus::NotOpen();
  if (record.size() != static_cast<size_t>(record_length_)) return FileStatus::BadRecordLength();
  FileStatus status = BeginWrite();
  if (!status.ok()) return status;
  primary_key_ = spec_.keys[0].Extract(record);
  bool duplicate = false;
  if (!duplicate_keys_.empty()) {
    // "02" only for a key whose value the rewrite changes to one another record has.
    std::string old_record;
    Statement& read = statements_->read;
    read.BindStatic(1, primary_key_);
    int rc = read.Step();
    if (rc == SQLITE_ROW) CopyRecord(primary_key_, read.Column(0), &old_record);
    read.Reset();
    if (rc == SQLITE_DONE) return FileStatus::NotFound();
    if (rc != SQLITE_ROW) return Fail(rc);
    status = FindDuplicates(record, &old_record, &duplicate);
    if (!status.ok()) return status;
  }
  Statement& update = statements_->update;
  update.BindStatic(1, primary_key_);
  update.BindStatic(2, layout_.Rest(record, &rest_buffer_));
  int rc = update.Step();
  update.Reset();
  if (rc != SQLITE_DONE) return Fail(rc);
  if (sqlite3_changes(connection_->db()) == 0) return FileStatus::NotFound();
  return duplicate ? FileStatus::DuplicateAlternate() : FileStatus::Ok();
}

FileStatus SqliteIndexedFile::Delete(std::string_view key) {
  if (!statements_) return FileStatus::NotOpen();
  FileStatus status = BeginWrite();
  if (!status.ok()) return status;
  Statement& remove = statements_->remove;
  remove.BindStatic(1, key);
  int rc = remove.Step();
  remove.Reset();
  if (rc != SQLITE_DONE) return Fail(rc);
  return sqlite3_changes(connection_->db()) == 0 ? FileStatus::NotFound() : FileStatus::Ok();
}

FileStatus SqliteIndexedFile::DeleteEach(std::string_view keys, size_t key_length) {
  if (!statements_) return FileStatus::NotOpen();
  // Deleting many records one by one updates every alternate key's index at random places,
  // more pages than the cache holds, written out again and again. From this many on, the
  // indexes of keys with duplicates are dropped, the records deleted in key order and the
  // indexes built again from what is left, all in the same transaction.
  constexpr size_t kBulkRecords = 10000;
  if (key_length == 0 || keys.size() / key_length < kBulkRecords) {
    return IndexedFile::DeleteEach(keys, key_length);
  }
  FileStatus status = BeginWrite();
  if (!status.ok()) return status;
  std::vector<std::string> names, creates;
  {
    Statement indexes;
    int rc = indexes.Prepare(connection_->db(),
                             "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                             "tbl_name = 'records' AND sql IS NOT NULL AND "
                             "sql NOT LIKE 'CREATE UNIQUE%'");
    if (rc != SQLITE_OK) return Fail(rc);
    while ((rc = indexes.Step()) == SQLITE_ROW) {
      names.emplace_back(indexes.Column(0));
      creates.emplace_back(indexes.Column(1));
    }
    if (rc != SQLITE_DONE) return Fail(rc);
  }
  for (const std::string& name : names) {
    status = connection_->Exec("DROP INDEX \"" + name + "\";");
    if (!status.ok()) return status;
  }
  status = IndexedFile::DeleteEach(keys, key_length);
  if (!status.exact_ok()) return status;
  for (const std::string& create : creates) {
    status = connection_->Exec(create + ";");
    if (!status.ok()) return status;
  }
  return FileStatus::Ok();
}

FileStatus SqliteIndexedFile::Commit() {
  if (!statements_) return FileStatus::NotOpen();
  // Also ends the read snapshot of a live read, so a file waiting for a key holds nothing;
  // the next read goes on from the last key.
  StopReading();
  // Once committed, the file may change in other hands.
  ForgetKnownValues();
  if (sqlite3_get_autocommit(connection_->db())) return FileStatus::Ok();
  int rc = statements_->commit.Step();
  statements_->commit.Reset();
  return rc == SQLITE_DONE ? FileStatus::Ok() : Fail(rc);
}

FileStatus SqliteIndexedFile::Rollback() {
  if (!statements_) return FileStatus::NotOpen();
  StopReading();
  ForgetKnownValues();
  if (sqlite3_get_autocommit(connection_->db())) return FileStatus::Ok();
  return connection_->Exec("ROLLBACK;");
}

FileStatus SqliteIndexedFile::Close() {
  if (!statements_) return FileStatus::NotOpen();
  FileStatus status = Commit();
  // A failed commit leaves nothing half done for the next user of a shared connection.
  if (!sqlite3_get_autocommit(connection_->db())) (void)connection_->Exec("ROLLBACK;");
  live_ = nullptr;
  statements_.reset();
  connection_.reset();
  return status;
}

// Checks the layout stored in the database of |connection| and opens the file on it.
FileStatus OpenOn(std::shared_ptr<Connection> connection, int record_length, const KeySpec& spec,
                  std::unique_ptr<IndexedFile>* file) {
  FileStatus status = CheckLayout(*connection, record_length, spec);
  if (!status.ok()) return status;
  // Only now that the file is known to be ours may its journal mode change (a no-op for a
  // file this store created; in-memory databases keep their own mode).
  status = connection->Exec("PRAGMA journal_mode=WAL;");
  if (!status.ok()) return status;
  auto opened = std::make_unique<SqliteIndexedFile>(std::move(connection), record_length, spec);
  status = opened->Prepare();
  if (!status.ok()) return status;
  *file = std::move(opened);
  return FileStatus::Ok();
}

// Opens the database |name| (a path, or ":memory:") with its connection settings.
FileStatus Connect(const std::string& name, int flags, int busy_timeout_ms,
                   std::shared_ptr<Connection>* connection) {
  sqlite3* db = nullptr;
  // Each connection serves one thread: no locking of the connection on every call.
  int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  auto opened = std::make_shared<Connection>(db);  // closes |db| on every path
  if (rc != SQLITE_OK) return opened->Status(rc);
  // SQLite quietly falls back to reading when the file cannot be written.
  if (sqlite3_db_readonly(db, "main") == 1) return FileStatus::NoPermission();
  FileStatus status = Configure(*opened, busy_timeout_ms);
  if (!status.ok()) return status;
  *connection = std::move(opened);
  return FileStatus::Ok();
}

std::string Directory(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncDirectory(const std::string& path) {
  int fd = open(Directory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

class DiskIndexedFileStore final : public IndexedFileStore {
 public:
  explicit DiskIndexedFileStore(int busy_timeout_ms) : busy_timeout_ms_(busy_timeout_ms) {}

  FileStatus Open(const std::string& name, int record_length, const KeySpec& spec,
                  std::unique_ptr<IndexedFile>* file) override {
    if (!spec.FitsRecord(record_length)) return FileStatus::WrongKind();
    std::shared_ptr<Connection> connection;
    FileStatus status = Connect(name, SQLITE_OPEN_READWRITE, busy_timeout_ms_, &connection);
    if (!status.ok()) return status;
    return OpenOn(std::move(connection), record_length, spec, file);
  }

  FileStatus Create(const std::string& name, int record_length, const KeySpec& spec) override {
    if (!spec.FitsRecord(record_length)) return FileStatus::WrongKind();
    // Claiming the name first makes creation fail, rather than overwrite, when it exists.
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? FileStatus::IoError() : FileStatusFromErrno(errno);
    close(fd);
    FileStatus status;
    {
      std::shared_ptr<Connection> connection;
      status = Connect(name, SQLITE_OPEN_READWRITE, busy_timeout_ms_, &connection);
      if (status.ok()) status = Initialize(*connection, record_length, spec);
    }
    if (!status.ok()) {
      for (const char* suffix : {"", "-wal", "-shm"}) unlink((name + suffix).c_str());
      return status;
    }
    SyncDirectory(name);
    return FileStatus::Ok();
  }

 private:
  int busy_timeout_ms_;
};

class MemoryIndexedFileStore final : public IndexedFileStore {
 public:
  FileStatus Open(const std::string& name, int record_length, const KeySpec& spec,
                  std::unique_ptr<IndexedFile>* file) override {
    if (!spec.FitsRecord(record_length)) return FileStatus::WrongKind();
    auto found = files_.find(name);
    if (found == files_.end()) return FileStatus::MissingFile();
    return OpenOn(found->second, record_length, spec, file);
  }

  FileStatus Create(const std::string& name, int record_length, const KeySpec& spec) override {
    if (!spec.FitsRecord(record_length)) return FileStatus::WrongKind();
    if (files_.count(name) != 0) return FileStatus::IoError();
    std::shared_ptr<Connection> connection;
    FileStatus status = Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                kBusyTimeoutMs, &connection);
    if (status.ok()) status = Initialize(*connection, record_length, spec);
    if (status.ok()) files_[name] = std::move(connection);
    return status;
  }

 private:
  // Each file is one in-memory database; files opened from it share its connection.
  std::map<std::string, std::shared_ptr<Connection>> files_;
};

}  // namespace

FileStatus StatusFromSqlite(int result_code, int system_errno) {
  // The file was replaced under an open connection (REBUILD renames its new file over the
  // path): as busy as a file another program holds, not a refusal of permission.
  if (result_code == SQLITE_READONLY_DBMOVED) return FileStatus::Locked();
  switch (result_code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return FileStatus::Ok();
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return FileStatusFromErrno(system_errno);
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
      return FileStatus::NoPermission();
    case SQLITE_FULL:
    case SQLITE_TOOBIG:
      return FileStatus::DiskFull();
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return FileStatus::Locked();
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return FileStatus::WrongKind();
    case SQLITE_CONSTRAINT:
      return result_code == SQLITE_CONSTRAINT_PRIMARYKEY || result_code == SQLITE_CONSTRAINT_UNIQUE
                 ? FileStatus::DuplicateKey()
                 : FileStatus::IoError();
    default:
      return FileStatus::IoError();
  }
}

std::unique_ptr<IndexedFileStore> NewDiskIndexedFileStore() {
  return std::make_unique<DiskIndexedFileStore>(kBusyTimeoutMs);
}

std::unique_ptr<IndexedFileStore> TEST_NewDiskIndexedFileStore(int busy_timeout_ms) {
  return std::make_unique<DiskIndexedFileStore>(busy_timeout_ms);
}

std::unique_ptr<IndexedFileStore> NewMemoryIndexedFileStore() {
  return std::make_unique<MemoryIndexedFileStore>();
}

}  // namespace platform
