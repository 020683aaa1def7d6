// The criteria screen of the statistics reports (hole summary, rounds summary): member
// range, play period, include flags and the report's one-letter choice, painted on the
// screen frame and entered by the criteria walk (the start prompt is the walk's own last
// field).
#pragma once

#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "shared/course_file.h"
#include "shared/member_range_fields.h"
#include "shared/program.h"
#include "shared/report_frame.h"
#include "shared/report_walk.h"
#include "shared/stats_criteria.h"

namespace shared {

inline constexpr std::string_view kMustBeYOrN = "MUST BE 'Y' OR 'N'";

// What tells one statistics screen from the other.
struct StatsScreenLayout {
  std::string_view title;  // line 8, at |title_col|
  int title_col;
  bool round_types;  // the three round-type flags on line 18 after the tee areas
  // The choice on line |choice_line|: |choice_label| at column 15, |choice_options| at
  // column 30, the value entered at column 68. |letters| are the answers taken (upper or
  // lower case); anything else stays in the field with |choice_message| and the pause.
  int choice_line;
  std::string_view choice_label;
  std::string_view choice_options;
  std::string_view letters;
  std::string_view choice_message;
};

// The run display of the statistics reports: "Golf Rounds Selected:" and the counter at
// line 23 column 25 (ZZZ,ZZ9), "Press H to Halt", as the round detail report.
inline constexpr RunDisplayLayout kStatsDisplay = kDetailReportDisplay;

class StatsCriteriaScreen {
 public:
  // The program and the criteria must outlive the screen; the fields store what the user
  // enters in |criteria|.
  StatsCriteriaScreen(Program& program, const StatsScreenLayout& layout, StatsCriteria& criteria);

  // The screen frame with the course banner of |course|, the texts and the current values
  // (emphasised). The key legend ("F1=PREV-F   F4=QUIT") is the walk's.
  void Paint(const CourseRecord& course);
  // Start member number and suffix, stop member number and suffix (a blank number is the
  // lowest or highest member and takes any suffix; a number takes no suffix 0: "MUST NOT BE
  // ZERO"; after the stop suffix "Start Member Must Not Be Greater Than Stop Member!" goes
  // back to field 1), begin and end date, the tee-area flags, the round-type flags (when
  // the layout has them), the choice.
  std::vector<CriteriaField> Fields();

  // The run display's start: 50 blanks at line 20 column 20 (the criteria hint) and
  // "Processing..." at line 20 column 22.
  void ShowProcessing();

 private:
  void ShowFlag(size_t flag);
  CriteriaField FlagField(int number, size_t flag);
  CriteriaField ChoiceField(int number);
  int Refuse(std::string_view message, int next);

  MemberRangeValues RangeValues();

  Program& program_;
  platform::Terminal& terminal_;
  StatsScreenLayout layout_;
  StatsCriteria& criteria_;
};

}  // namespace shared
