// Tests of what only the SQLite disk store has: files of other kinds refused, durability
// across a killed process, locks held by another program, a full disk, and the translation
// of SQLite results into file statuses.
#include "platform/sqlite_indexed_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/test_temp_dir.h"

namespace platform {
namespace {

constexpr int kLength = 12;
constexpr char kSpec[] = "1+4:5+2d:7+6";

KeySpec Spec() { return *KeySpec::Parse(kSpec); }

// Record number |n|: key "0000"-"9999", alternate 1 "d0"-"d9", unique alternate 2.
std::string Rec(int n) {
  char text[32];
  snprintf(text, sizeof text, "%04dd%d%06d", n % 10000, n % 10, 999999 - n % 10000);
  return text;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class SqliteIndexedFileTest : public testing::Test {
 protected:

  FileStatus Open(std::unique_ptr<IndexedFile>* file) {
    return store_->Open(path_, kLength, Spec(), file);
  }
  // Creates the file with records 0 .. count-1 and closes it.
  void CreateWith(int count) {
    ASSERT_EQ(store_->Create(path_, kLength, Spec()).str(), "00");
    std::unique_ptr<IndexedFile> file;
    ASSERT_EQ(Open(&file).str(), "00");
    for (int n = 0; n < count; ++n) ASSERT_TRUE(file->Write(Rec(n)).ok()) << n;
    ASSERT_EQ(file->Close().str(), "00");
  }
  // Runs |child| in a forked process and returns its exit code.
  template <typename Child>
  int InChild(Child child) {
    pid_t pid = fork();
    if (pid == 0) _exit(child());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TestTempDir temp_;
  const std::string dir_ = temp_.path();
  const std::string path_ = temp_.File("TEST.DAT");
  std::unique_ptr<IndexedFileStore> store_ = TEST_NewDiskIndexedFileStore(50);
};

TEST_F(SqliteIndexedFileTest, FilesOfOtherKindsAreRefusedAndLeftAlone) {
  struct Row {
    const char* what;
    std::string contents;
  } rows[] = {
      {"text file", "01012024\r\n"},
      {"empty file", ""},
      {"binary junk", std::string(5000, '\x07')},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << r.contents;
    std::unique_ptr<IndexedFile> file;
    EXPECT_EQ(Open(&file).str(), "39");
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(Slurp(path_), r.contents);
  }
  // Another program's database, and one whose stored layout is not ours.
  for (const char* sql : {"CREATE TABLE t(a, b); INSERT INTO t VALUES(1, 2);",
                          "CREATE TABLE parscribe_file(name TEXT PRIMARY KEY, value TEXT);"
                          "INSERT INTO parscribe_file VALUES('format', 'OTHER');"}) {
    SCOPED_TRACE(sql);
    std::filesystem::remove(path_);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string before = Slurp(path_);
    std::unique_ptr<IndexedFile> file;
    EXPECT_EQ(Open(&file).str(), "39");
    EXPECT_EQ(Slurp(path_), before);  // not even switched to another journal mode
  }
}

TEST_F(SqliteIndexedFileTest, TruncatedFileIsRefusedOrFailsButNeverLosesRecordsSilently) {
  const int count = 3000;
  CreateWith(count);
  const std::string whole = Slurp(path_);
  ASSERT_GT(whole.size(), 40000u);
  for (size_t size : {size_t{50}, size_t{1000}, size_t{4096}, size_t{8192}, whole.size() / 2,
                      whole.size() - 4096}) {
    SCOPED_TRACE(testing::Message() << "cut to " << size);
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << whole.substr(0, size);
    std::unique_ptr<IndexedFile> file;
    FileStatus status = Open(&file);
    if (!status.ok()) {
      EXPECT_TRUE(status.str() == "39" || status.str() == "30") << status.str();
      continue;
    }
    // Opened: then reading must fail rather than end early.
    std::string record;
    int read = 0;
    status = file->Start(0, Relation::kNotLess, "");
    while (status.ok()) {
      status = file->ReadNext(&record);
      if (status.ok()) ++read;
    }
    if (status.at_end()) {
      EXPECT_EQ(read, count);
    } else {
      EXPECT_TRUE(status.str() == "39" || status.str() == "30") << status.str();
    }
  }
}

TEST_F(SqliteIndexedFileTest, CommittedChangesSurviveAKilledProcessAndOthersAreLost) {
  CreateWith(0);
  // The child commits record 1, writes record 2 without committing and dies without closing.
  int code = InChild([this] {
    std::unique_ptr<IndexedFile> file;
    if (!Open(&file).ok() || !file->Write(Rec(1)).ok() || !file->Commit().ok()) return 1;
    if (!file->Write(Rec(2)).ok()) return 2;
    kill(getpid(), SIGKILL);
    return 3;
  });
  EXPECT_EQ(code, -1);  // killed
  std::unique_ptr<IndexedFile> file;
  ASSERT_EQ(Open(&file).str(), "00");
  std::string record;
  EXPECT_EQ(file->Read(Rec(1).substr(0, 4), &record).str(), "00");
  EXPECT_EQ(file->Read(Rec(2).substr(0, 4), &record).str(), "23");
  EXPECT_EQ(file->Write(Rec(2)).str(), "00");  // and the file is writable again
}

TEST_F(SqliteIndexedFileTest, ChangesAreSeenByOtherOpenersOnlyOnceCommitted) {
  CreateWith(1);
  std::unique_ptr<IndexedFile> writer;
  std::unique_ptr<IndexedFile> reader;
  ASSERT_EQ(Open(&writer).str(), "00");
  ASSERT_EQ(Open(&reader).str(), "00");
  std::string record;
  ASSERT_EQ(writer->Write(Rec(5)).str(), "00");
  EXPECT_EQ(reader->Read("0005", &record).str(), "23");
  EXPECT_EQ(reader->Read("0000", &record).str(), "00");  // reading is never blocked
  // While one holds uncommitted changes, another's write waits, then gives "93".
  EXPECT_EQ(reader->Write(Rec(6)).str(), "93");
  ASSERT_EQ(writer->Commit().str(), "00");
  EXPECT_EQ(reader->Read("0005", &record).str(), "00");
  EXPECT_EQ(reader->Write(Rec(6)).str(), "00");
}

TEST_F(SqliteIndexedFileTest, ReadsShareOneViewUntilTheNextCommitAndWritesBuildOnTheLatest) {
  CreateWith(2);
  std::unique_ptr<IndexedFile> writer;
  std::unique_ptr<IndexedFile> reader;
  ASSERT_EQ(Open(&writer).str(), "00");
  ASSERT_EQ(Open(&reader).str(), "00");
  std::string record;
  ASSERT_EQ(reader->Read("0000", &record).str(), "00");
  ASSERT_EQ(writer->Write(Rec(5)).str(), "00");
  ASSERT_EQ(writer->Commit().str(), "00");
  // The reads between two commits see the file as it was at the first of them.
  EXPECT_EQ(reader->Read("0005", &record).str(), "23");
  ASSERT_EQ(reader->Commit().str(), "00");
  EXPECT_EQ(reader->Read("0005", &record).str(), "00");
  // Another change meanwhile does not make a write after reads fail: the write starts on the
  // file as it is now, and sees it.
  ASSERT_EQ(writer->Delete("0001").str(), "00");
  ASSERT_EQ(writer->Commit().str(), "00");
  EXPECT_EQ(reader->Write(Rec(6)).str(), "00");
  EXPECT_EQ(reader->Read("0001", &record).str(), "23");
  EXPECT_EQ(reader->Rewrite(Rec(1)).str(), "23");
  ASSERT_EQ(reader->Commit().str(), "00");
  EXPECT_EQ(writer->Read("0006", &record).str(), "00");
}

TEST_F(SqliteIndexedFileTest, FileHeldExclusivelyByAnotherProgramGives93) {
  CreateWith(1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  std::unique_ptr<IndexedFile> file;
  EXPECT_EQ(Open(&file).str(), "93");
  sqlite3_close(db);
  EXPECT_EQ(Open(&file).str(), "00");
}

TEST_F(SqliteIndexedFileTest, FailedCommitKeepsTheFileReadableWithItsCommittedRecords) {
  CreateWith(10);
  // The child may write files of at most 128 KiB, so its commit of 10000 records fails (a
  // full disk does the same; SQLite then reports it as such, see the translation below).
  int code = InChild([this] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {128 * 1024, 128 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::unique_ptr<IndexedFile> file;
    if (!Open(&file).ok()) return 1;
    for (int n = 10; n < 10000; ++n) {
      if (!file->Write(Rec(n)).ok()) return 0;
    }
    return file->Commit().ok() ? 2 : 0;
  });
  EXPECT_EQ(code, 0);
  std::unique_ptr<IndexedFile> file;
  ASSERT_EQ(Open(&file).str(), "00");
  std::string record;
  EXPECT_EQ(file->Read("0009", &record).str(), "00");
  EXPECT_EQ(file->Read("0010", &record).str(), "23");
  EXPECT_TRUE(file->Write(Rec(10)).ok());
}

TEST_F(SqliteIndexedFileTest, CreateAndOpenReportWhyTheyFailed) {
  EXPECT_EQ(store_->Create(dir_ + "/missing/TEST.DAT", kLength, Spec()).str(), "35");
  CreateWith(1);
  const std::string before = Slurp(path_);
  EXPECT_NE(store_->Create(path_, kLength, Spec()).str(), "00");
  EXPECT_EQ(Slurp(path_), before);
  std::unique_ptr<IndexedFile> file;
  EXPECT_EQ(store_->Open(dir_, kLength, Spec(), &file).str(), "30");  // a directory
  // Refused by the system: checked as an ordinary user (a child drops the super-user).
  chmod(dir_.c_str(), 0755);
  chmod(path_.c_str(), 0444);
  const std::string read_only_dir = dir_ + "/ro";
  mkdir(read_only_dir.c_str(), 0555);
  int code = InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 1;
    std::unique_ptr<IndexedFile> refused;
    if (Open(&refused).str() != "37") return 2;
    if (store_->Create(read_only_dir + "/NEW.DAT", kLength, Spec()).str() != "37") return 3;
    return 0;
  });
  EXPECT_EQ(code, 0);
}

TEST(SqliteStatusTest, ResultsTranslateToFileStatuses) {
  struct Row {
    int result;
    int error_number;
    const char* expected;
  } const rows[] = {
      {SQLITE_OK, 0, "00"},
      {SQLITE_DONE, 0, "00"},
      {SQLITE_CANTOPEN, ENOENT, "35"},
      {SQLITE_CANTOPEN, EACCES, "37"},
      {SQLITE_CANTOPEN, EISDIR, "30"},
      {SQLITE_IOERR_WRITE, ENOSPC, "34"},
      {SQLITE_IOERR_WRITE, EFBIG, "34"},
      {SQLITE_IOERR_FSYNC, EIO, "30"},
      {SQLITE_FULL, 0, "34"},
      {SQLITE_READONLY, 0, "37"},
      {SQLITE_READONLY_DIRECTORY, 0, "37"},
      {SQLITE_READONLY_DBMOVED, 0, "93"},
      {SQLITE_PERM, 0, "37"},
      {SQLITE_BUSY, 0, "93"},
      {SQLITE_BUSY_SNAPSHOT, 0, "93"},
      {SQLITE_LOCKED, 0, "93"},
      {SQLITE_NOTADB, 0, "39"},
      {SQLITE_CORRUPT, 0, "39"},
      {SQLITE_CONSTRAINT_PRIMARYKEY, 0, "22"},
      {SQLITE_CONSTRAINT_UNIQUE, 0, "22"},
      {SQLITE_CONSTRAINT_NOTNULL, 0, "30"},
      {SQLITE_ERROR, 0, "30"},
      {SQLITE_NOMEM, 0, "30"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StatusFromSqlite(r.result, r.error_number).str(), r.expected)
        << "result " << r.result << " errno " << r.error_number;
  }
}

}  // namespace
}  // namespace platform
