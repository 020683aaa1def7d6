// Tests of the index rebuild and the bulk builder: every record kept and readable by every
// key afterwards, indexes dropped or damaged rebuilt, records that cannot be placed set
// aside, damaged files salvaged with the original kept, and files in use left alone.
#include "platform/indexed_file_rebuild.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/sqlite_indexed_file.h"
#include "platform/test_temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Rec writes 12 formatted characters and pads the rest with the body character, so every record is
// exactly this long only while n stays below 1000000.
constexpr int kLength = 20;
// Primary key, an alternate key with duplicates, a split alternate key with duplicates.
constexpr char kSpec[] = "1+6:7+2d:1+2,9+4d";

// Every helper uses the three-key specification unless a test passes another text, so the store's
// Open and the rebuild see the same keys.
KeySpec Spec(const char* text = kSpec) { return *KeySpec::Parse(text); }

// Record |n|: key "000000"-"999999", alternate 1 "00"-"16", then a body of 12 characters.
std::string Rec(int n, char body = 'x') {
  char text[32];
  // For n = 7 this gives "000007", then 7 % 17 = "07", then 55433 % 10000 = "5433". For n = 10007
  // it gives "010007", "11" and "5433".
  snprintf(text, sizeof text, "%06d%02d%04d", n, n % 17, (n * 7919) % 10000);
  return std::string(text) + std::string(kLength - 12, body);
}

// The whole file is read in binary so that damaged bytes compare exactly with what the test wrote.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Splits on newlines, which is how the side file stores one record per line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Goes straight to SQLite, past the store, to alter or damage a file as another program would. The
// ASSERT only returns from this helper, and freeing a null error message is harmless.
void Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << " in " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

class RebuildTest : public testing::Test {
 protected:
  // Creates the file through the store with records 0 .. count-1 and closes it.
  void CreateWith(int count, const char* spec = kSpec) {
    // Create and Open are separate calls, so the records are written through an ordinary open of
    // the new file.
    ASSERT_EQ(store_->Create(path_, kLength, Spec(spec)).str(), "00");
    std::unique_ptr<IndexedFile> file;
    ASSERT_EQ(store_->Open(path_, kLength, Spec(spec), &file).str(), "00");
    for (int n = 0; n < count; ++n) ASSERT_TRUE(file->Write(Rec(n)).ok()) << n;
    ASSERT_EQ(file->Close().str(), "00");
  }

  FileStatus Rebuild(RebuildOptions options = {}, const char* spec = kSpec) {
    // Every call writes into the same report_, so checks after a call read that call's figures.
    return RebuildIndexedFile(path_, Spec(spec), options, &report_);
  }
  // Also turns on verify, so each salvage or set-aside run reads the result back by every key
  // before installing it.
  static RebuildOptions WithSetAside() {
    RebuildOptions options;
    options.set_aside = true;
    options.verify = true;
    return options;
  }

