// Finding a data file's layout from a file name typed on a command line ("MEMBER.DAT",
// "work/GOLFSTAT.DAT"), for the tools that take a data file's name.
#pragma once

#include <optional>
#include <string_view>

#include "shared/data_files.h"

namespace shared {

// The layout of the data file whose name ends |path| (after the last "/"; upper or lower
// case), or nullopt when it is none of GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT.
std::optional<DataFileLayout> DataFileLayoutNamed(std::string_view path);

}  // namespace shared
