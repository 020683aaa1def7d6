// End-to-end tests of VORNGS05 in a pseudo-terminal: the screen, paging at both ends, the
// par check and totals, the save and quit prompts, and what a save leaves in COURSE.DAT.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace course_setup {
namespace {

using e2e::PtyProgram;
using e2e::WorkDir;

// A COURSE.DAT record: tee area, names (25 each), the three totals, the 18 hole pars.
std::string CourseLine(char tee_area, const std::string& course, const std::string& group,
                       const std::string& totals, const std::string& pars) {
  // Names are padded to 25, so the totals begin at index 51 (1 + 25 + 25), where the "000000"
  // check reads them. The totals are three two-digit sums (front nine, back nine, all 18), so
  // eighteen 4s give "363672".
  std::string line(1, tee_area);
  line += course + std::string(25 - course.size(), ' ');
  line += group + std::string(25 - group.size(), ' ');
  return line + totals + pars;
}

// Row 13 holds the front nine pars from column 16, row 19 the back nine, and column 73 each nine's
// total; row 7 column 40 is the tee area number and row 23 the message line.
const std::vector<std::string> kFrontScreen = {
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║ DATE: 12/12/2026               PARSCRIBE                         RELEASE 1.0 ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║                                                                              ║",
    "║                          >>> GOLF COURSE SETUP <<<                           ║",
    "║                                                                              ║",
    "║                            TEE AREA: 1  [Front]                              ║",
    "║                                                                              ║",
    "║       COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP              ║",
    "╠═══════════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦════════════╣",
    "║ HOLE #    ║  1  ║  2  ║  3  ║  4  ║  5  ║  6  ║  7  ║  8  ║  9  ║   TOTAL    ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ PAR       ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║     36     ║",
    "╠═══════════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩════════════╣",
    "║                                                                              ║",
    "╠═══════════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦════════════╣",
    "║ HOLE #    ║ 10  ║ 11  ║ 12  ║ 13  ║ 14  ║ 15  ║ 16  ║ 17  ║ 18  ║   TOTAL    ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ PAR       ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║     36     ║",
    "╠═══════════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩════════════╣",
    "║                                                                              ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║ F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY                                  ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
};

// There is no SetUp: each test prepares dir_ itself, with InitReady, or with Init when it loads
// its own COURSE.DAT or wants none.
class CourseSetupE2eTest : public ::testing::Test {
 protected:
  std::unique_ptr<PtyProgram> Start(const e2e::Switches& switches = "(+5)",
                                    std::string_view program = "VORNGS05") {
    return e2e::StartChild(program, switches, dir_.path());
  }
  // Member maintenance stands for the programs that run the course check at start.
  std::unique_ptr<PtyProgram> StartCheckingProgram() { return Start({"(+1+5)"}, "VORNGS04"); }
  // Presses Enter |times| times, each once the cursor has reached the next field.
  static void EnterFields(PtyProgram& p, int times) {
    for (int i = 0; i < times; ++i) p.Enter();
  }
  // Leaves the browse loop and expects return code 0.
  static void Quit(PtyProgram& p) {
    // Waiting for the browse legend first makes sure F4 reaches the browse loop and not a prompt
    // or an entry still on screen.
    ASSERT_TRUE(p.WaitFor("F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY", 23, 3));
    p.F(4);
    EXPECT_EQ(p.WaitExit(), 0);
  }
  WorkDir dir_;
};

TEST_F(CourseSetupE2eTest, ShowsTheFrontTeeAreaFirst) {
  dir_.InitReady();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForLines(kFrontScreen));
  EXPECT_TRUE(p->CellAt(13, 16).bold);   // hole pars are emphasised
  EXPECT_TRUE(p->CellAt(9, 17).bold);    // the course name
  EXPECT_FALSE(p->CellAt(13, 73).bold);  // the nine's par is plain
  EXPECT_FALSE(p->CellAt(5, 28).bold);   // the title
  Quit(*p);
}

