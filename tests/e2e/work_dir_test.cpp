// Tests of WorkDir through the real data tool: a fresh directory, "init", a ready course
// with DATE.CTL, "load" that replaces keys, "dump" in key order, and the clean-up.
#include "tests/e2e/work_dir.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace e2e {
namespace {

// Pads id and name to 35 columns, adds the fixed text and pads to 104: "00201" + "SMITH, JOHN" is
// 16 characters, so 19 spaces come first.
std::string Member(const std::string& id, const std::string& name) {
  std::string record = id + name;
  record.resize(35, ' ');
  record += "ACCT0001A";
  record.resize(104, ' ');
  return record;
}

TEST(WorkDirTest, InitMakesTheThreeDataFilesWithBlankCourseRecords) {
  WorkDir dir;
  dir.Init();
  for (const char* file : {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"}) {
    EXPECT_TRUE(dir.Exists(file)) << file;
  }
  EXPECT_TRUE(dir.Dump("GOLFSTAT.DAT").empty());
  EXPECT_TRUE(dir.Dump("MEMBER.DAT").empty());
  std::vector<std::string> courses = dir.Dump("COURSE.DAT");
  ASSERT_EQ(courses.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(courses[i].size(), 75u);
    // The tee area character of each record, in the order the dump gives them.
    EXPECT_EQ(courses[i][0], "123"[i]);
    EXPECT_EQ(courses[i].substr(55, 2), "00") << "total par of tee area " << i + 1;
  }
  EXPECT_FALSE(dir.Exists("DATE.CTL"));
}

TEST(WorkDirTest, InitReadySetsUpEveryTeeAreaAndTheWorkingDate) {
  WorkDir dir;
  // A leap day, which DATE.CTL must hold verbatim with its CRLF.
  dir.InitReady("02292000");
  const std::string tail = "PINE VALLEY              SATURDAY GROUP           363672" +
                           std::string(18, '4');
  EXPECT_EQ(dir.Dump("COURSE.DAT"),
            (std::vector<std::string>{"1" + tail, "2" + tail, "3" + tail}));
  EXPECT_EQ(dir.ReadText("DATE.CTL"), "02292000\r\n");
}

TEST(WorkDirTest, LoadReplacesKeysAndDumpGivesKeyOrder) {
  WorkDir dir;
  dir.Init();
  dir.Load("MEMBER.DAT", {Member("00201", "SMITH, JOHN"), Member("00011", "BROWN, ANN")});
  // Key 00201 from the first load is replaced by SMITH, JANE, key 00011 stays, and the dump sorts
  // all three by key: 00011, 00201, 12349.
  dir.Load("MEMBER.DAT", {Member("00201", "SMITH, JANE"), Member("12349", "ZED, ZOE")});
  EXPECT_EQ(dir.Dump("MEMBER.DAT"),
            (std::vector<std::string>{Member("00011", "BROWN, ANN"), Member("00201", "SMITH, JANE"),
                                      Member("12349", "ZED, ZOE")}));
}

TEST(WorkDirTest, TextFilesAndTheCleanUp) {
  std::string path;
  {
    WorkDir dir;
    path = dir.path();
    EXPECT_EQ(dir.File("COLOR.CTL"), path + "/COLOR.CTL");
    EXPECT_FALSE(dir.Exists("COLOR.CTL"));
    EXPECT_EQ(dir.ReadText("COLOR.CTL"), "");
    dir.WriteText("COLOR.CTL", "712\r\n");
    EXPECT_TRUE(dir.Exists("COLOR.CTL"));
    EXPECT_EQ(dir.ReadText("COLOR.CTL"), "712\r\n");
  }
  // The destructor of |dir| at the end of the block removed the directory and its file.
  EXPECT_NE(access(path.c_str(), F_OK), 0);  // removed with everything in it

  // Set before |kept| is destroyed, since the destructor reads it; unset afterwards so later tests
  // clean up, and the kept empty directory is removed by hand.
  setenv("PARSCRIBE_KEEP_WORKDIR", "1", 1);
  {
    WorkDir kept;
    path = kept.path();
  }
  unsetenv("PARSCRIBE_KEEP_WORKDIR");
  EXPECT_EQ(access(path.c_str(), F_OK), 0);
  rmdir(path.c_str());
}

}  // namespace
}  // namespace e2e
