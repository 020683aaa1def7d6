// What a report of `parscribe report` runs with: the data files of its working directory,
// the course check, and the headless run (observer, printer, spool) whose output reaches
// standard output only when the report is complete.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/headless_run.h"
#include "shared/member_file.h"
#include "shared/round_file.h"
#include "tools/data_tool.h"
#include "tools/report_options.h"

namespace tools {

class ReportSession {
 public:
  // |tool| and |options| must outlive the session.
  ReportSession(ToolContext& tool, const ReportOptions& options);
  ~ReportSession();

  // Opens |files| in the working directory (--dir). False, with
  // "parscribe: cannot open DIR/MEMBER.DAT: MEMBER FILE OPEN ERROR = 35" on stderr, at the
  // first that does not open.
  bool OpenFiles(std::initializer_list<shared::DataFile> files);
  // REQUIRES: the file was opened.
  shared::RoundFile& rounds() { return *rounds_; }
  shared::MemberFile& members() { return *members_; }
  shared::CourseFile& course() { return *course_; }

  // The course check of the programs: tee areas 1, 2 and 3 readable and set up. Sets
  // |*back_tee| to course record "3" (the names of the page heading). False, with the
  // reason on stderr ("COURSE FILE READ ERROR = 23", "INCOMPLETE COURSE SETUP!"), otherwise.
  bool CheckCourse(shared::CourseRecord* back_tee);

  // What every report of pages or rows does first: OpenFiles(|files|), CheckCourse
  // (|*back_tee|) and StartRun(). False, with the reason on stderr, at the first failure.
  bool Begin(std::initializer_list<shared::DataFile> files, shared::CourseRecord* back_tee) {
    return OpenFiles(files) && CheckCourse(back_tee) && StartRun();
  }
  // The same for the reports over rounds: GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT.
  bool Begin(shared::CourseRecord* back_tee) {
    return Begin({shared::DataFile::kRounds, shared::DataFile::kMembers, shared::DataFile::kCourse},
                 back_tee);
  }

  // Starts the run writing |output|: today's date heads the pages. False, with the reason
  // on stderr, when the report cannot be spooled.
  bool StartRun(shared::RunOutput output);
  // Pages, or rows with --csv.
  bool StartRun() {
    return StartRun(options_.csv ? shared::RunOutput::kRows : shared::RunOutput::kPages);
  }
  // REQUIRES: StartRun succeeded.
  shared::HeadlessRun& run() { return *run_; }
  shared::ReportPrinter& printer() { return run_->printer(); }
  // End of report (the end line of pages), the report on standard output. The exit
  // status: 0, or 1 when standard output does not take it.
  int Finish() { return run_->Finish(); }

  const ReportOptions& options() const { return options_; }
  std::ostream& err() { return tool_.err; }

 private:
  ToolContext& tool_;
  const ReportOptions& options_;
  std::unique_ptr<shared::RoundFile> rounds_;
  std::unique_ptr<shared::MemberFile> members_;
  std::unique_ptr<shared::CourseFile> course_;
  std::unique_ptr<shared::HeadlessRun> run_;
};

}  // namespace tools
