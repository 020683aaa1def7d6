// Full disks and refused writes: a program whose data file cannot grow (a file-size limit
// stands in for a full small disk) or may not be written (a read-only file, a read-only
// working directory) stops with its fatal file error and return code 9, and leaves every
// data file sound and as it stood after the last confirmed change.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

using e2e::PtyProgram;
using shared::DataFile;

// Room left on a full disk: SQLite's shared-memory index of the three open files (32 KiB
// each) and a write-ahead log of a few pages, so the log fills after a few changes.
constexpr long kRoom = 3 * 32768 + 40960;
// Where no file system can be mounted, a file-size limit: the same room for the log.
constexpr const char* kFileSizeLimit = "49152";

// One value per cell of a nine, each ended by Enter, in the grid's cell order.
std::string NineKeys(std::string_view score, std::string_view putts, std::string_view flags) {
  std::string keys;
  for (std::string_view row : {score, putts, flags, flags, flags}) {
    for (char c : row) keys += std::string(1, c) + "\r";
  }
  return keys;
}

class RefusedWritesTest : public testing::Test {
 protected:
  RefusedWritesTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT", {MemberLine(12, 1, "SMITH, JOHN")});
  }

  // Puts the working directory on a small disk that is full but for |room| bytes, or
  // where that cannot be done (or with |size_limit|), limits the size of every file the
  // program writes.
  // True when it is a small disk.
  bool FillTheDisk(long room, bool size_limit = false) {
    // PARSCRIBE_NO_SMALL_DISK tries the stand-in where the small disk would work.
    if (!size_limit && std::getenv("PARSCRIBE_NO_SMALL_DISK") == nullptr &&
        MountSmallDisk(dir_.path(), disk_.path(), room)) {
      work_ = disk_.path();
      full_status_ = "34";
      return true;
    }
    std::cerr << "no small disk here: a file-size limit stands in for it\n";
    faults_ = {"--fsize", room == 0 ? "0" : kFileSizeLimit};
    // SQLite reports a write refused for the size limit as an I/O error ("30").
    full_status_ = "30";
    return false;
  }

  std::unique_ptr<PtyProgram> Start(const std::string& program, const e2e::Switches& switches,
                                    e2e::ChildOptions options = {}) {
    return e2e::StartChild(program, switches, work_, UnderFault(faults_, std::move(options)));
  }

  // Types one front-nine round of member 12-1 on |date| and answers the save prompt.
  static void AddRound(PtyProgram& p, const std::string& date) {
    ASSERT_TRUE(p.WaitFor("*** ADD ROUNDS ***", 13, 31));
    ASSERT_TRUE(p.WaitForCursor(7, 20));
    p.Type("12\r1\r" + date + "\r2\r");
    ASSERT_TRUE(p.WaitForCursor(13, 16));
    p.Type(NineKeys("445544554", "212121212", "         "));
    ASSERT_TRUE(p.WaitFor("Save Round?  S=Save, R=Revise", 23, 3));
    p.Type("S\r");
  }

  struct Text {
    std::string_view text;
    int line;
    int col;
    bool On(PtyProgram& p) const {
      return p.TextAt(line, col, static_cast<int>(text.size())) == text;
    }
  };
  // Waits until either text is on the screen; true for |first|.
  static bool WaitForEither(PtyProgram& p, Text first, Text second) {
    if (!p.WaitUntil([&] { return first.On(p) || second.On(p); }, 10000)) {
      ADD_FAILURE() << "neither \"" << first.text << "\" nor \"" << second.text << "\"";
      return false;
    }
    return first.On(p);
  }

  e2e::WorkDir dir_;
  e2e::WorkDir disk_;
  std::string work_ = dir_.path();   // where the program runs
  std::vector<std::string> faults_;  // how it is launched
  std::string full_status_;          // the status of a write the full disk refuses
};

TEST_F(RefusedWritesTest, RoundEntryOnAFullDiskStopsWithTheWriteErrorAndKeepsTheAddedRounds) {
  FillTheDisk(kRoom);
  auto p = Start("VORNGS01", "(+1+5)");
  int added = 0;
  for (; added < 40; ++added) {
    AddRound(*p, "0601" + std::to_string(2000 + added));
    if (!WaitForEither(*p, {"GOLFSTAT FILE WRITE ERROR = ", 23, 3}, {"*** ADD ROUNDS ***", 13, 31}))
      continue;
    EXPECT_EQ(p->TextAt(23, 31, 2), full_status_);
    ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
    p->Enter();
    EXPECT_EQ(p->WaitExit(), 9);
    break;
  }
  ASSERT_LT(added, 40) << "the disk never filled";
  std::cerr << "the disk filled at round " << added + 1 << "\n";
  FileContents contents;
  EXPECT_EQ(CheckDataFiles(work_, &contents), "");
  // Every round reported added is there; the one refused is not, not even in part.
  EXPECT_EQ(contents[DataFile::kRounds].size(), static_cast<size_t>(added));
  for (int r = 0; r < added; ++r) {
    const std::string key = "00121" + std::to_string(2000 + r) + "0601" + "211";
    EXPECT_EQ(contents[DataFile::kRounds].count(key), 1u) << key;
  }
}

