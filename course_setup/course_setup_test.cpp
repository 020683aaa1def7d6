// Tests of VORNGS05 on the memory terminal: the par totals while modifying, the field
// cursor as the keys move it, the browse wait, and the fatal paths (as death tests that
// match the screen the program leaves on stderr).
#include "course_setup/course_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"

namespace course_setup {
namespace {

using platform::FileStatus;
using shared::CourseRecord;
using shared::FileOp;

CourseRecord TeeArea(std::string tee_area, std::string hole_par) {
  CourseRecord record;
  record.tee_area = std::move(tee_area);
  record.course_name = shared::PadTo("PINE VALLEY", 25);
  record.group_name = shared::PadTo("SATURDAY GROUP", 25);
  record.hole_par = shared::PadTo(hole_par, 18);
  shared::UpdateParTotals(&record);
  return record;
}

class CourseSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(memory_
                    ->Create("COURSE.DAT", CourseRecord::kLength,
                             shared::KeySpecOf(shared::DataFile::kCourse))
                    .exact_ok());
    files_.Put("DATE.CTL", {"12122026"});
  }

  void Load(const std::vector<CourseRecord>& records) {
    std::unique_ptr<platform::IndexedFile> file;
    ASSERT_TRUE(shared::OpenDataFile(*memory_, shared::DataFile::kCourse, &file).exact_ok());
    for (const CourseRecord& record : records) {
      ASSERT_TRUE(file->Write(record.Format()).exact_ok());
    }
    ASSERT_TRUE(file->Close().exact_ok());
  }
  void LoadAllFours() {
    const std::string fours(18, '4');
    Load({TeeArea("1", fours), TeeArea("2", fours), TeeArea("3", fours)});
  }

  std::vector<std::string> DumpCourse() {
    std::unique_ptr<platform::IndexedFile> file;
    EXPECT_TRUE(shared::OpenDataFile(*memory_, shared::DataFile::kCourse, &file).exact_ok());
    std::vector<std::string> records;
    std::string record;
    while (file->ReadNext(&record).exact_ok()) records.push_back(record);
    return records;
  }

  int RunWith(std::string_view keys, std::string_view switch_list = "(+5)") {
    terminal_.Script(keys);
    shared::Program program(kProgramName, terminal_, store_, files_, clock_);
    return course_setup::Run(program, shared::Switches::Parse(switch_list));
  }

  // |length| characters from (line, col) while the program waited for key |wait|.
  std::string At(size_t wait, int line, int col, int length) {
    return terminal_.waits().at(wait).TextAt(line, col, length);
  }
  std::pair<int, int> CursorAt(size_t wait) { return terminal_.waits().at(wait).cursor(); }

  std::unique_ptr<platform::IndexedFileStore> memory_ = platform::NewMemoryIndexedFileStore();
  shared::FaultyIndexedFileStore store_{*memory_};
  shared::TestTextFiles files_;
  shared::TestClock clock_;
  shared::TestTerminal terminal_;
};

TEST_F(CourseSetupTest, TotalsFollowEveryParEntryARefusedParIncluded) {
  LoadAllFours();
  const std::vector<std::string> before = DumpCourse();
  // Waits: 0 F5, 1-2 the names, 3 '6', 4 Enter, 5 the pause, 6 '5', 7 Enter, 8 Esc,
  // 9-10 the quit answer, 11 F4 at the browse wait.
  ASSERT_EQ(RunWith("<F5><Enter><Enter>6<Enter><Enter>5<Enter><Esc>q<Enter><F4>"), 0);

  EXPECT_EQ(At(0, 13, 73, 2), "36");
  // The refusal comes first; the totals are recomputed after the pause.
  EXPECT_EQ(At(5, 23, 3, 16), "Enter 3, 4, OR 5");
  EXPECT_EQ(At(5, 23, 64, 13), "Press [Enter]");
  EXPECT_EQ(At(5, 13, 73, 2), "36");
  // After the pause: the 6 still stands and counts, the cursor stays on hole 1.
  EXPECT_EQ(At(6, 13, 16, 1), "6");
  EXPECT_EQ(At(6, 13, 73, 2), "38");
  EXPECT_EQ(At(6, 23, 3, 20), "F1=PREV-F   F4=QUIT ");
  EXPECT_EQ(CursorAt(6), std::make_pair(13, 16));
  // Replaced by 5: accepted, counted, and the cursor moves on to hole 2.
  EXPECT_EQ(At(8, 13, 73, 2), "37");
  EXPECT_EQ(CursorAt(8), std::make_pair(13, 22));
  // Quit: the record as read, totals included; the file is untouched.
  EXPECT_EQ(At(11, 13, 16, 1), "4");
  EXPECT_EQ(At(11, 13, 73, 2), "36");
  EXPECT_EQ(At(11, 23, 3, 44), "F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY ");
  EXPECT_EQ(DumpCourse(), before);
}

TEST_F(CourseSetupTest, NineParsShowALeadingZeroAsABlank) {
  // Holes never set up hold blanks, which count 0.
  Load({TeeArea("1", "333"), TeeArea("2", std::string(18, '4')),
        TeeArea("3", std::string(18, '5'))});
  ASSERT_EQ(RunWith("<F4>"), 0);
  EXPECT_EQ(At(0, 13, 73, 2), " 9");
  EXPECT_EQ(At(0, 19, 73, 2), " 0");
}

