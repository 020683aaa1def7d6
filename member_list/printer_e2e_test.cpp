// End-to-end tests of VORNGS10 printing through a print command (PARSCRIBE_PRINTER="|...")
// that stops reading, fails or talks, and of the print file at a stop before printing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shared/test_report_bed.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace member_list {
namespace {

using e2e::PtyProgram;

constexpr std::string_view kNotReady = "Printer Not Ready!  R=Retry, C=Cancel:";
// A print command that takes nothing is found out after a few seconds.
constexpr int kStallTimeoutMs = 30000;

class PrintCommandE2eTest : public ::testing::Test {
 protected:
  PrintCommandE2eTest() { dir_.InitReady(); }

  // Enough members for a list far longer than a pipe holds.
  void LoadManyMembers() {
    std::vector<std::string> members;
    for (int n = 1; n <= 2000; ++n) {
      char id[6];
      std::snprintf(id, sizeof id, "%04d1", n);
      members.push_back(shared::TestMember(id, "MEMBER " + std::to_string(n)).Format());
    }
    dir_.Load("MEMBER.DAT", members);
  }

  // VORNGS10 by member ID with PARSCRIBE_PRINTER |printer| ("" leaves it unset), in |dir|
  // (default the test's working directory).
  std::unique_ptr<PtyProgram> Start(const std::string& printer, const std::string& dir = "") {
    e2e::RunOptions options;
    options.program = "VORNGS10";
    options.args = {"(+1+5)"};
    options.working_dir = dir.empty() ? dir_.path() : dir;
    if (!printer.empty()) options.env = {{"PARSCRIBE_PRINTER", printer}};
    auto p = PtyProgram::Start(options);
    EXPECT_NE(p, nullptr);
    return p;
  }

  e2e::WorkDir dir_;
};

TEST_F(PrintCommandE2eTest, ACommandThatStopsReadingAsksRetryOrCancel) {
  LoadManyMembers();
  auto p = Start("|sleep 120");
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  p->Type("S\rY\r");
  ASSERT_TRUE(p->WaitFor(kNotReady, 23, 3, kStallTimeoutMs));
  // R waits again: the run display comes back, then the question once more.
  const PtyProgram::Mark retried = p->MarkNow();
  p->Type("R\r");
  ASSERT_TRUE(p->WaitShown("Members Selected:", 23, 3, retried));
  ASSERT_TRUE(p->WaitShown(std::string(kNotReady), 23, 3, p->MarkNow(), kStallTimeoutMs));
  p->Type("C\r");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
}

TEST_F(PrintCommandE2eTest, HCancelsWhileTheCommandTakesNothing) {
  LoadManyMembers();
  auto p = Start("|sleep 120");
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  p->Type("S\rY\r");
  ASSERT_TRUE(p->WaitFor("Members Selected:", 23, 3));
  const PtyProgram::Mark halted = p->MarkNow();
  p->Type("H");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47, kStallTimeoutMs));
  EXPECT_FALSE(p->WasShown(std::string(kNotReady), 23, 3, halted));
  p->Enter();
  // The cancel line may wait for the command like any line; the end then waits for it a
  // bounded time before ending it.
  EXPECT_EQ(p->WaitExit(kStallTimeoutMs), 9);
}

TEST_F(PrintCommandE2eTest, AReportQuitBeforePrintingRunsNoCommand) {
  auto p = Start("|touch ran.txt");
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N):", 23, 3));
  p->Type("Y\r");
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_FALSE(dir_.Exists("ran.txt"));
}

TEST_F(PrintCommandE2eTest, WhatTheCommandSaysStaysOffTheScreenButItsErrorIsShown) {
  dir_.Load("MEMBER.DAT", {shared::TestMember("00021", "BROWN, BO").Format()});
  {
    auto p = Start("|cat > /dev/null; echo queued as job 7; echo some notice >&2");
    ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
    p->Type("S\rY\r");
    ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
    EXPECT_EQ(p->Screen().find("queued"), std::string::npos) << p->FormatScreen();
    EXPECT_EQ(p->Screen().find("notice"), std::string::npos) << p->FormatScreen();
    p->Enter();
    EXPECT_EQ(p->WaitExit(), 0);
  }
  auto p = Start("|echo lp: printer not found >&2; exit 1");
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  p->Type("S\rY\r");
  ASSERT_TRUE(p->WaitFor("PRINT FILE WRITE ERROR = 30 lp: printer not found", 23, 3));
  EXPECT_EQ(p->Screen().find("lp:"), p->Screen().rfind("lp:")) << p->FormatScreen();
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
}

TEST_F(PrintCommandE2eTest, AFatalStopBeforePrintingLeavesNoReportFile) {
  e2e::WorkDir empty;
  auto p = Start("", empty.path());
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("MEMBER FILE OPEN ERROR = 35", 24, 1));
  p->Type("x\r");
  EXPECT_EQ(p->WaitExit(), 9);
  for (const auto& entry : std::filesystem::directory_iterator(empty.path())) {
    ADD_FAILURE() << "left behind: " << entry.path().filename();
  }
}

}  // namespace
}  // namespace member_list
