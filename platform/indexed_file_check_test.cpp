// Tests of the indexed file check: sound files pass; files changed behind the store's back
// (a record under another key, a record of another length, an index out of step with the
// records, a file of another kind) are named.
#include "platform/indexed_file_check.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/indexed_file.h"
#include "platform/test_temp_dir.h"

namespace platform {
namespace {

constexpr int kLength = 12;
// Rec(3) is "0003d3999996": twelve characters, matching kLength.
constexpr char kSpec[] = "1+4:5+2d:7+6";

// Record |n|: key "0000"..., alternate 1 "d0".."d4" (duplicates), unique alternate 2.
std::string Rec(int n) {
  char text[32];
  // The %04d, d%d and %06d parts give 4 + 2 + 6 = 12 characters for n up to 9999.
  snprintf(text, sizeof text, "%04dd%d%06d", n, n % 5, 999999 - n);
  return text;
}

class IndexedFileCheckTest : public testing::Test {
 protected:
  // Create fails when the file exists, so each caller removes it first.
  void CreateWith(int count) {
    auto store = NewDiskIndexedFileStore();
    ASSERT_EQ(store->Create(path_, kLength, *KeySpec::Parse(kSpec)).str(), "00");
    std::unique_ptr<IndexedFile> file;
    ASSERT_EQ(store->Open(path_, kLength, *KeySpec::Parse(kSpec), &file).str(), "00");
    // Alternate key 1 repeats every five records, so ok() accepts the "02" those writes give.
    for (int n = 0; n < count; ++n) ASSERT_TRUE(file->Write(Rec(n)).ok()) << n;
    // Close commits, so the check sees every record written.
    ASSERT_EQ(file->Close().str(), "00");
  }
  // Runs |sql| on the file directly, as a hand edit would.
  void Edit(const std::string& sql) {
    // Opens the database with plain SQLite, bypassing the store, so edits break the rules the
    // store keeps.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }

  TestTempDir temp_;
  const std::string path_ = temp_.File("TEST.DAT");
  IndexedFileCheck check_;
};

TEST_F(IndexedFileCheckTest, SoundFilesPassWithTheirLayout) {
  // Zero records exercises the path where Start gives "23" on an empty file without a fault.
  for (int count : {0, 1, 50}) {
    SCOPED_TRACE(count);
    std::remove(path_.c_str());
    CreateWith(count);
    ASSERT_EQ(CheckIndexedFile(path_, &check_).str(), "00");
    EXPECT_TRUE(check_.sound()) << check_.Summary();
    EXPECT_EQ(check_.records, count);
    EXPECT_EQ(check_.record_length, kLength);
    EXPECT_EQ(check_.key_spec, kSpec);
  }
}

TEST_F(IndexedFileCheckTest, MissingFileAndFileOfAnotherKindGiveTheirStatus) {
  // Nothing exists at the path yet, so the open fails and the check returns "35".
  EXPECT_EQ(CheckIndexedFile(path_, &check_).str(), "35");
  EXPECT_FALSE(check_.sound());
  // A text file that is not an SQLite database is expected to give "39".
  std::ofstream(path_) << "01012024\r\n";
  EXPECT_EQ(CheckIndexedFile(path_, &check_).str(), "39");
  EXPECT_FALSE(check_.sound());
}

TEST_F(IndexedFileCheckTest, FilesChangedBehindTheStoresBackAreNamed) {
  struct Row {
    const char* what;
    std::string sql;
    const char* fault;  // a part of the first fault named
  } rows[] = {
      {"key too long",
       "UPDATE records SET pk = CAST('00099' AS BLOB) WHERE pk = CAST('0003' AS BLOB)",
       "holds 13 characters, not 12"},
      {"record too short",
       "UPDATE records SET rest = CAST('d4' AS BLOB) WHERE pk = CAST('0004' AS BLOB)",
       "holds 6 characters, not 12"},
      {"index out of step with the records",
       "PRAGMA writable_schema=ON;"
       "UPDATE sqlite_schema SET sql = replace(sql, 'substr(rest,1,2)', 'substr(rest,2,2)') "
       "WHERE name = 'records'",
       "integrity: "},
      {"layout removed", "DROP TABLE parscribe_file", "no stored layout"},
      {"key specification that does not parse",
       "UPDATE parscribe_file SET value = '1+4:5+2dd' WHERE name = 'key_spec'",
       "stored layout unusable"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::remove(path_.c_str());
    CreateWith(10);
    Edit(row.sql);
    // Each damaged file can still be examined, so the status stays "00" and the damage shows up as
    // faults.
    EXPECT_EQ(CheckIndexedFile(path_, &check_).str(), "00");
    ASSERT_FALSE(check_.sound());
    EXPECT_NE(check_.Summary().find(row.fault), std::string::npos) << check_.Summary();
  }
}

TEST_F(IndexedFileCheckTest, StructureCheckCountsAndFindsWhatItLooksAt) {
  struct Row {
    const char* what;
    std::string sql;  // "" leaves the file sound
    const char* fault;
  } rows[] = {
      {"sound", "", ""},
      {"record too short",
       "UPDATE records SET rest = CAST('d4' AS BLOB) WHERE pk = CAST('0004' AS BLOB)",
       "holds 6 characters, not 12"},
      {"index gone", "DROP INDEX records_k2", "alternate key 2 cannot be read"},
      {"layout removed", "DROP TABLE parscribe_file", "no stored layout"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::remove(path_.c_str());
    CreateWith(30);
    if (!row.sql.empty()) Edit(row.sql);
    EXPECT_EQ(CheckIndexedFile(path_, &check_, CheckDepth::kStructure).str(), "00");
    EXPECT_EQ(check_.sound(), row.sql.empty()) << check_.Summary();
    // For the sound row the fault text is "", which find matches at position 0.
    EXPECT_NE(check_.Summary().find(row.fault), std::string::npos) << check_.Summary();
    if (row.sql.empty()) {
      EXPECT_EQ(check_.records, 30);
    }
  }
}

}  // namespace
}  // namespace platform
