// The statistics reports' criteria as a selection of rounds.
#include "shared/stats_criteria.h"

#include "shared/date_check.h"

namespace shared {

std::string StatsCriteria::start_id() const {
  return start_number == "0000" ? "00000" : start_number + start_suffix;
}

std::string StatsCriteria::stop_id() const {
  return stop_number == "0000" ? "99999" : stop_number + stop_suffix;
}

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
