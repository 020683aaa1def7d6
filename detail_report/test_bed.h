// For the VORNGS07 unit tests only: the program run on the memory terminal and the in-memory
// indexed-file store with a complete course, DATE.CTL, members and rounds put in place, the
// report printed into a file of a temporary directory (so it outlives death tests), the
// criteria typed from one struct, and a halt key that only shows up after some polls.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "detail_report/detail_report.h"
#include "platform/indexed_file.h"
#include "platform/printer.h"
#include "platform/test_temp_dir.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/round_file.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "shared/test_print_pages.h"
#include "shared/test_report_bed.h"

namespace detail_report::testing {

// The test terminal whose waiting keys are hidden from the halt check for the first
// |hidden_polls| polls: a key typed "during the run" after that many records.
class HaltTerminal : public shared::TestTerminal {
 public:
  void HideKeysForPolls(int polls) { hidden_polls_ = polls; }
  int polls() const { return polls_; }
  bool KeyWaiting() override {
    ++polls_;
    if (hidden_polls_ < 0 || polls_ <= hidden_polls_) return false;
    return TestTerminal::KeyWaiting();
  }
  // The first wait from |from| on whose screen shows |text| at (line, col); -1 when none.
  int FindWait(const std::string& text, int line, int col, int from = 0) const {
    for (int i = from; i < static_cast<int>(waits().size()); ++i) {
      if (waits()[static_cast<size_t>(i)].TextAt(line, col, static_cast<int>(text.size())) == text) {
        return i;
      }
    }
    return -1;
  }

 private:
  int hidden_polls_ = -1;  // -1: keys are never seen by the halt check
  int polls_ = 0;
};

// What the user types on the criteria screen.
struct Typed {
  std::string start = "00011";  // member ID: number and suffix
  std::string stop = "99999";
  std::string begin = "01012023";  // entry form
  std::string end = "12312023";
  std::string flags = "YYYYYY";
  std::string format = "S";

  // The keys of the 13 fields and "Y" at the start prompt.
  std::string Keys() const {
    std::string keys = start.substr(0, 4) + "<Enter>" + start.substr(4) + "<Enter>" +
                       stop.substr(0, 4) + "<Enter>" + stop.substr(4) + "<Enter>" + begin +
                       "<Enter>" + end + "<Enter>";
    for (char flag : flags) keys += std::string(1, flag) + "<Enter>";
    return keys + format + "<Enter>Y<Enter>";
  }
};

inline shared::MemberRecord Member(const std::string& id, const std::string& name,
                                   const std::string& status = "A") {
  return shared::TestMember(id, name, status);
}

// A round of |member_id| on |date_played| (YYYYMMDD): |round_type| "1", "2" or "3" with
// every covered hole scored 4 with 2 putts, the fairway flag "-" on par-3 holes of
// |hole_par|.
inline shared::RoundRecord Round(const std::string& member_id, const std::string& date_played,
                                 const std::string& round_type = "3",
                                 const std::string& tee_area = "2",
                                 const std::string& round_number = "1",
                                 const std::string& hole_par = std::string(18, '4')) {
  shared::RoundRecord round =
      shared::TestRound(member_id, date_played, round_type, tee_area, round_number);
  const int first = round_type == "2" ? 9 : 0;
  const int last = round_type == "1" ? 9 : 18;
  for (int h = first; h < last; ++h) {
    round.score[h] = '4';
    round.putts[h] = '2';
    round.fairway[h] = hole_par[h] == '3' ? '-' : ' ';
  }
  return round;
}

class TestBed {
 public:
  // |with_files| false leaves the store without data files (every open fails).
  explicit TestBed(bool with_files = true) {
    if (!with_files) return;
    for (const shared::DataFileLayout& layout : shared::kDataFiles) {
      EXPECT_TRUE(store_->Create(std::string(layout.name), layout.record_length,
                                 shared::KeySpecOf(layout.file))
                      .exact_ok());
    }
    for (std::string_view tee : shared::kTeeAreas) SetCourse(std::string(tee), std::string(18, '4'));
    text_files_.Put("DATE.CTL", {"12122026"});
  }

  // Puts the course record of |tee_area| with |hole_par| (totals computed).
  void SetCourse(const std::string& tee_area, const std::string& hole_par) {
    shared::CourseRecord course;
    course.tee_area = tee_area;
    course.course_name = shared::PadTo("PINE VALLEY", 25);
    course.group_name = shared::PadTo("SATURDAY GROUP", 25);
    course.hole_par = hole_par;
    shared::UpdateParTotals(&course);
    Put(shared::DataFile::kCourse, course.Format(), /*replace=*/true);
  }
  void Add(const shared::MemberRecord& member) { Put(shared::DataFile::kMembers, member.Format()); }
  void Add(const shared::RoundRecord& round) { Put(shared::DataFile::kRounds, round.Format()); }

  HaltTerminal& terminal() { return terminal_; }
  shared::FaultyIndexedFileStore& faults() { return faulty_; }

  // Runs VORNGS07 with |switch_list| on the keys scripted so far, then ends the program
  // (files closed) and returns Run's return code.
  int Run(const char* switch_list = "(+5)") {
    shared::Program program("VORNGS07", terminal_, faulty_, text_files_, clock_);
    auto open = [this](std::unique_ptr<platform::PrintDevice>* device) {
      return platform::OpenPrinter(print_path_, dir_.path(), device);
    };
    return program.End(RunWithPrintDevice(program, shared::Switches::Parse(switch_list), open));
  }
  // Types |typed| on the criteria screen and Enter for the pause after "DONE!"; runs.
  int RunReport(const Typed& typed) {
    terminal_.Script(typed.Keys() + "<Enter>");
    return Run();
  }

  std::string PrintFile() const {
    std::ifstream in(print_path_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  shared::PrintPages Pages() const { return shared::PrintPages(PrintFile()); }
  // Prints to |path| instead of the file in the temporary directory.
  void set_print_path(std::string path) { print_path_ = std::move(path); }
  bool PrintFileExists() const { return std::ifstream(print_path_).good(); }

 private:
  void Put(shared::DataFile file, const std::string& record, bool replace = false) {
    std::unique_ptr<platform::IndexedFile> opened;
    ASSERT_TRUE(shared::OpenDataFile(*store_, file, &opened).exact_ok());
    platform::FileStatus status = opened->Write(record);
    if (replace && status.duplicate_key()) status = opened->Rewrite(record);
    ASSERT_TRUE(status.ok()) << status.str();
    ASSERT_TRUE(opened->Close().exact_ok());
  }

  HaltTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewMemoryIndexedFileStore();
  shared::FaultyIndexedFileStore faulty_{*store_};
  shared::TestTextFiles text_files_;
  shared::TestClock clock_;
  platform::TestTempDir dir_;
  std::string print_path_ = dir_.File("PRINT.PRN");
};

}  // namespace detail_report::testing
