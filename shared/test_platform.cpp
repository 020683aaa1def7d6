// In-memory text files for tests.
#include "shared/test_platform.h"

namespace shared {

std::optional<std::vector<std::string>> TestTextFiles::Get(const std::string& name) const {
  auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

// An injected read status wins even over a missing file. An empty file gives AtEnd rather than a
// line, and |*line| changes only when the answer is Ok.
platform::FileStatus TestTextFiles::ReadFirstLine(const std::string& name, std::string* line) {
  if (!read_failure_.exact_ok()) return read_failure_;
  auto it = files_.find(name);
  if (it == files_.end()) return platform::FileStatus::MissingFile();
  if (it->second.empty()) return platform::FileStatus::AtEnd();
  *line = it->second.front();
  return platform::FileStatus::Ok();
}

platform::FileStatus TestTextFiles::WriteLines(const std::string& name,
                                               const std::vector<std::string>& lines) {
  // An injected write status returns before anything is stored, so the file keeps its earlier
  // lines; otherwise the new lines replace the whole file.
  if (!write_failure_.exact_ok()) return write_failure_;
  files_[name] = lines;
  return platform::FileStatus::Ok();
}

}  // namespace shared
