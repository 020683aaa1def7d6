// How a record lies in an indexed file's table: its primary key once, as the table's key, and
// the rest of its characters beside it, so no character is stored twice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key_spec.h"

namespace platform {

class StoredRecord {
 public:
  // REQUIRES: spec.FitsRecord(record_length).
  StoredRecord(const KeySpec& spec, int record_length);

  int record_length() const { return record_length_; }
  // The number of characters outside the primary key.
  int rest_length() const { return rest_length_; }

  // The characters of |record| (record_length() long) outside the primary key, in record
  // order. The result points into |record| when the primary key leads the record, and into
  // |buffer| otherwise.
  std::string_view Rest(std::string_view record, std::string* buffer) const;

  // Whether a row with these columns holds exactly one record (a damaged row may not).
  bool Whole(std::string_view pk, std::string_view rest) const {
    return pk.size() == static_cast<size_t>(key_length_) &&
           rest.size() == static_cast<size_t>(rest_length_);
  }

  // Puts a record back together from its primary key and the rest. The result is always
  // record_length() long: characters missing from a damaged row read as spaces.
  void Join(std::string_view pk, std::string_view rest, std::string* record) const;

  // The value of |key| as SQL over the columns "pk" and "rest": the key's characters
  // concatenated, as a BLOB so that values compare byte by byte.
  std::string KeyExpression(const KeyDefinition& key) const;

 private:
  // A stretch of the record taken from one column, in record order.
  struct Run {
    bool from_pk;
    int at;      // in the record, from 0
    int offset;  // in that column, from 0
    int length;
  };
  // The runs covering record positions [first, first + length), from 0.
  std::vector<Run> RunsOf(int first, int length) const;

  int record_length_;
  int rest_length_ = 0;
  bool key_leads_ = false;  // the primary key is the first characters of the record
  int key_length_ = 0;
  std::vector<Run> runs_;  // the whole record
  // Per record position: its offset in the primary key, or -1 - offset in the rest.
  std::vector<int> source_;
};

}  // namespace platform
