// The course check run at start by the programs that work with rounds and members.
#include "shared/course_check.h"

#include "shared/fatal_error.h"
#include "shared/program.h"
#include "shared/screen_frame.h"

namespace shared {

// The loop stops at the first failed read or the first tee area whose total par is "00", so
// |*back_tee| holds the last record read; only on kReady is that record "3".
CourseCheck CheckCourse(CourseFile& course, CourseRecord* back_tee, platform::FileStatus* status) {
  for (std::string_view tee_area : kTeeAreas) {
    *status = course.Read(tee_area, back_tee);
    if (!status->exact_ok()) return CourseCheck::kReadError;
    if (!back_tee->set_up()) return CourseCheck::kIncomplete;
  }
  return CourseCheck::kReady;
}

CourseRecord RunCourseCheck(Program& program) {
  CourseRecord record;
  platform::FileStatus status;
  switch (CheckCourse(program.course(), &record, &status)) {
    case CourseCheck::kReady:
      break;
    case CourseCheck::kReadError:
      // The message names COURSE and READ, and |status| carries the failed read's code, e.g. "23"
      // for a missing record.
      FatalStartUpError(program, FileErrorMessage(DataFile::kCourse, FileOperation::kRead), status);
    case CourseCheck::kIncomplete: {
      platform::Terminal& terminal = program.terminal();
      terminal.Clear();
      terminal.Display(24, 1, kIncompleteCourseSetup);
      // The one-character entry holds the message on screen until a key is typed; only then does
      // the program stop with code 9.
      OneCharacterEntry(terminal, 24, 29);
      program.Stop(9);
    }
  }
  // On kReady this is course record "3".
  return record;
}

}  // namespace shared
