// Crash safety: writers killed with SIGKILL at random moments - the data tool loading
// 100,000 rounds, and VORNGS04 deleting a member with its rounds - leave every data file
// sound, with every record confirmed before the kill, and a load or a cascade delete either
// whole or absent. PARSCRIBE_KILLS sets the number of kills (a handful in CI).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

using shared::DataFile;
using Clock = std::chrono::steady_clock;

long MillisSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// YYYYMMDD of the day |days| after |base|.
std::string DateAfter(std::chrono::sys_days base, long days) {
  const std::chrono::year_month_day date{base + std::chrono::days{days}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// The accounting date that marks load |generation|.
std::string Generation(int generation) {
  using namespace std::chrono_literals;
  return DateAfter(std::chrono::sys_days{2025y / 1 / 1}, generation);
}

constexpr int kLoadMembers = 2000;
constexpr int kRoundsPerMember = 50;  // 100,000 rounds in all

// The 100,000 rounds of load |generation|: always the same keys, the generation in the
// accounting date, so a file shows which load it holds.
void WriteLoad(const std::string& path, int generation) {
  const std::string accounting = Generation(generation);
  std::string text;
  text.reserve(static_cast<size_t>(kLoadMembers * kRoundsPerMember * 115));
  for (int m = 1; m <= kLoadMembers; ++m) {
    for (int r = 0; r < kRoundsPerMember; ++r) {
      using namespace std::chrono_literals;
      const std::string date = DateAfter(std::chrono::sys_days{2020y / 1 / 1}, r / 5);
      text += RoundLine(m, 1, date, static_cast<char>('1' + r % 5), accounting);
      text += '\n';
    }
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Which loads the rounds hold: their accounting dates and how many of each.
std::map<std::string, long> LoadsIn(const std::map<std::string, std::string>& rounds) {
  std::map<std::string, long> loads;
  for (const auto& [key, record] : rounds) ++loads[record.substr(16, 8)];
  return loads;
}

TEST(CrashSafetyTest, LoadKilledAtRandomMomentsLeavesTheLastConfirmedLoadWhole) {
  const long kills = Knob("PARSCRIBE_KILLS", 3);
  const long records = kLoadMembers * kRoundsPerMember;
  std::mt19937_64 random = SeededRandom("load kills");
  e2e::WorkDir dir;
  dir.InitReady();
  std::vector<std::string> members;
  for (int m = 1; m <= kLoadMembers; ++m)
    members.push_back(MemberLine(m, 1, "MEMBER " + std::to_string(m)));
  dir.Load("MEMBER.DAT", members);
  const std::string input = dir.File("load.txt");

  // The first two loads run to their end: they are confirmed, and the second, which
  // replaces every record as the later ones do, tells how long such a load takes.
  long load_ms = 0;
  for (int g = 0; g <= 1; ++g) {
    WriteLoad(input, g);
    const auto start = Clock::now();
    ToolRun run = RunTool({DataTool(), "load", "GOLFSTAT.DAT"}, dir.path(), input);
    load_ms = MillisSince(start);
    ASSERT_EQ(run.code, 0) << run.err;
  }
  int confirmed = 1;

  long survived = 0, lost = 0, landed = 0, finished = 0;
  for (int g = 2; g < kills + 2; ++g) {
    WriteLoad(input, g);
    const pid_t pid = SpawnTool({DataTool(), "load", "GOLFSTAT.DAT"}, dir.path(), input);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(Between(random, 0, load_ms * 6 / 5)));
    kill(pid, SIGKILL);
    const int code = WaitTool(pid);
    ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << "load ended with " << code;
    if (code == 0) ++finished;

    FileContents contents;
    const std::string faults = CheckDataFiles(dir.path(), &contents);
    EXPECT_EQ(faults, "") << "after kill " << g;
    const std::map<std::string, long> loads = LoadsIn(contents[DataFile::kRounds]);
    const bool whole_old =
        loads.size() == 1 && loads.count(Generation(confirmed)) && loads.begin()->second == records;
    const bool whole_new =
        loads.size() == 1 && loads.count(Generation(g)) && loads.begin()->second == records;
    if (code == 0) {
      EXPECT_TRUE(whole_new) << "a load that reported success is not whole in the file";
    } else {
      EXPECT_TRUE(whole_old || whole_new) << "a killed load left a mixture of loads";
    }
    if (whole_new) {
      confirmed = g;
      if (code != 0) ++landed;  // committed, killed on its way out
    }
    if (faults.empty() && (whole_old || whole_new)) {
      ++survived;
    } else {
      long kept = loads.count(Generation(confirmed)) ? loads.at(Generation(confirmed)) : 0;
      lost += records - kept;
    }
    EXPECT_EQ(contents[DataFile::kMembers].size(), static_cast<size_t>(kLoadMembers));
  }
  std::cerr << "crash safety, load of " << records << " rounds (" << load_ms
            << " ms uncut): " << kills << " kills, " << survived << " survived, " << lost
            << " records lost; " << finished << " loads ended before the kill, " << landed
            << " committed just before it\n";
  RecordProperty("kills", std::to_string(kills));
  RecordProperty("survived", std::to_string(survived));
  RecordProperty("records_lost", std::to_string(lost));
}

// VORNGS04 deleting member 1-1 with its rounds, killed at a random moment.
class CascadeKillTest : public testing::Test {
 protected:
  // A fresh working directory: the victim with |rounds| rounds, two other members with nine.
  void SetUpFiles(e2e::WorkDir& dir, long rounds) {
    dir.InitReady();
    dir.Load("MEMBER.DAT",
             {MemberLine(1, 1, "VICTIM"), MemberLine(2, 1, "KEEPER"), MemberLine(3, 1, "ANOTHER")});
    std::ofstream input(dir.File("rounds.txt"), std::ios::binary);
    using namespace std::chrono_literals;
    for (long r = 0; r < rounds; ++r) {
      // Nine rounds a day, day after day from 01/01/1981.
      const std::string date = DateAfter(std::chrono::sys_days{1981y / 1 / 1}, r / 9);
      input << RoundLine(1, 1, date, static_cast<char>('1' + r % 9)) << "\n";
    }
    for (int m = 2; m <= 3; ++m) {
      for (int r = 0; r < 9; ++r)
        input << RoundLine(m, 1, "20240101", static_cast<char>('1' + r)) << "\n";
    }
    input.close();
    ASSERT_EQ(
        RunTool({DataTool(), "load", "GOLFSTAT.DAT"}, dir.path(), dir.File("rounds.txt")).code, 0);
  }

  // Starts VORNGS04, finds member 1-1 and asks for its deletion, with the answer and the
  // Enter after "DONE!" typed ahead. Returns when the keys are sent.
  std::unique_ptr<e2e::PtyProgram> StartDelete(e2e::WorkDir& dir) {
    auto p = e2e::StartChild("VORNGS04", "(+2+5)", dir.path());
    if (!p) return p;
    if (!AskMemberDelete(*p, "1", "1")) return nullptr;
    return p;
  }

  std::map<std::string, std::string> Others(const std::map<std::string, std::string>& records) {
    std::map<std::string, std::string> others;
    for (const auto& [key, record] : records) {
      if (record.substr(0, 5) != "00011") others[key] = record;
    }
    return others;
  }
};

TEST_F(CascadeKillTest, DeleteKilledAtRandomMomentsIsWholeOrAbsent) {
  const long kills = Knob("PARSCRIBE_KILLS", 3);
  const long rounds = Knob("PARSCRIBE_CASCADE_ROUNDS", 30000);
  std::mt19937_64 random = SeededRandom("cascade kills");

  // One delete to its end: it takes the member and all its rounds, and tells how long it takes.
  long delete_ms = 0;
  std::map<std::string, std::string> other_rounds, other_members;
  {
    e2e::WorkDir dir;
    SetUpFiles(dir, rounds);
    other_rounds = Others(ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds));
    other_members = Others(ReadRecords(dir.File("MEMBER.DAT"), DataFile::kMembers));
    auto p = StartDelete(dir);
    ASSERT_NE(p, nullptr);
    const auto start = Clock::now();
    // Shown for the clock pause once the delete is done; looked for in all that was drawn.
    ASSERT_TRUE(p->WaitShown("Member Deleted!", 23, 3, 0, 60000));
    delete_ms = MillisSince(start);
    p->F(4);
    EXPECT_EQ(p->WaitExit(), 0);
    EXPECT_EQ(CheckDataFiles(dir.path()), "");
    EXPECT_EQ(ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds), other_rounds);
    EXPECT_EQ(ReadRecords(dir.File("MEMBER.DAT"), DataFile::kMembers), other_members);
  }

  long survived = 0, whole = 0, absent = 0, between = 0, lost = 0;
  for (long k = 1; k <= kills; ++k) {
    e2e::WorkDir dir;
    SetUpFiles(dir, rounds);
    auto p = StartDelete(dir);
    ASSERT_NE(p, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(Between(random, 0, delete_ms * 6 / 5)));
    kill(p->pid(), SIGKILL);
    p->WaitExit();

    FileContents contents;
    const std::string faults = CheckDataFiles(dir.path(), &contents);
    EXPECT_EQ(faults, "") << "after kill " << k;
    const auto& round_file = contents[DataFile::kRounds];
    const auto& member_file = contents[DataFile::kMembers];
    const long victim_rounds = static_cast<long>(round_file.size() - Others(round_file).size());
    const bool member_kept = member_file.count("00011") != 0;
    EXPECT_EQ(Others(round_file), other_rounds) << "other members' rounds changed";
    EXPECT_EQ(Others(member_file), other_members) << "other members changed";
    if (member_kept && victim_rounds == rounds) {
      ++absent;
    } else if (!member_kept && victim_rounds == 0) {
      ++whole;
    } else if (member_kept && victim_rounds == 0) {
      // The rounds' deletion committed, the member's not yet: the two files commit one
      // after the other, rounds first, so no round is ever left without its member.
      ++between;
    } else {
      ADD_FAILURE() << "kill " << k << ": member " << (member_kept ? "kept" : "deleted") << " with "
                    << victim_rounds << " of its " << rounds << " rounds";
      lost += member_kept ? rounds - victim_rounds : 0;
    }
    if (faults.empty()) ++survived;
  }
  std::cerr << "crash safety, member delete with " << rounds << " rounds (" << delete_ms
            << " ms uncut): " << kills << " kills, " << survived << " survived, " << lost
            << " records lost; " << absent << " before the delete committed, " << whole
            << " after, " << between << " between the round and member commits\n";
  RecordProperty("kills", std::to_string(kills));
  RecordProperty("survived", std::to_string(survived));
  RecordProperty("records_lost", std::to_string(lost));
}

}  // namespace
}  // namespace reliability
