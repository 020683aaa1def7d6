// The search cycle and the browse phase of the browse modes.
#include "members/member_browse.h"

#include "members/member_delete.h"
#include "members/member_modify.h"
#include "members/member_screen.h"
#include "members/member_search.h"
#include "platform/field_entry.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace members {
namespace {

using shared::MemberRecord;

constexpr std::string_view kNoMoreRecords = "No More Records In The Direction You Are Going!";

class BrowsePhase {
 public:
  // The session must outlive the phase.
  BrowsePhase(Session& session, const MemberRecord& found)
      : session_(session), terminal_(session.terminal()), current_(found) {}

  void Run() {
    Show(current_);
    while (!leave_) {
      const platform::KeyStatus key = WaitForKey();
      if (key.function(1)) {
        ReadBackwards();
      } else if (key.function(2)) {
        ReadForwards();
      } else if (key.function(4) || key.esc()) {
        leave_ = true;
      } else if (key.function(5)) {
        Modify();
      } else if (key.function(6)) {
        if (RunDelete(session_, current_)) deleted_ = true;
      }
    }
  }

 private:
  platform::KeyStatus WaitForKey() {
    std::string answer = " ";
    return platform::AcceptField(
        terminal_, platform::Field{shared::kMessageLine, 60, 1, platform::FieldKind::kText, true},
        &answer);
  }

  // |member| becomes the current member and is shown with the browse legend.
  void Show(const MemberRecord& member) {
    current_ = member;
    deleted_ = false;
    ShowMemberScreen(session_, current_);
    shared::ShowMessage(terminal_, kBrowseLegend);
  }

  void NoMoreRecords() {
    MessageAndPause(terminal_, kNoMoreRecords);
    shared::ShowMessage(terminal_, kBrowseLegend);
  }

  [[noreturn]] void ReadError(platform::FileStatus status) {
    shared::FatalScreenError(session_.program, shared::DataFile::kMembers,
                             shared::FileOperation::kRead, status);
  }

  void ReadForwards() {
    MemberRecord next;
    const platform::FileStatus status = session_.program.members().ReadNext(&next);
    if (status.ok()) return Show(next);
    if (!status.at_end()) ReadError(status);
    NoMoreRecords();
    // Turning back from the end gives the last member again, without a second message.
    direction_message_ = false;
    ReadBackwards();
  }

  void ReadBackwards() {
    shared::MemberFile& file = session_.program.members();
    MemberRecord previous;
    platform::FileStatus status = file.ReadPrevious(&previous);
    if (status.ok()) {
      direction_message_ = true;
      return Show(previous);
    }
    if (!status.at_end()) ReadError(status);
    if (direction_message_) NoMoreRecords();
    direction_message_ = true;
    // Back at the start: the first member from the current member's key on, if any is left.
    if (!file.Start(BrowseKey(session_.mode), platform::Relation::kNotLess,
                    BrowseKeyValue(session_.mode, current_))
             .exact_ok()) {
      MessageAndPause(terminal_, "No Members Now Exist In The File!");
      session_.quit_flag = kQuit;
      leave_ = true;
      return;
    }
    status = file.ReadNext(&previous);
    if (!status.ok()) ReadError(status);
    Show(previous);
  }

  void Modify() {
    if (!deleted_) return RunModify(session_, &current_);
    MessageAndPause(terminal_, "Record Deleted - Can Not Modify!");
    shared::ShowMessage(terminal_, kBrowseLegend);
  }

  Session& session_;
  platform::Terminal& terminal_;
  MemberRecord current_;           // the member last read and shown
  bool deleted_ = false;           // the current member has been deleted
  bool direction_message_ = true;  // reaching the beginning of the file is reported
  bool leave_ = false;
};

}  // namespace

void RunBrowsePhase(Session& session, const MemberRecord& found) {
  BrowsePhase(session, found).Run();
}

void RunSearchCycles(Session& session) {
  while (session.quit_flag != kQuit) {
    MemberRecord found;
    if (RunSearchCriteria(session, &found)) RunBrowsePhase(session, found);
  }
}

}  // namespace members
