// Writing the demo club into a new working directory.
#include "tools/demo.h"

#include <chrono>
#include <memory>

#include "platform/indexed_file_rebuild.h"
#include "shared/control_files.h"
#include "shared/date_check.h"
#include "tools/data_file_path.h"
#include "tools/init_files.h"

namespace tools {
namespace {

// With an all-space text, find_last_not_of returns npos, npos + 1 wraps to 0, and the whole string
// is erased.
std::string TrimmedRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

bool MakeDemo(platform::IndexedFileStore& store, platform::TextFiles& text_files,
              const std::string& dir, const DemoOptions& options, std::ostream& out,
              std::ostream& err) {
  const auto began = std::chrono::steady_clock::now();
  DemoClub club(options);
  // The round count is checked before any file exists, so a refusal leaves |dir| untouched.
  const std::string fault = club.CheckRounds();
  if (!fault.empty()) {
    err << "parscribe: " << fault << "\n";
    return false;
  }
  // CreateDataFiles refuses, and reports, when any data file is already there.
  if (!CreateDataFiles(store, dir, err)) return false;

  auto fail = [&](shared::DataFile file, const char* what, platform::FileStatus status) {
    err << "parscribe: " << what << " " << DataFilePath(dir, file) << " failed (status "
        << status.str() << ")\n";
    return false;
  };
  std::unique_ptr<platform::IndexedFile> file;
  platform::FileStatus status = OpenDataFileAt(
      store, DataFilePath(dir, shared::DataFile::kCourse), shared::DataFile::kCourse, &file);
  // The tee areas init made, now set up; closing commits them.
  for (const shared::CourseRecord& tee_area : club.course()) {
    // Status is chained: after the first failure no further Rewrite or Close runs, and fail
    // reports that first status. Each Rewrite replaces a blank tee area that init made.
    if (status.ok()) status = file->Rewrite(tee_area.Format());
  }
  if (status.ok()) status = file->Close();
  if (!status.ok()) return fail(shared::DataFile::kCourse, "writing", status);

  // Members and rounds go in through the bulk builder: the indexes are built once at the
  // end instead of record by record, which makes a million rounds a matter of seconds.
  for (shared::DataFile data_file : {shared::DataFile::kMembers, shared::DataFile::kRounds}) {
    const shared::DataFileLayout& layout = shared::LayoutOf(data_file);
    std::unique_ptr<platform::IndexedFileBuilder> builder;
    // Builders are started one after another: members first, then rounds.
    status = platform::IndexedFileBuilder::Start(DataFilePath(dir, data_file),
                                                 layout.record_length,
                                                 shared::KeySpecOf(data_file), &builder);
    if (!status.ok()) return fail(data_file, "creating", status);
    if (data_file == shared::DataFile::kMembers) {
      for (const shared::MemberRecord& member : club.members()) {
        status = builder->Add(member.Format());
        if (!status.ok()) break;
      }
    } else {
      // GenerateRounds stops as soon as the callback returns false, leaving the builder's failed
      // status for the check below.
      club.GenerateRounds([&](std::string_view record) {
        status = builder->Add(record);
        return status.ok();
      });
    }
    // Complete must succeed before Install is tried.
    if (status.ok()) status = builder->Complete();
    if (status.ok()) status = builder->Install();
    if (!status.ok()) return fail(data_file, "writing", status);
  }

  std::string date_path(shared::kDateControlFile);
  // An empty dir or "." leaves the bare file name, relative to the current directory.
  if (!dir.empty() && dir != ".") date_path = dir + "/" + date_path;
  status = text_files.WriteLines(date_path, {options.working_date});
  if (!status.ok()) {
    err << "parscribe: writing " << date_path << " failed (status " << status.str() << ")\n";
    return false;
  }
  // The steady clock measures elapsed time only for the report; it plays no part in what is
  // written.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  out << "Demo working directory " << dir << ": " << TrimmedRight(club.course()[0].course_name)
      << ", " << club.members().size() << " members, " << options.rounds
      << " rounds, working date " << shared::EntryToDisplay(options.working_date) << " ("
      << seconds << " s)\n";
  return true;
}

}  // namespace tools
