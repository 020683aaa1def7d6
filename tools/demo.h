// The "demo" command of the data tool: a working directory with a complete course, members,
// rounds and a working date, so a new user sees a living system.
#pragma once

#include <ostream>
#include <string>

#include "platform/indexed_file.h"
#include "platform/text_file.h"
#include "tools/demo_data.h"

namespace tools {

// Creates the data files in |dir| (which must exist; refused, like init, when any data file
// is already there), writes the demo club of |options| (course, members, rounds in
// primary-key order, each file in one transaction) and DATE.CTL with the working date.
// The course goes through |store|; members and rounds are written on disk by the bulk
// builder of the SQLite store, so |store| must be the disk store.
// Reports what it made on |out|. Returns true on success; otherwise writes the reason to
// |err| and returns false.
// REQUIRES: options.working_date is a valid date, 1 <= options.members <= kMaxDemoMembers.
bool MakeDemo(platform::IndexedFileStore& store, platform::TextFiles& text_files,
              const std::string& dir, const DemoOptions& options, std::ostream& out,
              std::ostream& err);

}  // namespace tools
