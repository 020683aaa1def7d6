// The "load" command of the data tool: line checks, then every record in one transaction.
#include "tools/record_load.h"

#include <memory>

#include "tools/data_file_path.h"

namespace tools {
namespace {

bool Printable(char c) { return c >= 0x20 && c <= 0x7e; }

// Why |line| is not a record of |layout|, or "" when it is one.
std::string LineFault(const std::string& line, const shared::DataFileLayout& layout) {
  if (line.size() != static_cast<size_t>(layout.record_length)) {
    return std::to_string(line.size()) + " characters, a " + std::string(layout.name) +
           " record has " + std::to_string(layout.record_length);
  }
  for (size_t i = 0; i < line.size(); ++i) {
    if (!Printable(line[i])) {
      static constexpr char kHex[] = "0123456789abcdef";
      const auto byte = static_cast<unsigned char>(line[i]);
      return "position " + std::to_string(i + 1) + " holds the byte 0x" + kHex[byte >> 4] +
             kHex[byte & 15] + ", not a printable ASCII character";
    }
  }
  return "";
}

// Gives up the file's uncommitted changes and closes it. Should even the rollback fail, the
// handle is dropped without the commit that closing it would make: the store keeps a change
// only once committed, so ending the process then leaves the file as it was, as a kill would.
void AbandonChanges(std::unique_ptr<platform::IndexedFile> file) {
  if (file->Rollback().ok()) {
    (void)file->Close();  // nothing left to commit
    return;
  }
  (void)file.release();  // deliberately never closed
}

}  // namespace

bool ReadRecordLines(std::istream& in, const shared::DataFileLayout& layout,
                     std::vector<std::string>* records, std::string* error) {
  std::string line;
  for (long line_number = 1; std::getline(in, line); ++line_number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string fault = LineFault(line, layout);
    if (!fault.empty()) {
      *error = "line " + std::to_string(line_number) + ": " + fault;
      return false;
    }
    records->push_back(std::move(line));
  }
  if (in.bad()) {
    *error = "cannot read the standard input";
    return false;
  }
  return true;
}

bool LoadRecords(platform::IndexedFileStore& store, const std::string& path,
                 const shared::DataFileLayout& layout, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  std::vector<std::string> records;
  std::string error;
  if (!ReadRecordLines(in, layout, &records, &error)) {
    err << "parscribe: " << error << "; nothing loaded into " << path << "\n";
    return false;
  }
  std::unique_ptr<platform::IndexedFile> file;
  platform::FileStatus status = OpenDataFileAt(store, path, layout.file, &file);
  if (!status.ok()) {
    err << "parscribe: cannot open " << path << " (status " << status.str() << ")"
        << (status == platform::FileStatus::MissingFile() ? "; create it with parscribe init"
                                                          : "")
        << "\n";
    return false;
  }
  long added = 0;
  long replaced = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    status = file->Write(records[i]);
    if (status.ok()) {
      ++added;
      continue;
    }
    if (status.duplicate_key()) status = file->Rewrite(records[i]);
    if (status.ok()) {
      ++replaced;
      continue;
    }
    AbandonChanges(std::move(file));
    err << "parscribe: writing line " << i + 1 << " into " << path << " failed (status "
        << status.str() << "); nothing loaded\n";
    return false;
  }
  status = file->Close();
  if (!status.ok()) {
    err << "parscribe: committing " << path << " failed (status " << status.str()
        << "); nothing loaded\n";
    return false;
  }
  out << path << ": " << records.size() << " records loaded (" << added << " added, "
      << replaced << " replaced)\n";
  return true;
}

}  // namespace tools
