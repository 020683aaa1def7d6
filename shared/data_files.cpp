// The data file table's look-ups, opening a data file and its error message texts.
#include "shared/data_files.h"

namespace shared {

const DataFileLayout& LayoutOf(DataFile file) {
  for (const DataFileLayout& layout : kDataFiles) {
    if (layout.file == file) return layout;
  }
  return kDataFiles[0];  // unreachable: every DataFile has a row
}

platform::KeySpec KeySpecOf(DataFile file) {
  // The table's notations are fixed and well-formed; the table test pins that.
  return platform::KeySpec::Parse(LayoutOf(file).key_spec).value_or(platform::KeySpec{});
}

platform::FileStatus OpenDataFile(platform::IndexedFileStore& store, DataFile file,
                                  std::unique_ptr<platform::IndexedFile>* opened) {
  const DataFileLayout& layout = LayoutOf(file);
  return store.Open(std::string(layout.name), layout.record_length, KeySpecOf(file), opened);
}

std::string FileErrorMessage(DataFile file, FileOperation operation) {
  static constexpr std::string_view kOperations[] = {"OPEN", "READ", "WRITE", "REWRITE", "DELETE"};
  return std::string(LayoutOf(file).label) + " FILE " +
         std::string(kOperations[static_cast<int>(operation)]) + " ERROR = ";
}

}  // namespace shared
