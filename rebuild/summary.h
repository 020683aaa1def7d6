// The lines REBUILD prints when it has finished: what it read, wrote and rebuilt, where
// records it set aside and a damaged original went, or why nothing was changed.
#pragma once

#include <string>
#include <vector>

#include "platform/file_status.h"
#include "platform/indexed_file_rebuild.h"
#include "rebuild/command_line.h"

namespace rebuild {

// The summary of a rebuild (or check) of |command| that ended with |status| and |report|.
std::vector<std::string> SummaryLines(const RebuildCommand& command, platform::FileStatus status,
                                      const platform::RebuildReport& report);

}  // namespace rebuild
