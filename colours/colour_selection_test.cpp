// Tests of VORNGS06 on the memory terminal: paging through the colour sets, what F3, F4 and
// Esc store in COLOR.CTL and show, the keys that do nothing, and the start-up failures.
#include "colours/colour_selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "colours/colour_screen.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"

namespace colours {
namespace {

using platform::FileStatus;

// Each RunWith builds a new Program over the same memory store, text files, clock and terminal, so
// what one run writes is seen by the next.
class ColourSelectionTest : public ::testing::Test {
 protected:
  // The course file is created empty; tests that need a banner call LoadCourse, and the death test
  // uses the empty file to get the course read error.
  void SetUp() override {
    ASSERT_TRUE(store_
                    ->Create("COURSE.DAT", shared::CourseRecord::kLength,
                             shared::KeySpecOf(shared::DataFile::kCourse))
                    .exact_ok());
    files_.Put("DATE.CTL", {"12122026"});
  }

  // Writes three tee areas; the banner test expects "COURSE 1", the first record.
  void LoadCourse() {
    std::unique_ptr<platform::IndexedFile> file;
    ASSERT_TRUE(shared::OpenDataFile(*store_, shared::DataFile::kCourse, &file).exact_ok());
    for (const char* tee_area : {"1", "2", "3"}) {
      shared::CourseRecord record;
      record.tee_area = tee_area;
      record.course_name = shared::PadTo(std::string("COURSE ") + tee_area, 25);
      record.group_name = shared::PadTo("SATURDAY GROUP", 25);
      ASSERT_TRUE(file->Write(record.Format()).exact_ok());
    }
  }

  // The default "(+5)" is the switch list the program accepts; an empty list makes it refuse to
  // run.
  int RunWith(std::string_view keys, std::string_view switch_list = "(+5)") {
    terminal_.Script(keys);
    shared::Program program(kProgramName, terminal_, *store_, files_, clock_);
    return colours::Run(program, shared::Switches::Parse(switch_list));
  }

