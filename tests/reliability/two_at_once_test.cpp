// Two at once: programs on two terminals writing the same data files at the same moment.
// Nothing is corrupted and no confirmed write is lost; a program that cannot get a file
// another one holds waits briefly and then stops with a clear error.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "shared/data_files.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

using e2e::PtyProgram;
using shared::DataFile;
using Clock = std::chrono::steady_clock;

// The keys of one front-nine round of member |number|-1 on |date| (MMDDYYYY) from tee
// area 2, its score |score| on every hole, saved.
std::string RoundKeys(int number, const std::string& date, char score) {
  std::string keys = std::to_string(number) + "\r1\r" + date + "\r2\r";
  for (const std::string& row : {std::string(9, score), std::string(9, '2'), std::string(9, ' '),
                                 std::string(9, ' '), std::string(9, ' ')}) {
    for (char c : row) keys += std::string(1, c) + "\r";
  }
  return keys + "S\r";
}

class TwoAtOnceTest : public testing::Test {
 protected:
  TwoAtOnceTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT",
              {MemberLine(12, 1, "SMITH"), MemberLine(13, 1, "JONES"), MemberLine(14, 1, "BROWN")});
    std::vector<std::string> rounds;
    for (int r = 0; r < 400; ++r)
      rounds.push_back(
          RoundLine(14, 1, std::to_string(1990 + r / 9) + "0101", static_cast<char>('1' + r % 9)));
    dir_.Load("GOLFSTAT.DAT", rounds);
  }

  std::unique_ptr<PtyProgram> Start(const std::string& program, const std::string& switches) {
    return e2e::StartChild(program, switches, dir_.path());
  }

  e2e::WorkDir dir_;
};

TEST_F(TwoAtOnceTest, TwoRoundEntriesSavingAtTheSameMomentKeepEveryRound) {
  constexpr int kRounds = 6;
  auto first = Start("VORNGS01", "(+1+5)");
  auto second = Start("VORNGS01", "(+1+5)");
  ASSERT_TRUE(first->WaitForCursor(7, 20));
  ASSERT_TRUE(second->WaitForCursor(7, 20));
  // Every round typed ahead on both terminals at once.
  std::string first_keys, second_keys;
  for (int r = 0; r < kRounds; ++r) {
    first_keys += RoundKeys(12, "06" + std::to_string(10 + r) + "2026", '4');
    second_keys += RoundKeys(13, "06" + std::to_string(10 + r) + "2026", '5');
  }
  first->Type(first_keys + "\x1bQ\r");
  second->Type(second_keys + "\x1bQ\r");
  EXPECT_EQ(first->WaitExit(30000), 0) << first->FormatScreen();
  EXPECT_EQ(second->WaitExit(30000), 0) << second->FormatScreen();
  FileContents contents;
  EXPECT_EQ(CheckDataFiles(dir_.path(), &contents), "");
  int found = 0;
  for (const auto& [key, record] : contents[DataFile::kRounds]) {
    if (key.starts_with("00121") || key.starts_with("00131")) ++found;
  }
  EXPECT_EQ(found, 2 * kRounds);
}

TEST_F(TwoAtOnceTest, TheSameRoundSavedOnTwoTerminalsIsStoredUnderTheNextFreeNumber) {
  auto first = Start("VORNGS01", "(+1+5)");
  auto second = Start("VORNGS01", "(+1+5)");
  ASSERT_TRUE(first->WaitForCursor(7, 20));
  ASSERT_TRUE(second->WaitForCursor(7, 20));
  // Both look for the lowest free round number before either saves: both take 1.
  const std::string header = "12\r1\r06152026\r2\r";
  first->Type(header);
  second->Type(header);
  ASSERT_TRUE(first->WaitForCursor(13, 16));
  ASSERT_TRUE(second->WaitForCursor(13, 16));
  EXPECT_EQ(first->TextAt(9, 48, 1), "1");
  EXPECT_EQ(second->TextAt(9, 48, 1), "1");
  // Both cards typed and saved at once: the one saved second finds number 1 taken, searches
  // again and is saved as round 2. Each program is back at the next round's member ID.
  first->Type(RoundKeys(12, "06152026", '4').substr(header.size()));
  second->Type(RoundKeys(12, "06152026", '5').substr(header.size()));
  for (PtyProgram* p : {first.get(), second.get()}) {
    ASSERT_TRUE(p->WaitFor("*** ADD ROUNDS ***", 13, 31, 15000));
    ASSERT_TRUE(p->WaitForCursor(7, 20, 15000));
    EXPECT_EQ(p->TextAt(23, 3, 31), "F1=PREV-F   F4=QUIT   F7=TOGGLE") << p->FormatScreen();
  }
  for (PtyProgram* p : {first.get(), second.get()}) {
    p->Type("\x1bQ\r");
    EXPECT_EQ(p->WaitExit(), 0) << p->FormatScreen();
  }
  FileContents contents;
  EXPECT_EQ(CheckDataFiles(dir_.path(), &contents), "");
  std::string numbers, scores;
  for (const auto& [key, record] : contents[DataFile::kRounds]) {
    if (!key.starts_with("0012120260615")) continue;
    numbers += key.substr(15, 1);
    scores += record.substr(24, 1);
  }
  EXPECT_EQ(numbers, "12");
  std::sort(scores.begin(), scores.end());
  EXPECT_EQ(scores, "45") << "both cards are kept";
}

