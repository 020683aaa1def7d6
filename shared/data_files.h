// The three indexed data files of the system as one table (name, record length, key
// specification) and the names of their fatal error messages.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/indexed_file.h"

namespace shared {

enum class DataFile { kRounds, kMembers, kCourse };

struct DataFileLayout {
  DataFile file;
  std::string_view name;   // in the working directory, e.g. "GOLFSTAT.DAT"
  std::string_view label;  // the file's name in messages, e.g. "GOLFSTAT"
  int record_length;
  std::string_view key_spec;  // notation of platform::KeySpec
};

// In the order every program opens them: GOLFSTAT.DAT, MEMBER.DAT, COURSE.DAT.
inline constexpr std::array<DataFileLayout, 3> kDataFiles{{
    {DataFile::kRounds, "GOLFSTAT.DAT", "GOLFSTAT", 114, "1+16:6+8d:1+4,5+1,17+8d:17+8d"},
    {DataFile::kMembers, "MEMBER.DAT", "MEMBER", 104, "1+5:6+30d"},
    {DataFile::kCourse, "COURSE.DAT", "COURSE", 75, "1+1"},
}};

const DataFileLayout& LayoutOf(DataFile file);
// The parsed key specification of |file|.
platform::KeySpec KeySpecOf(DataFile file);

// Opens |file| for input-output in |store| with its record length and keys.
// Returns the store's status ("00", "35", "39", ...); |*opened| is set only on "00".
platform::FileStatus OpenDataFile(platform::IndexedFileStore& store, DataFile file,
                                  std::unique_ptr<platform::IndexedFile>* opened);

enum class FileOperation { kOpen, kRead, kWrite, kRewrite, kDelete };

// The fatal error text naming the file and the operation, e.g. "GOLFSTAT FILE READ ERROR = ".
std::string FileErrorMessage(DataFile file, FileOperation operation);

}  // namespace shared
