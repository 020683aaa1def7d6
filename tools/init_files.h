// Creating the data files of a new working directory: GOLFSTAT.DAT and MEMBER.DAT empty,
// COURSE.DAT with its three tee area records not yet set up.
#pragma once

#include <ostream>
#include <string>

#include "platform/indexed_file.h"

namespace tools {

// Creates the three data files in |dir| (which must exist): GOLFSTAT.DAT and MEMBER.DAT
// empty, COURSE.DAT with the records "1", "2" and "3" (names blank, pars blank, totals
// "00"). Refuses, creating nothing, when any of the three already exists. Returns true on
// success; otherwise writes what went wrong to |err| and returns false.
bool CreateDataFiles(platform::IndexedFileStore& store, const std::string& dir, std::ostream& err);

}  // namespace tools
