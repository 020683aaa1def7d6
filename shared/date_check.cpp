// The date rule, the conversions between the date forms and the date check screen step.
#include "shared/date_check.h"

#include "shared/record_text.h"
#include "shared/screen_frame.h"

namespace shared {
namespace {

// Assumes every character is a digit: IsValidDate checks all eight first, and SystemToEntry checks
// both before calling. "01" gives 1 and "2024" gives 2024.
int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool IsValidDate(std::string_view entry_form) {
  // The length test comes first so that the three substr calls below stay inside the string. A
  // blank or short entry such as "0101202" fails here.
  if (entry_form.size() != 8) return false;
  for (char c : entry_form) {
    if (c < '0' || c > '9') return false;
  }
  const int month = Number(entry_form.substr(0, 2));
  const int day = Number(entry_form.substr(2, 2));
  const int year = Number(entry_form.substr(4, 4));
  // The year is checked before the day rules, so "02291900" fails on its year and never reaches
  // the leap test.
  if (year < 1980 || year > 2079) return false;
  if (month < 1 || month > 12) return false;
  if (day < 1 || day > 31) return false;
  // Every fourth year is a leap year; within 1980-2079 that is the true calendar.
  const bool leap = year % 4 == 0;
  // Worked case "02292001": 2001 % 4 is 1, so the limit is 28; day 29 is over it, so the date
  // fails.
  if (month == 2 && day > (leap ? 29 : 28)) return false;
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) return false;
  return true;
}

std::string EntryToDisplay(std::string_view entry_form) {
  // PadTo pads to 8 characters, so the substr calls stay in range. An empty entry gives "  /  /
  // ".
  std::string e = PadTo(entry_form, 8);
  return e.substr(0, 2) + "/" + e.substr(2, 2) + "/" + e.substr(4, 4);
}

std::string EntryToStored(std::string_view entry_form) {
  std::string e = PadTo(entry_form, 8);
  // "07041999" becomes "1999" + "0704", which is "19990704".
  return e.substr(4, 4) + e.substr(0, 4);
}

std::string StoredToEntry(std::string_view stored_form) {
  std::string s = PadTo(stored_form, 8);
  // This is the reverse move: "19990704" becomes "0704" + "1999".
  return s.substr(4, 4) + s.substr(0, 4);
}

std::string StoredToDisplay(std::string_view stored_form) {
  return EntryToDisplay(StoredToEntry(stored_form));
}

std::string SystemToEntry(std::string_view system_form) {
  // "790101": yy is "79", which is not above 79, so the result is "0101" + "20" + "79" =
  // "01012079". A yy that is not two digits also gets "20".
  std::string s = PadTo(system_form, 6);
  const std::string yy = s.substr(0, 2);
  const bool nineteen =
      yy[0] >= '0' && yy[0] <= '9' && yy[1] >= '0' && yy[1] <= '9' && Number(yy) > 79;
  return s.substr(2, 4) + (nineteen ? "19" : "20") + yy;
}

char DateCheck(platform::Terminal& terminal, std::string_view entry_form) {
  // A valid date returns at once, so nothing is drawn on the terminal and no key is read.
  if (IsValidDate(entry_form)) return kDateValid;
  MessageAndPause(terminal, kDateCheckMessage);
  return kDateInvalid;
}

}  // namespace shared