TEST_F(CourseSetupTest, FieldCursorFollowsTheKeys) {
  LoadAllFours();
  std::string keys = "<F5><F1><Enter><Up><Enter><Enter><F2>";
  for (int hole = 1; hole <= 18; ++hole) keys += "<Enter>";
  keys += "r<Enter><Esc>x<Enter><F1>r<Enter><Enter>s<Enter><F4>";
  ASSERT_EQ(RunWith(keys), 0);

  std::vector<std::pair<int, int>> expected = {
      {23, 48},           // browse wait: F5
      {9, 17},  {9, 17},  // course name: F1 stays on it, Enter
      {9, 52},            // group name: the previous-field key
      {9, 17},  {9, 52},  // both names again with Enter
      {13, 16},           // hole 1: F2 keeps the cursor on the field
  };
  for (int hole = 1; hole <= 18; ++hole) {
    expected.push_back({hole <= 9 ? 13 : 19, 16 + 6 * ((hole - 1) % 9)});
  }
  const std::vector<std::pair<int, int>> rest = {
      {23, 35}, {23, 35},                      // save prompt: R
      {19, 64},                                // hole 18 again: Esc
      {23, 34}, {23, 34}, {23, 34}, {23, 34},  // quit prompt: x, F1 are no answers; R
      {23, 34}, {19, 64},                      // hole 18 resumed: Enter
      {23, 35}, {23, 35},                      // save prompt: S
      {23, 48},                                // browse wait: F4
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  ASSERT_EQ(terminal_.waits().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(CursorAt(i), expected[i]) << "wait " << i;
  }
  EXPECT_EQ(At(27, 23, 3, 20), "F1=PREV-F   F4=QUIT ");  // after R at the save prompt
  EXPECT_EQ(At(33, 23, 3, 20), "F1=PREV-F   F4=QUIT ");  // after R at the quit prompt
  EXPECT_EQ(clock_.pauses(), 1);                         // "Updating File!"
}

TEST_F(CourseSetupTest, OtherKeysAtTheBrowseWaitDoNothing) {
  LoadAllFours();
  ASSERT_EQ(RunWith("a<Enter><F3><F6><F7><F8><Up><Down><F4>"), 0);
  const auto& waits = terminal_.waits();
  for (size_t i = 1; i < waits.size(); ++i) {
    EXPECT_EQ(CursorAt(i), std::make_pair(23, 48)) << "wait " << i;
  }
  EXPECT_EQ(waits.back().image, waits.front().image);
}

using CourseSetupDeathTest = CourseSetupTest;

TEST_F(CourseSetupDeathTest, StartUpFailuresStopWithCode9) {
  // No launch marker: refused before COURSE.DAT is opened, without the bell.
  {
    auto empty_store = platform::NewMemoryIndexedFileStore();
    shared::Program program(kProgramName, terminal_, *empty_store, files_, clock_);
    EXPECT_EXIT(course_setup::Run(program, shared::Switches::Parse("")), testing::ExitedWithCode(9),
                "L24:ILLEGAL EXECUTION OF VORNGS05.EXE!\nbells:0");
    EXPECT_EXIT(course_setup::Run(program, shared::Switches::Parse("(+1)")),
                testing::ExitedWithCode(9), "L24:ILLEGAL EXECUTION OF VORNGS05.EXE!");
    terminal_.Script("<Enter>");
    EXPECT_EXIT(course_setup::Run(program, shared::Switches::Parse("(+5)")),
                testing::ExitedWithCode(9), "L24:COURSE FILE OPEN ERROR = 35");
  }
  // An empty course file.
  EXPECT_EXIT(RunWith("<Enter>"), testing::ExitedWithCode(9), "L24:COURSE FILE READ ERROR = 10");
}

TEST_F(CourseSetupDeathTest, FileFailuresOnTheScreenStopWithCode9) {
  struct Case {
    const char* what;
    FileOp op;
    int nth;
    const char* keys;  // up to the failure, then the enter pause
    const char* message;
  };
  std::string to_save = "<F5>";
  for (int field = 1; field <= 20; ++field) to_save += "<Enter>";
  to_save += "s<Enter>";
  const std::string save_keys = to_save + "<Enter>";
  const Case kCases[] = {
      {"F2 read", FileOp::kReadNext, 2, "<F2><Enter>", "COURSE FILE READ ERROR = 30"},
      {"F1 read after the start", FileOp::kReadNext, 3, "<F2><F1><Enter>",
       "COURSE FILE READ ERROR = 30"},
      {"rewrite of the saved record", FileOp::kRewrite, 1, save_keys.c_str(),
       "COURSE FILE REWRITE ERROR = 30"},
      {"first read of the name copy", FileOp::kReadNext, 2, save_keys.c_str(),
       "COURSE FILE READ ERROR = 30"},
      {"rewrite of the name copy", FileOp::kRewrite, 3, save_keys.c_str(),
       "COURSE FILE REWRITE ERROR = 30"},
  };
  LoadAllFours();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    store_.ClearFaults();
    store_.FailOn("COURSE.DAT", c.op, c.nth, FileStatus::IoError());
    EXPECT_EXIT(RunWith(c.keys), testing::ExitedWithCode(9), c.message);
  }
}

}  // namespace
}  // namespace course_setup
