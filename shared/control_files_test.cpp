// Tests of reading and writing COLOR.CTL and DATE.CTL.
#include "shared/control_files.h"

#include <gtest/gtest.h>

#include "shared/test_platform.h"

namespace shared {
namespace {

// A record is the foreground digit, the background digit, then the set number.
TEST(ColourTableTest, RecordsOfTheFiveSets) {
  const char* kRecords[] = {"701", "712", "723", "734", "775"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(kColourSets[i].record(), kRecords[i]);
    // Reading each record back must give the same set, so record() and ColourSetFromRecord agree
    // for all five sets.
    EXPECT_EQ(ColourSetFromRecord(kRecords[i]), kColourSets[i]);
  }
  EXPECT_EQ(kDefaultColours.record(), "701");
}

TEST(ReadColoursTest, AnythingButAValidRecordGivesSetOne) {
  struct Case {
    std::vector<std::string> lines;  // empty: the file holds no line
    int set;
  };
  // Only an exact record counts: "735" has digits of the table but is no row of it, blanks before
  // or after are not trimmed, and with two lines only the first ("734") is read.
  const Case kCases[] = {
      {{"701"}, 1}, {{"712"}, 2},  {{"723"}, 3},  {{"734"}, 4},        {{"775"}, 5},
      {{"702"}, 1},  // valid pair, wrong number
      {{"7 1"}, 1}, {{"77"}, 1},   {{""}, 1},     {{"7012"}, 1},       {{"abc"}, 1},
      {{"735"}, 1}, {{" 712"}, 1}, {{"712 "}, 1}, {{"734", "775"}, 4}, {{}, 1},
  };
  // A fresh file store for each case, so no case sees the file of another.
  for (const Case& c : kCases) {
    TestTextFiles files;
    files.Put("COLOR.CTL", c.lines);
    EXPECT_EQ(ReadColours(files).number, c.set)
        << "first line \"" << (c.lines.empty() ? "<none>" : c.lines[0]) << "\"";
    // Even a file that gave the default set is left exactly as it was put.
    EXPECT_EQ(files.Get("COLOR.CTL"), c.lines);  // never written back
  }
}

// With no COLOR.CTL at all the default set is given and no file is created.
TEST(ReadColoursTest, MissingOrUnreadableFileGivesSetOne) {
  TestTextFiles files;
  EXPECT_EQ(ReadColours(files).number, 1);
  EXPECT_FALSE(files.Get("COLOR.CTL").has_value());
  files.Put("COLOR.CTL", {"723"});
  // Every read now fails with "30" even though the file holds a valid record, and the default set
  // is still given.
  files.FailReads(platform::FileStatus::IoError());
  EXPECT_EQ(ReadColours(files).number, 1);
}

TEST(WriteColoursTest, WritesTheColourRecordAndPassesFailuresOn) {
  TestTextFiles files;
  EXPECT_TRUE(WriteColours(files, kColourSets[4]).exact_ok());
  EXPECT_EQ(files.Get("COLOR.CTL"), std::vector<std::string>{"775"});
  EXPECT_EQ(ReadColours(files).number, 5);
  // A failed write's status is passed on unchanged.
  files.FailWrites(platform::FileStatus::DiskFull());
  EXPECT_EQ(WriteColours(files, kColourSets[0]), platform::FileStatus::DiskFull());
}

TEST(ReadWorkingDateTest, StatusOfTheRead) {
  struct Case {
    const char* description;
    std::vector<std::string> lines;
    bool exists;
    platform::FileStatus status;
  };
  // An existing file with no line reads as "10", while a file whose one line is blank is a damaged
  // date, "39".
  const Case kCases[] = {
      {"valid", {"06152024"}, true, platform::FileStatus::Ok()},
      {"missing", {}, false, platform::FileStatus::MissingFile()},
      {"empty", {}, true, platform::FileStatus::AtEnd()},
      // A damaged file is refused as a failed read, "39".
      {"garbage", {"garbage!"}, true, platform::FileStatus::WrongKind()},
      {"invalid date", {"02302024"}, true, platform::FileStatus::WrongKind()},
      {"display form", {"06/15/2024"}, true, platform::FileStatus::WrongKind()},
      {"too short", {"0615202"}, true, platform::FileStatus::WrongKind()},
      {"too long", {"061520240"}, true, platform::FileStatus::WrongKind()},
      {"blank", {""}, true, platform::FileStatus::WrongKind()},
  };
  for (const Case& c : kCases) {
    TestTextFiles files;
    if (c.exists) files.Put("DATE.CTL", c.lines);
    // The sentinel shows that |date| is changed only when the status is "00".
    std::string date = "unchanged";
    // Compared by their text form, so a mismatch prints the two status codes.
    EXPECT_EQ(ReadWorkingDateFile(files, &date).str(), c.status.str()) << c.description;
    EXPECT_EQ(date, c.status.exact_ok() ? "06152024" : "unchanged") << c.description;
  }
}

TEST(ReadWorkingDateTest, UnreadableFileGivesTheReadStatus) {
  TestTextFiles files;
  files.Put("DATE.CTL", {"06152024"});
  files.FailReads(platform::FileStatus::IoError());
  std::string date;
  EXPECT_EQ(ReadWorkingDateFile(files, &date), platform::FileStatus::IoError());
}

// The date is stored as one line of its 8 characters and reads back as the same date.
TEST(WriteWorkingDateTest, WritesOneLineThatReadsBack) {
  TestTextFiles files;
  ASSERT_TRUE(WriteWorkingDateFile(files, "12312079").exact_ok());
  EXPECT_EQ(files.Get("DATE.CTL"), std::vector<std::string>{"12312079"});
  std::string date;
  ASSERT_TRUE(ReadWorkingDateFile(files, &date).exact_ok());
  EXPECT_EQ(date, "12312079");
}

}  // namespace
}  // namespace shared
