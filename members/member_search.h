// The search criteria phase of the browse modes: where browsing starts, entered as a
// member ID (by ID) or a member name (by name), and the search on the browse key.
#pragma once

#include "members/member_session.h"
#include "shared/member_file.h"

namespace members {

// Shows the member screen with empty criteria and "[Please Enter Search Criteria At
// Cursor]", and lets the user enter criteria until a search finds a member (true, with
// the member in |*found|) or the user answers Q at "Quit BROWSE?" (false, quit flag
// kQuit). The search starts the member file at key not less than the entered member ID or
// upper-case name on the browse key and reads the next member; a failed start shows
// "No Records Found Meeting Search Criteria!" and asks again. A failed read after a
// successful start is the fatal "MEMBER FILE READ ERROR = ".
// REQUIRES: session.mode is a browse mode.
bool RunSearchCriteria(Session& session, shared::MemberRecord* found);

// The browse key's value of |member|: its member ID, or its 30-character name.
std::string BrowseKeyValue(Mode mode, const shared::MemberRecord& member);
// The member file's key number of the browse key of |mode|.
int BrowseKey(Mode mode);

}  // namespace members
