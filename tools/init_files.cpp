// The data files of a new working directory, created through the indexed-file store.
#include "tools/init_files.h"

#include <memory>

#include "shared/course_file.h"
#include "shared/data_files.h"
#include "tools/data_file_path.h"

namespace tools {

bool CreateDataFiles(platform::IndexedFileStore& store, const std::string& dir,
                     std::ostream& err) {
  // Every file is checked before the first is created, so a refusal leaves nothing behind.
  for (const shared::DataFileLayout& layout : shared::kDataFiles) {
    const std::string path = DataFilePath(dir, layout.file);
    std::unique_ptr<platform::IndexedFile> file;
    platform::FileStatus status = OpenDataFileAt(store, path, layout.file, &file);
    // Only a missing file lets the check go on; an existing file, even one of the wrong kind,
    // counts as already there, and any other status is reported as uncheckable.
    if (status == platform::FileStatus::MissingFile()) continue;
    err << "parscribe: " << path;
    if (status.ok() || status == platform::FileStatus::WrongKind()) {
      err << " already exists; nothing created\n";
    } else {
      err << " cannot be checked (status " << status.str() << "); nothing created\n";
    }
    return false;
  }
  // Creation stops at the first failure, and files created earlier in this loop stay in place.
  for (const shared::DataFileLayout& layout : shared::kDataFiles) {
    const std::string path = DataFilePath(dir, layout.file);
    platform::FileStatus status =
        store.Create(path, layout.record_length, shared::KeySpecOf(layout.file));
    if (!status.ok()) {
      err << "parscribe: cannot create " << path << " (status " << status.str() << ")\n";
      return false;
    }
  }
  const std::string course_path = DataFilePath(dir, shared::DataFile::kCourse);
  std::unique_ptr<platform::IndexedFile> course;
  platform::FileStatus status =
      OpenDataFileAt(store, course_path, shared::DataFile::kCourse, &course);
  // Once opening or a write fails, the loop breaks before touching |course| again, so the
  // remaining tee areas are skipped and the failure is reported below.
  for (std::string_view tee_area : shared::kTeeAreas) {
    if (!status.ok()) break;
    shared::CourseRecord record;
    record.tee_area = std::string(tee_area);
    status = course->Write(record.Format());
  }
  // Close runs only after every write succeeded; a failure to close is reported in the same way as
  // a failed write.
  if (status.ok()) status = course->Close();
  if (!status.ok()) {
    err << "parscribe: cannot write the tee areas of " << course_path << " (status "
        << status.str() << ")\n";
    return false;
  }
  return true;
}

}  // namespace tools
