// The "dump" command of the data tool.
#include "tools/record_dump.h"

#include <errno.h>

#include <memory>

#include "tools/data_file_path.h"
#include "tools/standard_output.h"

namespace tools {
namespace {

bool WriteFailed(const std::string& path, std::ostream& err) {
  err << "parscribe: cannot write the records of " << path << ": " << WriteFailureReason()
      << "\n";
  return false;
}

}  // namespace

bool DumpRecords(platform::IndexedFileStore& store, const std::string& path,
                 const shared::DataFileLayout& layout, std::ostream& out, std::ostream& err) {
  std::unique_ptr<platform::IndexedFile> file;
  platform::FileStatus status = OpenDataFileAt(store, path, layout.file, &file);
  if (!status.ok()) {
    err << "parscribe: cannot open " << path << " (status " << status.str() << ")\n";
    return false;
  }
  status = file->Start(0, platform::Relation::kNotLess, "");
  if (status.not_found()) return file->Close().ok();  // no record at all
  std::string record;
  while (status.ok()) {
    status = file->ReadNext(&record);
    if (!status.ok()) break;
    errno = 0;
    out << record << '\n';
    // A dump that goes on after its output failed would only end as if it had printed all.
    if (!out) return WriteFailed(path, err);
  }
  if (!status.at_end()) {
    err << "parscribe: reading " << path << " failed (status " << status.str() << ")\n";
    return false;
  }
  errno = 0;
  out.flush();
  if (!out) return WriteFailed(path, err);
  return file->Close().ok();
}

}  // namespace tools