  std::string Message() { return terminal_.TextAt(23, 3, 76); }

  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewMemoryIndexedFileStore();
  shared::TestTextFiles files_;
  shared::TestClock clock_;
  shared::TestTerminal terminal_;
};

TEST_F(ColourSelectionTest, StoresAndTellsByTheEndingKey) {
  struct Case {
    std::optional<std::string> at_start;  // COLOR.CTL's line; nullopt: no file
    const char* keys;
    bool write_fails;
    std::optional<std::string> stored;  // COLOR.CTL afterwards
    std::string_view message;           // "" when nothing is shown
  };
  // For example, "734" starts on set 4; F2 moves to set 5 and F3 stores "775". With no file, F2,
  // F2, F1 goes from set 1 to set 3 and back to 2, and F3 stores "712".
  const Case kCases[] = {
      {std::nullopt, "<F4>", false, "701", "Default Colors Saved!"},
      {std::nullopt, "<F2><F2><Esc>", false, "701", "Default Colors Saved!"},
      {"734", "<F2><F4>", false, "734", ""},
      {"734", "<F1><Esc>", false, "734", ""},
      {"734", "<F2><F3>", false, "775", "Selected Colors Saved!"},
      {"712", "<F3>", false, "712", "Selected Colors Saved!"},
      {std::nullopt, "<F2><F2><F1><F3>", false, "712", "Selected Colors Saved!"},
      // Not one of the five records: as if there were none.
      {"702", "<F2><F4>", false, "701", "Default Colors Saved!"},
      {"77", "<F3>", false, "701", "Selected Colors Saved!"},
      // A failed write keeps the earlier record (or none) and says so as the defaults.
      {"734", "<F2><F3>", true, "734", "Default Colors Saved!"},
      {std::nullopt, "<F3>", true, std::nullopt, "Default Colors Saved!"},
      {"723", "<F4>", true, "723", "Default Colors Saved!"},
  };
  LoadCourse();
  // The text files, DATE.CTL and the clock are reset for every case so that one case's writes and
  // pauses don't reach the next; the course records stay in the store.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.at_start.value_or("no file")) + " then " + c.keys);
    files_ = shared::TestTextFiles();
    files_.Put("DATE.CTL", {"12122026"});
    if (c.at_start) files_.Put("COLOR.CTL", {*c.at_start});
    if (c.write_fails) files_.FailWrites(FileStatus::DiskFull());
    clock_ = shared::TestClock();

    ASSERT_EQ(RunWith(c.keys), 0);
    const std::optional<std::vector<std::string>> stored = files_.Get("COLOR.CTL");
    if (c.stored) {
      EXPECT_EQ(stored, std::vector<std::string>{*c.stored});
    } else {
      EXPECT_FALSE(stored.has_value());
    }
    // With no message the legend stays and ClockPause is never called; a message brings exactly
    // one pause.
    if (c.message.empty()) {
      EXPECT_EQ(Message(), shared::PadTo(kColourLegend, 76));
      EXPECT_EQ(clock_.pauses(), 0);
    } else {
      EXPECT_EQ(Message(), shared::PadTo(c.message, 76));
      EXPECT_EQ(clock_.pauses(), 1);
    }
  }
}

TEST_F(ColourSelectionTest, PagesThroughTheSetsAndStopsAtEitherEnd) {
  LoadCourse();
  files_.Put("COLOR.CTL", {"734"});
  // Waits: 0 F2 (set 4), 1 F2 (set 5), 2 the pause, 3 F1 (set 5), 4 F1 (set 4) ... set 1,
  // then F1 at set 1 and its pause, then F4.
  ASSERT_EQ(RunWith("<F2><F2><Enter><F1><F1><F1><F1><F1><Enter><F4>"), 0);
  const auto& waits = terminal_.waits();
  // One wait per scripted key: two F2, Enter, five F1, Enter and F4.
  ASSERT_EQ(waits.size(), 10u);
  // At the pauses (waits 2 and 8) and at the wait right after each, the set does not change,
  // because paging at either end leaves the screen as it is.
  const int shown_set[] = {4, 5, 5, 5, 4, 3, 2, 1, 1, 1};
  for (size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE("wait " + std::to_string(i));
    const int set = shown_set[i];
    EXPECT_EQ(waits[i].TextAt(15, 33, 14), "Color#  " + std::to_string(set) + " of 5");
    // The whole screen is painted in the set: frame, plain and emphasised texts.
    for (auto [line, col] : {std::pair{1, 1}, {8, 26}, {11, 30}, {23, 3}}) {
      // Cells are indexed row by row, 80 to a line; the frame, title, sample line and message line
      // must all carry the set's background.
      EXPECT_EQ(waits[i].image.cells[static_cast<size_t>((line - 1) * 80 + col - 1)].bg,
                shared::kColourSets[static_cast<size_t>(set - 1)].background);
    }
  }
  for (size_t pause : {2u, 8u}) {
    EXPECT_EQ(waits[pause].TextAt(23, 3, 61),
              shared::PadTo("No More Colors In The Direction You Are Going!", 61));
    EXPECT_EQ(waits[pause].TextAt(23, 64, 13), "Press [Enter]");
    EXPECT_EQ(waits[pause + 1].TextAt(23, 3, 76), shared::PadTo(kColourLegend, 76));
  }
  // Ending with F4 stores the set valid at start again, so the record is unchanged.
  EXPECT_EQ(files_.Get("COLOR.CTL"), std::vector<std::string>{"734"});
}

TEST_F(ColourSelectionTest, OtherKeysDoNothing) {
  LoadCourse();
  ASSERT_EQ(RunWith("<F5><F6><F7><F8><Enter>a<Up><Down><BS><F4>"), 0);
  // Only the key field shows what was typed into it.
  const size_t key_field = (23 - 1) * 80 + 45 - 1;
  const auto& waits = terminal_.waits();
  for (size_t i = 1; i < waits.size(); ++i) {
    platform::ScreenImage image = waits[i].image;
    image.cells[key_field] = waits[0].image.cells[key_field];
    EXPECT_EQ(image, waits[0].image) << "wait " << i;
  }
}

TEST_F(ColourSelectionTest, BannerShowsTheFirstCourseRecord) {
  LoadCourse();
  ASSERT_EQ(RunWith("<F4>"), 0);
  EXPECT_EQ(terminal_.TextAt(5, 5, 57),
            "COURSE: COURSE 1" + std::string(20, ' ') + "GROUP: SATURDAY GROUP");
}

using ColourSelectionDeathTest = ColourSelectionTest;

// The failures come in start-up order: no launch switch (refused, with one bell), then an empty
// course file, then a missing DATE.CTL once the course is loaded.
TEST_F(ColourSelectionDeathTest, StartUpFailuresStopWithCode9) {
  files_.Put("COLOR.CTL", {"734"});
  EXPECT_EXIT(RunWith("", ""), testing::ExitedWithCode(9),
              "L24:ILLEGAL EXECUTION OF VORNGS06.EXE!\nbells:1");
  EXPECT_EXIT(RunWith("<Enter>"), testing::ExitedWithCode(9), "L24:COURSE FILE READ ERROR = 10");
  LoadCourse();
  // The reset drops the DATE.CTL that SetUp put, which leads to the date read error.
  files_ = shared::TestTextFiles();
  files_.Put("COLOR.CTL", {"734"});
  EXPECT_EXIT(RunWith("<Enter>"), testing::ExitedWithCode(9), "L24:DATE READ ERROR = 35");
  EXPECT_EQ(files_.Get("COLOR.CTL"), std::vector<std::string>{"734"});
}

}  // namespace
}  // namespace colours
