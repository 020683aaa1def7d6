// The estimate of the share of the round file a period covers, by day numbers.
#include "analysis/round_path.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace analysis {
namespace {

// The day number of a stored date (YYYYMMDD); none when it is not 8 digits making a
// calendar date.
std::optional<long> DayNumber(std::string_view stored) {
  if (stored.size() != 8) return std::nullopt;
  int digits[8];
  for (size_t i = 0; i < 8; ++i) {
    if (stored[i] < '0' || stored[i] > '9') return std::nullopt;
    digits[i] = stored[i] - '0';
  }
  const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
  const unsigned month = static_cast<unsigned>(digits[4] * 10 + digits[5]);
  const unsigned day = static_cast<unsigned>(digits[6] * 10 + digits[7]);
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count();
}

// The share from which a whole-file read is taken: 1/16.
constexpr long kWholeFileShareDivisor = 16;

}  // namespace

bool ReadWholeFile(std::string_view first, std::string_view last, std::string_view begin,
                   std::string_view end) {
  const std::optional<long> first_day = DayNumber(first);
  const std::optional<long> last_day = DayNumber(last);
  const std::optional<long> begin_day = DayNumber(begin);
  const std::optional<long> end_day = DayNumber(end);
  if (!first_day || !last_day || !begin_day || !end_day || *last_day < *first_day) return true;
  if (*begin_day <= *first_day && *end_day >= *last_day) return true;
  const long from = std::max(*begin_day, *first_day);
  const long to = std::min(*end_day, *last_day);
  // No day in common: the read in date order ends at its first round.
  if (from > to) return false;
  const long covered = to - from + 1;
  const long span = *last_day - *first_day + 1;
  return covered * kWholeFileShareDivisor >= span;
}

}  // namespace analysis
