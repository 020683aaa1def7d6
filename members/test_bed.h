// For the member maintenance unit tests only: VORNGS04 run on the shared test terminal and
// the fault-injecting store over the in-memory indexed files, with a complete course, a
// working date and member and round records put in place.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "members/member_program.h"
#include "platform/indexed_file.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/launch.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/round_file.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "shared/test_program_support.h"
#include "shared/test_report_bed.h"

namespace shared {

// Records print as their text in test failures.
inline void PrintTo(const MemberRecord& member, std::ostream* out) {
  *out << '"' << member.Format() << '"';
}

}  // namespace shared

namespace members::testing {

// A member record from its parts (the ID as five digits), as the shared builder makes it.
inline shared::MemberRecord Member(std::string id, std::string name, std::string status = "A",
                                   std::string account = "", std::string comment_1 = "",
                                   std::string comment_2 = "") {
  return shared::TestMember(id, name, status, account, comment_1, comment_2);
}

// An eighteen-hole round of |member_id| from the Middle tee area played on |date_played|
// (YYYYMMDD), every hole scored 4.
inline shared::RoundRecord Round(std::string member_id, std::string date_played,
                                 std::string round_number = "1") {
  shared::RoundRecord round = shared::TestRound(member_id, date_played, "3", "2", round_number);
  round.score = std::string(18, '4');
  return round;
}

// The data files with a complete course ("PINE VALLEY" / "SATURDAY GROUP"), DATE.CTL
// holding 12/12/2026, and the program context over the test terminal. The program opens
// its files through store(); the bed puts and reads records in the memory store beneath.
class TestBed {
 public:
  TestBed() {
    EXPECT_TRUE(shared::CreateDataFiles(*memory_).exact_ok());
    for (std::string_view tee : shared::kTeeAreas) {
      shared::CourseRecord course;
      course.tee_area = std::string(tee);
      course.course_name = shared::PadTo("PINE VALLEY", 25);
      course.group_name = shared::PadTo("SATURDAY GROUP", 25);
      course.hole_par = std::string(18, '4');
      shared::UpdateParTotals(&course);
      Put(shared::DataFile::kCourse, course.Format());
    }
    text_files_.Put("DATE.CTL", {"12122026"});
  }

  shared::TestTerminal& terminal() { return terminal_; }
  shared::FaultyIndexedFileStore& store() { return store_; }
  shared::TestTextFiles& text_files() { return text_files_; }
  shared::MessageClock& clock() { return clock_; }

  void AddMember(const shared::MemberRecord& member) {
    Put(shared::DataFile::kMembers, member.Format());
  }
  void AddRound(const shared::RoundRecord& round) {
    Put(shared::DataFile::kRounds, round.Format());
  }

  // Runs VORNGS04 with |switch_list| on the keys scripted so far, then ends the program
  // (files closed) and returns Run's return code.
  int Run(std::string_view switch_list) {
    shared::Program program("VORNGS04", terminal_, store_, text_files_, clock_);
    return program.End(members::Run(program, shared::Switches::Parse(switch_list)));
  }

  // Every record of |file| in primary-key order; the file must open, so that an empty list
  // means an empty file.
  std::vector<std::string> Records(shared::DataFile file) {
    std::unique_ptr<platform::IndexedFile> opened;
    EXPECT_TRUE(shared::OpenDataFile(*memory_, file, &opened).exact_ok());
    return shared::DumpRecords(*memory_, file);
  }
  std::vector<shared::MemberRecord> Members() {
    std::vector<shared::MemberRecord> members;
    for (const std::string& r : Records(shared::DataFile::kMembers)) {
      members.push_back(shared::MemberRecord::Parse(r));
    }
    return members;
  }
  // The primary keys of the rounds in the file.
  std::vector<std::string> RoundKeys() {
    std::vector<std::string> keys;
    for (const std::string& r : Records(shared::DataFile::kRounds)) keys.push_back(r.substr(0, 16));
    return keys;
  }

 private:
  void Put(shared::DataFile file, const std::string& record) {
    const platform::FileStatus status = shared::LoadRecords(*memory_, file, {record});
    ASSERT_TRUE(status.exact_ok()) << status.str();
  }

  shared::TestTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> memory_ = platform::NewMemoryIndexedFileStore();
  shared::FaultyIndexedFileStore store_{*memory_};
  shared::TestTextFiles text_files_;
  shared::MessageClock clock_{terminal_};
};

// A file status injected into one operation and the in-screen fatal error it must give.
struct FatalCase {
  const char* what;
  const char* file;
  shared::FileOp op;
  int nth;  // the nth call of |op| on |file| since the run began, over all its handles
  platform::FileStatus status;
  const char* message;  // with the status, e.g. "MEMBER FILE WRITE ERROR = 30"
};

// Injects |fatal| into |bed| (a fresh one: the injection and keys stay in it), runs VORNGS04
// with |switch_list| on |keys| and Enter for the pause, and expects the message at line 23
// column 3 beside "Press [Enter]", and return code 9.
inline void ExpectFatalInScreen(TestBed& bed, const FatalCase& fatal, const char* switch_list,
                                const std::string& keys) {
  bed.store().FailOn(fatal.file, fatal.op, fatal.nth, fatal.status);
  bed.terminal().Script(keys + "<Enter>");
  EXPECT_EXIT(bed.Run(switch_list), ::testing::ExitedWithCode(9),
              std::string("L23:║ ") + fatal.message + " +Press \\[Enter\\]");
}

}  // namespace members::testing
