// Fixed-width text helpers the record Parse/Format pairs are built from: a field is a
// position (counted from 1) and a length inside a record of ASCII characters.
#pragma once

#include <string>
#include <string_view>

namespace shared {

struct FieldSlice {
  int pos;  // first position, counted from 1
  int len;  // number of characters
  constexpr int end() const { return pos + len - 1; }  // last position
};

// |text| cut or padded with blanks to exactly |length| characters.
std::string PadTo(std::string_view text, int length);

// The characters of |slice| in |record|; positions beyond the end of a short record read
// as blanks, so any text, however damaged, gives a value of the field's length.
std::string SliceOf(std::string_view record, FieldSlice slice);

// Writes |value| (cut or padded with blanks to the field's length) into |*record| at
// |slice|. REQUIRES: record->size() >= slice.end().
void PutSlice(std::string* record, FieldSlice slice, std::string_view value);

}  // namespace shared
