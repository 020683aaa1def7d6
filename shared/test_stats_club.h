// For the tests of the statistics reports only: a small fixed club whose every figure is
// worked out by hand in the tests, the data files of a test opened in memory, and a run
// observer that records what a run tells it.
//
// Course (every tee area): pars 345444444 443444445 (front 36, back 36; holes 1 and 12 par
// 3, holes 3 and 18 par 5). Members 0001-1 ADAMS, AL; 0002-1 BROWN, BO; 0003-1 CLARK, CY.
// Rounds:
//   R1 ADAMS front nine, FRONT tee,  03/01/2023, 40 (an eagle on 3, a triple bogey on 2)
//   R2 ADAMS back nine,  MIDDLE tee, 03/05/2023, 38
//   R3 CLARK eighteen,   MIDDLE tee, 03/10/2023, 37 + 39 = 76
//   R4 CLARK eighteen,   MIDDLE tee, 01/10/2024 (after the period of the tests)
//   R5 ADAMS eighteen,   BACK tee,   06/01/2023 (the BACK tee flag N excludes it)
//   R6 BROWN eighteen,   FRONT tee,  12/31/2022 (before the period: BROWN is absent)
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/launch.h"
#include "shared/member_file.h"
#include "shared/report_run.h"
#include "shared/round_file.h"
#include "shared/round_selection.h"
#include "shared/test_program_support.h"
#include "shared/test_report_bed.h"

namespace shared {

inline const std::string kClubPars = "345444444" "443444445";

// A round whose covered holes (9 for a nine, 18 for eighteen) take the given characters;
// the other holes keep the values of a new record.
inline RoundRecord ClubRound(const std::string& member_id, const std::string& date_played,
                             const std::string& round_type, const std::string& tee_area,
                             const std::string& score, const std::string& putts,
                             const std::string& fairway, const std::string& green,
                             const std::string& penalty) {
  RoundRecord round = TestRound(member_id, date_played, round_type, tee_area);
  const size_t first = round_type == "2" ? 9 : 0;
  round.score.replace(first, score.size(), score);
  round.putts.replace(first, putts.size(), putts);
  round.fairway.replace(first, fairway.size(), fairway);
  round.green.replace(first, green.size(), green);
  round.penalty.replace(first, penalty.size(), penalty);
  return round;
}

inline std::vector<MemberRecord> ClubMembers() {
  return {TestMember("00011", "ADAMS, AL"), TestMember("00021", "BROWN, BO"),
          TestMember("00031", "CLARK, CY")};
}

inline std::vector<RoundRecord> ClubRounds() {
  const std::string eighteen_score = "344444444" "444444445";
  const std::string par_three_fairways = "-          -      ";
  return {
      // R1: to par 0 +3 -2 0 +1 0 0 +2 0.
      ClubRound("00011", "20230301", "1", "1", "373454464", "231221232", "-* * *  *",
                "* **  * *", " *     * "),
      // R2: to par 0 +1 0 0 0 +1 0 0 0.
      ClubRound("00011", "20230305", "2", "2", "453445445",
                "222212222", "**-**    ", "* *** ***", "         "),
      // R3: front to par +1 0 0 -1 0 0 0 +1 0, back +1 0 +1 0 0 0 0 0 +1.
      ClubRound("00031", "20230310", "3", "2", "445344454" "544444446",
                "222122222" "223222222", "-*** *   " "**-*     ", " ****** *" " * ***** ",
                "       * " "         "),
      ClubRound("00031", "20240110", "3", "2", eighteen_score, std::string(18, '2'),
                par_three_fairways, std::string(18, ' '), std::string(18, ' ')),
      ClubRound("00011", "20230601", "3", "3", eighteen_score, std::string(18, '2'),
                par_three_fairways, std::string(18, ' '), std::string(18, ' ')),
      ClubRound("00021", "20221231", "3", "1", eighteen_score, std::string(18, '2'),
                par_three_fairways, std::string(18, ' '), std::string(18, ' ')),
  };
}

// The three course records of the club (formatted), named as the report test bed names them.
inline std::vector<std::string> ClubCourseRecords() {
  std::vector<std::string> records;
  for (std::string_view tee_area : kTeeAreas) {
    CourseRecord record;
    record.tee_area = std::string(tee_area);
    record.course_name = PadTo("PINE VALLEY", 25);
    record.group_name = PadTo("SATURDAY GROUP", 25);
    record.hole_par = kClubPars;
    UpdateParTotals(&record);
    records.push_back(record.Format());
  }
  return records;
}

// Records formatted for a data file.
template <typename Record>
std::vector<std::string> Formatted(const std::vector<Record>& records) {
  std::vector<std::string> texts;
  for (const Record& record : records) texts.push_back(record.Format());
  return texts;
}

// The selection the club's tests start from: 01/01/2023 to 12/31/2023, every member, every
// tee area and round type but the BACK tee area.
inline RoundSelection ClubSelection() {
  RoundSelection selection;
  selection.begin_stored = "20230101";
  selection.end_stored = "20231231";
  selection.tee_flags = "YYN";
  return selection;
}

// The report test bed with the club in place, running a statistics program by its
// RunWithPrintDevice.
class StatsProgramBed : public ReportTestBed {
 public:
  using ProgramRun = int (*)(Program&, const Switches&, const PrintDeviceOpener&);
  StatsProgramBed(std::string_view name, ProgramRun run)
      : ReportTestBed(kClubPars), name_(name), run_(run) {
    Add(ClubMembers());
    Add(ClubRounds());
  }
  // Runs the program with |switch_list| on the keys scripted so far; returns its return code.
  int Run(const char* switch_list = "(+5)") {
    return RunProgram(name_, [&](Program& program) {
      return run_(program, Switches::Parse(switch_list), PrintOpener());
    });
  }
  // Types |keys|, then Enter at the pause after "DONE!"; runs.
  int RunKeys(const std::string& keys) {
    terminal().Script(keys + "<Enter>");
    return Run();
  }

 private:
  std::string name_;
  ProgramRun run_;
};

// What a run told its observer. A file error throws it (the real observers do not return).
class TestObserver : public RunObserver {
 public:
  struct Stopped {
    DataFile file;
    FileOperation operation;
    platform::FileStatus status;
  };
  void Selected() override { ++selected; }
  void Showing(int line, int col, std::string text, bool) override {
    shown.push_back(std::to_string(line) + "," + std::to_string(col) + ":" + text);
  }
  void HaltCheck() override { ++halt_checks; }
  [[noreturn]] void FileError(DataFile file, FileOperation operation,
                              platform::FileStatus status) override {
    throw Stopped{file, operation, status};
  }
  long long selected = 0;
  long long halt_checks = 0;
  std::vector<std::string> shown;
};

// The data files of a statistics test opened from |store| (for instance a ReportTestBed's).
class OpenStatsFiles {
 public:
  explicit OpenStatsFiles(platform::IndexedFileStore& store)
      : rounds_(Open(store, DataFile::kRounds)),
        members_(Open(store, DataFile::kMembers)),
        course_(Open(store, DataFile::kCourse)) {}
  StatsFiles files() { return {rounds_, members_, course_}; }

 private:
  static std::unique_ptr<platform::IndexedFile> Open(platform::IndexedFileStore& store,
                                                     DataFile file) {
    std::unique_ptr<platform::IndexedFile> opened;
    if (!OpenDataFile(store, file, &opened).exact_ok()) throw std::runtime_error("open");
    return opened;
  }
  RoundFile rounds_;
  MemberFile members_;
  CourseFile course_;
};

}  // namespace shared
