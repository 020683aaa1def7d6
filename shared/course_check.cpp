// The course check run at start by the programs that work with rounds and members.
#include "shared/course_check.h"

#include "shared/fatal_error.h"
#include "shared/program.h"
#include "shared/screen_frame.h"

namespace shared {

CourseRecord RunCourseCheck(Program& program) {
  CourseRecord record;
  for (std::string_view tee_area : kTeeAreas) {
    platform::FileStatus status = program.course().Read(tee_area, &record);
    if (!status.exact_ok()) {
      FatalStartUpError(program, FileErrorMessage(DataFile::kCourse, FileOperation::kRead), status);
    }
    if (!record.set_up()) {
      platform::Terminal& terminal = program.terminal();
      terminal.Clear();
      terminal.Display(24, 1, kIncompleteCourseSetup);
      OneCharacterEntry(terminal, 24, 29);
      program.Stop(9);
    }
  }
  return record;
}

}  // namespace shared