// Run twice: on a full disk, and with the size limit, under which MEMBER.DAT still has room
// when GOLFSTAT.DAT has none (as when a full disk frees some space again).
class MemberDeleteOnFullDiskTest : public RefusedWritesTest,
                                   public testing::WithParamInterface<bool> {};

TEST_P(MemberDeleteOnFullDiskTest, KeepsTheMemberWithAllItsRounds) {
  std::vector<std::string> rounds;
  for (int r = 0; r < 2000; ++r) {
    rounds.push_back(
        RoundLine(12, 1, std::to_string(1990 + r / 100) + "06" + std::to_string(10 + r % 100 / 9),
                  static_cast<char>('1' + r % 9)));
  }
  dir_.Load("GOLFSTAT.DAT", rounds);
  dir_.Load("MEMBER.DAT", {MemberLine(13, 1, "JONES")});
  const FileContents before = [&] {
    FileContents contents;
    EXPECT_EQ(CheckDataFiles(dir_.path(), &contents), "");
    return contents;
  }();
  FillTheDisk(kRoom, GetParam());
  auto p = Start("VORNGS04", "(+2+5)");
  ASSERT_TRUE(AskMemberDelete(*p, "12", "1"));
  ASSERT_TRUE(p->WaitFor("GOLFSTAT FILE WRITE ERROR = ", 23, 3, 20000));
  EXPECT_EQ(p->TextAt(23, 31, 2), full_status_);
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  FileContents after;
  EXPECT_EQ(CheckDataFiles(work_, &after), "");
  // The delete could not be completed, so none of it happened.
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(DiskOrSizeLimit, MemberDeleteOnFullDiskTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "SizeLimit" : "FullDisk"; });

TEST_F(RefusedWritesTest, LoadOnAFullDiskLoadsNothing) {
  const std::vector<std::string> before = dir_.Dump("MEMBER.DAT");
  std::string lines;
  for (int m = 100; m < 2100; ++m) lines += MemberLine(m, 1, "LOADED " + std::to_string(m)) + "\n";
  dir_.WriteText("members.txt", lines);
  FillTheDisk(kRoom);
  std::vector<std::string> argv = {DataTool(), "load", "MEMBER.DAT"};
  if (!faults_.empty()) {
    argv.insert(argv.begin(), {e2e::TestBinDir() + "/fault_launch", faults_[0], faults_[1], "--"});
  }
  const ToolRun run = RunTool(argv, work_, work_ + "/members.txt");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("(status " + full_status_ + "); nothing loaded"), std::string::npos)
      << run.err;
  EXPECT_EQ(CheckDataFiles(work_), "");
  std::vector<std::string> now;
  for (const auto& [key, record] : ReadRecords(work_ + "/MEMBER.DAT", DataFile::kMembers)) {
    now.push_back(record);
  }
  EXPECT_EQ(now, before);
}

