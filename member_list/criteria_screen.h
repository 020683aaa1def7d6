// The criteria screen of VORNGS10: its texts for the list order, and the report format field
// for the criteria walk (the start prompt is the walk's own last field).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "member_list/member_pages.h"
#include "shared/course_file.h"
#include "shared/program.h"
#include "shared/report_walk.h"

namespace member_list {

inline constexpr std::string_view kFormatHint = "S=Standard, E=Expanded";

class CriteriaScreen {
 public:
  // The program must outlive the screen.
  CriteriaScreen(shared::Program& program, ListOrder order);

  // The screen frame with the course banner of |course|, the title of the list order, the
  // format texts and the report format (emphasised). The key legend is the walk's.
  void Paint(const shared::CourseRecord& course);
  // The report format field: "S"/"s" stores "S", "E"/"e" stores "E"; anything else stays in
  // the field, "S=Standard, E=Expanded" with the enter pause, the legend, the field again.
  std::vector<shared::CriteriaField> Fields();

  // "S" standard, "E" expanded, a blank before the first entry.
  const std::string& format() const { return format_; }
  bool expanded() const { return format_ == "E"; }

 private:
  void ShowFormat();

  shared::Program& program_;
  platform::Terminal& terminal_;
  ListOrder order_;
  std::string format_ = " ";
};

}  // namespace member_list
