// Opening the data files of a report run from the command line, its course check and run.
#include "tools/report_session.h"

#include <cstdlib>

#include "platform/pdf_printer.h"
#include "shared/course_check.h"
#include "shared/date_check.h"
#include "tools/data_file_path.h"

namespace tools {

// Only the references are stored and nothing is opened, so every accessor needs OpenFiles (and
// run() needs StartRun) to have succeeded first.
ReportSession::ReportSession(ToolContext& tool, const ReportOptions& options)
    : tool_(tool), options_(options) {}

ReportSession::~ReportSession() = default;

bool ReportSession::OpenFiles(std::initializer_list<shared::DataFile> files) {
  // Files are opened in the order given. The first failure stops the loop, and the files already
  // opened stay held by the session.
  for (shared::DataFile file : files) {
    const std::string path = DataFilePath(options_.dir, file);
    std::unique_ptr<platform::IndexedFile> opened;
    const platform::FileStatus status = OpenDataFileAt(tool_.store, path, file, &opened);
    // Any status other than an exact success counts as a failure. The message combines the path,
    // the program's file error text and the status.
    if (!status.exact_ok()) {
      tool_.err << "parscribe: cannot open " << path << ": "
                << shared::FileErrorMessage(file, shared::FileOperation::kOpen) << status.str()
                << "\n";
      return false;
    }
    // The opened handle moves into the typed wrapper for its kind. Opening the same kind twice
    // replaces and destroys the earlier wrapper.
    switch (file) {
      case shared::DataFile::kRounds:
        rounds_ = std::make_unique<shared::RoundFile>(std::move(opened));
        break;
      case shared::DataFile::kMembers:
        members_ = std::make_unique<shared::MemberFile>(std::move(opened));
        break;
      case shared::DataFile::kCourse:
        course_ = std::make_unique<shared::CourseFile>(std::move(opened));
        break;
    }
  }
  return true;
}

bool ReportSession::CheckCourse(shared::CourseRecord* back_tee) {
  platform::FileStatus status;
  // Requires COURSE.DAT to be open, since *course_ is dereferenced. |status| is read only for the
  // read-error message.
  switch (shared::CheckCourse(*course_, back_tee, &status)) {
    case shared::CourseCheck::kReady:
      return true;
    case shared::CourseCheck::kReadError:
      tool_.err << "parscribe: "
                << shared::FileErrorMessage(shared::DataFile::kCourse, shared::FileOperation::kRead)
                << status.str() << "\n";
      return false;
    case shared::CourseCheck::kIncomplete:
      tool_.err << "parscribe: " << shared::kIncompleteCourseSetup
                << " (set up the course with option H of the menu)\n";
      return false;
  }
  // Reached only if CheckCourse returns a value outside the three handled cases.
  return false;
}

bool ReportSession::StartRun(shared::RunOutput output) {
  run_ = std::make_unique<shared::HeadlessRun>(
      shared::SystemToEntry(tool_.clock.SystemDateYYMMDD()), output, tool_.out, tool_.err);
  // A PDF is written only from pages, so rows output combined with --pdf returns false here, after
  // run_ has been created.
  if (!options_.pdf.empty() && output != shared::RunOutput::kPages) {
    tool_.err << "parscribe: this report has no pages to write as a PDF\n";
    return false;
  }
  if (!options_.pdf.empty()) {
    // When PARSCRIBE_PAPER is unset, an empty setting is passed to PaperFromSetting.
    const char* paper = std::getenv("PARSCRIBE_PAPER");
    run_->SetPdf(options_.pdf, platform::PaperFromSetting(paper ? paper : ""));
  }
  // Open's result is the outcome: false when the report cannot be spooled.
  return run_->Open();
}

}  // namespace tools
