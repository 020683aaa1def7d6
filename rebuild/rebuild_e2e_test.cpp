// End-to-end tests of the REBUILD program as the main menu runs it, on a working directory
// made by the data tool: every data file rebuilt and still read by the programs, and a
// damaged round file salvaged with the original kept.
#include <filesystem>
#include <fstream>

#include "gtest/gtest.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace rebuild {
namespace {

std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::vector<std::string> Rounds() {
  std::vector<std::string> rounds;
  for (const char* key : {"0001120240601321", "0001120240601322", "0002120240530111",
                          "0003120240712231"}) {
    rounds.push_back(Padded(std::string(key) + "20240601" + std::string(18, '4') +
                                std::string(18, '2'),
                            114));
  }
  return rounds;
}

// Runs REBUILD in |dir| with the menu's arguments for |file| and its |spec|; its exit code.
int RunRebuild(const std::string& dir, const std::string& file, const std::string& spec,
               const std::string& expect_text) {
  auto program = e2e::StartChild("REBUILD", {"//q", file, "/k:" + spec, "/i", "/v", "/e"}, dir);
  if (!program) return -1;
  EXPECT_TRUE(program->WaitForText(expect_text)) << program->FormatScreen();
  return program->WaitExit();
}

TEST(RebuildE2eTest, EveryDataFileRebuildsAndStaysReadable) {
  e2e::WorkDir dir;
  dir.InitReady();
  dir.Load("MEMBER.DAT", {Padded("00011SMITH, JOHN", 104), Padded("00021ADAMS, ANN", 104)});
  dir.Load("GOLFSTAT.DAT", Rounds());
  const struct {
    const char* file;
    const char* spec;
  } files[] = {{"GOLFSTAT.DAT", "1+16:6+8d:1+4,5+1,17+8d:17+8d"},
               {"MEMBER.DAT", "1+5:6+30d"},
               {"COURSE.DAT", "1+1"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    const std::vector<std::string> before = dir.Dump(f.file);
    EXPECT_EQ(RunRebuild(dir.path(), f.file, f.spec,
                         "Rebuild of " + std::string(f.file) + " complete."),
              0);
    EXPECT_EQ(dir.Dump(f.file), before);
  }
}

TEST(RebuildE2eTest, DamagedRoundFileIsSalvagedAndTheOriginalKept) {
  e2e::WorkDir dir;
  dir.InitReady();
  dir.Load("GOLFSTAT.DAT", Rounds());
  {
    std::fstream file(dir.File("GOLFSTAT.DAT"), std::ios::in | std::ios::out | std::ios::binary);
    file << std::string(100, '#');  // the database header is gone
  }
  EXPECT_EQ(RunRebuild(dir.path(), "GOLFSTAT.DAT", "1+16:6+8d:1+4,5+1,17+8d:17+8d",
                       "Rebuild of GOLFSTAT.DAT complete."),
            0);
  EXPECT_EQ(dir.Dump("GOLFSTAT.DAT"), Rounds());
  int broken = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    broken += entry.path().filename().string().starts_with("GOLFSTAT.DAT.broken-");
  }
  EXPECT_EQ(broken, 1);
}

}  // namespace
}  // namespace rebuild
