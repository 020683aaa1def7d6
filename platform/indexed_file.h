// Indexed files: fixed-length records with a unique primary key and alternate keys that may
// allow duplicates, read by key, positioned with a relation, and read forwards or backwards
// in the order of the key last started on. Every operation returns a FileStatus.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/key_spec.h"

namespace platform {

enum class Relation { kEqual, kGreater, kNotLess, kLess, kNotGreater };

// One open indexed file. Move-only; closes itself when destroyed.
//
// Durability: writes, rewrites and deletes since the last Commit() form one transaction.
// Commit() makes them durable; Close() and the destructor commit too. A kill before the
// commit loses exactly the uncommitted changes and never leaves the file unreadable.
class IndexedFile {
 public:
  virtual ~IndexedFile() = default;
  IndexedFile(const IndexedFile&) = delete;
  IndexedFile& operator=(const IndexedFile&) = delete;

  virtual int record_length() const = 0;
  virtual const KeySpec& key_spec() const = 0;

  // Reads the record whose primary key equals |key| into |record|.
  // "00" found, "23" not found. Also sets the position for ReadNext/ReadPrevious on the
  // primary key, just after (or before) the record read; after "23" there is no position.
  virtual FileStatus Read(std::string_view key, std::string* record) = 0;

  // Positions the file on key |key_index| (0 = primary) at the first record whose key,
  // compared on its first |value.size()| characters (a partial key when shorter than the
  // key), satisfies |relation| against |value|. The file is positioned on the smallest
  // such record for kEqual, kGreater and kNotLess, and on the greatest such record for
  // kLess and kNotGreater. The first ReadNext or ReadPrevious after the start returns the
  // positioned record; later reads move on in their own direction.
  // "00" positioned, "23" no record satisfies the relation (the position is then lost:
  // ReadNext gives "46" until the next successful Start or Read), "30" no such key.
  virtual FileStatus Start(int key_index, Relation relation, std::string_view value) = 0;

  // The next / previous record in the order of the key last started on (primary key when
  // none). Records with equal alternate key values come in primary-key order.
  // "00", "02" when the record that follows in the same direction has the same value of
  // the current (alternate) key, "10" when there is none, "46" with no valid position.
  // Reading on after a write, rewrite or delete continues from the last record returned.
  // After "10", reading the same way gives "10" again and reading the other way returns
  // the record at that end of the file (so the last record comes back after ReadNext's "10").
  virtual FileStatus ReadNext(std::string* record) = 0;
  virtual FileStatus ReadPrevious(std::string* record) = 0;

  // Adds |record| (exactly record_length() characters). "00", "02" when an alternate key
  // value now occurs more than once, "22" duplicate primary key or a duplicate value of a
  // unique alternate key, "44" wrong length.
  virtual FileStatus Write(std::string_view record) = 0;
  // Replaces the record with the same primary key. "00", "02" when a key whose value
  // changes takes a value another record has, "22" a duplicate value of a unique alternate
  // key, "23" when there is none, "44" wrong length.
  virtual FileStatus Rewrite(std::string_view record) = 0;
  // Removes the record with primary key |key|. "00", "23" when there is none.
  virtual FileStatus Delete(std::string_view key) = 0;
  // Removes the records whose primary keys stand one after another in |keys|, each
  // |key_length| characters long, as Delete would one by one, in the same transaction. "00";
  // "23" when one is not there, or another failure status (the records before it are
  // deleted then, the rest not: roll back to take it all back). A file may remove many
  // records in a way of its own that is faster than one by one.
  virtual FileStatus DeleteEach(std::string_view keys, size_t key_length) {
    for (size_t at = 0; key_length > 0 && at + key_length <= keys.size(); at += key_length) {
      const FileStatus status = Delete(keys.substr(at, key_length));
      if (!status.exact_ok()) return status;
    }
    return FileStatus::Ok();
  }

  // Makes every change since the last commit durable. "00" or a failure status.
  virtual FileStatus Commit() = 0;
  // Discards every change since the last commit. "00" or a failure status.
  virtual FileStatus Rollback() = 0;
  // Commits and closes. Later operations give "42".
  virtual FileStatus Close() = 0;

 protected:
  IndexedFile() = default;
};

// Where indexed files live: the real store keeps each file as one SQLite database on disk;
// the in-memory store (for tests) keeps them in memory under their names.
class IndexedFileStore {
 public:
  virtual ~IndexedFileStore() = default;

  // Opens an existing file for input-output. The record length and key specification are
  // stored in the file and must match: "35" missing file, "39" not one of our files or
  // other keys or length, "37" no permission, "93" locked by another program too long,
  // "30" other I/O failure.
  virtual FileStatus Open(const std::string& name, int record_length, const KeySpec& spec,
                          std::unique_ptr<IndexedFile>* file) = 0;

  // Creates a new empty file with this layout. Fails (not "00") if it already exists
  // ("30", the existing file untouched); "39" when the keys do not fit the record length.
  virtual FileStatus Create(const std::string& name, int record_length, const KeySpec& spec) = 0;
};

// The store over real files in the file system (names are paths).
std::unique_ptr<IndexedFileStore> NewDiskIndexedFileStore();
// A store whose files exist only in this process, for tests.
std::unique_ptr<IndexedFileStore> NewMemoryIndexedFileStore();

}  // namespace platform
