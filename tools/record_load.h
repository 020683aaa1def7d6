// Loading fixed-length records into a data file from text, one record per line, all or
// nothing: every line is checked before the first record is written.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "shared/data_files.h"

namespace tools {

// Reads one record per line of |in| (LF or CR LF line ends; the last line may lack its end)
// into |*records|. Every line must hold exactly the record length of |layout| in printable
// ASCII characters. Returns true when all lines are records; otherwise false with
// |*error| naming the first bad line, e.g. "line 3: 113 characters, a MEMBER.DAT record
// has 104".
bool ReadRecordLines(std::istream& in, const shared::DataFileLayout& layout,
                     std::vector<std::string>* records, std::string* error);

// "parscribe load": reads the records of |in| and writes them into the data file at |path|
// (which must exist), replacing a record with the same primary key. All lines are checked
// first, and all records are written in one transaction, committed once at the end: a bad
// line or a failed write leaves the file as it was. Reports the counts on |out|, an error
// on |err|. Returns true on success.
bool LoadRecords(platform::IndexedFileStore& store, const std::string& path,
                 const shared::DataFileLayout& layout, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace tools
