// The member loop and the round selection of the detail report.
#include "detail_report/report_run.h"

#include <string>
#include <vector>

#include "detail_report/detail_pages.h"
#include "platform/indexed_file.h"
#include "shared/data_files.h"
#include "shared/fatal_error.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/round_file.h"

namespace detail_report {
namespace {

using platform::FileStatus;
using shared::DataFile;
using shared::FileOperation;

constexpr int kMemberLine = 20;

class DetailRun {
 public:
  // Everything passed in must outlive the run.
  DetailRun(shared::ReportFrame& frame, const Criteria& criteria, shared::CourseRecord course)
      : frame_(frame),
        program_(frame.program()),
        criteria_(criteria),
        pages_(frame.printer(), criteria),
        course_(std::move(course)),
        known_courses_{course_},
        begin_stored_(criteria.begin_stored()),
        end_stored_(criteria.end_stored()) {}

  void Run() {
    platform::Terminal& terminal = program_.terminal();
    terminal.Display(kMemberLine, 20, std::string(50, ' '));
    terminal.Display(kMemberLine, 22, "Processing...");
    frame_.StartRunDisplay();
    MemberLoop();
    pages_.PrintCriteriaPage(frame_.selected());
    frame_.EndOfReport();
  }

 private:
  [[noreturn]] void Fatal(DataFile file, FileStatus status) {
    frame_.ShowNow();
    shared::FatalScreenError(program_, file, FileOperation::kRead, status);
  }

  void MemberLoop() {
    shared::MemberFile& members = program_.members();
    const FileStatus start =
        members.Start(shared::kMemberIdKey, platform::Relation::kNotLess, criteria_.start_id());
    // No member at or after the start member: only the criteria page is printed. Any
    // other failure is not "no members" and must not end as a finished report.
    if (start.not_found()) return;
    if (!start.exact_ok()) Fatal(DataFile::kMembers, start);
    const std::string stop_id = criteria_.stop_id();
    shared::MemberRecord member;
    for (;;) {
      frame_.HaltCheck();
      const FileStatus status = members.ReadNext(&member);
      if (status.at_end()) return;
      if (!status.exact_ok()) Fatal(DataFile::kMembers, status);
      if (member.member_id() > stop_id) return;
      if (member.member_status == "I") continue;
      frame_.ShowWhenDue(kMemberLine, 36, shared::MemberNumberDisplay(member.member_number), true);
      frame_.ShowWhenDue(kMemberLine, 41, "-");
      frame_.ShowWhenDue(kMemberLine, 43, member.member_suffix, true);
      pages_.StartMember(member);
      SelectRounds(member.member_id());
    }
  }

  // True when |round| belongs to |member_id| and was played by the end date.
  bool InPeriod(const shared::RoundRecord& round, const std::string& member_id) const {
    return round.member_id() == member_id && round.date_played <= end_stored_;
  }

  void SelectRounds(const std::string& member_id) {
    shared::RoundFile& rounds = program_.rounds();
    // Tee areas are never "0", so the first round found is the member's first round dated
    // on or after the begin date.
    const FileStatus start = rounds.Start(shared::kRoundPrimaryKey, platform::Relation::kGreater,
                                          member_id + begin_stored_ + "000");
    if (!start.exact_ok() && !start.not_found()) Fatal(DataFile::kRounds, start);
    shared::RoundRecord round;
    if (start.exact_ok()) {
      const FileStatus status = rounds.ReadNext(&round);
      if (!status.exact_ok()) Fatal(DataFile::kRounds, status);
      while (InPeriod(round, member_id)) {
        frame_.HaltCheck();
        if (criteria_.Includes(round)) {
          frame_.CountSelected();
          MakeCourseCurrent(round.tee_area);
          pages_.PrintRound(round, course_);
        }
        const FileStatus next = rounds.ReadNext(&round);
        if (next.str() > "10") Fatal(DataFile::kRounds, next);
        if (!next.exact_ok()) break;
      }
    }
    pages_.PrintFooter(course_);
  }

  // The course record of |tee_area| in the record area. Each tee area is read from
  // COURSE.DAT once: rounds of the tee areas alternate, and a read for every round would
  // make the report as slow as the course file's locking.
  void MakeCourseCurrent(const std::string& tee_area) {
    if (course_.tee_area == tee_area) return;
    for (const shared::CourseRecord& known : known_courses_) {
      if (known.tee_area == tee_area) {
        course_ = known;
        return;
      }
    }
    const FileStatus status = program_.course().Read(tee_area, &course_);
    if (!status.exact_ok()) Fatal(DataFile::kCourse, status);
    known_courses_.push_back(course_);
  }

  shared::ReportFrame& frame_;
  shared::Program& program_;
  const Criteria& criteria_;
  DetailPages pages_;
  shared::CourseRecord course_;                     // the record area
  std::vector<shared::CourseRecord> known_courses_;  // every tee area read so far
  const std::string begin_stored_;
  const std::string end_stored_;
};

}  // namespace

void RunDetailReport(shared::ReportFrame& frame, const Criteria& criteria,
                     shared::CourseRecord course) {
  DetailRun(frame, criteria, std::move(course)).Run();
}

}  // namespace detail_report
