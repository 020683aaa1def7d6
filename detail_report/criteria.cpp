// The detail report criteria: stored forms of the dates and the include test.
#include "detail_report/criteria.h"

#include "shared/date_check.h"

namespace detail_report {
namespace {

// The flag that excludes rounds whose field holds |value| ("1", "2" or "3"), from |first|.
bool Excluded(const Criteria& criteria, const std::string& value, int first) {
  if (value.size() != 1 || value[0] < '1' || value[0] > '3') return false;
  return criteria.flags[static_cast<size_t>(first + value[0] - '1')] == "N";
}

}  // namespace

std::string Criteria::begin_stored() const { return shared::EntryToStored(begin_date); }
std::string Criteria::end_stored() const { return shared::EntryToStored(end_date); }

bool Criteria::Includes(const shared::RoundRecord& round) const {
  return !Excluded(*this, round.tee_area, kFrontTee) &&
         !Excluded(*this, round.round_type, kFrontNine);
}

}  // namespace detail_report
