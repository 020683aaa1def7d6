// Fixed-width text helpers for the record Parse/Format pairs.
#include "shared/record_text.h"

namespace shared {

// substr takes at most |length| characters and resize pads with blanks: "DOE" with length 30 gives
// DOE and 27 blanks.
std::string PadTo(std::string_view text, int length) {
  std::string result(text.substr(0, static_cast<size_t>(length)));
  result.resize(static_cast<size_t>(length), ' ');
  return result;
}

// A slice starting past the end reads as blanks, and one running past it is padded: "0123" with
// pos 5, len 1 gives " ".
std::string SliceOf(std::string_view record, FieldSlice slice) {
  const size_t start = static_cast<size_t>(slice.pos - 1);
  if (start >= record.size()) return std::string(static_cast<size_t>(slice.len), ' ');
  return PadTo(record.substr(start, static_cast<size_t>(slice.len)), slice.len);
}

void PutSlice(std::string* record, FieldSlice slice, std::string_view value) {
  record->replace(static_cast<size_t>(slice.pos - 1), static_cast<size_t>(slice.len),
                  PadTo(value, slice.len));
}

}  // namespace shared
