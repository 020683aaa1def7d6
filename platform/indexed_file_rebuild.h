// Rebuilding an indexed file of the SQLite store from its records: every index built afresh
// from a key specification that is then stored in the file, records that cannot be placed
// set aside in a side file, and a damaged file salvaged into a fresh one. Also the bulk
// builder underneath, which writes many records into a new file at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/key_spec.h"

namespace platform {

// Writes many records into a new indexed file in one go: the records first, then each
// alternate key index built once from all of them (far faster than keeping every index up
// to date record by record). The file has exactly the layout the disk store creates.
// The records go into "<path>.building" until Install() moves the finished file to |path|,
// so a process killed on the way never leaves a half-built file under |path|. Move-only;
// a builder destroyed before Install() removes its temporary file.
class IndexedFileBuilder {
 public:
  // Starts a new file that Install() puts at |path|. "00", or the failure status ("35" no
  // such directory, "37" not allowed, "34" disk full, "39" |spec| does not fit the length).
  static FileStatus Start(const std::string& path, int record_length, const KeySpec& spec,
                          std::unique_ptr<IndexedFileBuilder>* builder);
  ~IndexedFileBuilder();
  IndexedFileBuilder(const IndexedFileBuilder&) = delete;
  IndexedFileBuilder& operator=(const IndexedFileBuilder&) = delete;

  // Adds one record. "00"; "44" (not added) when it is not record_length characters long;
  // "22" (not added) when its primary key, or its value of a unique alternate key, is
  // already in the file; another failure status when the file cannot be written.
  // REQUIRES: Complete() not called yet.
  FileStatus Add(std::string_view record);
  // The record with primary key |key| added so far: "00" (|*record| set) or "23".
  FileStatus Find(std::string_view key, std::string* record);
  // Builds the alternate key indexes, commits and syncs the temporary file. "00" or the
  // failure status. After "00" the file at temporary_path() is complete.
  FileStatus Complete();
  // Moves the completed file to |path| (replacing what was there) and syncs the directory.
  // REQUIRES: Complete() gave "00".
  FileStatus Install();

  const std::string& temporary_path() const;
  long records() const;  // records added so far

 private:
  struct Impl;
  explicit IndexedFileBuilder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// What REBUILD is asked to do.
struct RebuildOptions {
  bool rebuild = true;     // false: only check the file and report; nothing is changed
  bool set_aside = false;  // records that cannot be placed go to a side file and a damaged
                           // file is salvaged; false: either stops with nothing changed
  bool verify = false;     // read the rebuilt file back by every key before installing it
  int record_length = 0;   // the record length; 0: the one stored in the file
  // Called with one line per step taken (reading, building each index, ...); may be empty.
  std::function<void(const std::string&)> progress;
};

// What REBUILD did (figures are 0 and texts empty where a step did not happen).
struct RebuildReport {
  int record_length = 0;
  std::string stored_key_spec;  // the key specification the file held ("" if unreadable)
  long records_read = 0;        // every record found in the file
  long records_written = 0;     // records in the rebuilt file
  int keys_rebuilt = 0;         // keys of the key specification, primary key included
  long duplicate_keys = 0;      // records whose primary key (or unique alternate key
                                // value) another record already had
  long wrong_length = 0;        // records not of the record length
  long set_aside = 0;           // records written to |side_file|
  std::string side_file;        // one record per line, as "parscribe load" reads them
  std::string damage;           // what was wrong with a damaged file ("" when healthy)
  std::string broken_copy;      // where the damaged original was kept
  long salvaged_from_pages = 0; // records only found by reading the file's pages directly
  bool verified = false;        // every key read back every record, in order
  bool needs_rebuild = false;   // check only: the file's indexes or keys need a rebuild
  std::string failure;          // why it did not succeed ("" when it did)
};

// Rebuilds the indexed file at |path| with the keys of |spec| (see RebuildOptions), or with
// options.rebuild false only checks it. The file is rebuilt into a fresh file beside it,
// which replaces it only once complete, so a failure or a kill leaves the original as it
// was. Returns "00" when done; "35" no such file; "93" the file is in use by another
// program; "39" not an indexed file of this store; "44" records of another length found
// (without set_aside); "22" duplicate keys found (without set_aside); "30" damaged (without
// set_aside) or the record length is unknown; another failure status when writing failed.
// Every status but "00" leaves the file unchanged and says why in report->failure.
FileStatus RebuildIndexedFile(const std::string& path, const KeySpec& spec,
                              const RebuildOptions& options, RebuildReport* report);

}  // namespace platform
