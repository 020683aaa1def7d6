// Writing the demo club into a new working directory.
#include "tools/demo.h"

#include <chrono>
#include <memory>

#include "shared/control_files.h"
#include "shared/date_check.h"
#include "tools/file_argument.h"
#include "tools/init_files.h"

namespace tools {
namespace {

// Writes |records| through |write| (Write or Rewrite) into |file| and closes it, which
// commits them all at once. Gives the first failing status.
template <typename Records, typename Operation>
platform::FileStatus WriteAll(platform::IndexedFile& file, const Records& records,
                              Operation write) {
  for (const auto& record : records) {
    platform::FileStatus status = write(file, record.Format());
    if (!status.ok()) return status;
  }
  return file.Close();
}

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
  const std::string fault = club.CheckRounds();
  if (!fault.empty()) {
    err << "parscribe: " << fault << "\n";
    return false;
  }
  if (!CreateDataFiles(store, dir, err)) return false;

  auto fail = [&](shared::DataFile file, const char* what, platform::FileStatus status) {
    err << "parscribe: " << what << " " << DataFilePath(dir, file) << " failed (status "
        << status.str() << ")\n";
    return false;
  };
  std::unique_ptr<platform::IndexedFile> file;
  platform::FileStatus status = OpenDataFileAt(
      store, DataFilePath(dir, shared::DataFile::kCourse), shared::DataFile::kCourse, &file);
  if (status.ok()) {
    status = WriteAll(*file, club.course(), [](platform::IndexedFile& f, std::string_view r) {
      return f.Rewrite(r);
    });
  }
  if (!status.ok()) return fail(shared::DataFile::kCourse, "writing", status);

  status = OpenDataFileAt(store, DataFilePath(dir, shared::DataFile::kMembers),
                          shared::DataFile::kMembers, &file);
  if (status.ok()) {
    status = WriteAll(*file, club.members(), [](platform::IndexedFile& f, std::string_view r) {
      return f.Write(r);
    });
  }
  if (!status.ok()) return fail(shared::DataFile::kMembers, "writing", status);

  status = OpenDataFileAt(store, DataFilePath(dir, shared::DataFile::kRounds),
                          shared::DataFile::kRounds, &file);
  if (!status.ok()) return fail(shared::DataFile::kRounds, "opening", status);
  club.GenerateRounds([&](std::string_view record) {
    status = file->Write(record);
    return status.ok();
  });
  if (status.ok()) status = file->Close();
  if (!status.ok()) return fail(shared::DataFile::kRounds, "writing", status);

  std::string date_path(shared::kDateControlFile);
  if (!dir.empty() && dir != ".") date_path = dir + "/" + date_path;
  status = text_files.WriteLines(date_path, {options.working_date});
  if (!status.ok()) {
    err << "parscribe: writing " << date_path << " failed (status " << status.str() << ")\n";
    return false;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  out << "Demo working directory " << dir << ": " << TrimmedRight(club.course()[0].course_name)
      << ", " << club.members().size() << " members, " << options.rounds
      << " rounds, working date " << shared::EntryToDisplay(options.working_date) << " ("
      << seconds << " s)\n";
  return true;
}

}  // namespace tools
