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
// the browse legend. The cascade and the member delete are committed together at the next
// wait for a key after them, so a kill before that leaves the member with all its rounds.
// A failing round start, read or delete is a fatal "GOLFSTAT FILE ..." error.
bool RunDelete(Session& session, const shared::MemberRecord& current);

}  // namespace members
