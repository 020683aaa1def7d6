// Finding the data file layout for a file argument, and data file paths in a directory.
#include "tools/file_argument.h"

#include "platform/system.h"

namespace tools {

std::optional<shared::DataFileLayout> DataFileNamed(std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string name =
      platform::ToUpper(slash == std::string_view::npos ? path : path.substr(slash + 1));
  for (const shared::DataFileLayout& layout : shared::kDataFiles) {
    if (name == layout.name) return layout;
  }
  return std::nullopt;
}

std::string DataFilePath(std::string_view dir, shared::DataFile file) {
  const std::string name(shared::LayoutOf(file).name);
  if (dir.empty() || dir == ".") return name;
  std::string path(dir);
  if (path.back() != '/') path += '/';
  return path + name;
}

platform::FileStatus OpenDataFileAt(platform::IndexedFileStore& store, const std::string& path,
                                    shared::DataFile file,
                                    std::unique_ptr<platform::IndexedFile>* opened) {
  const shared::DataFileLayout& layout = shared::LayoutOf(file);
  return store.Open(path, layout.record_length, shared::KeySpecOf(file), opened);
}

}  // namespace tools
