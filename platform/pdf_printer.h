// A print device that lays the print stream out as a PDF: one PDF page per printed page (a
// form feed starts a new page), the 80 columns and up to 66 lines of a page in a monospace
// font, the text real text. The PDF is written under a temporary name beside the file and
// renamed to it when the device is closed, so no half-written PDF ever stands under the name
// the user gave.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/printer.h"

namespace platform {

// The text of a page starts this many columns from the left edge of the paper (about three
// quarters of an inch): read as fixed-pitch text ("pdftotext -layout -fixed 6"), every
// printed line comes back in its columns behind this many blanks.
inline constexpr int kPdfMarginColumns = 9;

// "a4" (any case) is A4; anything else, unset included, is Letter.
Paper PaperFromSetting(std::string_view setting);

// True when |path| names a PDF file: it ends in ".pdf", in any case.
bool IsPdfPath(std::string_view path);

// Opens a PDF print device for |path|: the temporary file beside it is made at once, so a
// PDF that cannot be written is told at open. An existing file of that name is replaced at
// Close. Sets |*device| and returns "00", or the failure status with |*device| empty.
FileStatus OpenPdfPrinter(const std::string& path, Paper paper,
                          std::unique_ptr<PrintDevice>* device);

}  // namespace platform
