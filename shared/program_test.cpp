// Tests of the program frame: start-up steps, course check, launch refusal, the fatal file
// error in both forms, the keyboard set-up's commit and Stop. Fatal paths end the process,
// so they run as death tests; the test terminal prints its screen when the program stops,
// and the tests match the lines they expect.
#include "shared/program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared/course_check.h"
#include "shared/fatal_error.h"
#include "shared/launch.h"
#include "shared/screen_frame.h"
#include "shared/start_up.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"

namespace shared {
namespace {

using platform::FileStatus;

class ProgramTest : public ::testing::Test {
 protected:
  void CreateDataFiles() {
    for (const DataFileLayout& layout : kDataFiles) {
      ASSERT_TRUE(
          store_.Create(std::string(layout.name), layout.record_length, KeySpecOf(layout.file))
              .exact_ok());
    }
  }
  // Three course records; |total_pars| gives each one's total par.
  void WriteCourse(std::vector<std::string> total_pars = {"72", "72", "72"}) {
    CreateDataFiles();
    OpenDataFiles(program_, {DataFile::kCourse});
    for (size_t i = 0; i < total_pars.size(); ++i) {
      CourseRecord c;
      c.tee_area = std::string(1, static_cast<char>('1' + i));
      c.course_name = PadTo("PINE VALLEY", 25);
      c.group_name = PadTo("THE GOLFERS", 25);
      c.hole_par = std::string(18, '4');
      UpdateParTotals(&c);
      c.total_par = total_pars[i];
      if (!total_pars[i].empty()) {
        ASSERT_TRUE(program_.course().Write(c).exact_ok());
      }
    }
  }

  TestTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> memory_store_ = platform::NewMemoryIndexedFileStore();
  FaultyIndexedFileStore store_{*memory_store_};
  TestTextFiles text_files_;
  TestClock clock_;
  Program program_{"VORNGS99", terminal_, store_, text_files_, clock_};
};

TEST_F(ProgramTest, StartUpErrorShowsMessageStatusAndWaitOnLine24) {
  struct Case {
    const char* message;
    FileStatus status;
    const char* line24;  // "x" typed into the wait shows where it waits
  };
  const Case kCases[] = {
      {"DATE READ ERROR = ", FileStatus::MissingFile(), "L24:DATE READ ERROR = 35 x"},
      {"COURSE FILE OPEN ERROR = ", FileStatus::WrongKind(), "L24:COURSE FILE OPEN ERROR = 39 x"},
      {"GOLFSTAT FILE OPEN ERROR = ", FileStatus::Locked(), "L24:GOLFSTAT FILE OPEN ERROR = 93 x"},
  };
  for (const Case& c : kCases) {
    EXPECT_EXIT(
        {
          PaintScreenFrame(terminal_, kDefaultColours, "01011980", kBannerRounds, "", "");
          terminal_.Type("x\n");
          FatalStartUpError(program_, c.message, c.status);
        },
        ::testing::ExitedWithCode(9), std::string("^") + c.line24 + "\nbells:0\n$")
        << c.message;
  }
}

TEST_F(ProgramTest, ScreenErrorReplacesTheMessageLineAndPauses) {
  EXPECT_EXIT(
      {
        PaintScreenFrame(terminal_, kDefaultColours, "01011980", kBannerRounds, "", "");
        ShowMessage(terminal_, std::string(76, '#'));
        terminal_.Type("\n");
        FatalScreenError(program_, DataFile::kMembers, FileOperation::kRead, FileStatus::IoError());
      },
      ::testing::ExitedWithCode(9),
      "L23:║ MEMBER FILE READ ERROR = 30                                  Press \\[Enter\\]   ║\n");
}

TEST_F(ProgramTest, ErrorMessagesNameFileAndOperation) {
  EXPECT_EQ(FileErrorMessage(DataFile::kRounds, FileOperation::kRewrite),
            "GOLFSTAT FILE REWRITE ERROR = ");
  EXPECT_EQ(FileErrorMessage(DataFile::kRounds, FileOperation::kDelete),
            "GOLFSTAT FILE DELETE ERROR = ");
  EXPECT_EQ(FileErrorMessage(DataFile::kMembers, FileOperation::kWrite),
            "MEMBER FILE WRITE ERROR = ");
  EXPECT_EQ(FileErrorMessage(DataFile::kCourse, FileOperation::kOpen), "COURSE FILE OPEN ERROR = ");
}

TEST_F(ProgramTest, DataFileTableMatchesTheRecords) {
  EXPECT_EQ(LayoutOf(DataFile::kRounds).record_length, RoundRecord::kLength);
  EXPECT_EQ(LayoutOf(DataFile::kMembers).record_length, MemberRecord::kLength);
  EXPECT_EQ(LayoutOf(DataFile::kCourse).record_length, CourseRecord::kLength);
  for (const DataFileLayout& layout : kDataFiles) {
    auto spec = platform::KeySpec::Parse(layout.key_spec);
    ASSERT_TRUE(spec.has_value()) << layout.name;
    EXPECT_EQ(spec->ToString(), layout.key_spec);
    EXPECT_TRUE(spec->FitsRecord(layout.record_length)) << layout.name;
  }
}

TEST_F(ProgramTest, OpensDataFilesInOrder) {
  CreateDataFiles();
  OpenDataFiles(program_, {DataFile::kRounds, DataFile::kMembers, DataFile::kCourse});
  EXPECT_TRUE(program_.is_open(DataFile::kRounds));
  EXPECT_TRUE(program_.is_open(DataFile::kMembers));
  EXPECT_TRUE(program_.is_open(DataFile::kCourse));
  MemberRecord m;
  m.member_number = "0012";
  ASSERT_TRUE(program_.members().Write(m).exact_ok());
  MemberRecord read;
  ASSERT_TRUE(program_.members().Read("00121", &read).exact_ok());
  EXPECT_EQ(read, m);
  EXPECT_TRUE(program_.members().Read("00122", &read).not_found());
}

TEST_F(ProgramTest, FailedOpenIsFatal) {
  ASSERT_TRUE(store_.Create("GOLFSTAT.DAT", 114, KeySpecOf(DataFile::kRounds)).exact_ok());
  terminal_.Type("\n");
  EXPECT_EXIT(OpenDataFiles(program_, {DataFile::kRounds, DataFile::kMembers, DataFile::kCourse}),
              ::testing::ExitedWithCode(9), "^L24:MEMBER FILE OPEN ERROR = 35\nbells:0\n$");
}

TEST_F(ProgramTest, ReadsColoursAndWorkingDate) {
  text_files_.Put("COLOR.CTL", {"734"});
  text_files_.Put("DATE.CTL", {"12312079"});
  ReadColours(program_);
  ReadWorkingDate(program_);
  EXPECT_EQ(program_.colours().number, 4);
  EXPECT_EQ(program_.working_date(), "12312079");
}

TEST_F(ProgramTest, UnreadableWorkingDateIsFatal) {
  terminal_.Type("\n");
  EXPECT_EXIT(ReadWorkingDate(program_), ::testing::ExitedWithCode(9),
              "L24:DATE READ ERROR = 35\n");
  // A damaged DATE.CTL is refused rather than shown and stored in new rounds.
  text_files_.Put("DATE.CTL", {"13452024"});
  EXPECT_EXIT(ReadWorkingDate(program_), ::testing::ExitedWithCode(9),
              "L24:DATE READ ERROR = 39\n");
}

TEST_F(ProgramTest, CourseCheckReturnsRecordThree) {
  WriteCourse();
  CourseRecord three = RunCourseCheck(program_);
  EXPECT_EQ(three.tee_area, "3");
  EXPECT_EQ(three.course_name, PadTo("PINE VALLEY", 25));
  EXPECT_EQ(terminal_.idle_calls(), 0);  // nothing waited
}

TEST_F(ProgramTest, CourseCheckStopsOnAnIncompleteOrMissingTeeArea) {
  struct Case {
    std::vector<std::string> total_pars;  // "" leaves the record out
    const char* line24;
  };
  const Case kCases[] = {
      {{"72", "00", "72"}, "L24:INCOMPLETE COURSE SETUP!    x"},
      {{"72", "", "72"}, "L24:COURSE FILE READ ERROR = 23 x"},
      {{"", "00", "72"}, "L24:COURSE FILE READ ERROR = 23 x"},  // tee area 1 comes first
      {{"72", "72", "00"}, "L24:INCOMPLETE COURSE SETUP!    x"},
  };
  for (const Case& c : kCases) {
    EXPECT_EXIT(
        {
          WriteCourse(c.total_pars);
          terminal_.Type("x\n");
          RunCourseCheck(program_);
        },
        ::testing::ExitedWithCode(9), std::string("^") + c.line24 + "\nbells:0\n$")
        << c.line24;
  }
}

TEST_F(ProgramTest, RefusalRingsTheBellWhenAskedAndDoesNotWait) {
  // No keys are scripted: a wait would end the process with 97 instead of 9.
  EXPECT_EXIT(RefuseLaunch(program_, "VORNGS01", true), ::testing::ExitedWithCode(9),
              "^L24:ILLEGAL EXECUTION OF VORNGS01.EXE!\nbells:1\n$");
  EXPECT_EXIT(RefuseLaunch(program_, "VORNGS05", false), ::testing::ExitedWithCode(9),
              "^L24:ILLEGAL EXECUTION OF VORNGS05.EXE!\nbells:0\n$");
}

TEST_F(ProgramTest, KeyboardSetUpCommitsBeforeEveryWait) {
  CreateDataFiles();
  OpenDataFiles(program_, {DataFile::kRounds, DataFile::kMembers});
  program_.KeyboardSetUp();
  // The second commit of MEMBER.DAT fails: the first wait passes, the second is fatal.
  store_.FailOn("MEMBER.DAT", FileOp::kCommit, 2, FileStatus::DiskFull());
  terminal_.Type("ab\n");
  EXPECT_EQ(terminal_.ReadKey().ch, U'a');
  // Nothing was written since the last commit: the commit failed ending the reads.
  EXPECT_EXIT(terminal_.ReadKey(), ::testing::ExitedWithCode(9),
              "L23:  MEMBER FILE READ ERROR = 34 +Press \\[Enter\\] b\n");
  // A member written since: the commit failed writing it.
  MemberRecord m;
  m.member_number = "0007";
  ASSERT_TRUE(program_.members().Write(m).exact_ok());
  EXPECT_EXIT(terminal_.ReadKey(), ::testing::ExitedWithCode(9),
              "L23:  MEMBER FILE WRITE ERROR = 34 +Press \\[Enter\\] b\n");
}

TEST_F(ProgramTest, StopEndsWithItsReturnCode) {
  CreateDataFiles();
  OpenDataFiles(program_, {DataFile::kRounds, DataFile::kCourse});
  EXPECT_EXIT(program_.Stop(0), ::testing::ExitedWithCode(0), "^bells:0\n$");
}

// Writes member 0007-1, ends with |return_code| and reads the member back after reopening.
// At a normal end what is pending is committed; at a fatal stop it was never confirmed to
// the user (a cascade cut short by a failed read) and is taken back.
class ProgramEndTest : public ProgramTest {
 protected:
  std::string EndAndReadBack(int return_code) {
    CreateDataFiles();
    OpenDataFiles(program_, {DataFile::kMembers});
    MemberRecord m;
    m.member_number = "0007";
    EXPECT_TRUE(program_.members().Write(m).exact_ok());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(program_.End(return_code), return_code);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "bells:0\n");
    EXPECT_FALSE(program_.is_open(DataFile::kMembers));
    OpenDataFiles(program_, {DataFile::kMembers});
    MemberRecord read;
    return program_.members().Read("00071", &read).str();
  }
};

TEST_F(ProgramEndTest, NormalEndCommitsPendingChanges) { EXPECT_EQ(EndAndReadBack(0), "00"); }

TEST_F(ProgramEndTest, FatalStopTakesBackPendingChanges) { EXPECT_EQ(EndAndReadBack(9), "23"); }

}  // namespace
}  // namespace shared
