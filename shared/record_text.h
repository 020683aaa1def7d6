// Fixed-width text helpers the record Parse/Format pairs are built from: a field is a
// position (counted from 1) and a length inside a record of ASCII characters.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace shared {

struct FieldSlice {
  int pos;                                             // first position, counted from 1
  int len;                                             // number of characters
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

// One field of a record struct bound to its place in the record text; a record's table
// of bindings drives its Parse and Format.
template <typename Record>
struct FieldBinding {
  FieldSlice slice;
  std::string Record::*member;
};

// A record with every bound field sliced from |text| (short text reads as blanks).
template <typename Record>
Record ParseFields(std::string_view text, std::span<const FieldBinding<Record>> fields) {
  Record record;
  for (const FieldBinding<Record>& field : fields) {
    record.*field.member = SliceOf(text, field.slice);
  }
  return record;
}

// |length| characters: blanks with every bound field written at its place.
template <typename Record>
std::string FormatFields(const Record& record, int length,
                         std::span<const FieldBinding<Record>> fields) {
  std::string text(static_cast<size_t>(length), ' ');
  for (const FieldBinding<Record>& field : fields) {
    PutSlice(&text, field.slice, record.*field.member);
  }
  return text;
}

}  // namespace shared
