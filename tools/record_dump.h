// Printing the records of a data file in primary-key order, one record per line.
#pragma once

#include <ostream>
#include <string>

#include "platform/indexed_file.h"
#include "shared/data_files.h"

namespace tools {

// "parscribe dump": writes every record of the data file at |path| to |out| in primary-key
// order, each followed by "\n". An empty file prints nothing. Returns true on success;
// otherwise writes the failure (the open or read status, or why |out| could not be
// written) to |err| and returns false.
bool DumpRecords(platform::IndexedFileStore& store, const std::string& path,
                 const shared::DataFileLayout& layout, std::ostream& out, std::ostream& err);

}  // namespace tools
