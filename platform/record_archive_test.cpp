// Tests of the archive files: a finished archive under its timed name with one record per
// line and nothing else left, a second archive of the same second named apart, and an
// unfinished archive removed.
#include "platform/record_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/test_temp_dir.h"

namespace platform {
namespace {

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(RecordArchiveTest, FinishedArchiveHoldsOneRecordPerLineUnderItsTimedName) {
  TestTempDir dir;
  auto archives = NewDiskRecordArchives(dir.path());
  std::unique_ptr<RecordArchive> archive;
  ASSERT_EQ(archives->Start("PURGE", &archive).str(), "00");
  EXPECT_TRUE(std::regex_match(archive->name(), std::regex("PURGE-20[0-9]{6}-[0-9]{6}\\.DAT")))
      << archive->name();
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{archive->name() + ".INCOMPLETE"})
      << "named as incomplete while it is written";
  // Enough records to go through the buffer more than once.
  std::string expected;
  for (int n = 0; n < 20000; ++n) {
    const std::string record = std::string(100, 'a' + n % 26) + std::to_string(10000000 + n);
    ASSERT_EQ(archive->Add(record).str(), "00");
    expected += record + "\n";
  }
  ASSERT_EQ(archive->Finish().str(), "00");
  const std::string name = archive->name();
  archive.reset();
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{name});
  EXPECT_TRUE(Slurp(dir.File(name)) == expected);
}

TEST(RecordArchiveTest, ArchiveOfTheSameSecondIsNamedApartAndAnUnfinishedOneIsRemoved) {
  TestTempDir dir;
  auto archives = NewDiskRecordArchives(dir.path());
  std::unique_ptr<RecordArchive> first, second;
  ASSERT_EQ(archives->Start("PURGE", &first).str(), "00");
  ASSERT_EQ(first->Add("RECORD").str(), "00");
  ASSERT_EQ(first->Finish().str(), "00");
  // Named in the same second, or the one after: never the first one's name.
  ASSERT_EQ(archives->Start("PURGE", &second).str(), "00");
  EXPECT_NE(second->name(), first->name());
  ASSERT_EQ(second->Add("OTHER").str(), "00");
  second.reset();  // never finished
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{first->name()});
  EXPECT_EQ(Slurp(dir.File(first->name())), "RECORD\n");

  auto nowhere = NewDiskRecordArchives(dir.File("MISSING"));
  EXPECT_EQ(nowhere->Start("PURGE", &second).str(), "35");
}

}  // namespace
}  // namespace platform