TEST_F(RefusedWritesTest, ColoursOnAFullDiskKeepTheStoredSet) {
  dir_.WriteText("COLOR.CTL", "723\r\n");
  // COURSE.DAT opens (its shared-memory index), nothing more.
  if (!FillTheDisk(32768)) {
    // CI runs as root with mount namespaces: there the test must run, not pass unseen.
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") {
      FAIL() << "no small disk can be mounted here, and a size limit cannot stop the small "
                "COLOR.CTL alone";
    }
    GTEST_SKIP() << "a size limit cannot stop the small COLOR.CTL alone";
  }
  auto p = Start("VORNGS06", "(+5)");
  ASSERT_TRUE(p->WaitFor("Color#  3 of 5", 15, 33));
  p->F(2);
  ASSERT_TRUE(p->WaitFor("Color#  4 of 5", 15, 33));
  const PtyProgram::Mark saving = p->MarkNow();
  p->F(3);
  // The new set could not be stored: the message says so (for the clock pause, as the
  // program ends), and the file keeps set 3 whole (no half-written or temporary file is
  // left behind).
  ASSERT_TRUE(p->WaitShown("Default Colors Saved!", 23, 3, saving));
  EXPECT_EQ(p->WaitExit(), 0);
  std::ifstream colours(work_ + "/COLOR.CTL", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(colours)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "723\r\n");
  for (const auto& entry : std::filesystem::directory_iterator(work_)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(RefusedWritesTest, MenuOnAFullDiskDoesNotRunOnAnEarlierWorkingDate) {
  // A DATE.CTL left by an earlier run that ended without option Z.
  dir_.WriteText("DATE.CTL", "01012020\r\n");
  FillTheDisk(0);
  e2e::ChildOptions options;
  options.fake_date = "2026-12-12";
  auto p = Start("VORNGS00", {}, options);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("12/12/2026", 7, 35));
  ASSERT_TRUE(p->WaitForCursor(15, 36));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("Date Okay? (Y/N):", 23, 3));
  p->Type("Y\r");
  // The confirmed date could not be written: the menu must not go on with 01/01/2020.
  ASSERT_TRUE(p->WaitFor("DATE WRITE ERROR = ", 24, 1));
  EXPECT_EQ(p->TextAt(24, 20, 2), full_status_ == "30" ? "34" : full_status_);
  p->Type("x\r");
  EXPECT_EQ(p->WaitExit(), 9);
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(RefusedWritesTest, ReadOnlyDataFileIsRefusedAtOpenAndLeftAsItWas) {
  const struct {
    const char* program;
    const char* switches;
    const char* file;
    const char* message;
  } rows[] = {
      {"VORNGS01", "(+3+5)", "GOLFSTAT.DAT", "GOLFSTAT FILE OPEN ERROR = "},
      {"VORNGS02", "(+5)", "MEMBER.DAT", "MEMBER FILE OPEN ERROR = "},
      {"VORNGS04", "(+1+5)", "GOLFSTAT.DAT", "GOLFSTAT FILE OPEN ERROR = "},
      {"VORNGS05", "(+5)", "COURSE.DAT", "COURSE FILE OPEN ERROR = "},
      {"VORNGS06", "(+5)", "COURSE.DAT", "COURSE FILE OPEN ERROR = "},
  };
  faults_ = {"--no-dac-override"};  // root may write anything otherwise
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.program) + " with a read-only " + row.file);
    const std::string path = dir_.File(row.file);
    const std::string before = Contents(path);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    auto p = Start(row.program, row.switches);
    ASSERT_TRUE(p->WaitFor(row.message, 24, 1));
    const int length = static_cast<int>(std::string_view(row.message).size());
    EXPECT_EQ(p->TextAt(24, length + 1, 2), "37");
    p->Type("x\r");
    EXPECT_EQ(p->WaitExit(), 9);
    EXPECT_EQ(Contents(path), before);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  }
  EXPECT_EQ(CheckDataFiles(dir_.path()), "");

  // The data tool refuses to load into it too.
  const std::string path = dir_.File("MEMBER.DAT");
  const std::string before = Contents(path);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  dir_.WriteText("members.txt", MemberLine(77, 1, "READ ONLY") + "\n");
  const ToolRun run = RunTool({e2e::TestBinDir() + "/fault_launch", "--no-dac-override", "--",
                               DataTool(), "load", "MEMBER.DAT"},
                              dir_.path(), dir_.File("members.txt"));
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("cannot open MEMBER.DAT (status 37)"), std::string::npos) << run.err;
  EXPECT_EQ(Contents(path), before);
}

TEST_F(RefusedWritesTest, ReadOnlyWorkingDirectoryIsRefusedAtOpenAndLeavesTheFilesAlone) {
  std::map<std::string, std::string> before;
  for (const char* name : {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"}) {
    before[name] = Contents(dir_.File(name));
  }
  ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0);
  faults_ = {"--no-dac-override"};
  auto p = Start("VORNGS01", "(+1+5)");
  ASSERT_TRUE(p->WaitFor("GOLFSTAT FILE OPEN ERROR = ", 24, 1));
  const std::string status = p->TextAt(24, 28, 2);
  EXPECT_TRUE(status == "37" || status == "30") << status;
  p->Type("x\r");
  EXPECT_EQ(p->WaitExit(), 9);
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  for (const auto& [name, contents] : before)
    EXPECT_EQ(Contents(dir_.File(name)), contents) << name;
  EXPECT_EQ(CheckDataFiles(dir_.path()), "");
}

}  // namespace
}  // namespace reliability
