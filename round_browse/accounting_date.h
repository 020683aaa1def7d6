// The accounting date (F7): a new accounting date for the current round, entered in the
// prompt box over the saved screen ("For Billing Purposes").
#pragma once

#include <string_view>

#include "round_browse/browse_context.h"

namespace round_browse {

inline constexpr std::string_view kNoChange = "No Change";

// On a deleted round only "Record Deleted - Can Not Modify!". Otherwise saves the whole
// screen and asks for the date in the prompt box until a valid one is given (function keys
// and invalid dates ask again, offering the round's accounting date); then restores the
// screen exactly and shows "No Change" (same date, clock pause) or rewrites the round
// ("Round Changed!"), and the browse key legend again. The grid half stays.
void ChangeAccountingDate(BrowseContext& context);

}  // namespace round_browse
