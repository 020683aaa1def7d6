// The rounds a statistics report counts: a member range, a play period and include flags
// for tee areas and round types; and the scan that reads them from the round file in
// primary-key order (member ID, then date played) with each round's member.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/report_run.h"
#include "shared/round_file.h"

namespace shared {

struct RoundSelection {
  std::string start_id = "00000";        // member ID, inclusive; "00000" the lowest
  std::string stop_id = "99999";         // inclusive; "99999" the highest
  std::string begin_stored = "19800101"; // date played, YYYYMMDD, inclusive
  std::string end_stored = "20791231";
  std::string tee_flags = "YYY";   // FRONT, MIDDLE, BACK tee area: "N" excludes
  std::string type_flags = "YYY";  // FRONT-9, BACK-9, 18-HOLE rounds: "N" excludes

  // True when |round| lies in the member range and the period, and neither the flag of its
  // tee area nor that of its round type is "N".
  bool Selects(const RoundRecord& round) const;
};

// The data files a statistics report reads (all must outlive the run).
struct StatsFiles {
  RoundFile& rounds;
  MemberFile& members;
  CourseFile& course;
};

// The course records of tee areas "1", "2" and "3" read from |course|; a failing read goes
// to observer.FileError ("COURSE FILE READ ERROR = ").
std::array<CourseRecord, 3> ReadTeeAreas(RunObserver& observer, CourseFile& course);

// Where the run display shows the member being read: its number (ZZZ9, emphasised) at
// (line, col), "-" at col + 5 and the suffix (emphasised) at col + 7.
struct MemberShowPlace {
  int line;
  int col;
};
// On the statistics reports' run display: line 20, column 36.
inline constexpr MemberShowPlace kStatsMemberPlace{20, 36};

// Called for each selected round with its member (a member ID without a member record
// comes with a blank name).
using SelectedRoundVisitor = std::function<void(const MemberRecord&, const RoundRecord&)>;

// Reads the rounds of the member range in primary-key order and calls |visit| for each one
// |selection| selects, in that order. Tells |observer| each member read (at |place|) and
// each selected round; the halt check comes before every round read. A file status the scan
// cannot handle goes to observer.FileError ("GOLFSTAT FILE READ ERROR = ",
// "MEMBER FILE READ ERROR = "); so does a selected round of a tee area other than "1"-"3",
// which no course record gives the pars of ("COURSE FILE READ ERROR = " 23).
void ScanSelectedRounds(RunObserver& observer, RoundFile& rounds, MemberFile& members,
                        const RoundSelection& selection, const MemberShowPlace& place,
                        const SelectedRoundVisitor& visit);

// The member ID nnnns as "n-s" without leading zeros ("01231" -> "123-1"), as on the
// command line and in CSV rows.
std::string CompactMemberId(const std::string& member_id);

}  // namespace shared
