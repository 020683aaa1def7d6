// The statistics reports' criteria as a selection of rounds.
#include "shared/stats_criteria.h"

#include "shared/date_check.h"
#include "shared/member_range_fields.h"

namespace shared {

std::string StatsCriteria::start_id() const { return OpenStartId(start_number, start_suffix); }

std::string StatsCriteria::stop_id() const { return OpenStopId(stop_number, stop_suffix); }

// The entry-form dates become stored form, and only an exact "N" excludes. For example, flags
// {"Y","N"," ","Y","Y","N"} give tee_flags Y,N,Y and type_flags Y,Y,N: the blank third flag, never
// entered, includes.
RoundSelection StatsCriteria::Selection() const {
  RoundSelection selection;
  selection.start_id = start_id();
  selection.stop_id = stop_id();
  selection.begin_stored = EntryToStored(begin_date);
  selection.end_stored = EntryToStored(end_date);
  for (size_t i = 0; i < 3; ++i) {
    selection.tee_flags[i] = flags[i] == "N" ? 'N' : 'Y';
    selection.type_flags[i] = flags[i + 3] == "N" ? 'N' : 'Y';
  }
  return selection;
}

}  // namespace shared
