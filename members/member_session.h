// What every step of the member maintenance program works with: the program context, the
// mode it was started in, the course banner names and the quit flag.
#pragma once

#include <utility>

#include "platform/terminal.h"
#include "shared/course_file.h"
#include "shared/program.h"

namespace members {

enum class Mode {
  kAdd,           // switch 1: add members
  kBrowseById,    // switch 2: browse key member ID
  kBrowseByName,  // switch 3: browse key member name
};

// Values of the quit flag: the add and search cycles repeat until it holds kQuit. The
// "Quit MODIFY?" prompt stores its answer ('Q' or 'R') in it.
inline constexpr char kQuit = 'Y';
inline constexpr char kGoOn = 'N';

struct Session {
  // The program must outlive the session.
  Session(shared::Program& program, Mode mode, shared::CourseRecord course)
      : program(program), mode(mode), course(std::move(course)) {}

  platform::Terminal& terminal() { return program.terminal(); }

  shared::Program& program;
  Mode mode;
  shared::CourseRecord course;  // course record "3", left by the course check
  char quit_flag = kGoOn;
};

}  // namespace members
