// The course check six programs run at start: every tee area of COURSE.DAT must be readable
// and set up before rounds, members or reports are worked on.
#pragma once

#include <string_view>

#include "shared/course_file.h"

namespace shared {

class Program;

enum class CourseCheck { kReady, kReadError, kIncomplete };

// The check itself: reads the course records "1", "2" and "3" of |course| in order. kReady
// with |*back_tee| set to record "3"; kReadError with |*status| set to the failed read's
// status ("23" for a missing record); kIncomplete when a tee area's total par is "00".
CourseCheck CheckCourse(CourseFile& course, CourseRecord* back_tee, platform::FileStatus* status);

inline constexpr std::string_view kIncompleteCourseSetup = "INCOMPLETE COURSE SETUP!";

// Reads the course records "1", "2" and "3" in order. A failed read is the fatal start-up
// error "COURSE FILE READ ERROR = " (a missing record shows "23"); a total par of "00"
// clears the screen, shows "INCOMPLETE COURSE SETUP!" at line 24 column 1, waits for a
// one-character entry at line 24 column 29 and stops with return code 9.
// Returns course record "3", which supplies the course banner names.
// REQUIRES: COURSE.DAT is open in |program|.
CourseRecord RunCourseCheck(Program& program);

}  // namespace shared