  // The records read through the store on key |key| from the start, checking their order.
  std::vector<std::string> ReadByKey(int key, const char* spec = kSpec) {
    std::vector<std::string> records;
    std::unique_ptr<IndexedFile> file;
    FileStatus status = store_->Open(path_, kLength, Spec(spec), &file);
    EXPECT_EQ(status.str(), "00");
    if (!status.ok()) return records;
    const KeyDefinition definition = Spec(spec).keys[static_cast<size_t>(key)];
    std::string record;
    // An empty value with kNotLess positions the file before the first record in the order of key
    // |key|.
    status = file->Start(key, Relation::kNotLess, "");
    while (status.ok()) {
      status = file->ReadNext(&record);
      if (!status.ok()) break;
      if (!records.empty()) {
        // Non-strict comparison, because the alternate keys allow equal values next to each other.
        EXPECT_LE(definition.Extract(records.back()), definition.Extract(record)) << key;
      }
      records.push_back(record);
    }
    // A walk normally ends at end of file; a file with no records may instead fail at Start with
    // not found.
    EXPECT_TRUE(status.at_end() || (status.not_found() && records.empty())) << status.str();
    return records;
  }
  std::vector<std::string> Sorted(std::vector<std::string> records) {
    std::sort(records.begin(), records.end());
    return records;
  }
  std::vector<std::string> Originals(int count) {
    std::vector<std::string> records;
    for (int n = 0; n < count; ++n) records.push_back(Rec(n));
    return records;
  }
  // Every key reads exactly |expected| (in any order; the order itself is checked above).
  void ExpectEveryKeyReads(const std::vector<std::string>& expected, const char* spec = kSpec) {
    // Key 0 is the primary key; every alternate key of the specification is walked as well.
    for (size_t k = 0; k < Spec(spec).keys.size(); ++k) {
      EXPECT_EQ(Sorted(ReadByKey(static_cast<int>(k), spec)), Sorted(expected)) << "key " << k;
    }
  }
  // The root page of index |name|, 0 when there is no such index.
  int IndexRoot(const std::string& name) {
    // Reads sqlite_master directly, so a dropped index shows as no row, and the result is 0 just
    // as when prepare fails.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    int root = 0;
    if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &stmt,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) root = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return root;
  }
  // The files in the test directory, by name.
  std::set<std::string> DirectoryNames() const {
    std::set<std::string> names;
    // Lets tests prove that no temporary, side or copy file is left next to the data file.
    for (const auto& entry : fs::directory_iterator(temp_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // temp_ is declared before path_, so the directory exists when path_ is built from it.
  TestTempDir temp_;
  const std::string path_ = temp_.File("ROUNDS.DAT");
  std::unique_ptr<IndexedFileStore> store_ = TEST_NewDiskIndexedFileStore(50);
  RebuildReport report_;
};

TEST_F(RebuildTest, RebuildKeepsEveryRecordReadableByEveryKey) {
  // 2500 records spread over several pages and indexes, so the rebuild and verify work on more
  // than a single page.
  CreateWith(2500);
  RebuildOptions options;
  options.verify = true;
  ASSERT_EQ(Rebuild(options).str(), "00") << report_.failure;
  EXPECT_EQ(report_.records_read, 2500);
  EXPECT_EQ(report_.records_written, 2500);
  EXPECT_EQ(report_.keys_rebuilt, 3);
  EXPECT_EQ(report_.duplicate_keys + report_.wrong_length + report_.set_aside, 0);
  EXPECT_TRUE(report_.verified);
  EXPECT_EQ(report_.stored_key_spec, kSpec);
  EXPECT_TRUE(report_.damage.empty() && report_.side_file.empty() && report_.broken_copy.empty());
  ExpectEveryKeyReads(Originals(2500));
  // Nothing is left beside the file.
  EXPECT_EQ(DirectoryNames(), std::set<std::string>{"ROUNDS.DAT"});
}

TEST_F(RebuildTest, ASymbolicLinkStaysALinkToTheRebuiltFile) {
  CreateWith(30);
  fs::create_directory(temp_.File("data"));
  const std::string target = temp_.File("data/ROUNDS.DAT");
  fs::rename(path_, target);
  // The link is relative. The rebuild must replace the target in data/ and leave the link itself
  // in place.
  fs::create_symlink("data/ROUNDS.DAT", path_);
  ASSERT_EQ(Rebuild().str(), "00") << report_.failure;
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(fs::read_symlink(path_), "data/ROUNDS.DAT");
  ExpectEveryKeyReads(Originals(30));
  EXPECT_EQ(DirectoryNames(), (std::set<std::string>{"ROUNDS.DAT", "data"}));
  std::set<std::string> beside_target;
  for (const auto& entry : fs::directory_iterator(temp_.File("data"))) {
    beside_target.insert(entry.path().filename().string());
  }
  EXPECT_EQ(beside_target, std::set<std::string>{"ROUNDS.DAT"});
}

TEST_F(RebuildTest, DroppedOrDamagedIndexComesBack) {
  CreateWith(3000);
  // Dropped: the file still opens, but the key has no index any more.
  Sql(path_, "DROP INDEX records_k1;");
  ASSERT_EQ(Rebuild().str(), "00") << report_.failure;
  ExpectEveryKeyReads(Originals(3000));
  EXPECT_NE(IndexRoot("records_k1"), 0);
  const int root = IndexRoot("records_k2");
  ASSERT_NE(root, 0);

  // Damaged: the root page of the split key's index overwritten with garbage.
  {
    std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so root page r begins at (r - 1) * 4096 when the page size is
    // 4096.
    file.seekp(static_cast<std::streamoff>(root - 1) * 4096);
    file << std::string(4096, '\x5a');
  }
  RebuildOptions check;
  check.rebuild = false;
  // A check that finds damage still returns "00"; the finding is carried only in needs_rebuild and
  // damage.
  ASSERT_EQ(Rebuild(check).str(), "00") << report_.failure;
  EXPECT_TRUE(report_.needs_rebuild);
  EXPECT_FALSE(report_.damage.empty());
  // Only an index was hit, so the rebuild reads the records table normally and reports no damage.
  ASSERT_EQ(Rebuild().str(), "00") << report_.failure;
  EXPECT_TRUE(report_.damage.empty()) << "the records table itself was sound";
  ExpectEveryKeyReads(Originals(3000));
  ASSERT_EQ(Rebuild(check).str(), "00");
  EXPECT_FALSE(report_.needs_rebuild) << report_.damage;
}

TEST_F(RebuildTest, NewKeySpecificationIsStoredAndUsed) {
  CreateWith(300, "1+6:7+2d");
  RebuildOptions options;
  options.verify = true;
  // The file was made with two keys and is rebuilt with three. stored_key_spec reports the
  // specification the file held before the rebuild.
  ASSERT_EQ(Rebuild(options, kSpec).str(), "00") << report_.failure;
  EXPECT_EQ(report_.stored_key_spec, "1+6:7+2d");
  ExpectEveryKeyReads(Originals(300), kSpec);
  std::unique_ptr<IndexedFile> file;
  // Once the new specification is stored, opening with the old one is refused as a mismatch.
  EXPECT_EQ(store_->Open(path_, kLength, Spec("1+6:7+2d"), &file).str(), "39");
}

TEST_F(RebuildTest, RecordsThatCannotBePlacedGoToTheSideFileOnlyWithSetAside) {
  CreateWith(50);
  // Under a new primary key of characters 3-6, record 10007 repeats the key of record 7; a
  // row damaged behind the store's back holds a record too short. Neither can be placed in
  // a sound file.
  constexpr char kNewSpec[] = "3+4:7+2d:1+2,9+4d";
  const std::string twin = Rec(10007, 'T');
  const std::string shorter = Rec(60).substr(0, kLength - 3);
  // Inserts rows straight into the records table, with pk holding the first 6 characters and rest
  // holding the remainder. The short row's rest is 3 characters short, giving a 17-character
  // record.
  Sql(path_, "INSERT INTO records(pk, rest) VALUES(CAST('010007' AS BLOB), CAST('" +
                 twin.substr(6) + "' AS BLOB)); INSERT INTO records(pk, rest) VALUES(CAST('000060' "
                 "AS BLOB), CAST('" + shorter.substr(6) + "' AS BLOB));");
  // The pk '000060' sorts before '010007', so the length check trips before the duplicate would be
  // met.
  EXPECT_EQ(Rebuild({}, kNewSpec).str(), "44");  // the short record comes first in stored key order
  EXPECT_NE(report_.failure.find("/e"), std::string::npos) << report_.failure;
  EXPECT_EQ(DirectoryNames(), std::set<std::string>{"ROUNDS.DAT"});
  RebuildOptions check;
  check.rebuild = false;
  ASSERT_EQ(Rebuild(check).str(), "00");
  // 50 created plus 2 inserted are still all there: the failed rebuild changed nothing.
  EXPECT_EQ(report_.records_read, 52) << "nothing changed";
  EXPECT_EQ(report_.wrong_length, 1);

  ASSERT_EQ(Rebuild(WithSetAside(), kNewSpec).str(), "00") << report_.failure;
  EXPECT_EQ(report_.records_read, 52);
  // The duplicate key "0007" is kept for Rec(7) because '000007' comes first, and Rec(60) is not
  // among records 0..49. So 52 - 2 = 50, exactly the originals.
  EXPECT_EQ(report_.records_written, 50);
  EXPECT_EQ(report_.duplicate_keys, 1);
  EXPECT_EQ(report_.wrong_length, 1);
  EXPECT_EQ(report_.set_aside, 2);
  ASSERT_FALSE(report_.side_file.empty());
  EXPECT_EQ(fs::path(report_.side_file).parent_path(), fs::path(path_).parent_path());
  EXPECT_TRUE(fs::path(report_.side_file).filename().string().starts_with("ROUNDS.DAT.rejected-"));
  const std::vector<std::string> side = Lines(Slurp(report_.side_file));
  EXPECT_EQ(Sorted(side), Sorted({shorter, twin}));
  ExpectEveryKeyReads(Originals(50), kNewSpec);
}

TEST_F(RebuildTest, GarbageHeaderIsSalvagedWithEveryRecordAndTheOriginalKept) {
  CreateWith(4000);
  std::string damaged = Slurp(path_);
  // The first 100 bytes are the SQLite database header, so the file no longer opens as a database.
  std::fill(damaged.begin(), damaged.begin() + 100, '\x11');
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << damaged;

  // Without /e the damaged file is only reported.
  EXPECT_EQ(Rebuild().str(), "30");
  EXPECT_NE(report_.failure.find("damaged"), std::string::npos) << report_.failure;
  EXPECT_TRUE(Slurp(path_) == damaged) << "file changed";

  RebuildOptions options = WithSetAside();
  // The record length stored in the file is unreadable now, so it must be given here.
  options.record_length = kLength;  // the stored length is in the damaged file
  ASSERT_EQ(Rebuild(options).str(), "00") << report_.failure;
  EXPECT_FALSE(report_.damage.empty());
  EXPECT_EQ(report_.records_written, 4000);
  // Every record came from reading pages directly, because no page could be reached through the
  // damaged header.
  EXPECT_EQ(report_.salvaged_from_pages, 4000);
  ASSERT_FALSE(report_.broken_copy.empty());
  EXPECT_TRUE(Slurp(report_.broken_copy) == damaged) << "file changed";
  ExpectEveryKeyReads(Originals(4000));
}

TEST_F(RebuildTest, TruncatedFileKeepsEveryRecordStillInIt) {
  CreateWith(6000);
  const std::string whole = Slurp(path_);
  // Cutting the file in half loses the pages in its second half, so records whose cells lay there
  // are gone.
  const std::string cut = whole.substr(0, whole.size() / 2);
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << cut;
  RebuildOptions options = WithSetAside();
  ASSERT_EQ(Rebuild(options).str(), "00") << report_.failure << " / " << report_.damage;
  EXPECT_FALSE(report_.damage.empty());
  EXPECT_TRUE(Slurp(report_.broken_copy) == cut) << "file changed";
  const std::vector<std::string> kept = ReadByKey(0);
  // Only true records, each once, and every record whose cell lies in the part that is left.
  const std::vector<std::string> originals = Originals(6000);
  const std::set<std::string> known(originals.begin(), originals.end());
  // Each kept record must be one of the originals exactly, not a fragment assembled from a torn
  // cell.
  for (const std::string& record : kept) ASSERT_EQ(known.count(record), 1u) << record;
  // These bounds allow for the cut's position: more than a third survived and some were lost.
  EXPECT_GT(kept.size(), 2000u);
  EXPECT_LT(kept.size(), 6000u);
  EXPECT_EQ(report_.records_written, static_cast<long>(kept.size()));
  ExpectEveryKeyReads(kept);
}

TEST_F(RebuildTest, CommittedChangesStillInTheLogAreKept) {
  CreateWith(10);
  // Another program commits two records and dies before folding its log into the file.
  pid_t pid = fork();
  // The child commits two records and then kills itself before closing. This leaves the commit
  // only in the write-ahead log.
  if (pid == 0) {
    std::unique_ptr<IndexedFile> file;
    if (!store_->Open(path_, kLength, Spec(), &file).ok()) _exit(1);
    if (!file->Write(Rec(10)).ok() || !file->Write(Rec(11)).ok() || !file->Commit().ok()) _exit(2);
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(fs::exists(path_ + "-wal"));
  ASSERT_EQ(Rebuild().str(), "00") << report_.failure;
  // 10 records from the file plus the 2 found only in the log.
  EXPECT_EQ(report_.records_written, 12);
  ExpectEveryKeyReads(Originals(12));
}

TEST_F(RebuildTest, FileInUseOrOfAnotherKindIsLeftAlone) {
  CreateWith(20);
  {
    std::unique_ptr<IndexedFile> other;
    ASSERT_EQ(store_->Open(path_, kLength, Spec(), &other).str(), "00");
    // The open handle in this scope makes the rebuild refuse; the handle closes at the brace, and
    // then the file must read as before.
    EXPECT_EQ(Rebuild().str(), "93");
    EXPECT_NE(report_.failure.find("in use"), std::string::npos) << report_.failure;
  }
  ExpectEveryKeyReads(Originals(20));

  EXPECT_EQ(RebuildIndexedFile(temp_.File("NONE.DAT"), Spec(), {}, &report_).str(), "35");
  const std::string foreign = temp_.File("OTHER.DAT");
  // This is a valid SQLite database with no records table, so it is refused as "39" even with
  // set_aside, and its bytes stay the same.
  Sql(foreign, "CREATE TABLE t(x); INSERT INTO t VALUES(1);");
  const std::string before = Slurp(foreign);
  EXPECT_EQ(RebuildIndexedFile(foreign, Spec(), WithSetAside(), &report_).str(), "39");
  EXPECT_TRUE(Slurp(foreign) == before) << "file changed";
}

TEST_F(RebuildTest, BuilderRefusesBadRecordsAndLeavesNothingUntilInstalled) {
  std::unique_ptr<IndexedFileBuilder> builder;
  ASSERT_EQ(IndexedFileBuilder::Start(path_, kLength, Spec(), &builder).str(), "00");
  EXPECT_EQ(builder->Add(Rec(1)).str(), "00");
  // Same primary key as Rec(1) with a different body, so the record is refused.
  EXPECT_EQ(builder->Add(Rec(1, 'y')).str(), "22");
  // 19 characters, one short of the record length.
  EXPECT_EQ(builder->Add(Rec(2).substr(1)).str(), "44");
  std::string record;
  // Find looks up by the 6-character primary key among records added so far, before Complete.
  EXPECT_EQ(builder->Find(Rec(1).substr(0, 6), &record).str(), "00");
  EXPECT_EQ(record, Rec(1));
  EXPECT_EQ(builder->Find("000009", &record).str(), "23");
  EXPECT_FALSE(fs::exists(path_));
  // Destroying an uninstalled builder removes its temporary file, so the directory ends up empty.
  builder.reset();  // never installed
  EXPECT_TRUE(DirectoryNames().empty());

  ASSERT_EQ(IndexedFileBuilder::Start(path_, kLength, Spec(), &builder).str(), "00");
  // Adds records in descending key order, so the builder must not depend on records arriving
  // sorted.
  for (int n = 99; n >= 0; --n) ASSERT_EQ(builder->Add(Rec(n)).str(), "00");
  ASSERT_EQ(builder->Complete().str(), "00");
  ASSERT_EQ(builder->Install().str(), "00");
  EXPECT_EQ(DirectoryNames(), std::set<std::string>{"ROUNDS.DAT"});
  ExpectEveryKeyReads(Originals(100));
  // The store sees an ordinary file: "02" for a duplicate alternate value, and so on.
  std::unique_ptr<IndexedFile> file;
  ASSERT_EQ(store_->Open(path_, kLength, Spec(), &file).str(), "00");
  // Rec(117) has 117 % 17 = 15, the same alternate value "15" as Rec(15). The store accepts it
  // with "02", the status for a duplicate value on a key that allows duplicates.
  EXPECT_EQ(file->Write(Rec(117)).str(), "02");
}

}  // namespace
}  // namespace platform
