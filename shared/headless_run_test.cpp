// Tests of the command line's run: the report reaches standard output only when complete,
// an interrupt ends a printed report with its cancel line, a file error or a failed write
// is one line on stderr with nothing on stdout.
#include "shared/headless_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace shared {
namespace {

// How a stop of the run shows in a test: thrown instead of ending the process.
struct Stopped {
  int status;
};

class HeadlessRunTest : public ::testing::Test {
 protected:
  void Start(RunOutput output) {
    run_ = std::make_unique<HeadlessRun>("12122026", output, out_, err_);
    run_->TEST_SetExit([](int status) { throw Stopped{status}; });
    run_->TEST_SetInterrupted([this] { return interrupted_; });
    ASSERT_TRUE(run_->Open());
  }
  // The status the run stopped with while doing |step|; -1 when it did not stop.
  template <typename Step>
  int StopStatus(Step step) {
    try {
      step();
    } catch (const Stopped& stopped) {
      return stopped.status;
    }
    return -1;
  }

  std::ostringstream out_;
  std::ostringstream err_;
  bool interrupted_ = false;
  std::unique_ptr<HeadlessRun> run_;
};

TEST_F(HeadlessRunTest, TheReportReachesStdoutOnlyAtItsEndWithTheEndLine) {
  Start(RunOutput::kPages);
  CourseRecord course;
  course.course_name = PadTo("PINE VALLEY", 25);
  run_->printer().PrintHeadingTop(course);
  run_->printer().Print("A LINE", Advance::kAfter2);
  run_->printer().Flush();
  run_->HaltCheck();
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(run_->Finish(), kRunDone);
  const std::string out = out_.str();
  EXPECT_EQ(out.find("\f"), 0u);
  EXPECT_NE(out.find("Date: 12/12/2026           PINE VALLEY"), std::string::npos) << out;
  EXPECT_NE(out.find("\n\nA LINE"), std::string::npos);
  EXPECT_NE(out.find(" *** END OF REPORT ***"), std::string::npos);
  EXPECT_EQ(err_.str(), "");
}

TEST_F(HeadlessRunTest, AnInterruptEndsAPrintedReportWithItsCancelLine) {
  Start(RunOutput::kPages);
  run_->printer().Print("BEFORE THE INTERRUPT", Advance::kAfter1);
  interrupted_ = true;
  EXPECT_EQ(StopStatus([this] { run_->HaltCheck(); }), kRunInterrupted);
  const std::string out = out_.str();
  EXPECT_NE(out.find("BEFORE THE INTERRUPT"), std::string::npos);
  EXPECT_NE(out.find("*** REPORT CANCELLED ***"), std::string::npos);
  EXPECT_EQ(out.find("END OF REPORT"), std::string::npos);
  EXPECT_EQ(err_.str(), "parscribe: report cancelled\n");
}

TEST_F(HeadlessRunTest, AnInterruptedCsvPrintsNoRows) {
  Start(RunOutput::kRows);
  run_->printer().WriteText("a,b\n");
  interrupted_ = true;
  EXPECT_EQ(StopStatus([this] { run_->HaltCheck(); }), kRunInterrupted);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(HeadlessRunTest, AFileErrorIsOneLineOnStderrAndNothingOnStdout) {
  Start(RunOutput::kPages);
  run_->printer().Print("PRINTED BEFORE THE ERROR", Advance::kAfter1);
  run_->printer().Flush();
  EXPECT_EQ(StopStatus([this] {
              run_->FileError(DataFile::kMembers, FileOperation::kRead,
                              platform::FileStatus::IoError());
            }),
            kRunFailed);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "parscribe: MEMBER FILE READ ERROR = 30\n");
}

TEST_F(HeadlessRunTest, AStdoutThatDoesNotTakeTheReportFailsTheRun) {
  Start(RunOutput::kRows);
  run_->printer().WriteText("a,b\n");
  out_.setstate(std::ios::badbit);
  EXPECT_EQ(run_->Finish(), kRunFailed);
  EXPECT_TRUE(out_.bad());
}

TEST_F(HeadlessRunTest, APrinterNotReadyIsAFailureNobodyIsAskedAbout) {
  Start(RunOutput::kPages);
  EXPECT_EQ(StopStatus([this] { run_->RetryWrite(); }), kRunFailed);
  EXPECT_EQ(err_.str(), "parscribe: cannot write the report (status 99)\n");
}

}  // namespace
}  // namespace shared
