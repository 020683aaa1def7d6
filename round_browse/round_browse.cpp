// The start-up of round browse and its search and browse cycle.
#include "round_browse/round_browse.h"

#include "round_browse/browse.h"
#include "round_browse/browse_context.h"
#include "round_browse/search_screen.h"
#include "shared/start_up.h"

namespace round_browse {

int Run(shared::Program& program, const shared::Switches& switches) {
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, true);
  shared::CourseRecord course = shared::StartOnTheCourse(
      program, {shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse});

  BrowseContext context(program, course);
  while (!context.quit && RunSearch(context)) Browse(context);
  return 0;
}

}  // namespace round_browse
