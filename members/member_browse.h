// The browse modes: the search cycle of criteria and browse phases, and the browse phase
// itself, paging through the member file on the browse key with modify and delete.
#pragma once

#include "members/member_session.h"
#include "shared/member_file.h"

namespace members {

// Runs search cycles (criteria phase, then browse phase) until the quit flag is kQuit.
// REQUIRES: session.mode is a browse mode.
void RunSearchCycles(Session& session);

// The browse phase from |found|, the member the search read: F1 and F2 read backwards and
// forwards on the browse key, F5 modifies, F6 deletes, F4 or Esc leave. Ends early with
// "No Members Now Exist In The File!" (quit flag kQuit) when the file has become empty.
// A read status other than success or "10" is the fatal "MEMBER FILE READ ERROR = ".
void RunBrowsePhase(Session& session, const shared::MemberRecord& found);

}  // namespace members
