// Tests of the screen steps on the memory terminal: texts at their positions, colours and
// emphasis, the message line and the pauses.
#include "shared/screen_frame.h"

#include <gtest/gtest.h>

#include "platform/memory_terminal.h"

namespace shared {
namespace {

// The whole 80-column text of one screen line.
std::string Line(const platform::Terminal& t, int line) { return t.TextAt(line, 1, 80); }

std::string Repeat(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(ScreenFrameTest, PaintsFrameHeaderAndBanner) {
  platform::MemoryTerminal t;
  // The colour set at index 1, whose colours the cell checks below expect.
  PaintScreenFrame(t, kColourSets[1], "06152024", kBannerMembersAndReports, "PINE VALLEY",
                   "THE GOLFERS");
  const std::string side = "║" + std::string(78, ' ') + "║";
  const std::string border = "╠" + Repeat("═", 78) + "╣";
  EXPECT_EQ(Line(t, 1), "╔" + Repeat("═", 78) + "╗");
  // "DATE: " at column 3, the date at 9, "PARSCRIBE" at 34 and "RELEASE 1.0" at 68, as
  // PaintScreenFrame places them.
  EXPECT_EQ(Line(t, 2),
            "║ DATE: 06/15/2024               PARSCRIBE                         RELEASE 1.0 ║");
  EXPECT_EQ(Line(t, 3), border);
  EXPECT_EQ(Line(t, 4), side);
  // kBannerMembersAndReports puts "COURSE:" at column 5 with its name at 13, and "GROUP:" at 41
  // with its name at 48.
  EXPECT_EQ(Line(t, 5),
            "║   COURSE: PINE VALLEY                 GROUP: THE GOLFERS                     ║");
  for (int line = 6; line <= 21; ++line) EXPECT_EQ(Line(t, line), side) << line;
  EXPECT_EQ(Line(t, 22), border);
  EXPECT_EQ(Line(t, 23), side);
  EXPECT_EQ(Line(t, 24), "╚" + Repeat("═", 78) + "╝");
  EXPECT_EQ(Line(t, 25), std::string(80, ' '));

  // Colours of the set everywhere; the names emphasised, the labels plain.
  EXPECT_EQ(t.CellAt(10, 40), (platform::Cell{U' ', 7, 1, false}));
  EXPECT_EQ(t.CellAt(25, 80).bg, 1);
  EXPECT_FALSE(t.CellAt(5, 5).emphasised);
  EXPECT_TRUE(t.CellAt(5, 13).emphasised);
  // The course name field runs from column 13 to 37 and the group name field from 48 to 72, so
  // cells 41 and 73 are plain.
  EXPECT_TRUE(t.CellAt(5, 37).emphasised);  // the name's padding is part of the field
  EXPECT_FALSE(t.CellAt(5, 41).emphasised);
  EXPECT_TRUE(t.CellAt(5, 48).emphasised);
  EXPECT_TRUE(t.CellAt(5, 72).emphasised);
  EXPECT_FALSE(t.CellAt(5, 73).emphasised);
  EXPECT_FALSE(t.CellAt(2, 34).emphasised);
}

TEST(ScreenFrameTest, BannerAtEachProgramsPositions) {
  struct Case {
    BannerPosition banner;
    int line, course_col, name_col, group_col, group_name_col;
  };
  // The name columns are course_col + 8 and group_col + 7 for each banner position.
  const Case kCases[] = {
      {kBannerMembersAndReports, 5, 5, 13, 41, 48},
      {kBannerRounds, 5, 9, 17, 45, 52},
      {kBannerCourseSetup, 9, 9, 17, 45, 52},
  };
  for (const Case& c : kCases) {
    platform::MemoryTerminal t;
    // The course name is exactly 25 characters and fits whole. The group name is longer and must
    // be cut to 25, with the column after it left blank.
    PaintScreenFrame(t, kDefaultColours, "01011980", c.banner, "A COURSE NAME OF 25 CHARS",
                     "GROUP NAME THAT IS LONGER THAN 25");
    EXPECT_EQ(t.TextAt(c.line, c.course_col, 7), "COURSE:") << c.course_col;
    EXPECT_EQ(t.TextAt(c.line, c.name_col, 25), "A COURSE NAME OF 25 CHARS");
    EXPECT_EQ(t.TextAt(c.line, c.group_col, 6), "GROUP:");
    EXPECT_EQ(t.TextAt(c.line, c.group_name_col, 25), "GROUP NAME THAT IS LONGER");
    EXPECT_EQ(t.TextAt(c.line, c.group_name_col + 25, 1), " ");
  }
}

TEST(ScreenFrameTest, GridLines) {
  // cols[i] stands for screen column i + 1, so each X marks a crossing at 13, 19, ..., 67.
  const std::string cols = "            X     X     X     X     X     X     X     X     X     X";
  auto expected = [&](std::string_view left, std::string_view fill, std::string_view cross,
                      std::string_view right) {
    std::string line(left);
    for (size_t i = 1; i < 79; ++i) line += (i < cols.size() && cols[i] == 'X') ? cross : fill;
    return line + std::string(right);
  };
  EXPECT_EQ(GridLineText(GridLine::kTop), expected("╠", "═", "╦", "╣"));
  EXPECT_EQ(GridLineText(GridLine::kMiddle), expected("╠", "═", "╬", "╣"));
  EXPECT_EQ(GridLineText(GridLine::kBottom), expected("╠", "═", "╩", "╣"));
  EXPECT_EQ(GridLineText(GridLine::kSide), expected("║", " ", "║", "║"));
  platform::MemoryTerminal t;
  DrawGridLine(t, 10, GridLine::kTop);
  EXPECT_EQ(t.TextAt(10, 13, 1), "╦");
  EXPECT_EQ(t.TextAt(10, 67, 1), "╦");
  EXPECT_EQ(t.TextAt(10, 68, 1), "═");
  EXPECT_EQ(t.TextAt(10, 80, 1), "╣");
}

TEST(ScreenFrameTest, MessageLineIsOne76CharacterField) {
  platform::MemoryTerminal t;
  PaintScreenFrame(t, kDefaultColours, "01011980", kBannerRounds, "", "");
  const std::string full(76, 'M');
  ShowMessage(t, full);
  // A 76-character message fills columns 3-78 exactly, keeping the frame's ║ and its blank
  // neighbours at both ends.
  EXPECT_EQ(Line(t, 23), "║ " + full + " ║");
  ShowMessage(t, "Member Not Found!");
  EXPECT_EQ(t.TextAt(23, 3, 76), "Member Not Found!" + std::string(59, ' '));
  EXPECT_EQ(t.TextAt(23, 80, 1), "║");
  // 90 characters are cut to 76, so nothing reaches the right border.
  ShowMessage(t, std::string(90, 'L'));  // cut at column 78
  EXPECT_EQ(Line(t, 23), "║ " + std::string(76, 'L') + " ║");
}

TEST(ScreenFrameTest, EnterPauseWaitsForOneEntryBesideTheMessage) {
  platform::MemoryTerminal t;
  ShowMessage(t, std::string(61, 'm'));
  // q, then F3, then z are queued. The entry takes q and F3 ends it, so only z is left. EnterPause
  // itself discards nothing typed ahead.
  t.Type("q");
  t.Press(platform::KeyCode::kF3);  // any ending key returns
  t.Type("z");
  EnterPause(t);
  EXPECT_EQ(t.keys_left(), 1u);
  // The 61 message characters before column 64 survive the "Press [Enter]" text.
  EXPECT_EQ(t.TextAt(23, 3, 61), std::string(61, 'm'));
  EXPECT_EQ(t.TextAt(23, 64, 13), "Press [Enter]");
  EXPECT_TRUE(t.CellAt(23, 64).emphasised);
  // The typed q stays echoed in the entry field at column 78.
  EXPECT_EQ(t.TextAt(23, 78, 1), "q");
}

TEST(ScreenFrameTest, PromptBox) {
  platform::MemoryTerminal t;
  DrawPromptBox(t);
  EXPECT_EQ(t.TextAt(11, 27, 26), "╔" + Repeat("═", 24) + "╗");
  for (int line = 12; line <= 18; ++line) {
    EXPECT_EQ(t.TextAt(line, 27, 26), "║" + std::string(24, ' ') + "║") << line;
  }
  EXPECT_EQ(t.TextAt(19, 27, 26), "╚" + Repeat("═", 24) + "╝");
  // Blank cells at columns 26 and 53 show that the box covers exactly columns 27-52.
  EXPECT_EQ(t.TextAt(11, 26, 1), " ");
  EXPECT_EQ(t.TextAt(11, 53, 1), " ");
}

TEST(ScreenFrameTest, OneCharacterEntryGivesTheCharacterTyped) {
  platform::MemoryTerminal t;
  t.Type("y\n");
  // "y" followed by Enter returns the typed character.
  EXPECT_EQ(OneCharacterEntry(t, 23, 21), 'y');
  t.Press(platform::KeyCode::kEsc);
  // Esc with nothing typed returns the blank the field started with.
  EXPECT_EQ(OneCharacterEntry(t, 23, 21), ' ');
}

}  // namespace
}  // namespace shared
