// The criteria screen of VORNGS13: its texts and the begin and end date of the play period
// as fields of the criteria walk (the start prompt is the walk's own last field).
#pragma once

#include <string>
#include <vector>

#include "shared/course_file.h"
#include "shared/program.h"
#include "shared/report_walk.h"

namespace analysis {

class CriteriaScreen {
 public:
  // The program must outlive the screen.
  explicit CriteriaScreen(shared::Program& program);

  // The screen frame with the course banner of |course|, the texts of the criteria screen and
  // both dates in display form (emphasised). The key legend is the walk's.
  void Paint(const shared::CourseRecord& course);
  // The begin date and the end date (fields 1 and 2).
  std::vector<shared::CriteriaField> Fields();

  // The period in stored form (YYYYMMDD), for the comparisons with the date played.
  std::string begin_stored() const;
  std::string end_stored() const;

 private:
  shared::Program& program_;
  std::string begin_date_ = "        ";  // entry form MMDDYYYY
  std::string end_date_ = "        ";
};

}  // namespace analysis
