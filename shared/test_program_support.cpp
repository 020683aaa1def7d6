// Data files and the message clock for program unit tests.
#include "shared/test_program_support.h"

#include <memory>

namespace shared {

// The files are created in kDataFiles order and the loop stops at the first create that is not
// exactly "00". Files created before it stay in |store|.
platform::FileStatus CreateDataFiles(platform::IndexedFileStore& store) {
  for (const DataFileLayout& layout : kDataFiles) {
    const platform::FileStatus status =
        store.Create(std::string(layout.name), layout.record_length, KeySpecOf(layout.file));
    if (!status.exact_ok()) return status;
  }
  return platform::FileStatus::Ok();
}

platform::FileStatus LoadRecords(platform::IndexedFileStore& store, DataFile file,
                                 const std::vector<std::string>& records) {
  std::unique_ptr<platform::IndexedFile> opened;
  platform::FileStatus status = OpenDataFile(store, file, &opened);
  if (!status.exact_ok()) return status;
  for (const std::string& record : records) {
    status = opened->Write(record);
    // ok() rather than exact_ok() lets a successful status such as "02" go on to the next record.
    // Any other status returns at once.
    if (!status.ok()) return status;
  }
  // When every write succeeded, the close status becomes the result.
  return opened->Close();
}

std::vector<std::string> DumpRecords(platform::IndexedFileStore& store, DataFile file) {
  std::vector<std::string> records;
  std::unique_ptr<platform::IndexedFile> opened;
  if (!OpenDataFile(store, file, &opened).exact_ok()) return records;
  // Every key is greater than the empty value; "23" means the file holds no record.
  if (!opened->Start(0, platform::Relation::kNotLess, "").exact_ok()) return records;
  std::string record;
  while (opened->ReadNext(&record).ok()) records.push_back(record);
  return records;
}

void MessageClock::Pause() {
  std::string text = terminal_.TextAt(23, 3, 76);
  text.erase(text.find_last_not_of(' ') + 1);
  messages_.push_back(text);
  // Calling the base keeps pauses() counting alongside the recorded messages.
  TestClock::Pause();
}

}  // namespace shared
