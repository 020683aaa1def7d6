// The "dump" command of the data tool.
#include "tools/record_dump.h"

#include <memory>

#include "tools/data_file_path.h"

namespace tools {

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
    if (status.ok()) out << record << '\n';
  }
  if (!status.at_end()) {
    err << "parscribe: reading " << path << " failed (status " << status.str() << ")\n";
    return false;
  }
  if (!out) {
    err << "parscribe: cannot write the records of " << path << "\n";
    return false;
  }
  return file->Close().ok();
}

}  // namespace tools
