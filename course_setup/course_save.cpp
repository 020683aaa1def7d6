// The save of the course setup: rewrite, "Updating File!", the names copied to all records.
#include "course_setup/course_save.h"

#include <string>

#include "course_setup/browse.h"
#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace course_setup {
namespace {

void RewriteOrStop(shared::Program& program, const shared::CourseRecord& record) {
  platform::FileStatus status = program.course().Rewrite(record);
  if (!status.exact_ok()) {
    shared::FatalScreenError(program, shared::DataFile::kCourse, shared::FileOperation::kRewrite,
                             status);
  }
}

}  // namespace

void SaveTeeArea(shared::Program& program, TeeArea* tee_area) {
  shared::CourseRecord& current = tee_area->current;
  const std::string saved_tee_area = current.tee_area;
  const std::string saved_course_name = current.course_name;
  const std::string saved_group_name = current.group_name;

  shared::UpdateParTotals(&current);
  RewriteOrStop(program, current);
  shared::ShowMessage(program.terminal(), kUpdatingFile);
  shared::ClockPause(program);

  // The course and group names are the same in every record of the file; the record just
  // saved is rewritten once more by this pass.
  shared::CourseFile& course = program.course();
  (void)course.Start(0, platform::Relation::kEqual, shared::kTeeAreas[0]);
  shared::CourseRecord record;
  platform::FileStatus status = course.ReadNext(&record);
  if (!status.exact_ok()) FatalCourseRead(program, status);
  while (status.exact_ok()) {
    record.course_name = saved_course_name;
    record.group_name = saved_group_name;
    RewriteOrStop(program, record);
    status = course.ReadNext(&record);
    if (!status.exact_ok() && !status.at_end()) FatalCourseRead(program, status);
  }

  ReadTeeAreaAgain(program, saved_tee_area, tee_area);
}

}  // namespace course_setup
