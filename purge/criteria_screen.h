// The criteria screen of VORNGS12: its texts, the cut-off date and the inactive-members
// choice as fields of the criteria walk (the start prompt is the walk's own last field).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "purge/purge_run.h"
#include "shared/course_file.h"
#include "shared/program.h"
#include "shared/report_walk.h"

namespace purge {

inline constexpr std::string_view kCutOffAfterWorkingDate =
    "Cut-Off Date Must Not Be After The Working Date!";
inline constexpr std::string_view kMustBeYOrN = "MUST BE 'Y' OR 'N'";
inline constexpr shared::WalkPrompts kPurgePrompts{"Start Purge?  (Y/N):", "Quit Purge?  (Y/N):"};

class CriteriaScreen {
 public:
  // The program must outlive the screen.
  explicit CriteriaScreen(shared::Program& program);

  // The screen frame with the course banner of |course|, the texts of the criteria screen and
  // both values (emphasised). The key legend is the walk's.
  void Paint(const shared::CourseRecord& course);
  // The cut-off date (field 1: the date check, and not after the working date) and
  // inactive members only (field 2: Y or N, either case).
  std::vector<shared::CriteriaField> Fields();

  // The criteria as entered (the cut-off date in stored form).
  PurgeCriteria criteria() const;

 private:
  shared::Program& program_;
  std::string cut_off_date_ = "        ";  // entry form MMDDYYYY
  std::string inactive_only_ = "Y";
};

}  // namespace purge
