// The first course record read at start, with its fatal start-up error.
#include "shared/read_first.h"

#include "shared/fatal_error.h"
#include "shared/program.h"

namespace shared {

CourseRecord ReadFirstCourseRecord(Program& program) {
  CourseRecord record;
  platform::FileStatus status = ReadFirstRecord(program.course(), &record);
  if (!status.exact_ok()) {
    FatalStartUpError(program, FileErrorMessage(DataFile::kCourse, FileOperation::kRead), status);
  }
  return record;
}

}  // namespace shared
