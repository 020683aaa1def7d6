// A data file far larger than the cache a file keeps in memory (about 10 MB per open file):
// a program that reads all of it holds about as much memory as it does for a small file.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

// The peak memory (KiB) of "parscribe dump GOLFSTAT.DAT" reading every round of a working
// directory made with |rounds| demo rounds; the size of its round file in |file_bytes|.
long DumpPeakKb(long rounds, uintmax_t* file_bytes) {
  e2e::WorkDir dir;
  const ToolRun demo = RunTool({DataTool(), "demo", dir.path(), "--rounds", std::to_string(rounds),
                                "--members", std::to_string(rounds / 1000 + 40)},
                               dir.path());
  if (demo.code != 0) {
    ADD_FAILURE() << demo.err;
    return 0;
  }
  *file_bytes = std::filesystem::file_size(dir.File("GOLFSTAT.DAT"));
  const pid_t dump = SpawnTool({DataTool(), "dump", "GOLFSTAT.DAT"}, dir.path(), "");
  long peak_kb = 0;
  EXPECT_EQ(WaitTool(dump, &peak_kb), 0);
  return peak_kb;
}

TEST(LargeFileTest, ReadingAFileFarLargerThanTheCacheKeepsMemoryBounded) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own bookkeeping grows with the work done, not the cache";
#endif
  uintmax_t small_bytes = 0, large_bytes = 0;
  const long small_kb = DumpPeakKb(2000, &small_bytes);
  const long large_kb = DumpPeakKb(Knob("PARSCRIBE_LARGE_ROUNDS", 200000), &large_bytes);
  std::cerr << "dump of a " << small_bytes / 1024 << " KiB round file: peak " << small_kb
            << " KiB; of a " << large_bytes / 1024 << " KiB one: peak " << large_kb << " KiB\n";
  ASSERT_GT(large_bytes, 40u << 20) << "the large file is not far larger than the cache";
  // The small file fits its cache whole; the large one may fill its 10 MB, and no more.
  EXPECT_LT(large_kb - small_kb, 16 * 1024);
}

}  // namespace
}  // namespace reliability
