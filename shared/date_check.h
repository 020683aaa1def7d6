// Dates: the entry form MMDDYYYY, the display form MM/DD/YYYY, the stored form YYYYMMDD and
// the system form YYMMDD; the validity rule (01/01/1980 to 12/31/2079) and the date check
// screen step that tells the user about an invalid date.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace shared {

inline constexpr std::string_view kDateCheckMessage =
    "Enter a valid date from 01/01/1980 to 12/31/2079";

// True when |entry_form| is 8 digits MMDDYYYY forming a real calendar date from
// 01/01/1980 to 12/31/2079.
bool IsValidDate(std::string_view entry_form);

// Conversions between the forms. They only move characters (no check); an input shorter
// than its form reads as padded with blanks.
std::string EntryToDisplay(std::string_view entry_form);    // MMDDYYYY -> MM/DD/YYYY
std::string EntryToStored(std::string_view entry_form);     // MMDDYYYY -> YYYYMMDD
std::string StoredToEntry(std::string_view stored_form);    // YYYYMMDD -> MMDDYYYY
std::string StoredToDisplay(std::string_view stored_form);  // YYYYMMDD -> MM/DD/YYYY
// YYMMDD -> MMDDYYYY with the century window: YY above 79 is 19YY, 79 and below 20YY.
std::string SystemToEntry(std::string_view system_form);

// The date error flag.
inline constexpr char kDateValid = '0';
inline constexpr char kDateInvalid = '1';

// The date check: returns kDateValid for a valid |entry_form|; otherwise shows
// kDateCheckMessage on the message line, makes the enter pause and returns kDateInvalid.
char DateCheck(platform::Terminal& terminal, std::string_view entry_form);

}  // namespace shared
