// Tests of the optimize: a file that lost half its records gives the space back with every
// record and key reading as before, and files that are missing, in use or fail their check
// are left exactly as they were. Also the many deletes at once that make the space free.
#include "platform/indexed_file_optimize.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/indexed_file.h"
#include "platform/indexed_file_check.h"
#include "platform/test_temp_dir.h"

namespace platform {
namespace {

constexpr int kLength = 40;
// Primary key, an alternate key with duplicates, a split alternate key with duplicates.
constexpr char kSpec[] = "1+6:7+2d:1+2,9+4d";

KeySpec Spec() { return *KeySpec::Parse(kSpec); }

std::string Rec(int n) {
  char text[32];
  snprintf(text, sizeof text, "%06d%02d%04d", n, n % 17, (n * 7919) % 10000);
  return std::string(text) + std::string(kLength - 12, static_cast<char>('a' + n % 26));
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class OptimizeTest : public testing::Test {
 protected:
  // Creates the file with records 0 .. count-1, then deletes every |every|-th from 0 on.
  void CreateWith(int count, int every = 0) {
    ASSERT_EQ(store_->Create(path_, kLength, Spec()).str(), "00");
    std::unique_ptr<IndexedFile> file;
    ASSERT_EQ(store_->Open(path_, kLength, Spec(), &file).str(), "00");
    for (int n = 0; n < count; ++n) ASSERT_TRUE(file->Write(Rec(n)).ok()) << n;
    ASSERT_EQ(file->Commit().str(), "00");
    for (int n = 0; every > 0 && n < count; n += every) {
      ASSERT_EQ(file->Delete(Rec(n).substr(0, 6)).str(), "00");
    }
    ASSERT_EQ(file->Close().str(), "00");
  }

  // Every record by every key: key number, then the records in that key's order.
  std::map<int, std::vector<std::string>> ByEveryKey() {
    std::map<int, std::vector<std::string>> read;
    std::unique_ptr<IndexedFile> file;
    EXPECT_EQ(store_->Open(path_, kLength, Spec(), &file).str(), "00");
    if (!file) return read;
    for (int k = 0; k < 3; ++k) {
      std::string record;
      FileStatus status = file->Start(k, Relation::kNotLess, "");
      while (status.ok() && (status = file->ReadNext(&record)).ok()) read[k].push_back(record);
    }
    return read;
  }

  FileStatus Optimize(int lock_wait_ms = 3000) {
    OptimizeOptions options;
    options.lock_wait_ms = lock_wait_ms;
    return OptimizeIndexedFile(path_, options, &report_);
  }

  TestTempDir temp_;
  std::string path_ = temp_.File("ROUNDS.DAT");
  std::unique_ptr<IndexedFileStore> store_ = NewDiskIndexedFileStore();
  OptimizeReport report_;
};

TEST_F(OptimizeTest, FileAfterDeletingHalfItsRecordsShrinksAndReadsAsBefore) {
  CreateWith(20000, 2);
  const auto before = ByEveryKey();
  ASSERT_EQ(before.at(0).size(), 10000u);
  ASSERT_EQ(Optimize().str(), "00") << report_.failure;
  EXPECT_EQ(report_.records_before, 10000);
  EXPECT_EQ(report_.records_after, 10000);
  EXPECT_GT(report_.free_pages_before, 0);
  EXPECT_EQ(report_.free_pages_after, 0);
  EXPECT_LT(report_.bytes_after * 10, report_.bytes_before * 7)
      << report_.bytes_before << " -> " << report_.bytes_after;
  EXPECT_EQ(static_cast<long long>(std::filesystem::file_size(path_)), report_.bytes_after);
  EXPECT_EQ(ByEveryKey(), before);
  IndexedFileCheck check;
  ASSERT_EQ(CheckIndexedFile(path_, &check).str(), "00");
  EXPECT_TRUE(check.sound()) << check.Summary();
  // Nothing is left beside it.
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
    EXPECT_EQ(entry.path().filename().string(), "ROUNDS.DAT");
  }
}

TEST_F(OptimizeTest, ManyDeletesAtOnceLeaveEveryKeyReadingTheRestAndRollBackWhole) {
  CreateWith(24000);
  const auto all = ByEveryKey();
  // 12,000 keys: enough for the store to drop and build the indexes again.
  std::string keys;
  for (int n = 0; n < 24000; n += 2) keys += Rec(n).substr(0, 6);
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "rolled back");
    std::unique_ptr<IndexedFile> file;
    ASSERT_EQ(store_->Open(path_, kLength, Spec(), &file).str(), "00");
    ASSERT_EQ(file->DeleteEach(keys, 6).str(), "00");
    std::string record;
    EXPECT_EQ(file->Read(Rec(2).substr(0, 6), &record).str(), "23");
    EXPECT_TRUE(file->Start(1, Relation::kNotLess, "").ok());
    ASSERT_EQ((commit ? file->Commit() : file->Rollback()).str(), "00");
    ASSERT_EQ(file->Close().str(), "00");
    IndexedFileCheck check;
    ASSERT_EQ(CheckIndexedFile(path_, &check).str(), "00");
    EXPECT_TRUE(check.sound()) << check.Summary();
    const auto after = ByEveryKey();
    if (!commit) {
      EXPECT_EQ(after, all);
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      std::vector<std::string> odd;
      for (const std::string& r : all.at(k)) {
        if (std::stoi(r.substr(0, 6)) % 2 == 1) odd.push_back(r);
      }
      EXPECT_EQ(after.at(k), odd) << "key " << k;
    }
  }
  // A key that is not there stops with "23".
  std::unique_ptr<IndexedFile> file;
  ASSERT_EQ(store_->Open(path_, kLength, Spec(), &file).str(), "00");
  EXPECT_EQ(file->DeleteEach(keys, 6).str(), "23");
  ASSERT_EQ(file->Rollback().str(), "00");
}

TEST_F(OptimizeTest, FileHeldByAnotherProgramIsRefusedAndUntouched) {
  CreateWith(500, 3);
  std::unique_ptr<IndexedFile> other;
  ASSERT_EQ(store_->Open(path_, kLength, Spec(), &other).str(), "00");
  std::string record;
  ASSERT_EQ(other->Read(Rec(1).substr(0, 6), &record).str(), "00");
  const std::string bytes = Slurp(path_);
  EXPECT_EQ(Optimize(300).str(), "93");
  EXPECT_NE(report_.failure.find("in use by another program"), std::string::npos)
      << report_.failure;
  EXPECT_TRUE(Slurp(path_) == bytes) << "file changed";
  // The other program goes on as before.
  EXPECT_TRUE(other->Write(Rec(999)).ok());
  EXPECT_EQ(other->Close().str(), "00");
  EXPECT_EQ(ByEveryKey().at(0).size(), 500u - 167u + 1u);
}

TEST_F(OptimizeTest, MissingForeignAndFaultyFilesAreLeftAlone) {
  EXPECT_EQ(Optimize().str(), "35");
  EXPECT_FALSE(std::filesystem::exists(path_));

  // A file holding a record of another length fails its check: index recovery first.
  CreateWith(300);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO records(pk, rest) VALUES(CAST('999999' AS BLOB), "
                         "CAST('short' AS BLOB));",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string bytes = Slurp(path_);
  EXPECT_EQ(Optimize().str(), "30");
  EXPECT_NE(report_.failure.find("index recovery"), std::string::npos) << report_.failure;
  EXPECT_TRUE(Slurp(path_) == bytes) << "file changed";
}

}  // namespace
}  // namespace platform
