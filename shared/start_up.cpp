// Opening the data files and reading the control files at start.
#include "shared/start_up.h"

#include <memory>

#include "shared/control_files.h"
#include "shared/course_check.h"
#include "shared/fatal_error.h"
#include "shared/program.h"

namespace shared {

void OpenDataFiles(Program& program, std::initializer_list<DataFile> files) {
  for (DataFile file : files) {
    std::unique_ptr<platform::IndexedFile> opened;
    // Only an exact success status lets start-up go on, and each file is adopted by the program
    // before the next one in the list is opened.
    platform::FileStatus status = OpenDataFile(program.store(), file, &opened);
    if (!status.exact_ok()) {
      FatalStartUpError(program, FileErrorMessage(file, FileOperation::kOpen), status);
    }
    program.Adopt(file, std::move(opened));
  }
}

void ReadColours(Program& program) { program.set_colours(ReadColours(program.text_files())); }

void ReadWorkingDate(Program& program) {
  std::string date;
  platform::FileStatus status = ReadWorkingDateFile(program.text_files(), &date);
  if (!status.exact_ok()) FatalStartUpError(program, kDateReadError, status);
  program.set_working_date(date);
}

// The data files are opened first, before the course check, which works only through |program|.
// The colours and the working date are read only after the course record has been returned, and
// the keyboard is set up last.
CourseRecord StartOnTheCourse(Program& program, std::initializer_list<DataFile> files) {
  OpenDataFiles(program, files);
  CourseRecord course = RunCourseCheck(program);
  ReadColours(program);
  ReadWorkingDate(program);
  program.KeyboardSetUp();
  return course;
}

}  // namespace shared
