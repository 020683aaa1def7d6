// The criteria screen of VORNGS11: the member range, the accounting period and the two fees
// for the criteria walk (the start prompt is the walk's own last field).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "billing/billing_pages.h"
#include "billing/billing_run.h"
#include "shared/course_file.h"
#include "shared/member_range_fields.h"
#include "shared/program.h"
#include "shared/report_walk.h"

namespace billing {

inline constexpr std::string_view kAmountRange = "Enter An Amount From 0.00 To 999.99!";

class CriteriaScreen {
 public:
  // The program and the criteria must outlive the screen; the fields store what the user
  // enters in |criteria|.
  CriteriaScreen(shared::Program& program, Criteria& criteria, BillingFormat format);

  // The screen frame with the course banner of |course|, the title of the format, the texts
  // of the criteria screen and the current values (emphasised). The key legend is the walk's.
  void Paint(const shared::CourseRecord& course);
  // The 8 fields in entry order: start member number and suffix, stop member number and
  // suffix, begin and end accounting date, the nine-hole fee and the eighteen-hole fee. A
  // fee is typed as digits with an optional decimal point (0.00 to 999.99, blank is 0.00) and
  // shown as ZZ9.99; anything else shows "Enter An Amount From 0.00 To 999.99!" with the
  // enter pause and the legend, and the same field is entered again.
  std::vector<shared::CriteriaField> Fields();
  // Before the run: 50 blanks over the criteria hint at line 20 column 20, "Processing..."
  // at line 20 column 22.
  void ShowProcessing();

 private:
  shared::MemberRangeValues Range();
  shared::CriteriaField FeeField(int number, int col, long long* cents, std::string* text);

  shared::Program& program_;
  platform::Terminal& terminal_;
  Criteria& criteria_;
  BillingFormat format_;
  std::string fee_9_text_;  // the fee as entered and shown, 6 characters
  std::string fee_18_text_;
};

}  // namespace billing