TEST_F(CourseSetupE2eTest, PagingStopsAtFrontAndAtBack) {
  dir_.InitReady();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  // Each label is read 11 wide with its trailing blanks, so leftovers of a longer label such as
  // "[Middle]" would fail the check.
  ASSERT_TRUE(p->WaitFor("1  [Front] ", 7, 40));
  p->F(1);
  ASSERT_TRUE(p->WaitFor("No More Records In The Direction You Are Going!", 23, 3));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY ", 23, 3));
  EXPECT_EQ(p->TextAt(7, 40, 11), "1  [Front] ");

  // F2 twice reaches Back, where one more F2 gives the end message and keeps Back; F1 from there
  // still steps back to Middle.
  p->F(2);
  ASSERT_TRUE(p->WaitFor("2  [Middle]", 7, 40));
  p->F(2);
  ASSERT_TRUE(p->WaitFor("3  [Back]  ", 7, 40));
  p->F(2);
  ASSERT_TRUE(p->WaitFor("No More Records In The Direction You Are Going!", 23, 3));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY ", 23, 3));
  EXPECT_EQ(p->TextAt(7, 40, 11), "3  [Back]  ");
  p->F(1);
  ASSERT_TRUE(p->WaitFor("2  [Middle]", 7, 40));
  Quit(*p);
}

// A par outside 3 to 5 is refused with the message and the pause, but the field keeps it.
TEST_F(CourseSetupE2eTest, RefusedParIsCountedUntilReplaced) {
  dir_.InitReady();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForLines(kFrontScreen));
  p->F(5);
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT ", 23, 3));
  // Two Enters pass the course and group names, leaving the cursor on hole 1.
  EnterFields(*p, 2);
  ASSERT_TRUE(p->WaitForCursor(13, 16));
  p->Type("6");
  p->Enter();
  ASSERT_TRUE(p->WaitFor("Enter 3, 4, OR 5", 23, 3));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT ", 23, 3));
  // The refused 6 is still counted: 36 - 4 + 6 = 38. Replacing it with 3 gives 36 - 4 + 3 = 35,
  // and only then does the cursor move on.
  EXPECT_TRUE(p->WaitFor("38", 13, 73));
  EXPECT_EQ(p->TextAt(13, 16, 1), "6");
  ASSERT_TRUE(p->WaitForCursor(13, 16));  // still on hole 1
  p->Type("3");
  p->Enter();
  EXPECT_TRUE(p->WaitFor("35", 13, 73));
  ASSERT_TRUE(p->WaitForCursor(13, 22));  // on to hole 2
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit MODIFY?  Q=Quit, R=Resume", 23, 3));
  p->Type("q");
  p->Enter();
  ASSERT_TRUE(p->WaitForLines(kFrontScreen));
  Quit(*p);
  // Quitting the modify step leaves the record in the file as it was, all 4s.
  EXPECT_EQ(dir_.Dump("COURSE.DAT")[0],
            CourseLine('1', "PINE VALLEY", "SATURDAY GROUP", "363672", std::string(18, '4')));
}

TEST_F(CourseSetupE2eTest, ReviseAtTheSavePromptGoesToHole18) {
  dir_.InitReady();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForLines(kFrontScreen));
  p->F(5);
  // Twenty Enters pass both names and the 18 pars, reaching the save prompt with its answer at
  // column 35.
  EnterFields(*p, 20);
  ASSERT_TRUE(p->WaitFor("Save Changes?  S=Save, R=Revise", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(23, 35));
  p->Type("r");
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT ", 23, 3));
  // Revise puts the cursor on hole 18, the last par of row 19. A 5 there makes the back nine 37
  // and the total 73, hence "363773".
  ASSERT_TRUE(p->WaitForCursor(19, 64));
  p->Type("5");
  p->Enter();
  ASSERT_TRUE(p->WaitFor("Save Changes?  S=Save, R=Revise", 23, 3));
  p->Type("s");
  p->Enter();
  ASSERT_TRUE(p->WaitFor("37", 19, 73));
  Quit(*p);
  EXPECT_EQ(dir_.Dump("COURSE.DAT")[0],
            CourseLine('1', "PINE VALLEY", "SATURDAY GROUP", "363773", std::string(17, '4') + "5"));
}

