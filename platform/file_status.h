// The two-character file status every file operation returns, as a small value type.
// Callers test it on the next line; nothing in the file layers throws.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class [[nodiscard]] FileStatus {
 public:
  constexpr FileStatus() : c0_('0'), c1_('0') {}
  constexpr FileStatus(char c0, char c1) : c0_(c0), c1_(c1) {}

  static constexpr FileStatus Ok() { return {'0', '0'}; }
  static constexpr FileStatus DuplicateAlternate() { return {'0', '2'}; }  // success, "02"
  static constexpr FileStatus AtEnd() { return {'1', '0'}; }               // "10"
  static constexpr FileStatus DuplicateKey() { return {'2', '2'}; }        // "22"
  static constexpr FileStatus NotFound() { return {'2', '3'}; }            // "23"
  static constexpr FileStatus IoError() { return {'3', '0'}; }             // "30" permanent error
  static constexpr FileStatus DiskFull() { return {'3', '4'}; }            // "34" no space / too large
  static constexpr FileStatus MissingFile() { return {'3', '5'}; }         // "35" file does not exist
  static constexpr FileStatus NoPermission() { return {'3', '7'}; }        // "37" refused by the system
  static constexpr FileStatus WrongKind() { return {'3', '9'}; }           // "39" not our file / other keys
  static constexpr FileStatus NotOpen() { return {'4', '2'}; }             // "42" file not open
  static constexpr FileStatus NoPosition() { return {'4', '6'}; }          // "46" read next without position
  static constexpr FileStatus BadRecordLength() { return {'4', '4'}; }     // "44" record of wrong length
  static constexpr FileStatus Locked() { return {'9', '3'}; }              // "93" another program holds it
  static constexpr FileStatus PrinterNotReady() { return {'9', '9'}; }     // "99"

  // "00" and "02" are both success.
  constexpr bool ok() const { return c0_ == '0' && (c1_ == '0' || c1_ == '2'); }
  constexpr bool exact_ok() const { return c0_ == '0' && c1_ == '0'; }
  constexpr bool duplicate_alternate() const { return c0_ == '0' && c1_ == '2'; }
  constexpr bool at_end() const { return c0_ == '1' && c1_ == '0'; }
  constexpr bool duplicate_key() const { return c0_ == '2' && c1_ == '2'; }
  constexpr bool not_found() const { return c0_ == '2' && c1_ == '3'; }

  // The two characters, e.g. "23".
  std::string str() const { return std::string{c0_, c1_}; }
  constexpr bool operator==(const FileStatus&) const = default;

 private:
  char c0_;
  char c1_;
};

// The status for a failed system call's |error_number|: "35" no such file, "37" refused,
// "34" no space or too large, "30" anything else.
FileStatus FileStatusFromErrno(int error_number);

}  // namespace platform
