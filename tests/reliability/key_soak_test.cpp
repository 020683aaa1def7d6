// The key-stream soak: every program (and the menu with every child it starts) fed
// thousands of random keys - digits, letters, Enter, Esc, function keys, Up and the rest -
// through a real terminal. No program crashes or hangs, none stops with a fatal error, and
// the data files pass every check afterwards. PARSCRIBE_SOAK_KEYS sets the keys per program
// (a few hundred in CI; scripts/soak.sh sends thousands).
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {

// Launches print as the program and its switch list.
void PrintTo(const Launch& launch, std::ostream* out) {
  *out << launch.program << " " << launch.switches;
}

namespace {

using e2e::PtyProgram;

std::vector<Launch> SoakLaunches() {
  std::vector<Launch> launches = ChildLaunches();
  launches.push_back({"VORNGS00", "", {}, false});
  return launches;
}

std::string TestName(const Launch& launch) {
  std::string name = launch.program;
  for (char c : launch.switches) {
    if (c >= '0' && c <= '9') name += c;
  }
  return name;
}

class KeySoakTest : public testing::TestWithParam<Launch> {
 protected:
  void SetUp() override {
    dir_.InitReady();
    std::vector<std::string> members, rounds;
    for (int m = 1; m <= 30; ++m) {
      members.push_back(MemberLine(m, 1 + m % 3, "SOAK MEMBER " + std::to_string(m)));
      for (int r = 0; r < 6; ++r) {
        rounds.push_back(RoundLine(m, 1 + m % 3, "2026120" + std::to_string(1 + r), '1'));
      }
    }
    dir_.Load("MEMBER.DAT", members);
    dir_.Load("GOLFSTAT.DAT", rounds);
  }

  // Starts the program and waits until it reads its first key: keys typed before it has put
  // the terminal into its own modes would meet the terminal's line discipline instead
  // (where a quit key ends any program, ours or not).
  std::unique_ptr<PtyProgram> Start() {
    e2e::ChildOptions options;
    options.fake_date = "2026-12-12";
    options.printer = dir_.File("PRINTER.PRN");
    const std::string& switches = GetParam().switches;
    std::unique_ptr<PtyProgram> p =
        e2e::StartChild(GetParam().program,
                        switches.empty() ? e2e::Switches() : e2e::Switches(switches), dir_.path(),
                        options);
    if (p != nullptr) {
      EXPECT_TRUE(p->WaitUntil([&] { return p->BlockedOnKey() || !p->running(); }, 10000));
    }
    return p;
  }

  e2e::WorkDir dir_;
};

TEST_P(KeySoakTest, RandomKeysNeitherCrashNorHangAndLeaveSoundFiles) {
  const Launch& launch = GetParam();
  const long keys = Knob("PARSCRIBE_SOAK_KEYS", 300);
  std::mt19937_64 random = SeededRandom("soak " + TestName(launch));
  auto p = Start();
  ASSERT_NE(p, nullptr);
  long sent = 0;
  int starts = 1;
  std::string recent;  // the keys of the last bursts, for a failure message
  while (sent < keys) {
    // A control character only first, while the program surely waits for a key: sent after
    // a key that ends the program it would reach the terminal's usual modes instead.
    if (Between(random, 0, 9) == 0 && p->BlockedOnKey()) {
      recent += SendControlKey(*p, random) + " ";
      ++sent;
    }
    for (int i = 0; i < 8 && sent < keys; ++i, ++sent) recent += SendRandomKey(*p, random) + " ";
    ASSERT_TRUE(WaitIdle(*p)) << "hangs after " << sent << " keys: " << recent << "\n"
                              << p->FormatScreen();
    if (recent.size() > 400) recent.erase(0, recent.size() - 400);
    if (p->running()) continue;
    const int code = p->WaitExit();
    // The menu ends with 9 only when the date is not confirmed ("Come Back Soon!").
    const bool farewell = launch.program == "VORNGS00" && p->Line(1).starts_with("Come Back Soon!");
    ASSERT_TRUE(code == 0 || (code == 9 && farewell))
        << "ended with " << code << " after " << sent << " keys: " << recent << "\n"
        << p->FormatScreen();
    p = Start();
    ASSERT_NE(p, nullptr);
    ++starts;
  }
  p.reset();  // killed wherever it stands, as a crash would
  const std::string faults = CheckDataFiles(dir_.path());
  EXPECT_EQ(faults, "");
  std::cerr << "soak " << launch.program << " " << launch.switches << ": " << sent << " keys, "
            << starts << " starts\n";
  RecordProperty("keys_sent", std::to_string(sent));
}

INSTANTIATE_TEST_SUITE_P(Programs, KeySoakTest, testing::ValuesIn(SoakLaunches()),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
}  // namespace reliability