TEST_F(CourseSetupE2eTest, QuitRestoresTheRecordAsItWas) {
  dir_.InitReady();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForLines(kFrontScreen));
  p->F(5);
  ASSERT_TRUE(p->WaitForCursor(9, 17));
  p->Type("OTHER COURSE");
  p->Enter();
  p->Type("OTHER GROUP");
  p->Enter();
  p->Type("5");
  p->Enter();
  p->Type("3");
  p->Enter();
  p->Type("5");
  p->Enter();
  // After pars 5, 3 and 5 the front nine is 36 + 1 - 1 + 1 = 37, and the cursor is on hole 4.
  ASSERT_TRUE(p->WaitForCursor(13, 34));
  EXPECT_EQ(p->TextAt(13, 73, 2), "37");
  p->F(4);
  ASSERT_TRUE(p->WaitFor("Quit MODIFY?  Q=Quit, R=Resume", 23, 3));
  // The quit prompt's answer sits at column 34, one left of the save prompt's.
  ASSERT_TRUE(p->WaitForCursor(23, 34));
  p->Type("x");
  p->Enter();  // not an answer: asked again
  p->Type("Q");
  p->Enter();
  // Quitting brings back the record as it is in the file, names and pars included.
  ASSERT_TRUE(p->WaitForLines(kFrontScreen));
  Quit(*p);
}

TEST_F(CourseSetupE2eTest, NamesSavedOnMiddleGoIntoEveryTeeArea) {
  dir_.InitReady();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("1  [Front] ", 7, 40));
  p->F(2);
  ASSERT_TRUE(p->WaitFor("2  [Middle]", 7, 40));
  p->F(5);
  ASSERT_TRUE(p->WaitForCursor(9, 17));
  p->Type("AUGUSTA");
  p->Enter();
  p->Type("MASTERS CLUB");
  // One Enter ends the group name and 18 more pass the pars.
  EnterFields(*p, 19);
  ASSERT_TRUE(p->WaitFor("Save Changes?  S=Save, R=Revise", 23, 3));
  const PtyProgram::Mark saving = p->MarkNow();
  p->Type("S");
  p->Enter();
  // The 62 blanks after the 14-character message make the wait also check that the rest of the
  // message line is blank.
  EXPECT_TRUE(p->WaitShown("Updating File!" + std::string(62, ' '), 23, 3, saving));
  ASSERT_TRUE(p->WaitFor("F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY ", 23, 3));
  // After the save the same tee area, Middle, is read again and shown with the new names.
  EXPECT_EQ(p->TextAt(7, 40, 11), "2  [Middle]");
  EXPECT_EQ(p->Line(9),
            "║       COURSE: AUGUSTA                     GROUP: MASTERS CLUB                ║");
  p->F(1);
  ASSERT_TRUE(p->WaitFor("1  [Front] ", 7, 40));
  EXPECT_EQ(p->TextAt(9, 17, 7), "AUGUSTA");
  Quit(*p);
  // All three records carry the new names, while their totals and pars stay as they were.
  const std::vector<std::string> records = dir_.Dump("COURSE.DAT");
  ASSERT_EQ(records.size(), 3u);
  for (char tee_area : {'1', '2', '3'}) {
    EXPECT_EQ(records[static_cast<size_t>(tee_area - '1')],
              CourseLine(tee_area, "AUGUSTA", "MASTERS CLUB", "363672", std::string(18, '4')));
  }
}

