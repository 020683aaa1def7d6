// The split of a record into its primary key and the rest, and back.
#include "platform/stored_record.h"

namespace platform {

// Builds source_, which maps each record position either to its first place in the primary key or
// to -1 minus its place in the rest. For spec "6+2,1+2" over 8 characters, positions 5 and 6
// become key offsets 0 and 1, positions 0 and 1 become 2 and 3, and positions 2, 3, 4 and 7 become
// -1 to -4.
StoredRecord::StoredRecord(const KeySpec& spec, int record_length)
    : record_length_(record_length), source_(static_cast<size_t>(record_length), 0) {
  std::vector<bool> in_key(static_cast<size_t>(record_length), false);
  // at() throws when the spec has no keys.
  const KeyDefinition& primary = spec.keys.at(0);
  key_length_ = primary.length();
  int key_offset = 0;
  for (const KeyComponent& c : primary.components) {
    for (int i = 0; i < c.length; ++i) {
      // Component starts count from 1; record positions here count from 0.
      const auto p = static_cast<size_t>(c.start - 1 + i);
      // A character the key holds twice is taken from its first place in the key.
      if (!in_key[p]) source_[p] = key_offset + i;
      in_key[p] = true;
    }
    key_offset += c.length;
  }
  for (size_t p = 0; p < in_key.size(); ++p) {
    // Positions outside the key are numbered in record order, which is the order Rest lays them
    // out.
    if (!in_key[p]) source_[p] = -1 - rest_length_++;
  }
  // Only a single component starting at column 1 gets the fast paths in Rest and Join.
  key_leads_ = primary.components.size() == 1 && primary.components[0].start == 1;
  runs_ = RunsOf(0, record_length);
}

// Extends the last run while the next position comes from the same column at the next offset. For
// the "6+2,1+2" layout, the whole record gives four runs: pk offset 2 length 2, rest 0 length 3,
// pk 0 length 2, rest 3 length 1.
std::vector<StoredRecord::Run> StoredRecord::RunsOf(int first, int length) const {
  std::vector<Run> runs;
  for (int p = first; p < first + length; ++p) {
    const int source = source_[static_cast<size_t>(p)];
    const bool from_pk = source >= 0;
    const int offset = from_pk ? source : -1 - source;
    if (!runs.empty() && runs.back().from_pk == from_pk &&
        runs.back().offset + runs.back().length == offset) {
      ++runs.back().length;
    } else {
      runs.push_back({from_pk, p, offset, 1});
    }
  }
  return runs;
}

std::string_view StoredRecord::Rest(std::string_view record, std::string* buffer) const {
  if (key_leads_) return record.substr(static_cast<size_t>(key_length_));
  buffer->clear();
  for (const Run& run : runs_) {
    if (!run.from_pk) {
      buffer->append(record.substr(static_cast<size_t>(run.at), static_cast<size_t>(run.length)));
    }
  }
  return *buffer;
}

void StoredRecord::Join(std::string_view pk, std::string_view rest, std::string* record) const {
  const auto length = static_cast<size_t>(record_length_);
  // A damaged row never takes the fast path; it goes through the runs below.
  if (key_leads_ && pk.size() == static_cast<size_t>(key_length_) &&
      rest.size() == static_cast<size_t>(rest_length_)) {
    record->assign(pk);
    record->append(rest);
    return;
  }
  // The record starts as spaces, so a run whose column is short or missing leaves spaces behind.
  record->assign(length, ' ');
  for (const Run& run : runs_) {
    const std::string_view from = run.from_pk ? pk : rest;
    const auto offset = static_cast<size_t>(run.offset);
    if (offset < from.size()) {
      const std::string_view part = from.substr(offset, static_cast<size_t>(run.length));
      // Only part.size() characters are replaced, so a short column never shifts the characters
      // after it.
      record->replace(static_cast<size_t>(run.at), part.size(), part);
    }
  }
}

std::string StoredRecord::KeyExpression(const KeyDefinition& key) const {
  std::string sql = "CAST(";
  bool first = true;
  for (const KeyComponent& c : key.components) {
    // Each key component is split into runs by the column that stores it. Key "1+5" over a "4+2"
    // primary key gives substr(rest,1,3)||substr(pk,1,2); offsets get +1 because SQL substr counts
    // from 1.
    for (const Run& run : RunsOf(c.start - 1, c.length)) {
      if (!first) sql += "||";
      first = false;
      sql += std::string("substr(") + (run.from_pk ? "pk" : "rest") + "," +
             std::to_string(run.offset + 1) + "," + std::to_string(run.length) + ")";
    }
  }
  return sql + " AS BLOB)";
}

}  // namespace platform
