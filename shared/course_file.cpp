// Parse and Format of the course record, and the par totals.
#include "shared/course_file.h"

namespace shared {
namespace {

constexpr FieldBinding<CourseRecord> kFields[] = {
    {CourseRecord::kTeeArea, &CourseRecord::tee_area},
    {CourseRecord::kCourseName, &CourseRecord::course_name},
    {CourseRecord::kGroupName, &CourseRecord::group_name},
    {CourseRecord::kFrontNinePar, &CourseRecord::front_nine_par},
    {CourseRecord::kBackNinePar, &CourseRecord::back_nine_par},
    {CourseRecord::kTotalPar, &CourseRecord::total_par},
    {CourseRecord::kHolePar, &CourseRecord::hole_par},
};

// Sum of the nine par digits from |first| (index into the 18 hole pars); a space or any
// other non-digit counts 0.
int NineParSum(std::string_view hole_par, size_t first) {
  int sum = 0;
  for (size_t i = first; i < first + 9 && i < hole_par.size(); ++i) {
    if (hole_par[i] >= '0' && hole_par[i] <= '9') sum += hole_par[i] - '0';
  }
  return sum;
}

std::string TwoDigits(int value) {
  value %= 100;  // two-digit fields keep their two low digits
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

CourseRecord CourseRecord::Parse(std::string_view text) {
  return ParseFields<CourseRecord>(text, kFields);
}

std::string CourseRecord::Format() const {
  return FormatFields<CourseRecord>(*this, kLength, kFields);
}

ParTotals ComputeParTotals(std::string_view hole_par) {
  const int front = NineParSum(hole_par, 0) % 100;
  const int back = NineParSum(hole_par, 9) % 100;
  return {TwoDigits(front), TwoDigits(back), TwoDigits(front + back)};
}

void UpdateParTotals(CourseRecord* record) {
  ParTotals totals = ComputeParTotals(record->hole_par);
  record->front_nine_par = totals.front_nine;
  record->back_nine_par = totals.back_nine;
  record->total_par = totals.total;
}

}  // namespace shared
