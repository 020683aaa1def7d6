// Data file paths in a working directory.
#include "tools/data_file_path.h"

namespace tools {

// Joins the layout's file name to |dir|, adding a slash only when |dir| lacks one, so "work" and
// "work/" both give "work/" followed by that name.
std::string DataFilePath(std::string_view dir, shared::DataFile file) {
  const std::string name(shared::LayoutOf(file).name);
  // An empty or "." directory yields the bare name, which is then relative to the current
  // directory.
  if (dir.empty() || dir == ".") return name;
  std::string path(dir);
  // |dir| is not empty here, so back() has a character to look at.
  if (path.back() != '/') path += '/';
  return path + name;
}

platform::FileStatus OpenDataFileAt(platform::IndexedFileStore& store, const std::string& path,
                                    shared::DataFile file,
                                    std::unique_ptr<platform::IndexedFile>* opened) {
  const shared::DataFileLayout& layout = shared::LayoutOf(file);
  // The record length comes from the layout and the keys from KeySpecOf; the store's status is
  // passed back unchanged.
  return store.Open(path, layout.record_length, shared::KeySpecOf(file), opened);
}

}  // namespace tools
