// Start-up of the member maintenance program, its launch check and its modes.
#include "members/member_program.h"

#include "members/add_member.h"
#include "members/member_browse.h"
#include "members/member_session.h"
#include "shared/start_up.h"

namespace members {

int Run(shared::Program& program, const shared::Switches& switches) {
  using shared::DataFile;
  // Unlike the other programs, this one checks its launch only after its start-up, so a
  // start-up failure of its own is shown first.
  shared::CourseRecord course =
      shared::StartOnTheCourse(program, {DataFile::kRounds, DataFile::kMembers, DataFile::kCourse});

  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  if (switches.on(1)) {
    Session session(program, Mode::kAdd, std::move(course));
    RunAddCycles(session);
  } else if (switches.on(2) || switches.on(3)) {
    Session session(program, switches.on(3) ? Mode::kBrowseByName : Mode::kBrowseById,
                    std::move(course));
    RunSearchCycles(session);
  } else {
    shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  }
  return 0;
}

}  // namespace members
