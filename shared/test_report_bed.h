// For the unit tests of the report programs only: their platform in memory (a test terminal
// whose typed keys reach the halt check only after some polls, the in-memory indexed-file
// store with a complete course, DATE.CTL, a test clock and injected file statuses), the print
// file in a temporary directory (so it outlives death tests), and member and round records
// made from their parts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/printer.h"
#include "platform/test_temp_dir.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"
#include "shared/round_file.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "shared/test_print_pages.h"
#include "shared/test_program_support.h"

namespace shared {

// A TestTerminal whose waiting keys are hidden from KeyWaiting for the first |polls| polls
// after HideKeysForPolls: a key pressed "during the run". Keys read by ReadKey (entries and
// pauses) are never hidden.
class HaltTerminal : public TestTerminal {
 public:
  void HideKeysForPolls(int polls) { hidden_polls_ = polls; }
  int polls() const { return polls_; }  // how often the halt check asked
  bool KeyWaiting() override {
    ++polls_;
    if (hidden_polls_ < 0 || polls_ <= hidden_polls_) return false;
    return TestTerminal::KeyWaiting();
  }

 private:
  int hidden_polls_ = -1;  // -1: the halt check never sees a key
  int polls_ = 0;
};

// A member record from its parts (the ID as five digits).
inline MemberRecord TestMember(const std::string& id, const std::string& name,
                               const std::string& status = "A", const std::string& account = "",
                               const std::string& comment_1 = "",
                               const std::string& comment_2 = "") {
  MemberRecord member;
  member.member_number = id.substr(0, 4);
  member.member_suffix = id.substr(4, 1);
  member.member_name = PadTo(name, 30);
  member.account_number = PadTo(account, 8);
  member.member_status = status;
  member.comment_1 = PadTo(comment_1, 30);
  member.comment_2 = PadTo(comment_2, 30);
  return member;
}

// A round of |member_id| played on |date_played| (YYYYMMDD) with the hole values of a new
// record; the accounting date is the date played.
inline RoundRecord TestRound(const std::string& member_id, const std::string& date_played,
                             const std::string& round_type = "3", const std::string& tee_area = "2",
                             const std::string& round_number = "1") {
  RoundRecord round;
  round.member_number = member_id.substr(0, 4);
  round.member_suffix = member_id.substr(4, 1);
  round.date_played = date_played;
  round.tee_area = tee_area;
  round.round_type = round_type;
  round.round_number = round_number;
  round.accounting_date = date_played;
  return round;
}

// A round as TestRound, entered on |accounting_date| (YYYYMMDD) rather than on the day it
// was played.
inline RoundRecord TestRoundEntered(const std::string& member_id, const std::string& date_played,
                                    const std::string& accounting_date,
                                    const std::string& round_type = "3",
                                    const std::string& tee_area = "2",
                                    const std::string& round_number = "1") {
  RoundRecord round = TestRound(member_id, date_played, round_type, tee_area, round_number);
  round.accounting_date = accounting_date;
  return round;
}

// A run observer that counts and records what a report's run tells it; a file error fails
// the test and ends the process.
class RecordingObserver : public RunObserver {
 public:
  void Selected() override { ++selected; }
  void Showing(int line, int col, std::string text, bool) override {
    shown.push_back(std::to_string(line) + "," + std::to_string(col) + " " + text);
  }
  void HaltCheck() override { ++halt_checks; }
  [[noreturn]] void FileError(DataFile, FileOperation, platform::FileStatus status) override {
    ADD_FAILURE() << "file error " << status.str();
    std::abort();
  }
  int selected = 0;
  int halt_checks = 0;
  std::vector<std::string> shown;  // "line,col text"
};

// A file status injected into one operation during a report's run, and the fatal error it
// gives.
struct FatalCase {
  const char* what;
  const char* file;  // e.g. "GOLFSTAT.DAT"
  FileOp op;
  int nth;  // counted from the start of the program
  platform::FileStatus status;
  const char* message;  // e.g. "GOLFSTAT FILE READ ERROR = 30"
};

// The death test pattern of the fatal in-screen error with |message|: the message line
// showing it beside "Press [Enter]".
inline std::string FatalScreenPattern(const std::string& message) {
  return "L23:║ " + message + " +Press \\[Enter\\] +║";
}

// The platform of one report program run: the three data files with a complete course (every
// hole par 4 unless |hole_par| says otherwise, the same for every tee area, "PINE VALLEY",
// "SATURDAY GROUP"), DATE.CTL holding 12122026, and a print file.
class ReportTestBed {
 public:
  explicit ReportTestBed(const std::string& hole_par = std::string(18, '4')) {
    EXPECT_TRUE(CreateDataFiles(*store_).exact_ok());
    std::vector<std::string> course;
    for (std::string_view tee_area : kTeeAreas) {
      CourseRecord record;
      record.tee_area = std::string(tee_area);
      record.course_name = PadTo("PINE VALLEY", 25);
      record.group_name = PadTo("SATURDAY GROUP", 25);
      record.hole_par = hole_par;
      UpdateParTotals(&record);
      course.push_back(record.Format());
    }
    EXPECT_TRUE(LoadRecords(*store_, DataFile::kCourse, course).exact_ok());
    text_files_.Put("DATE.CTL", {"12122026"});
  }

