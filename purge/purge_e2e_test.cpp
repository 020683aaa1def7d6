// End-to-end tests of VORNGS12 in a pseudo-terminal: a purge to its end with the archive
// loaded back into an empty round file, N at the confirmation, a halt while counting, the
// refused launch and --help.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "purge/test_bed.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace purge {
namespace {

using e2e::PtyProgram;
using shared::TestMember;
using shared::TestRound;

class PurgeE2eTest : public ::testing::Test {
 protected:
  PurgeE2eTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT", {TestMember("00011", "ACTIVE").Format(),
                             TestMember("00021", "GONE", "I").Format()});
    dir_.Load("GOLFSTAT.DAT", rounds_);
  }

  std::unique_ptr<PtyProgram> Start(const char* switches = "(+5)") {
    return e2e::StartChild("VORNGS12", switches, dir_.path());
  }

  // The files of the working directory whose names start with "PURGE-".
  std::vector<std::string> Archives() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("PURGE-")) names.push_back(name);
    }
    return names;
  }

  const std::vector<std::string> rounds_ = {
      TestRound("00011", "20190101").Format(), TestRound("00011", "20240101").Format(),
      TestRound("00021", "20190101").Format(), TestRound("00021", "20200505", "1", "1").Format(),
      TestRound("00021", "20250101").Format()};
  e2e::WorkDir dir_;
};

TEST_F(PurgeE2eTest, PurgeToItsEndAndTheArchiveLoadedBack) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("*** PURGE ROUNDS ***", 8, 31));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type("01012021\rY\r");
  ASSERT_TRUE(p->WaitFor("Start Purge?  (Y/N):", 23, 3));
  EXPECT_EQ(p->TextAt(11, 15, 40), "ROUNDS PLAYED BEFORE          01/01/2021");
  EXPECT_EQ(p->TextAt(13, 15, 31), "INACTIVE MEMBERS ONLY (Y/N):  Y");
  p->Type("Y\r");
  ASSERT_TRUE(p->WaitFor("Purge 2 Rounds?  (Y/N):", 23, 3));
  p->Type("y\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  ASSERT_TRUE(p->WaitFor("Golf Rounds Purged: 2", 19, 22));
  const std::vector<std::string> archives = Archives();
  ASSERT_EQ(archives.size(), 1u);
  EXPECT_TRUE(std::regex_match(archives[0], std::regex("PURGE-20[0-9]{6}-[0-9]{6}\\.DAT")));
  EXPECT_EQ(p->TextAt(20, 22, 14 + 25), "Archive File: " + archives[0]);
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);

  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"),
            (std::vector<std::string>{rounds_[0], rounds_[1], rounds_[4]}));
  EXPECT_EQ(dir_.Dump("MEMBER.DAT").size(), 2u);
  EXPECT_EQ(dir_.ReadText(archives[0]), rounds_[2] + "\n" + rounds_[3] + "\n");

  // Loaded back into an empty round file, the archive gives exactly the purged rounds.
  std::filesystem::remove(dir_.File("GOLFSTAT.DAT"));
  e2e::WorkDir fresh;
  fresh.Init();
  std::filesystem::copy_file(fresh.File("GOLFSTAT.DAT"), dir_.File("GOLFSTAT.DAT"));
  // Every line of the archive as it stands, through the data tool's load.
  std::vector<std::string> archived;
  std::istringstream lines(dir_.ReadText(archives[0]));
  for (std::string line; std::getline(lines, line);) archived.push_back(line);
  dir_.Load("GOLFSTAT.DAT", archived);
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"), (std::vector<std::string>{rounds_[2], rounds_[3]}));
}

TEST_F(PurgeE2eTest, NAtTheConfirmationChangesNothing) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type("12122026\rN\rY\r");
  ASSERT_TRUE(p->WaitFor("Purge 5 Rounds?  (Y/N):", 23, 3));
  p->Type("n\r");
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(11, 45));
  p->F(4);
  ASSERT_TRUE(p->WaitFor("Quit Purge?  (Y/N):", 23, 3));
  p->Type("y\r");
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"), rounds_);
  EXPECT_TRUE(Archives().empty());
}

TEST_F(PurgeE2eTest, HWhileCountingStopsWith9AndChangesNothing) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // H typed ahead with the answer: the halt check before the first round finds it.
  p->Type("12122026\rN\rY\rH");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"), rounds_);
  EXPECT_TRUE(Archives().empty());
}

TEST_F(PurgeE2eTest, RefusedLaunchAndHelp) {
  auto p = Start("(+1)");
  ASSERT_TRUE(p->WaitFor("ILLEGAL EXECUTION OF VORNGS12.EXE!", 24, 1));
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(p->bells(), 0);
  auto help = Start("--help");
  EXPECT_EQ(help->WaitExit(), 0);
  EXPECT_TRUE(help->WaitFor("Usage: VORNGS12 (+5)", 1, 1));
}

}  // namespace
}  // namespace purge
