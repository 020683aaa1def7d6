// The search criteria phase: the criteria fields and the search on the browse key.
#include "members/member_search.h"

#include "members/member_fields.h"
#include "members/member_screen.h"
#include "shared/fatal_error.h"
#include "shared/record_text.h"
#include "shared/screen_frame.h"

namespace members {
namespace {

using shared::MemberRecord;

class SearchCriteria {
 public:
  // The session must outlive the phase.
  explicit SearchCriteria(Session& session) : session_(session), terminal_(session.terminal()) {}

  bool Run(MemberRecord* found) {
    // The criteria start from blanks; by member ID from member number 0000, suffix 1.
    criteria_ = MemberRecord::Parse("");
    if (session_.mode == Mode::kBrowseById) {
      criteria_.member_number = "0000";
      criteria_.member_suffix = "1";
    }
    ShowMemberScreen(session_, criteria_);
    shared::ShowMessage(terminal_, kFieldLegend);
    terminal_.Display(19, 21, "[Please Enter Search Criteria At Cursor]");
    if (session_.mode == Mode::kBrowseById) {
      int cursor = 1;
      while (cursor >= 1 && cursor <= 2) cursor = EnterIdField(cursor);
    } else {
      // By name the one field is entered again and again; no field cursor moves.
      while (!done_) EnterNameField();
    }
    if (!found_) return false;
    *found = found_member_;
    return true;
  }

 private:
  int EnterIdField(int cursor) {
    const Entered entered = cursor == 1 ? EnterMemberNumber(terminal_, &criteria_)
                                        : EnterMemberSuffix(terminal_, &criteria_);
    if (entered == Entered::kQuitKey) return QuitPrompt() ? kEndOfFields : cursor;
    if (cursor == 2 && entered == Entered::kPassed) {
      // A search without result begins again at the member number.
      return Search(criteria_.member_id()) ? kEndOfFields : 1;
    }
    return AdvanceFieldCursor(cursor, MoveOf(entered));
  }

  void EnterNameField() {
    const Entered entered = EnterMemberName(terminal_, &criteria_, /*blank_allowed=*/true);
    if (entered == Entered::kQuitKey) {
      done_ = QuitPrompt();
    } else if (entered == Entered::kPassed) {
      done_ = Search(shared::PadTo(criteria_.member_name, MemberRecord::kMemberName.len));
    }
  }

  // "Quit BROWSE?": true on Q (the quit flag then holds kQuit).
  bool QuitPrompt() { return AskQuit(session_, "Quit BROWSE?  Q=Quit, R=Resume", 34); }

  // Starts the member file at key not less than |value| on the browse key and reads the
  // member there; false (after the message) when the start fails.
  bool Search(const std::string& value) {
    shared::MemberFile& file = session_.program.members();
    if (!file.Start(BrowseKey(session_.mode), platform::Relation::kNotLess, value).exact_ok()) {
      MessageAndPause(terminal_, "No Records Found Meeting Search Criteria!");
      shared::ShowMessage(terminal_, kFieldLegend);
      return false;
    }
    const platform::FileStatus status = file.ReadNext(&found_member_);
    if (!status.ok()) {
      shared::FatalScreenError(session_.program, shared::DataFile::kMembers,
                               shared::FileOperation::kRead, status);
    }
    found_ = true;
    return true;
  }

  Session& session_;
  platform::Terminal& terminal_;
  MemberRecord criteria_;
  MemberRecord found_member_;
  bool found_ = false;
  bool done_ = false;
};

}  // namespace

int BrowseKey(Mode mode) {
  return mode == Mode::kBrowseByName ? shared::kMemberNameKey : shared::kMemberIdKey;
}

std::string BrowseKeyValue(Mode mode, const MemberRecord& member) {
  if (mode == Mode::kBrowseByName) {
    return shared::PadTo(member.member_name, MemberRecord::kMemberName.len);
  }
  return member.member_id();
}

bool RunSearchCriteria(Session& session, MemberRecord* found) {
  return SearchCriteria(session).Run(found);
}

}  // namespace members
