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

// Keeps the data files from being committed while it lives. The keyboard set-up commits
// before every wait for a key, and the pause after "DONE!" is such a wait: committed there,
// a kill before the member record is deleted would leave the member without its rounds.
class CommitHold {
 public:
  // The program must outlive the hold.
  explicit CommitHold(shared::Program& program) : program_(program) {
    program_.terminal().SetIdleHook(nullptr);
  }
  ~CommitHold() { program_.KeyboardSetUp(); }
  CommitHold(const CommitHold&) = delete;
  CommitHold& operator=(const CommitHold&) = delete;

 private:
  shared::Program& program_;
};

// Deletes the rounds and the member record; true when the member record was deleted.
bool DeleteMemberAndRounds(Session& session, const shared::MemberRecord& current) {
  platform::Terminal& terminal = session.terminal();
  shared::Program& program = session.program;
  CommitHold hold(program);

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
  terminal.Display(23, 54, "DONE!", true);
  session.quit_flag = kQuit;
  shared::EnterPause(terminal);

  if (!program.members().Delete(current.member_id()).exact_ok()) {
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
