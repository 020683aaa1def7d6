// The key specification of an indexed file in the notation "1+16:6+8d:1+4,5+1,17+8d:17+8d":
// keys separated by ":" (primary first), components "start+length" separated by ",",
// and a trailing "d" on a key that allows duplicate values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct KeyComponent {
  int start = 1;   // record position, counted from 1
  int length = 0;  // number of characters
  bool operator==(const KeyComponent&) const = default;
};

struct KeyDefinition {
  std::vector<KeyComponent> components;  // a split key has several, in key order
  bool duplicates = false;               // "d": equal values allowed
  int length() const;                    // total characters of the key
  // The key value of |record|: the components' characters concatenated.
  // REQUIRES: every component lies inside |record|.
  std::string Extract(std::string_view record) const;
  bool operator==(const KeyDefinition&) const = default;
};

struct KeySpec {
  std::vector<KeyDefinition> keys;  // keys[0] is the primary key (never duplicates)

  // Parses the notation; nullopt when it is malformed (empty, a component of length 0,
  // start 0, a "d" on the primary key, junk characters).
  static std::optional<KeySpec> Parse(std::string_view text);
  // The canonical notation, so Parse(s).ToString() == s for well-formed input.
  std::string ToString() const;
  // True when every component of every key lies inside a record of |record_length|.
  bool FitsRecord(int record_length) const;
  bool operator==(const KeySpec&) const = default;
};

}  // namespace platform
