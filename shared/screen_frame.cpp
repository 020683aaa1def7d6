// The shared screen steps: colour clear, frame, banner, grid lines, message line, pauses.
#include "shared/screen_frame.h"

#include "platform/field_entry.h"
#include "shared/course_file.h"
#include "shared/date_check.h"
#include "shared/program.h"
#include "shared/record_text.h"

namespace shared {
namespace {

// Columns where the grid lines put their crossing character; GridLineText checks each of columns
// 2-79 against this list.
constexpr int kGridColumns[] = {13, 19, 25, 31, 37, 43, 49, 55, 61, 67};

// An 80-column line: |left| at column 1, |fill| between, |right| at column 80.
std::string FrameLine(std::string_view left, std::string_view fill, std::string_view right) {
  std::string line(left);
  // 78 copies of |fill| between the two ends make the 80 screen columns.
  for (int i = 0; i < 78; ++i) line += fill;
  return line + std::string(right);
}

}  // namespace

void ColourClear(platform::Terminal& terminal, const ColourSet& colours) {
  terminal.ColourClear(colours.foreground, colours.background);
}

void PaintCourseBanner(platform::Terminal& terminal, const BannerPosition& banner,
                       std::string_view course_name, std::string_view group_name) {
  // Each name starts one column after its label ("COURSE:" is 7 wide, "GROUP:" 6). The
  // 25-character padding makes a shorter name wipe out a longer one painted before it.
  terminal.Display(banner.line, banner.course_col, "COURSE:");
  terminal.Display(banner.line, banner.course_col + 8, PadTo(course_name, 25), true);
  terminal.Display(banner.line, banner.group_col, "GROUP:");
  terminal.Display(banner.line, banner.group_col + 7, PadTo(group_name, 25), true);
}

void PaintScreenFrame(platform::Terminal& terminal, const ColourSet& colours,
                      std::string_view working_date, const BannerPosition& banner,
                      std::string_view course_name, std::string_view group_name) {
  // The clear comes first so the frame is drawn on a blank screen in the set's colours.
  ColourClear(terminal, colours);
  const std::string border = FrameLine("╠", "═", "╣");
  const std::string side = FrameLine("║", " ", "║");
  terminal.Display(1, 1, FrameLine("╔", "═", "╗"));
  terminal.Display(2, 1, side);
  terminal.Display(3, 1, border);
  for (int line = 4; line <= 21; ++line) terminal.Display(line, 1, side);
  terminal.Display(22, 1, border);
  terminal.Display(23, 1, side);
  terminal.Display(24, 1, FrameLine("╚", "═", "╝"));
  terminal.Display(2, 3, "DATE: ");
  // The MMDDYYYY working date shown as MM/DD/YYYY, e.g. "06152024" gives "06/15/2024".
  terminal.Display(2, 9, EntryToDisplay(working_date));
  terminal.Display(2, 34, "PARSCRIBE");
  terminal.Display(2, 68, "RELEASE 1.0");
  PaintCourseBanner(terminal, banner, course_name, group_name);
}

void PaintScreenFrame(Program& program, const BannerPosition& banner, const CourseRecord& course) {
  PaintScreenFrame(program.terminal(), program.colours(), program.working_date(), banner,
                   course.course_name, course.group_name);
}

std::string GridLineText(GridLine kind) {
  // Indexed by the enum's value, so this order must match GridLine: kTop, kMiddle, kBottom, kSide.
  static constexpr std::string_view kCross[] = {"╦", "╬", "╩", "║"};
  const bool side = kind == GridLine::kSide;
  std::string_view cross = kCross[static_cast<int>(kind)];
  // Only the side line has ║ at both ends; the top, middle and bottom lines all start with ╠ and
  // end with ╣.
  std::string line = side ? "║" : "╠";
  for (int col = 2; col <= 79; ++col) {
    bool at_cross = false;
    for (int c : kGridColumns) at_cross = at_cross || c == col;
    line += at_cross ? cross : (side ? " " : "═");
  }
  return line + (side ? "║" : "╣");
}

void DrawGridLine(platform::Terminal& terminal, int line, GridLine kind) {
  terminal.Display(line, 1, GridLineText(kind));
}

void ShowMessage(platform::Terminal& terminal, std::string_view text) {
  // The padded text always covers columns 3-78, so the frame's ║ at column 80 stays intact.
  terminal.Display(kMessageLine, kMessageCol, PadTo(text, kMessageWidth));
}

char OneCharacterEntry(platform::Terminal& terminal, int line, int col) {
  std::string value = " ";
  platform::AcceptField(terminal, platform::Field{line, col, 1, platform::FieldKind::kText, true},
                        &value);
  // |value| starts as one blank, so an entry ended without typing returns ' '.
  return value.empty() ? ' ' : value[0];
}

void EnterPause(platform::Terminal& terminal) {
  // "Press [Enter]" fills columns 64-76, so only the first 61 characters of the message stay
  // visible beside it.
  terminal.Display(kMessageLine, 64, "Press [Enter]", true);
  OneCharacterEntry(terminal, kMessageLine, 78);
}

void MessageAndPause(platform::Terminal& terminal, std::string_view message) {
  // Keys typed before the message are thrown away before it can be seen (the terminal shows
  // what is drawn whenever it is asked for keys), so a key typed once it stands is kept.
  const bool discarded = terminal.DiscardTypedAhead() > 0;
  ShowMessage(terminal, message);
  // The bell rings only when keys were thrown away, and only after the message is on screen.
  if (discarded) terminal.Bell();
  EnterPause(terminal);
}

void DrawPromptBox(platform::Terminal& terminal) {
  // 24 inner columns plus the two corners give the 26 columns 27-52.
  std::string top = "╔", middle = "║", bottom = "╚";
  for (int i = 0; i < 24; ++i) {
    top += "═";
    middle += " ";
    bottom += "═";
  }
  terminal.Display(11, 27, top + "╗");
  for (int line = 12; line <= 18; ++line) terminal.Display(line, 27, middle + "║");
  terminal.Display(19, 27, bottom + "╝");
}

}  // namespace shared
