// The course record of COURSE.DAT: for one tee area ("1" Front, "2" Middle, "3" Back) the
// par of every hole, the par totals, and the course and group names.
#pragma once

#include <string>
#include <string_view>

#include "shared/record_file.h"
#include "shared/record_text.h"

namespace shared {

struct CourseRecord {
  static constexpr int kLength = 75;
  static constexpr FieldSlice kTeeArea{1, 1};
  static constexpr FieldSlice kCourseName{2, 25};
  static constexpr FieldSlice kGroupName{27, 25};
  static constexpr FieldSlice kFrontNinePar{52, 2};
  static constexpr FieldSlice kBackNinePar{54, 2};
  static constexpr FieldSlice kTotalPar{56, 2};
  static constexpr FieldSlice kHolePar{58, 18};  // hole 1 at 58 ... hole 18 at 75

  std::string tee_area = "1";
  std::string course_name = PadTo("", 25);
  std::string group_name = PadTo("", 25);
  std::string front_nine_par = "00";
  std::string back_nine_par = "00";
  std::string total_par = "00";          // "00": the tee area has not been set up
  std::string hole_par = PadTo("", 18);  // hole_par[h - 1] is the par of hole h

  // The par digit of hole 1-18 ('3', '4' or '5' once set up; anything in a damaged file).
  char par_of(int hole) const { return hole_par[hole - 1]; }
  bool set_up() const { return total_par != "00"; }

  // Never fails: a short record reads as padded with blanks, extra characters are ignored.
  static CourseRecord Parse(std::string_view text);
  std::string Format() const;  // exactly kLength characters
  bool operator==(const CourseRecord&) const = default;
};

using CourseFile = RecordFile<CourseRecord>;

// The tee area keys in the order of the file.
inline constexpr std::string_view kTeeAreas[] = {"1", "2", "3"};

struct ParTotals {
  std::string front_nine;  // two digits
  std::string back_nine;   // two digits
  std::string total;       // two digits
};

// Par totals of |hole_par| (18 characters): each nine summed with a non-digit (a space)
// counting 0, the hundreds dropped; the total is the two nines added, two low digits kept.
ParTotals ComputeParTotals(std::string_view hole_par);
// Stores ComputeParTotals(record->hole_par) in the record's three totals.
void UpdateParTotals(CourseRecord* record);

}  // namespace shared
