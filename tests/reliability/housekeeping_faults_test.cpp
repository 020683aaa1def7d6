// Purge and optimize under faults: VORNGS12 killed with SIGKILL while it writes its archive
// and while it deletes, and on a disk that fills up during the archive; OPTIMIZE killed at
// random moments and refused a file another program holds. Nothing is ever lost: the round
// file is as it was or without exactly the purged rounds, and those are all in a complete
// archive; an optimized file is the same records as before.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

using e2e::PtyProgram;
using shared::DataFile;
using Clock = std::chrono::steady_clock;
using Records = std::map<std::string, std::string>;

long MillisSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Member 1-1 inactive with |old_rounds| rounds before 2021 and nine of 2024; member 2-1
// active with nine rounds of 2019 (an inactive-only purge leaves them).
void SetUpClub(e2e::WorkDir& dir, long old_rounds) {
  dir.InitReady();
  std::string inactive = MemberLine(1, 1, "GONE");
  inactive[43] = 'I';  // member status, position 44
  dir.Load("MEMBER.DAT", {inactive, MemberLine(2, 1, "STAYS")});
  std::ofstream input(dir.File("rounds.txt"), std::ios::binary);
  for (long r = 0; r < old_rounds; ++r) {
    char date[48];
    // Nine rounds a day from 01/01/1990 on, months of 28 days: never reaching 2021.
    std::snprintf(date, sizeof date, "%04ld%02ld%02ld", 1990 + r / 9 / 336, 1 + r / 9 / 28 % 12,
                  1 + r / 9 % 28);
    input << RoundLine(1, 1, date, static_cast<char>('1' + r % 9)) << "\n";
  }
  for (int r = 0; r < 9; ++r) {
    input << RoundLine(1, 1, "20240101", static_cast<char>('1' + r)) << "\n";
    input << RoundLine(2, 1, "20190101", static_cast<char>('1' + r)) << "\n";
  }
  input.close();
  ASSERT_EQ(RunTool({DataTool(), "load", "GOLFSTAT.DAT"}, dir.path(), dir.File("rounds.txt")).code,
            0);
}

// The rounds of member 1-1 played before 2021: what a purge before 01/01/2021 of inactive
// members takes.
Records Purged(const Records& rounds) {
  Records purged;
  for (const auto& [key, record] : rounds) {
    if (record.substr(0, 5) == "00011" && record.substr(5, 8) < "20210101") purged[key] = record;
  }
  return purged;
}

// The files of |dir| whose names start with "PURGE-".
std::vector<std::string> ArchiveNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("PURGE-")) names.push_back(name);
  }
  return names;
}

// The records of an archive file by primary key; |lines| counts its lines.
Records ArchiveRecords(const std::string& path, long* lines) {
  Records records;
  std::ifstream in(path, std::ios::binary);
  *lines = 0;
  for (std::string line; std::getline(in, line); ++*lines) records[line.substr(0, 16)] = line;
  return records;
}

// Starts VORNGS12 in |dir| and asks for the purge of the rounds of inactive members played
// before |cut_off| (entry form) up to its confirmation.
std::unique_ptr<PtyProgram> AskPurge(const std::string& dir,
                                     const std::vector<std::string>& fault_options = {},
                                     const std::string& cut_off = "01012021") {
  auto p = e2e::StartChild("VORNGS12", "(+5)", dir, UnderFault(fault_options));
  if (!p) return p;
  if (!p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3)) return nullptr;
  p->Type(cut_off + "\rY\rY\r");
  if (!p->WaitForText("Rounds?  (Y/N):", 60000)) return nullptr;
  return p;
}

