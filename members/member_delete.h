// The delete dialogue of the browse phase: the warning, the prompt, the cascade delete of
// the member's rounds with its counter, and the delete of the member record.
#pragma once

#include "members/member_session.h"
#include "shared/member_file.h"

namespace members {

// Shows the warning and asks "Delete This Record? (Y/N): " with the bell. N shows
// "No Delete". Y deletes the member's rounds with the live counter, shows "DONE!", sets
// the quit flag to kQuit and deletes the member record: "Member Deleted!" and true, or
// "Could Not Delete Member!" and false. Ends with the member screen showing |current| and
// the browse legend. The rounds and the member record are deleted and committed (rounds
// first) before "DONE!" waits for a key; a member record that cannot be deleted keeps
// every round. A kill at any moment leaves the member with all its rounds, the member
// without rounds, or neither. A failing round start, read or delete is a fatal
// "GOLFSTAT FILE ..." error, a failing commit a fatal "... FILE WRITE ERROR".
bool RunDelete(Session& session, const shared::MemberRecord& current);

}  // namespace members
