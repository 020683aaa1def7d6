// The paths of the data files inside a working directory, and opening one by its path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/indexed_file.h"
#include "shared/data_files.h"

namespace tools {

// The path of |file| inside the working directory |dir| ("." or "" for the current one).
std::string DataFilePath(std::string_view dir, shared::DataFile file);

// Opens the data file at |path| for input-output with the record length and keys of |file|.
// The store's status ("00", "35" missing, "39" not this data file, ...).
platform::FileStatus OpenDataFileAt(platform::IndexedFileStore& store, const std::string& path,
                                    shared::DataFile file,
                                    std::unique_ptr<platform::IndexedFile>* opened);

}  // namespace tools
