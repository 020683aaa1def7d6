// Tests of the VORNGS07 criteria screen: its texts and start values, every field check and
// where it leads, the format box over the saved screen, and quitting.
#include "detail_report/criteria_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "detail_report/test_bed.h"

namespace detail_report {
namespace {

using testing::TestBed;
using testing::Typed;

TEST(CriteriaScreenTest, PaintedWithItsTextsAndStartValues) {
  TestBed bed;
  bed.terminal().Script("<Esc>Y<Enter>");
  EXPECT_EQ(bed.Run(), 0);
  const auto& screen = bed.terminal().waits()[0];
  const std::vector<std::string> expected = {
      "║   COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP                  ║",
      "║                                                                              ║",
      "║                                                                              ║",
      "║                       *** GOLF ROUND DETAIL REPORT ***                       ║",
      "║                                                                              ║",
      "║        MEMBER RANGE:                                                         ║",
      "║             START MEMBER    0 - 0    STOP MEMBER    0 - 0                    ║",
      "║                                                                              ║",
      "║        PLAY PERIOD:                                                          ║",
      "║             BEGIN DATE   /  /        END DATE   /  /                         ║",
      "║                                                                              ║",
      "║        INCLUDE (Y/N):                                                        ║",
      "║             TEE AREAS  :   FRONT          MIDDLE         BACK                ║",
      "║             TYPE ROUNDS:   FRONT-9        BACK-9         18-HOLE             ║",
      "║                                                                              ║",
      "║                  [Please Enter Selection Criteria At Cursor]                 ║",
      "║                                                                              ║",
      "╠══════════════════════════════════════════════════════════════════════════════╣",
      "║ F1=PREV-F   F4=QUIT                                                          ║",
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(screen.TextAt(5 + static_cast<int>(i), 1), expected[i]) << "line " << 5 + i;
  }
  EXPECT_EQ(screen.cursor(), std::make_pair(11, 28));
  EXPECT_TRUE(screen.image.cells[10 * 80 + 30].emphasised);  // start member number
  EXPECT_FALSE(screen.image.cells[10 * 80 + 14].emphasised);
  // Quitting prints nothing.
  EXPECT_EQ(bed.PrintFile(), "");
}

// Keys typed, then the message expected on the message line at the first pause, and where
// the cursor stands at the wait after the pause's Enter.
struct RefusalCase {
  const char* what;
  const char* keys;
  const char* message;
  int line;
  int col;
};

TEST(CriteriaScreenTest, EveryCheckShowsItsMessageAndLeadsToItsField) {
  const RefusalCase cases[] = {
      {"start number zero", "<Enter>", "MUST NOT BE ZERO", 11, 28},
      {"start suffix zero", "5<Enter><Enter>", "MUST NOT BE ZERO", 11, 35},
      {"stop number zero", "5<Enter>1<Enter>0<Enter>", "MUST NOT BE ZERO", 11, 52},
      {"stop suffix zero", "5<Enter>1<Enter>4<Enter><Enter>", "MUST NOT BE ZERO", 11, 59},
      {"start after stop", "5<Enter>1<Enter>4<Enter>9<Enter>",
       "Start Member Must Not Be Greater Than Stop Member!", 11, 28},
      {"invalid begin date", "5<Enter>1<Enter>5<Enter>1<Enter>02302023<Enter>",
       "Enter a valid date from 01/01/1980 to 12/31/2079", 14, 26},
      {"invalid end date", "5<Enter>1<Enter>5<Enter>1<Enter>01012023<Enter>1231<Enter>",
       "Enter a valid date from 01/01/1980 to 12/31/2079", 14, 49},
      {"end before begin", "5<Enter>1<Enter>5<Enter>1<Enter>01012023<Enter>12312022<Enter>",
       "End Date Must Not Be Less Than Begin Date!", 14, 26},
      {"flag neither Y nor N", "5<Enter>1<Enter>5<Enter>1<Enter>01012023<Enter>12312023<Enter>x<Enter>",
       "MUST BE 'Y' OR 'N'", 17, 38},
      {"blank flag", "5<Enter>1<Enter>5<Enter>1<Enter>01012023<Enter>12312023<Enter>y<Enter>n<Enter><Enter>",
       "MUST BE 'Y' OR 'N'", 17, 68},
  };
  for (const RefusalCase& c : cases) {
    TestBed bed;
    bed.terminal().Script(std::string(c.keys) + "<Enter><Esc>Y<Enter>");
    EXPECT_EQ(bed.Run(), 0) << c.what;
    const auto& waits = bed.terminal().waits();
    const int pause = bed.terminal().FindWait("Press [Enter]", 23, 64);
    ASSERT_GE(pause, 0) << c.what;
    EXPECT_EQ(waits[pause].TextAt(23, 3, 76).substr(0, std::string(c.message).size()), c.message)
        << c.what;
    EXPECT_EQ(waits[pause + 1].cursor(), std::make_pair(c.line, c.col)) << c.what;
  }
}

TEST(CriteriaScreenTest, RefusedFieldsShowTheirValuesAgain) {
  TestBed bed;
  // Start 0005-1, stop 0004-9: back on the start number with the legend written again.
  bed.terminal().Script(
      "5<Enter>1<Enter>4<Enter>9<Enter><Enter>"
      // Stop 0005-1, period 01/01/2023 to 12/31/2022: back on the begin date.
      "<Enter><Enter>5<Enter>1<Enter>01012023<Enter>12312022<Enter><Enter>"
      // Then the dates right, an x in the FRONT flag.
      "<Enter>12312023<Enter>x<Enter><Enter><Esc>Y<Enter>");
  EXPECT_EQ(bed.Run(), 0);
  auto& terminal = bed.terminal();
  const auto& waits = terminal.waits();
  int back = terminal.FindWait("Start Member Must Not Be Greater Than Stop Member!", 23, 3);
  ASSERT_GE(back, 0);
  EXPECT_EQ(waits[back + 1].TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(waits[back + 1].TextAt(11, 28, 32), "   5 - 1    STOP MEMBER    4 - 9");

  back = terminal.FindWait("End Date Must Not Be Less Than Begin Date!", 23, 3);
  ASSERT_GE(back, 0);
  // The begin date is entered again with the message left and the end date still shown.
  EXPECT_EQ(waits[back + 1].cursor(), std::make_pair(14, 26));
  EXPECT_EQ(waits[back + 1].TextAt(23, 3, 42), "End Date Must Not Be Less Than Begin Date!");
  EXPECT_EQ(waits[back + 1].TextAt(14, 49, 10), "12/31/2022");
  EXPECT_EQ(waits[back + 1].TextAt(14, 26, 10), "01012023  ");

  back = terminal.FindWait("MUST BE 'Y' OR 'N'", 23, 3);
  ASSERT_GE(back, 0);
  // The x is stored as Y, shown during the message and after it.
  EXPECT_EQ(waits[back].TextAt(17, 38, 1), "Y");
  EXPECT_EQ(waits[back + 1].TextAt(17, 38, 1), "Y");
  EXPECT_EQ(waits[back + 1].TextAt(14, 26, 10), "01/01/2023");
  EXPECT_EQ(waits[back + 1].TextAt(14, 49, 10), "12/31/2023");
}

TEST(CriteriaScreenTest, FormatBoxOverTheSavedScreenAndTheFormatLabel) {
  TestBed bed;
  Typed typed;
  typed.format = "x<Enter><Enter>e";
  // Esc on the start prompt asks again; N goes back to field 1, where Esc and Y quit.
  const std::string keys = typed.Keys();
  bed.terminal().Script(keys.substr(0, keys.size() - 8) + "<Esc>N<Enter><Esc>Y<Enter>");
  EXPECT_EQ(bed.Run(), 0);
  auto& terminal = bed.terminal();
  const auto& waits = terminal.waits();
  const int box = terminal.FindWait("Enter Format Type", 13, 32);
  ASSERT_GE(box, 0);
  EXPECT_EQ(waits[box].TextAt(11, 27, 26), "╔════════════════════════╗");
  EXPECT_EQ(waits[box].TextAt(17, 29, 22), "(S)tandard ,(E)xpanded");
  EXPECT_EQ(waits[box].cursor(), std::make_pair(15, 39));
  const int refused = terminal.FindWait("MUST BE 'E' OR 'S'", 23, 3);
  ASSERT_GT(refused, box);
  EXPECT_EQ(waits[refused].TextAt(15, 39, 1), "x");  // the box stays up with the x
  // Entered again: the box over a screen whose label is blank.
  EXPECT_EQ(waits[refused + 1].TextAt(13, 32, 17), "Enter Format Type");
  EXPECT_EQ(waits[refused + 1].TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
  const int start = terminal.FindWait("Start Report?  (Y/N):", 23, 3);
  ASSERT_GT(start, refused);
  EXPECT_EQ(waits[start].TextAt(11, 28, 32), "   1 - 1    STOP MEMBER 9999 - 9");
  EXPECT_EQ(waits[start].TextAt(12, 65, 8), "EXPANDED");
  EXPECT_EQ(waits[start].TextAt(13, 65, 8), " FORMAT ");
  EXPECT_EQ(waits[start].TextAt(17, 30, 23), "FRONT   Y      MIDDLE Y");
  // N at the start prompt: the legend, field 1 with the values kept.
  const int again = terminal.FindWait("F1=PREV-F   F4=QUIT", 23, 3, start);
  ASSERT_GT(again, start);
  EXPECT_EQ(waits[again].cursor(), std::make_pair(11, 28));
  EXPECT_EQ(waits[again].TextAt(12, 65, 8), "EXPANDED");
  EXPECT_EQ(bed.PrintFile(), "");
}

TEST(CriteriaScreenTest, EscInAnyFieldAsksToQuit) {
  for (int field = 1; field <= 13; ++field) {
    TestBed bed;
    const std::string keys = Typed().Keys();
    // The keys of the fields before |field|: every field ends with one <Enter>.
    size_t cut = 0;
    for (int i = 1; i < field; ++i) cut = keys.find("<Enter>", cut) + 7;
    bed.terminal().Script(keys.substr(0, cut) + "<Esc>y<Enter>");
    EXPECT_EQ(bed.Run(), 0) << "field " << field;
    const auto& last = bed.terminal().waits().back();
    EXPECT_EQ(last.TextAt(23, 3, 22), "Quit Report?  (Y/N): y") << "field " << field;
  }
}

TEST(CriteriaScreenTest, RefusedWithoutTheLaunchMarkerAndWithoutBell) {
  TestBed bed;
  EXPECT_EXIT(bed.Run("(+1)"), ::testing::ExitedWithCode(9),
              "L24:ILLEGAL EXECUTION OF VORNGS07.EXE!\nbells:0");
  // The switch check comes before the print file is opened.
  EXPECT_FALSE(bed.PrintFileExists());
}

TEST(CriteriaScreenTest, PrintFileIsOpenedBeforeTheDataFiles) {
  // Neither the print file's folder nor the data files exist: the print file is first.
  TestBed bed;
  for (const shared::DataFileLayout& layout : shared::kDataFiles) {
    bed.faults().FailOpen(std::string(layout.name), platform::FileStatus('3', '5'));
  }
  bed.set_print_path("/nonexistent-parscribe-folder/PRINT.PRN");
  bed.terminal().Script("<Enter>");
  EXPECT_EXIT(bed.Run("(+5)"), ::testing::ExitedWithCode(9), "L24:PRINT FILE OPEN ERROR = 35");
}

}  // namespace
}  // namespace detail_report
