// Tests of OPTIMIZE from its command line: a round file that lost half its rounds optimized
// with the figures before and after, a file in use refused and untouched, the command line
// errors and --help.
#include "optimize/optimize_main.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/test_temp_dir.h"
#include "shared/data_files.h"
#include "shared/round_file.h"

namespace optimize {
namespace {

// What one RunOptimize call left behind: its exit status and the full text of each stream, so a
// test can check both streams separately.
struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Each call gets fresh string streams, and their text is copied out only after RunOptimize has
// returned.
Outcome RunWith(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunOptimize(args, out, err);
  return {code, out.str(), err.str()};
}

// Each n from 0 to 3999 gives a different record: member 1000 + n / 90, date 20200101 + (n % 90) /
// 9 and round 1 + n % 9. For example, n = 100 gives member 1001, date 20200102 and round 2.
// Because 9 divides 90, the pair of date and round stands for n % 90 exactly, so no two n share a
// key.
std::string Round(int n) {
  shared::RoundRecord round;
  round.member_number = std::to_string(1000 + n / 90);
  round.member_suffix = "1";
  round.date_played = std::to_string(20200101 + n % 90 / 9);
  round.round_number = std::to_string(1 + n % 9);
  round.accounting_date = round.date_played;
  return round.Format();
}

class OptimizeMainTest : public testing::Test {
 protected:
  // GOLFSTAT.DAT with |count| rounds, every second one deleted again.
  void MakeRoundFile(int count) {
    // The record length 114 and the round file's key spec must be the same in Create and Open, and
    // "00" is the status the test takes as success.
    auto store = platform::NewDiskIndexedFileStore();
    std::unique_ptr<platform::IndexedFile> file;
    ASSERT_EQ(store->Create(path_, 114, shared::KeySpecOf(shared::DataFile::kRounds)).str(), "00");
    ASSERT_EQ(store->Open(path_, 114, shared::KeySpecOf(shared::DataFile::kRounds), &file).str(),
              "00");
    for (int n = 0; n < count; ++n) ASSERT_TRUE(file->Write(Round(n)).ok()) << n;
    // Deleting the even n by their key (the first 16 characters of the formatted record) leaves
    // 2000 of 4000 records and gaps for the optimize to reclaim.
    for (int n = 0; n < count; n += 2) {
      ASSERT_EQ(file->Delete(Round(n).substr(0, 16)).str(), "00") << n;
    }
    // The file is closed before the test goes on, because a second open handle makes OPTIMIZE
    // refuse the file, as the in-use test shows.
    ASSERT_EQ(file->Close().str(), "00");
  }

  // temp_ is declared before path_, so it is built first and path_ can take its file name from it.
  platform::TestTempDir temp_;
  std::string path_ = temp_.File("GOLFSTAT.DAT");
};

TEST_F(OptimizeMainTest, PrintsTheRecordCountAndFileSizeBeforeAndAfter) {
  MakeRoundFile(4000);
  const Outcome run = RunWith({path_});
  EXPECT_EQ(run.code, kOptimized) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  std::istringstream lines(run.out);
  std::vector<std::string> summary;
  for (std::string line; std::getline(lines, line);) summary.push_back(line);
  // The summary is counted from the end because the number of progress lines before it may vary.
  // This assert keeps last - 6 from going below zero.
  ASSERT_GE(summary.size(), 7u);
  EXPECT_EQ(summary[0], "Checking " + path_ + "...");
  const size_t last = summary.size() - 1;
  EXPECT_EQ(summary[last - 6], "Optimized " + path_);
  EXPECT_EQ(summary[last - 5], "                Records      Size (bytes)    Free pages");
  EXPECT_EQ(summary[last - 4].substr(0, 23), "  Before          2,000");
  EXPECT_EQ(summary[last - 3].substr(0, 23), "  After           2,000");
  // The last column of the After row is the free pages, expected to be 0 once the gaps are
  // reclaimed.
  EXPECT_EQ(summary[last - 3].substr(summary[last - 3].size() - 3), "  0");
  EXPECT_EQ(summary[last - 2], "Checked before and after: 2,000 records,");
  EXPECT_EQ(summary[last - 1], "every index whole and in order with one entry per record.");
  EXPECT_EQ(summary[last], "Optimize of " + path_ + " complete.");
  // The menu shows the output on its screen: no line runs past its 80 columns (the menu
  // names the file without a folder; the test's path is long).
  for (const std::string& line : summary) {
    // Only lines that name the long test path are exempt from the 79-column limit.
    if (line.find(path_) == std::string::npos) {
      EXPECT_LE(line.size(), 79u) << line;
    }
  }
}

TEST_F(OptimizeMainTest, FileInUseIsRefusedWithTheFileUnchanged) {
  MakeRoundFile(100);
  auto store = platform::NewDiskIndexedFileStore();
  // This handle stays open during the run, so the file counts as in use and the run should report
  // status 93.
  std::unique_ptr<platform::IndexedFile> other;
  ASSERT_EQ(store->Open(path_, 114, shared::KeySpecOf(shared::DataFile::kRounds), &other).str(),
            "00");
  const Outcome run = RunWith({path_});
  EXPECT_EQ(run.code, kNotOptimized);
  EXPECT_NE(run.out.find("OPTIMIZE: " + path_ + " was not optimized (status 93):\n" + path_ +
                         " is in use by another program\nThe file is unchanged.\n"),
            std::string::npos)
      << run.out;
}

// Every wrong command line must print nothing on out, and on err exactly its own error line
// followed by the usage text. --help puts the usage on out and exits 0.
TEST(OptimizeCommandLineTest, WrongCommandLinesGive2AndHelpGives0) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } const cases[] = {
      {{}, "OPTIMIZE: no file named\n"},
      {{"/x", "GOLFSTAT.DAT"}, "OPTIMIZE: unknown flag /x\n"},
      {{"-v"}, "OPTIMIZE: unknown flag -v\n"},
      {{"GOLFSTAT.DAT", "MEMBER.DAT"}, "OPTIMIZE: more than one file named (GOLFSTAT.DAT, MEMBER.DAT)\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunWith(c.args);
    EXPECT_EQ(run.code, kCommandLineError) << c.error;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(c.error) + kUsage);
  }
  const Outcome help = RunWith({"--help"});
  EXPECT_EQ(help.code, kOptimized);
  EXPECT_EQ(help.out, kUsage);
}

}  // namespace
}  // namespace optimize
