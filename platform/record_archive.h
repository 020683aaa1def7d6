// Archive files: fixed-length records written one per line (the form the data tool loads)
// to a new file in the working directory that takes its name only once it is complete and
// on the disk, so that a file under an archive's name always holds the whole archive.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_status.h"

namespace platform {

// Suffix of an archive that is still being written; a kill leaves the file named so.
inline constexpr std::string_view kIncompleteSuffix = ".INCOMPLETE";

// One archive being written. Move-only; an archive destroyed before Finish() gave "00" is
// removed.
class RecordArchive {
 public:
  virtual ~RecordArchive() = default;
  RecordArchive(const RecordArchive&) = delete;
  RecordArchive& operator=(const RecordArchive&) = delete;

  // The archive's name, e.g. "PURGE-20261213-093015.DAT".
  virtual const std::string& name() const = 0;
  // Adds |record| and a line end. "00" or the failure status ("34" full disk).
  virtual FileStatus Add(std::string_view record) = 0;
  // Writes out every record, syncs the file, gives it its name and syncs the directory.
  // "00" or the failure status; after a failure the archive is removed when destroyed.
  virtual FileStatus Finish() = 0;

 protected:
  RecordArchive() = default;
};

class RecordArchives {
 public:
  virtual ~RecordArchives() = default;
  // Starts a new archive named "<prefix>-YYYYMMDD-HHMMSS.DAT" after the computer's date and
  // time ("-2", "-3" ... before ".DAT" when that name is taken), written under that name
  // and kIncompleteSuffix until finished. "00" or the failure status ("37", "34").
  virtual FileStatus Start(std::string_view prefix, std::unique_ptr<RecordArchive>* archive) = 0;
};

// Archives in |directory| of the file system (the working directory by default).
std::unique_ptr<RecordArchives> NewDiskRecordArchives(std::string directory = ".");

}  // namespace platform