// Checks a working directory after a purge was cut short: the files sound, the round file
// whole or without exactly the purged rounds, every complete archive holding exactly the
// purged rounds and present whenever a round is gone, and nothing else but an archive named
// incomplete. Returns true when the rounds were purged.
bool ExpectNothingLost(const std::string& dir, const Records& before, const std::string& when) {
  SCOPED_TRACE(when);
  FileContents contents;
  EXPECT_EQ(CheckDataFiles(dir, &contents), "");
  const Records& after = contents[DataFile::kRounds];
  const Records purged = Purged(before);
  Records kept = before;
  for (const auto& [key, record] : purged) kept.erase(key);
  const bool gone = after == kept;
  EXPECT_TRUE(after == before || gone) << "the round file holds " << after.size() << " of "
                                       << before.size() << " rounds, " << kept.size()
                                       << " after a purge";
  bool complete = false;
  for (const std::string& name : ArchiveNames(dir)) {
    if (name.ends_with(".INCOMPLETE")) continue;
    long lines = 0;
    EXPECT_TRUE(ArchiveRecords(dir + "/" + name, &lines) == purged) << name << " is not whole";
    EXPECT_EQ(lines, static_cast<long>(purged.size())) << name;
    complete = true;
  }
  if (gone) {
    EXPECT_TRUE(complete) << "rounds were purged without a complete archive";
  }
  EXPECT_EQ(contents[DataFile::kMembers].size(), 2u) << "members are never deleted";
  return gone;
}

TEST(PurgeFaultTest, KilledWhileArchivingOrDeletingLosesNothing) {
  const long kills = Knob("PARSCRIBE_KILLS", 3);
  const long rounds = Knob("PARSCRIBE_PURGE_ROUNDS", 30000);
  std::mt19937_64 random = SeededRandom("purge kills");

  // One purge to its end: it takes the old rounds, and tells how long archive and deletes take.
  long purge_ms = 0;
  {
    e2e::WorkDir dir;
    SetUpClub(dir, rounds);
    const Records before = ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds);
    auto p = AskPurge(dir.path());
    ASSERT_NE(p, nullptr);
    const auto start = Clock::now();
    p->Type("Y\r");
    ASSERT_TRUE(p->WaitFor("DONE!", 23, 54, 60000));
    purge_ms = MillisSince(start);
    p->Enter();
    EXPECT_EQ(p->WaitExit(), 0);
    EXPECT_TRUE(ExpectNothingLost(dir.path(), before, "uncut"));
    EXPECT_EQ(ArchiveNames(dir.path()).size(), 1u);
  }

  // Kills at the moments the screen names (the archive begun, the deletes begun), then at
  // random moments of the purge.
  long purged = 0, untouched = 0;
  for (long k = 0; k < kills + 2; ++k) {
    e2e::WorkDir dir;
    SetUpClub(dir, rounds);
    const Records before = ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds);
    auto p = AskPurge(dir.path());
    ASSERT_NE(p, nullptr);
    p->Type("Y\r");
    std::string when;
    if (k == 0) {
      ASSERT_TRUE(p->WaitFor("Writing Archive...", 20, 22, 60000));
      when = "while archiving";
    } else if (k == 1) {
      ASSERT_TRUE(p->WaitFor("Purging Rounds...", 20, 22, 60000));
      when = "while deleting";
    } else {
      const long ms = Between(random, 0, purge_ms * 6 / 5);
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      when = "after " + std::to_string(ms) + " ms";
    }
    kill(p->pid(), SIGKILL);
    p->WaitExit();
    if (ExpectNothingLost(dir.path(), before, when)) {
      ++purged;
    } else {
      ++untouched;
    }
  }
  std::cerr << "purge of " << rounds << " rounds (" << purge_ms << " ms uncut): " << kills + 2
            << " kills, " << purged << " after the commit, " << untouched << " before it\n";
}

TEST(PurgeFaultTest, FullDiskDuringTheArchiveChangesNothingAndLeavesNoArchive) {
  e2e::WorkDir dir;
  SetUpClub(dir, 3000);  // an archive of about 345 KB
  const Records before = ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds);
  e2e::WorkDir disk;
  std::string work = dir.path();
  std::vector<std::string> faults;
  // Room for the shared-memory index of the three open files and a few log pages.
  if (std::getenv("PARSCRIBE_NO_SMALL_DISK") == nullptr &&
      MountSmallDisk(dir.path(), disk.path(), 3 * 32768 + 40960)) {
    work = disk.path();
  } else {
    std::cerr << "no small disk here: a file-size limit stands in for it\n";
    faults = {"--fsize", "49152"};
  }
  auto p = AskPurge(work, faults);
  ASSERT_NE(p, nullptr);
  p->Type("Y\r");
  ASSERT_TRUE(p->WaitFor("PURGE FILE WRITE ERROR = ", 23, 3, 60000));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  FileContents contents;
  EXPECT_EQ(CheckDataFiles(work, &contents), "");
  EXPECT_TRUE(contents[DataFile::kRounds] == before) << "the round file changed";
  EXPECT_EQ(ArchiveNames(work), std::vector<std::string>{}) << "the unfinished archive stays";
}

