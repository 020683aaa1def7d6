// The start-up of round entry and its round cycle.
#include "round_entry/round_entry.h"

#include "round_entry/round_context.h"
#include "round_entry/round_cycle.h"
#include "shared/start_up.h"

namespace round_entry {

int Run(shared::Program& program, const shared::Switches& switches) {
  // A mode of 0 means none of switches 1, 2 or 3 was given, and the launch is refused.
  const int mode = switches.FirstMode({1, 2, 3});
  if (mode == 0) shared::RefuseLaunch(program, kProgramName, true);
  // Mode 3 becomes round type '3', eighteen holes.
  const char round_type = static_cast<char>('0' + mode);

  shared::CourseRecord course = shared::StartOnTheCourse(
      program, {shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse});

  RoundContext context(program, round_type, course);
  // RunRound returns false after each save, so rounds repeat on one context until the user quits.
  while (!RunRound(context)) {
  }
  return 0;
}

}  // namespace round_entry
