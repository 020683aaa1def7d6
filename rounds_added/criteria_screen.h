// The criteria screen of VORNGS03: the accounting period, whose blank dates take the working
// date and the begin date, for the criteria walk (the start prompt is the walk's own last
// field).
#pragma once

#include <vector>

#include "rounds_added/added_run.h"
#include "shared/course_file.h"
#include "shared/program.h"
#include "shared/report_walk.h"

namespace rounds_added {

class CriteriaScreen {
 public:
  // The program and the period must outlive the screen; the fields store what the user
  // enters in |period|.
  CriteriaScreen(shared::Program& program, Period& period);

  // The screen frame with the course banner of |course|, the texts of the criteria screen
  // and the two dates (emphasised). The key legend is the walk's.
  void Paint(const shared::CourseRecord& course);
  // The begin date and the end date: a blank begin date is the working date, a blank end
  // date the begin date; the date check on both; the end not before the begin.
  std::vector<shared::CriteriaField> Fields();
  // Before the run: 50 blanks over the criteria hint at line 20 column 20, "Processing..."
  // at line 20 column 22.
  void ShowProcessing();

 private:
  shared::Program& program_;
  Period& period_;
};

}  // namespace rounds_added