// OPTIMIZE of the round file of |dir|.
std::vector<std::string> OptimizeCommand(const e2e::WorkDir& dir) {
  return {e2e::BinDir() + "/OPTIMIZE", dir.File("GOLFSTAT.DAT")};
}

TEST(OptimizeFaultTest, KilledAtRandomMomentsLeavesTheFileAsItWasOrOptimized) {
  const long kills = Knob("PARSCRIBE_KILLS", 3);
  std::mt19937_64 random = SeededRandom("optimize kills");
  e2e::WorkDir dir;
  SetUpClub(dir, 30000);
  // Half of the rounds purged (1990 to 1994 of 1990 to 1999): the file has room to give back.
  auto p = AskPurge(dir.path(), {}, "01011995");
  ASSERT_NE(p, nullptr);
  p->Type("Y\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54, 60000));
  p->Enter();
  ASSERT_EQ(p->WaitExit(), 0);
  const Records records = ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds);
  const auto size = [&] { return std::filesystem::file_size(dir.File("GOLFSTAT.DAT")); };
  const auto full_size = size();

  // One optimize to its end tells how long it takes; afterwards the file is small.
  e2e::WorkDir copy;
  std::filesystem::copy_file(dir.File("GOLFSTAT.DAT"), copy.File("GOLFSTAT.DAT"));
  const auto start = Clock::now();
  const ToolRun run = RunTool(OptimizeCommand(copy), copy.path());
  const long optimize_ms = MillisSince(start);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const auto small_size = std::filesystem::file_size(copy.File("GOLFSTAT.DAT"));
  ASSERT_LT(small_size, full_size);

  long as_it_was = 0, optimized = 0;
  for (long k = 0; k < kills; ++k) {
    const pid_t pid = SpawnTool(OptimizeCommand(dir), dir.path(), "");
    ASSERT_GT(pid, 0);
    const long ms = Between(random, 0, optimize_ms * 6 / 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kill(pid, SIGKILL);
    const int code = WaitTool(pid);
    ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << "OPTIMIZE ended with " << code;
    SCOPED_TRACE("killed after " + std::to_string(ms) + " ms");
    FileContents contents;
    EXPECT_EQ(CheckDataFiles(dir.path(), &contents), "");
    EXPECT_TRUE(contents[DataFile::kRounds] == records) << "the records changed";
    if (size() == small_size) {
      ++optimized;
    } else {
      EXPECT_EQ(size(), full_size);
      ++as_it_was;
    }
    // A second optimize always finishes the work.
    const ToolRun again = RunTool(OptimizeCommand(dir), dir.path());
    EXPECT_EQ(again.code, 0) << again.out;
    EXPECT_TRUE(ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds) == records);
    // The next kill starts from the file before the optimize.
    std::filesystem::copy_file(copy.File("GOLFSTAT.DAT"), dir.File("GOLFSTAT.DAT"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::cerr << "optimize of " << records.size() << " rounds (" << optimize_ms << " ms uncut): "
            << kills << " kills, " << optimized << " optimized, " << as_it_was << " as it was\n";
}

TEST(OptimizeFaultTest, FileHeldByAnotherProgramIsRefusedAndUntouched) {
  e2e::WorkDir dir;
  SetUpClub(dir, 100);
  const Records records = ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds);
  // Round browse holds the round file open while it waits for a key.
  auto browse = e2e::StartChild("VORNGS02", "(+5)", dir.path());
  ASSERT_NE(browse, nullptr);
  ASSERT_TRUE(browse->WaitForText("F4=QUIT"));
  const ToolRun run = RunTool(OptimizeCommand(dir), dir.path());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("is in use by another program\nThe file is unchanged.\n"),
            std::string::npos)
      << run.out;
  browse->F(4);
  browse.reset();
  EXPECT_EQ(CheckDataFiles(dir.path()), "");
  EXPECT_TRUE(ReadRecords(dir.File("GOLFSTAT.DAT"), DataFile::kRounds) == records);
}

}  // namespace
}  // namespace reliability
