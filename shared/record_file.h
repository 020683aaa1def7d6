// A typed view of one open indexed data file: the same operations as platform::IndexedFile,
// with records passed as their structs (Parse on the way in, Format on the way out).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_status.h"
#include "platform/indexed_file.h"

namespace shared {

// Record must offer `static Record Parse(std::string_view)` and `std::string Format() const`.
// Move-only like the file it owns; closes (and so commits) when destroyed.
template <typename Record>
class RecordFile {
 public:
  explicit RecordFile(std::unique_ptr<platform::IndexedFile> file) : file_(std::move(file)) {}

  // Reads the record with primary key |key|: "00" found (|*record| set), "23" not found.
  platform::FileStatus Read(std::string_view key, Record* record) {
    return Received(file_->Read(key, &buffer_), record);
  }
  // Positions on key |key_index| (0 primary) by |relation|: "00" or "23" (see IndexedFile).
  platform::FileStatus Start(int key_index, platform::Relation relation, std::string_view value) {
    return file_->Start(key_index, relation, value);
  }
  // "00"/"02" (|*record| set), "10" at the end, "46" without a position.
  platform::FileStatus ReadNext(Record* record) {
    return Received(file_->ReadNext(&buffer_), record);
  }
  platform::FileStatus ReadPrevious(Record* record) {
    return Received(file_->ReadPrevious(&buffer_), record);
  }
  // "00"/"02", "22" duplicate primary key.
  platform::FileStatus Write(const Record& record) {
    changed_ = true;
    return file_->Write(record.Format());
  }
  // "00"/"02", "23" no record with that primary key.
  platform::FileStatus Rewrite(const Record& record) {
    changed_ = true;
    return file_->Rewrite(record.Format());
  }
  // "00", "23".
  platform::FileStatus Delete(std::string_view key) {
    changed_ = true;
    return file_->Delete(key);
  }
  platform::FileStatus Commit() {
    const platform::FileStatus status = file_->Commit();
    if (status.exact_ok()) changed_ = false;
    return status;
  }
  platform::FileStatus Rollback() {
    changed_ = false;
    return file_->Rollback();
  }
  // Whether a write, rewrite or delete was made since the last successful commit: a commit
  // that fails with nothing to write failed ending the reads made since.
  bool changed() const { return changed_; }
  platform::FileStatus Close() { return file_->Close(); }

  platform::IndexedFile& indexed_file() { return *file_; }

 private:
  platform::FileStatus Received(platform::FileStatus status, Record* record) {
    if (status.ok()) *record = Record::Parse(buffer_);
    return status;
  }

  std::unique_ptr<platform::IndexedFile> file_;
  std::string buffer_;
  bool changed_ = false;
};

}  // namespace shared
