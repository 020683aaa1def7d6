// Reading and writing COLOR.CTL and DATE.CTL.
#include "shared/control_files.h"

#include "shared/date_check.h"
#include "shared/record_text.h"

namespace shared {

std::string ColourSet::record() const {
  return {static_cast<char>('0' + foreground), static_cast<char>('0' + background),
          static_cast<char>('0' + number)};
}

const ColourSet& ColourSetFromRecord(std::string_view record) {
  for (const ColourSet& set : kColourSets) {
    if (record == set.record()) return set;
  }
  return kDefaultColours;
}

ColourSet ReadColours(platform::TextFiles& files) {
  std::string line;
  if (!files.ReadFirstLine(std::string(kColourControlFile), &line).exact_ok()) {
    return kDefaultColours;
  }
  // Anything but one of the five records of the table counts as no colour record.
  return ColourSetFromRecord(line);
}

platform::FileStatus WriteColours(platform::TextFiles& files, const ColourSet& colours) {
  return files.WriteLines(std::string(kColourControlFile), {colours.record()});
}

platform::FileStatus ReadWorkingDateFile(platform::TextFiles& files, std::string* date) {
  std::string line;
  platform::FileStatus status = files.ReadFirstLine(std::string(kDateControlFile), &line);
  if (!status.exact_ok()) return status;
  // The menu only ever writes a date that passed the date check, so a DATE.CTL that does
  // not hold one was damaged by something else; it is refused as a failed read rather than
  // shown in every header and written into new rounds as their accounting date.
  if (!IsValidDate(line)) return platform::FileStatus::WrongKind();
  *date = line;
  return platform::FileStatus::Ok();
}

platform::FileStatus WriteWorkingDateFile(platform::TextFiles& files, std::string_view date) {
  return files.WriteLines(std::string(kDateControlFile), {PadTo(date, 8)});
}

}  // namespace shared
