// Previous and next tee area, with the message at either end of the course file.
#include "course_setup/browse.h"

#include <string>

#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace course_setup {
namespace {

// Reads the next record into |*tee_area| and shows it; any status but "00" is fatal.
void ReadNextAndShow(shared::Program& program, TeeArea* tee_area) {
  shared::CourseRecord record;
  platform::FileStatus status = program.course().ReadNext(&record);
  if (!status.exact_ok()) FatalCourseRead(program, status);
  tee_area->Take(record);
  ShowTeeArea(program, &tee_area->current);
}

// No tee area lies that way: tell the user, then show the current one again from the file.
void ShowSameTeeAreaAgain(shared::Program& program, TeeArea* tee_area) {
  platform::Terminal& terminal = program.terminal();
  shared::MessageAndPause(terminal, kNoMoreRecords);
  shared::ShowMessage(terminal, kBrowseLegend);
  ReadTeeAreaAgain(program, std::string(tee_area->current.tee_area), tee_area);
  ShowTeeArea(program, &tee_area->current);
}

}  // namespace

void FatalCourseRead(shared::Program& program, platform::FileStatus status) {
  shared::FatalScreenError(program, shared::DataFile::kCourse, shared::FileOperation::kRead,
                           status);
}

void ReadTeeAreaAgain(shared::Program& program, std::string_view tee_area_key, TeeArea* tee_area) {
  // A failed start leaves no position, so the read next that follows reports it.
  (void)program.course().Start(0, platform::Relation::kEqual, tee_area_key);
  shared::CourseRecord record;
  platform::FileStatus status = program.course().ReadNext(&record);
  if (!status.exact_ok()) FatalCourseRead(program, status);
  tee_area->Take(record);
}

void ShowPreviousTeeArea(shared::Program& program, TeeArea* tee_area) {
  platform::FileStatus status =
      program.course().Start(0, platform::Relation::kLess, tee_area->current.tee_area);
  if (status.exact_ok()) {
    ReadNextAndShow(program, tee_area);
  } else {
    ShowSameTeeAreaAgain(program, tee_area);
  }
}

void ShowNextTeeArea(shared::Program& program, TeeArea* tee_area) {
  shared::CourseRecord record;
  platform::FileStatus status = program.course().ReadNext(&record);
  if (status.exact_ok()) {
    tee_area->Take(record);
    ShowTeeArea(program, &tee_area->current);
  } else if (status.at_end()) {
    ShowSameTeeAreaAgain(program, tee_area);
  } else {
    FatalCourseRead(program, status);
  }
}

}  // namespace course_setup
