// The delete dialogue: warning, prompt, cascade delete of the rounds, member delete.
#include "members/member_delete.h"

#include "members/cascade_delete.h"
#include "members/member_fields.h"
#include "members/member_screen.h"
#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace members {
namespace {

// Deletes the rounds and the member record, and commits both before "DONE!" waits for a
// key, so no other program waits on the files while it is on the screen. The rounds are
// committed first: a kill between the two commits leaves the member without rounds, never
// rounds without their member. When the member record cannot be deleted the deleted rounds
// are taken back, so the member keeps every round. True when the member was deleted.
bool DeleteMemberAndRounds(Session& session, const shared::MemberRecord& current) {
  platform::Terminal& terminal = session.terminal();
  shared::Program& program = session.program;

  shared::ShowMessage(terminal, "Golf Rounds Deleted:");
  RoundsDeletedCounter counter(terminal, program.clock());
  const CascadeResult result =
      CascadeDeleteRounds(program.rounds(), current.member_id(),
                          [&counter](int count) { counter.Update(count); });
  counter.Finish(result.rounds_deleted);
  if (!result.status.exact_ok()) {
    shared::FatalScreenError(program, shared::DataFile::kRounds, result.failed_operation,
                             result.status);
  }
  const bool deleted = program.members().Delete(current.member_id()).exact_ok();
  if (deleted) {
    platform::FileStatus status = program.rounds().Commit();
    if (!status.exact_ok()) {
      shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kWrite,
                               status);
    }
    status = program.members().Commit();
    if (!status.exact_ok()) {
      shared::FatalScreenError(program, shared::DataFile::kMembers,
                               shared::FileOperation::kWrite, status);
    }
  } else {
    (void)program.rounds().Rollback();
    (void)program.members().Rollback();
  }

  terminal.Display(23, 54, "DONE!", true);
  session.quit_flag = kQuit;
  shared::EnterPause(terminal);
  if (!deleted) {
    MessageAndPause(terminal, "Could Not Delete Member!");
    return false;
  }
  shared::ShowMessage(terminal, "Member Deleted!");
  shared::ClockPause(program);
  return true;
}

}  // namespace

bool RunDelete(Session& session, const shared::MemberRecord& current) {
  platform::Terminal& terminal = session.terminal();
  terminal.Display(18, 37, "WARNING", true);
  terminal.Display(19, 25, "All Golf Rounds For This Member Will");
  terminal.Display(20, 23, "Be Deleted Along With This Member Record!");
  shared::ShowMessage(terminal, "Delete This Record? (Y/N): ");
  terminal.Bell();
  bool deleted = false;
  if (AskAnswer(terminal, "Delete This Record? (Y/N): ", 30, "YN") == 'N') {
    shared::ShowMessage(terminal, "No Delete");
    shared::ClockPause(session.program);
  } else {
    // The redraw takes the warning away.
    ShowMemberScreen(session, current);
    deleted = DeleteMemberAndRounds(session, current);
  }
  ShowMemberScreen(session, current);
  shared::ShowMessage(terminal, kBrowseLegend);
  return deleted;
}

}  // namespace members
