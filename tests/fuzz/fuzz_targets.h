// The fuzz targets: each takes arbitrary bytes, drives one reader or screen step with them
// and checks what that step promises, aborting (a crash to the fuzzer) when a promise is
// broken. libFuzzer runs them in the fuzz build; the normal test suite replays the corpus
// and every input that once found a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using TargetFunction = int (*)(const uint8_t* data, size_t size);

struct Target {
  std::string_view name;  // also the corpus folder, tests/fuzz/corpus/<name>
  TargetFunction run;
};

// The key specification parser: a parsed specification prints back to itself, keys that
// fit a record extract values of their length.
int KeySpecTarget(const uint8_t* data, size_t size);
// The record readers of the three data files and what the screens compute from a record
// (totals, displays of member numbers, dates and tee areas): any text, however damaged,
// gives fields of their lengths and a record that formats to its length.
int RecordsTarget(const uint8_t* data, size_t size);
// The line-sequential reader under DATE.CTL and COLOR.CTL: the first line as the bytes
// hold it, a working date only when it is a valid one, always one of the five colour sets.
int LineReaderTarget(const uint8_t* data, size_t size);
// The date check against the calendar, the conversions between the date forms, and the
// date check step on the in-memory terminal.
int DateCheckTarget(const uint8_t* data, size_t size);
// The field editor fed with key sequences on the in-memory terminal: whatever the keys, the
// value has the field's length and kind and the key status names the key that ended it;
// also the translation of raw curses key codes.
int FieldEditorTarget(const uint8_t* data, size_t size);

// Every target, by name.
const std::vector<Target>& Targets();

}  // namespace fuzz