  void Add(const std::vector<MemberRecord>& members) { Load(DataFile::kMembers, members); }
  void Add(const std::vector<RoundRecord>& rounds) { Load(DataFile::kRounds, rounds); }

  HaltTerminal& terminal() { return terminal_; }
  FaultyIndexedFileStore& faults() { return faulty_; }
  platform::IndexedFileStore& store() { return *store_; }
  TestTextFiles& text_files() { return text_files_; }
  TestClock& clock() { return clock_; }

  // Makes the program |name| over this platform, runs |run| on it and ends it (files
  // closed); returns the return code.
  int RunProgram(std::string_view name, const std::function<int(Program&)>& run) {
    Program program(name, terminal_, faulty_, text_files_, clock_);
    return program.End(run(program));
  }

  // Opens the print file of the bed for a printing report.
  PrintDeviceOpener PrintOpener() {
    return [this](std::unique_ptr<platform::PrintDevice>* device) {
      return platform::OpenPrinter(print_path_, dir_.path(), device);
    };
  }
  std::string PrintFile() const {
    std::ifstream in(print_path_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  PrintPages Pages() const { return PrintPages(PrintFile()); }
  // Prints to |path| instead of the file in the temporary directory.
  void set_print_path(std::string path) { print_path_ = std::move(path); }
  bool PrintFileExists() const { return std::ifstream(print_path_).good(); }

  // Replaces the course record of |tee_area| by one with |hole_par| (totals computed).
  void SetCourse(const std::string& tee_area, const std::string& hole_par) {
    CourseRecord record;
    record.tee_area = tee_area;
    record.course_name = PadTo("PINE VALLEY", 25);
    record.group_name = PadTo("SATURDAY GROUP", 25);
    record.hole_par = hole_par;
    UpdateParTotals(&record);
    std::unique_ptr<platform::IndexedFile> course;
    ASSERT_TRUE(OpenDataFile(*store_, DataFile::kCourse, &course).exact_ok());
    ASSERT_TRUE(course->Rewrite(record.Format()).exact_ok());
    ASSERT_TRUE(course->Close().exact_ok());
  }

 private:
  template <typename Record>
  void Load(DataFile file, const std::vector<Record>& records) {
    std::vector<std::string> texts;
    for (const Record& record : records) texts.push_back(record.Format());
    ASSERT_TRUE(LoadRecords(*store_, file, texts).exact_ok());
  }

  HaltTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewMemoryIndexedFileStore();
  FaultyIndexedFileStore faulty_{*store_};
  TestTextFiles text_files_;
  TestClock clock_;
  platform::TestTempDir dir_;
  std::string print_path_ = dir_.File("PRINT.PRN");
};

}  // namespace shared