// Loaded with only the front record and its totals at zero; DATE.CTL is written by hand because
// Init is used instead of InitReady.
TEST_F(CourseSetupE2eTest, ParsOfFoursCarry363672AfterOneSave) {
  dir_.Init();
  dir_.Load("COURSE.DAT",
            {CourseLine('1', "PINE VALLEY", "SATURDAY GROUP", "000000", std::string(18, '4'))});
  dir_.WriteText("DATE.CTL", "12122026\r\n");
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForLines(kFrontScreen));  // shown with the totals computed
  // The totals are computed for the screen only; the file keeps "000000" until a save rewrites the
  // record.
  EXPECT_EQ(dir_.Dump("COURSE.DAT")[0].substr(51, 6), "000000");
  p->F(5);
  EnterFields(*p, 20);
  ASSERT_TRUE(p->WaitFor("Save Changes?  S=Save, R=Revise", 23, 3));
  p->Type("s");
  p->Enter();
  Quit(*p);
  const std::vector<std::string> records = dir_.Dump("COURSE.DAT");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0],
            CourseLine('1', "PINE VALLEY", "SATURDAY GROUP", "363672", std::string(18, '4')));
  // The other tee areas only get the names.
  EXPECT_EQ(records[1],
            CourseLine('2', "PINE VALLEY", "SATURDAY GROUP", "000000", std::string(18, ' ')));
}

TEST_F(CourseSetupE2eTest, AFreshCourseFileCanBeSetUpFromTheStart) {
  dir_.Init();
  dir_.WriteText("DATE.CTL", "12122026\r\n");
  {
    // With no course data, the checking program reports an incomplete setup and exits with 9 after
    // Enter.
    auto checking = StartCheckingProgram();
    ASSERT_NE(checking, nullptr);
    ASSERT_TRUE(checking->WaitFor("INCOMPLETE COURSE SETUP!", 24, 1));
    checking->Enter();
    EXPECT_EQ(checking->WaitExit(), 9);
  }
  auto p = Start();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("1  [Front] ", 7, 40));
  EXPECT_TRUE(p->WaitFor(" 0", 13, 73));  // pars never set up count 0
  // Every tee area: the names once, then 18 pars.
  const std::string pars =
      "345345345"
      "543543543";
  // Each nine of "345345345" adds up to 36, so every saved record should end with "363672" and
  // these pars.
  for (int tee_area = 1; tee_area <= 3; ++tee_area) {
    p->F(5);
    ASSERT_TRUE(p->WaitForCursor(9, 17));
    if (tee_area == 1) {
      p->Type("PINE VALLEY");
      p->Enter();
      p->Type("SATURDAY GROUP");
      p->Enter();
    } else {
      // The first save copied the names into every record, so tee areas 2 and 3 keep them with two
      // Enters.
      EnterFields(*p, 2);
    }
    for (char par : pars) {
      p->Type(std::string(1, par));
      p->Enter();
    }
    ASSERT_TRUE(p->WaitFor("Save Changes?  S=Save, R=Revise", 23, 3));
    p->Type("s");
    p->Enter();
    ASSERT_TRUE(p->WaitFor("36", 13, 73));
    ASSERT_TRUE(p->WaitFor("36", 19, 73));
    if (tee_area < 3) p->F(2);
  }
  Quit(*p);
  // The first character, the tee area number, differs from record to record and is left out of the
  // comparison.
  for (const std::string& record : dir_.Dump("COURSE.DAT")) {
    EXPECT_EQ(record.substr(1),
              CourseLine('x', "PINE VALLEY", "SATURDAY GROUP", "363672", pars).substr(1));
  }
  // With every tee area set up, the checking program passes its course check and reaches its add
  // screen.
  auto checking = StartCheckingProgram();
  ASSERT_NE(checking, nullptr);
  EXPECT_TRUE(checking->WaitForText("*** ADD A MEMBER ***"));
}

TEST_F(CourseSetupE2eTest, RefusedWithoutTheLaunchMarker) {
  dir_.InitReady();
  // Refused with return code 9 and no bell, where VORNGS06 rings once.
  auto p = Start({});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(p->bells(), 0);
}

}  // namespace
}  // namespace course_setup
