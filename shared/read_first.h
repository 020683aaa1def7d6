// Reading the first record of a data file in primary-key order, as a program does right
// after opening it ("read next" on a file that has not been positioned yet).
#pragma once

#include "platform/file_status.h"
#include "platform/indexed_file.h"
#include "shared/course_file.h"
#include "shared/record_file.h"

namespace shared {

class Program;

// The first record in primary-key order into |*record|: "00", "10" when the file holds no
// record at all, or the failure status of the start or the read. Leaves the file positioned
// so that ReadNext gives the record after it.
template <typename Record>
platform::FileStatus ReadFirstRecord(RecordFile<Record>& file, Record* record) {
  // A file just opened has no read position, so the read starts at the lowest key; a start
  // that finds no record at all means the file is empty, which a read next reports as "10".
  platform::FileStatus status = file.Start(0, platform::Relation::kNotLess, "");
  if (status.not_found()) return platform::FileStatus::AtEnd();
  if (!status.exact_ok()) return status;
  return file.ReadNext(record);
}

// Start-up of the programs that show the first tee area without the course check: the first
// course record in key order. Any status but "00" (an empty file gives "10") is the fatal
// start-up error "COURSE FILE READ ERROR = ". REQUIRES: COURSE.DAT is open in |program|.
CourseRecord ReadFirstCourseRecord(Program& program);

}  // namespace shared
