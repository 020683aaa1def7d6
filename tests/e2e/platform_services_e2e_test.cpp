// End-to-end tests of the platform's system services on a real terminal, through the
// platform_probe program: the clock's date under a fake date, the installation directory,
// and the command runner's CLS and PAUSE.
#include <limits.h>
#include <stdlib.h>

#include "gtest/gtest.h"
#include "tests/e2e/pty_harness.h"

namespace e2e {
namespace {

// Each probe runs a single step, named by |step|; |fake_date| is handed to the harness as it is.
std::unique_ptr<PtyProgram> Probe(const std::string& step, const std::string& fake_date = "") {
  RunOptions options;
  options.program = TestBinDir() + "/platform_probe";
  options.args = {step};
  options.fake_date = fake_date;
  return PtyProgram::Start(options);
}

TEST(PlatformServicesTest, SystemDateIsTheComputersDateAsYYMMDD) {
  struct Case {
    const char* date;
    const char* yymmdd;
  } const cases[] = {
      {"1979-06-30", "790630"}, {"1980-01-01", "800101"},
      {"2000-02-29", "000229"}, {"2079-12-31", "791231"},
  };
  // The cases cover a leap day and both ends of the range. 1979 and 2079 both give "79", so only
  // the last two digits of the year reach the output.
  for (const Case& c : cases) {
    auto p = Probe("date", c.date);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->WaitExit(), 0);
    EXPECT_EQ(RightTrimmed(p->Line(1)), std::string("SYSTEM DATE ") + c.yymmdd) << c.date;
  }
}

TEST(PlatformServicesTest, InstallationDirectoryIsTheProgramsOwnFolder) {
  auto p = Probe("install");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 0);
  char real[PATH_MAX];
  // realpath resolves links and relative parts, so the probe's folder is compared in its canonical
  // form.
  ASSERT_NE(realpath(TestBinDir().c_str(), real), nullptr);
  EXPECT_EQ(RightTrimmed(p->Line(1)), std::string("INSTALLED IN ") + real);
}

TEST(PlatformServicesTest, ClsClearsTheScreen) {
  auto p = Probe("cls");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_TRUE(p->WaitForLines({"", "AFTER CLS 0"}));
  EXPECT_EQ(RightTrimmed(p->Line(20)), "");
}

TEST(PlatformServicesTest, PauseTakesExactlyOneKeyAndRestoresTheTerminal) {
  struct Case {
    const char* name;
    const char* key;
  } const cases[] = {
      {"letter", "x"}, {"Enter", "\r"},      {"Esc", "\x1b"},       {"F1", "\x1bOP"},
      {"F5", "\x1b[15~"}, {"Up", "\x1b[A"}, {"accented letter", "\xc3\xa9"},
  };
  // Each case gets a fresh probe. Multi-byte keys such as F1, F5, Up and the two-byte accented
  // letter must each count as one key.
  for (const Case& c : cases) {
    auto p = Probe("pause");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitFor("BEFORE icanon=1 echo=1", 1, 1));
    ASSERT_TRUE(p->WaitFor("Press any key to continue . . .", 3, 1));
    p->Send(c.key);
    EXPECT_TRUE(p->WaitFor("RESULT 0 AFTER icanon=1 echo=1", 5, 1)) << c.name;
    // "ab!" must come back whole as LEFT, so PAUSE consumed only its one key and left the terminal
    // in echoing, line-buffered mode.
    p->Type("ab!");
    EXPECT_TRUE(p->WaitFor("LEFT ab! ", 6, 1)) << c.name;
    EXPECT_EQ(p->WaitExit(), 0);
  }
}

TEST(PlatformServicesTest, PauseLeavesKeysTypedAheadForTheProgram) {
  auto p = Probe("pause");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Press any key to continue . . .", 3, 1));
  // All of it arrives in one write, so PAUSE must take the whole F6 sequence and nothing after it.
  p->Send("\x1b[17~ab!");  // F6 and three more keys at once
  EXPECT_TRUE(p->WaitFor("RESULT 0 AFTER icanon=1 echo=1", 5, 1));
  EXPECT_TRUE(p->WaitFor("LEFT ab! ", 6, 1));
  EXPECT_EQ(p->WaitExit(), 0);
}

}  // namespace
}  // namespace e2e
