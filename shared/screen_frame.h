// The screen steps every program paints with: colour clear, the screen frame with its
// header line and course banner, the scorecard grid lines, the message line, the enter
// pause and the prompt box.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"
#include "shared/control_files.h"

namespace shared {

class Program;
struct CourseRecord;

// Where a program shows its course banner: "COURSE:" at (line, course_col) with the course
// name 8 columns to its right, "GROUP:" at (line, group_col) with the group name 7 to its right.
struct BannerPosition {
  int line;
  int course_col;
  int group_col;
};
inline constexpr BannerPosition kBannerMembersAndReports{5, 5, 41};  // VORNGS04/06/07/10/13
inline constexpr BannerPosition kBannerRounds{5, 9, 45};             // VORNGS01, VORNGS02
inline constexpr BannerPosition kBannerCourseSetup{9, 9, 45};        // VORNGS05

inline constexpr int kMessageLine = 23;
inline constexpr int kMessageCol = 3;
inline constexpr int kMessageWidth = 76;

// The whole screen blank in the colour set's foreground and background.
void ColourClear(platform::Terminal& terminal, const ColourSet& colours);

// Colour clear, the 24 frame lines, the header line ("DATE: ", |working_date| (MMDDYYYY)
// as MM/DD/YYYY, "PARSCRIBE", "RELEASE 1.0") and the course banner (labels plain, names
// emphasised, each name cut or padded to 25 characters).
void PaintScreenFrame(platform::Terminal& terminal, const ColourSet& colours,
                      std::string_view working_date, const BannerPosition& banner,
                      std::string_view course_name, std::string_view group_name);

// The same in |program|'s colour set with its working date, |course|'s names in the banner.
void PaintScreenFrame(Program& program, const BannerPosition& banner, const CourseRecord& course);

// Just the course banner (a program that shows another tee area's names repaints it).
void PaintCourseBanner(platform::Terminal& terminal, const BannerPosition& banner,
                       std::string_view course_name, std::string_view group_name);

// The four 80-character scorecard grid lines (╦/╬/╩ and ║ at columns 13, 19, ..., 67).
enum class GridLine { kTop, kMiddle, kBottom, kSide };
std::string GridLineText(GridLine kind);
void DrawGridLine(platform::Terminal& terminal, int line, GridLine kind);

// Writes |text| as the 76-character message line at line 23 column 3 (blank-padded, a
// longer text cut), replacing whatever stood there.
void ShowMessage(platform::Terminal& terminal, std::string_view text);

// "Press [Enter]" emphasised at line 23 column 64, then a one-character entry at line 23
// column 78; returns whichever key ends it.
void EnterPause(platform::Terminal& terminal);

// A refused value, a refused key or a failed operation: |message| on the message line, the
// keys typed ahead thrown away (with the bell when there were any), then the enter pause.
// The pause waits for an Enter typed after the message, and nothing typed for later fields
// lands in it or anywhere else. Every check that refuses what was typed tells it this way.
void MessageAndPause(platform::Terminal& terminal, std::string_view message);

// The 26-column prompt box at lines 11-19, columns 27-52 (inside blank).
void DrawPromptBox(platform::Terminal& terminal);

// Waits for a one-character entry at (line, col) and returns its character (a blank when
// none was typed); the key that ended the entry is not examined.
char OneCharacterEntry(platform::Terminal& terminal, int line, int col);

}  // namespace shared
