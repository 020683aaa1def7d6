// Parsing and printing of key specifications ("1+16:6+8d:1+4,5+1,17+8d:17+8d") and the
// extraction of key values from records.
#include "platform/key_spec.h"

#include <charconv>

namespace platform {
namespace {

// Far above any record of the system; keeps the arithmetic on positions in range.
constexpr int kMaxNumber = 99999;

// Reads a number without sign or leading zero from the front of |text|; 0 when there is none.
int TakeNumber(std::string_view* text) {
  size_t digits = 0;
  while (digits < text->size() && (*text)[digits] >= '0' && (*text)[digits] <= '9') ++digits;
  // A leading zero, no digits, or more than five digits all give 0 without consuming text, and
  // callers treat 0 as missing. Five digits keep the value at or below kMaxNumber.
  if (digits == 0 || digits > 5 || (*text)[0] == '0') return 0;
  int value = 0;
  std::from_chars(text->data(), text->data() + digits, value);
  text->remove_prefix(digits);
  return value;
}

std::optional<KeyDefinition> ParseKey(std::string_view text) {
  KeyDefinition key;
  // The 'd' flag belongs to the whole key, so it is stripped before the parts are read: "6+1,1+1d"
  // gives two parts that allow duplicates.
  if (!text.empty() && text.back() == 'd') {
    key.duplicates = true;
    text.remove_suffix(1);
  }
  while (true) {
    KeyComponent component;
    component.start = TakeNumber(&text);
    if (component.start == 0 || text.empty() || text.front() != '+') return std::nullopt;
    text.remove_prefix(1);
    component.length = TakeNumber(&text);
    if (component.length == 0) return std::nullopt;
    key.components.push_back(component);
    // A trailing comma leaves empty text, which then fails on the next pass because no start is
    // found.
    if (text.empty()) return key;
    if (text.front() != ',') return std::nullopt;
    text.remove_prefix(1);
  }
}

}  // namespace

int KeyDefinition::length() const {
  int total = 0;
  for (const KeyComponent& c : components) total += c.length;
  return total;
}

std::string KeyDefinition::Extract(std::string_view record) const {
  std::string value;
  value.reserve(static_cast<size_t>(length()));
  for (const KeyComponent& c : components) {
    // Parts are appended in the order listed. For "6+1,1+1" on "B10x1k.003", the value is "kB".
    value.append(record.substr(static_cast<size_t>(c.start - 1), static_cast<size_t>(c.length)));
  }
  return value;
}

std::optional<KeySpec> KeySpec::Parse(std::string_view text) {
  KeySpec spec;
  while (true) {
    // With no ':', substr takes the rest. An empty segment, as in "1+3::", fails in ParseKey.
    size_t end = text.find(':');
    std::optional<KeyDefinition> key = ParseKey(text.substr(0, end));
    if (!key) return std::nullopt;
    if (spec.keys.empty() && key->duplicates) return std::nullopt;  // the primary key is unique
    spec.keys.push_back(std::move(*key));
    if (end == std::string_view::npos) return spec;
    text.remove_prefix(end + 1);
  }
}

// The output has the same form that Parse reads, so kSpec prints back unchanged.
std::string KeySpec::ToString() const {
  std::string text;
  for (size_t k = 0; k < keys.size(); ++k) {
    if (k > 0) text += ':';
    for (size_t c = 0; c < keys[k].components.size(); ++c) {
      if (c > 0) text += ',';
      text += std::to_string(keys[k].components[c].start);
      text += '+';
      text += std::to_string(keys[k].components[c].length);
    }
    if (keys[k].duplicates) text += 'd';
  }
  return text;
}

bool KeySpec::FitsRecord(int record_length) const {
  if (keys.empty() || record_length <= 0) return false;
  for (const KeyDefinition& key : keys) {
    if (key.components.empty()) return false;
    for (const KeyComponent& c : key.components) {
      // Capping both numbers at 99999 keeps start - 1 + length within int.
      if (c.start < 1 || c.length < 1 || c.start > kMaxNumber || c.length > kMaxNumber ||
          c.start - 1 + c.length > record_length) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace platform