TEST_F(TwoAtOnceTest, AFileHeldByAnotherWriterIsWaitedForThenRefusedClearly) {
  // Another writer deletes a round of member 14-1 and holds GOLFSTAT.DAT uncommitted.
  const shared::DataFileLayout& layout = shared::LayoutOf(DataFile::kRounds);
  auto store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<platform::IndexedFile> holder;
  ASSERT_TRUE(store
                  ->Open(dir_.File("GOLFSTAT.DAT"), layout.record_length,
                         shared::KeySpecOf(DataFile::kRounds), &holder)
                  .exact_ok());
  const std::map<std::string, std::string> before =
      ReadRecords(dir_.File("GOLFSTAT.DAT"), DataFile::kRounds);
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(holder->Delete(before.begin()->first).exact_ok());

  auto rounds = Start("VORNGS01", "(+1+5)");
  ASSERT_TRUE(rounds->WaitForCursor(7, 20));
  const std::string keys = RoundKeys(12, "06152026", '4');
  rounds->Type(keys.substr(0, keys.size() - 2));
  ASSERT_TRUE(rounds->WaitFor("Save Round?  S=Save, R=Revise", 23, 3));
  const auto start = Clock::now();
  rounds->Type("S\r");
  ASSERT_TRUE(rounds->WaitFor("GOLFSTAT FILE WRITE ERROR = 93", 23, 3, 15000));
  const long waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  EXPECT_GE(waited, 1500) << "gave up without waiting";
  EXPECT_LE(waited, 6000) << "waited too long";
  rounds->Enter();
  EXPECT_EQ(rounds->WaitExit(), 9);

  // The other writer takes its delete back.
  EXPECT_TRUE(holder->Rollback().exact_ok());
  EXPECT_TRUE(holder->Close().exact_ok());
  FileContents contents;
  EXPECT_EQ(CheckDataFiles(dir_.path(), &contents), "");
  EXPECT_EQ(contents[DataFile::kRounds], before);
  std::cerr << "a write waited " << waited << " ms for a file held by another writer\n";
}

TEST_F(TwoAtOnceTest, TwoLoadsAtOnceEachLoadWhollyOrNotAtAll) {
  // Two loads of 100,000 rounds each, for different members, started together.
  std::vector<pid_t> loads;
  for (int half = 0; half < 2; ++half) {
    std::string text;
    for (int m = 1; m <= 2000; ++m) {
      for (int r = 0; r < 50; ++r) {
        text += RoundLine(100 + half * 3000 + m, 1, std::to_string(1980 + r) + "0101", '1') + "\n";
      }
    }
    dir_.WriteText("load" + std::to_string(half) + ".txt", text);
  }
  std::vector<std::string> members;
  for (int half = 0; half < 2; ++half) {
    for (int m = 1; m <= 2000; ++m)
      members.push_back(MemberLine(100 + half * 3000 + m, 1, "LOADED"));
  }
  dir_.Load("MEMBER.DAT", members);
  for (int half = 0; half < 2; ++half) {
    loads.push_back(SpawnTool({DataTool(), "load", "GOLFSTAT.DAT"}, dir_.path(),
                              dir_.File("load" + std::to_string(half) + ".txt")));
  }
  std::vector<int> codes;
  for (pid_t pid : loads) codes.push_back(WaitTool(pid));
  FileContents contents;
  EXPECT_EQ(CheckDataFiles(dir_.path(), &contents), "");
  for (int half = 0; half < 2; ++half) {
    long count = 0;
    for (const auto& [key, record] : contents[DataFile::kRounds]) {
      const int number = std::stoi(key.substr(0, 4));
      if (number > 100 + half * 3000 && number <= 2100 + half * 3000) ++count;
    }
    SCOPED_TRACE("load " + std::to_string(half) + " ended with " + std::to_string(codes[half]));
    ASSERT_TRUE(codes[half] == 0 || codes[half] == 1);
    EXPECT_EQ(count, codes[half] == 0 ? 100000 : 0);
  }
  std::cerr << "two loads at once ended with " << codes[0] << " and " << codes[1] << "\n";
}

}  // namespace
}  // namespace reliability
