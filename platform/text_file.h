// Line-sequential text files (DATE.CTL, COLOR.CTL): written with CR LF line ends,
// read with CR LF or LF.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/file_status.h"

namespace platform {

class TextFiles {
 public:
  virtual ~TextFiles() = default;
  // Reads the first line (without its line end) into |line|. "00", "35" missing,
  // "10" empty file, "30" unreadable.
  virtual FileStatus ReadFirstLine(const std::string& name, std::string* line) = 0;
  // Replaces the file with |lines|, each ended by CR LF. The replacement is atomic: a new
  // file is written and synced, then renamed over the old one, so the name always holds
  // either the old or the new contents. "00" or a failure status ("34" full disk, "37").
  virtual FileStatus WriteLines(const std::string& name, const std::vector<std::string>& lines) = 0;
};

// Text files in the file system (names are paths).
std::unique_ptr<TextFiles> NewDiskTextFiles();

}  // namespace platform
