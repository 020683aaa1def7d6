// The fuzz targets and the promises each checks.
#include "tests/fuzz/fuzz_targets.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "platform/curses_map.h"
#include "platform/field_entry.h"
#include "platform/key_spec.h"
#include "platform/memory_terminal.h"
#include "platform/text_file.h"
#include "shared/control_files.h"
#include "shared/course_file.h"
#include "shared/date_check.h"
#include "shared/edit_pattern.h"
#include "shared/member_file.h"
#include "shared/round_file.h"
#include "shared/round_totals.h"
#include "shared/tee_area_name.h"

namespace fuzz {
namespace {

// A broken promise: says which and stops, so the fuzzer keeps the input.
void Require(bool holds, const char* promise) {
  // abort() makes libFuzzer record the input as a crash, and the message on stderr names the
  // promise that failed.
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Takes bytes from the front of an input, with zeros once it runs out.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // Past the end each byte is 0, so a short input still builds a whole field; Take clamps to what
  // is left.
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool empty() const { return at_ >= size_; }
  std::string_view Rest() const { return Bytes(data_ + at_, size_ - at_); }
  std::string_view Take(size_t n) {
    n = std::min(n, size_ - at_);
    std::string_view taken = Bytes(data_ + at_, n);
    at_ += n;
    return taken;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

template <typename Record>
void CheckRecordText(std::string_view text) {
  // Any bytes, of any length, must parse; formatting must give the fixed record length and parse
  // back equal, and text already of that length must come back byte for byte.
  const Record parsed = Record::Parse(text);
  const std::string formatted = parsed.Format();
  Require(formatted.size() == static_cast<size_t>(Record::kLength),
          "Format gives the record length");
  Require(Record::Parse(formatted) == parsed, "a formatted record parses back to itself");
  if (text.size() == static_cast<size_t>(Record::kLength)) {
    Require(formatted == text, "a record of its length formats back to the same text");
  }
}

// The calendar's own answer for an 8-character entry-form text.
bool CalendarValid(std::string_view entry) {
  // Only eight digits pass the first test, so stoi cannot throw; month 00 or day 00 fails ok(),
  // and the 1980 to 2079 window rejects "02292100" even though that date is real.
  if (entry.size() != 8 || entry.find_first_not_of("0123456789") != std::string_view::npos) {
    return false;
  }
  const int month = std::stoi(std::string(entry.substr(0, 2)));
  const int day = std::stoi(std::string(entry.substr(2, 2)));
  const int year = std::stoi(std::string(entry.substr(4, 4)));
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  return date.ok() && year >= 1980 && year <= 2079;
}

// A key of the field editor's vocabulary from one input byte; never a hang-up.
platform::Key KeyOf(uint8_t byte) {
  using platform::KeyCode;
  static constexpr KeyCode kNamed[] = {
      KeyCode::kEnter, KeyCode::kEsc,       KeyCode::kF1,     KeyCode::kF2,     KeyCode::kF3,
      KeyCode::kF4,    KeyCode::kF5,        KeyCode::kF6,     KeyCode::kF7,     KeyCode::kFOther,
      KeyCode::kUp,    KeyCode::kDown,      KeyCode::kLeft,   KeyCode::kRight,  KeyCode::kHome,
      KeyCode::kEnd,   KeyCode::kBackspace, KeyCode::kDelete, KeyCode::kResize, KeyCode::kOther};
  constexpr size_t kNamedCount = sizeof kNamed / sizeof kNamed[0];
  // Bytes 0x00 to 0x5E map to the printable characters 0x20 to 0x7E, so byte 0x21 gives 'A'
  // (0x41).
  if (byte < 0x5F) return {KeyCode::kChar, static_cast<char32_t>(0x20 + byte)};  // printable
  // The next 20 bytes, 0x5F to 0x72, give the named keys in the order of kNamed.
  if (byte < 0x5F + kNamedCount) return {kNamed[byte - 0x5F], 0};
  // The rest: characters outside printable ASCII (controls, Latin-1, box drawing).
  static constexpr char32_t kOdd[] = {0, 0x7F, 0x09, 0x1B, 0xE9, 0xFF, 0x2550, 0x10FFFF};
  // Every byte from 0x73 up picks one of the eight table entries by byte % 8, so 0x73 gives
  // kOdd[3].
  return {KeyCode::kChar, kOdd[byte % 8]};
}

bool Terminates(platform::KeyCode code) {
  using platform::KeyCode;
  // The keys this target treats as ending an entry; StatusOf is only asked about these.
  switch (code) {
    case KeyCode::kEnter:
    case KeyCode::kEsc:
    case KeyCode::kF1:
    case KeyCode::kF2:
    case KeyCode::kF3:
    case KeyCode::kF4:
    case KeyCode::kF5:
    case KeyCode::kF6:
    case KeyCode::kF7:
    case KeyCode::kUp:
      return true;
    default:
      return false;
  }
}

platform::KeyStatus StatusOf(platform::KeyCode code) {
  using platform::KeyCode;
  switch (code) {
    case KeyCode::kEnter:
      // Enter gives {'0', 0}, Esc {'1', 0} and Up {'1'... no, {'2', 5}; a function key gives '1'
      // with its distance from kF1 plus one, so kF1 gives {'1', 1}.
      return {'0', 0};
    case KeyCode::kUp:
      return {'2', 5};
    case KeyCode::kEsc:
      return {'1', 0};
    default:
      return {'1', static_cast<int>(code) - static_cast<int>(KeyCode::kF1) + 1};
  }
}

}  // namespace

int KeySpecTarget(const uint8_t* data, size_t size) {
  const std::string_view text = Bytes(data, size);
  const std::optional<platform::KeySpec> spec = platform::KeySpec::Parse(text);
  // Text that does not parse promises nothing more.
  if (!spec) return 0;
  Require(!spec->keys.empty() && !spec->keys[0].duplicates, "a parsed primary key is unique");
  const std::string printed = spec->ToString();
  const std::optional<platform::KeySpec> again = platform::KeySpec::Parse(printed);
  Require(again.has_value() && *again == *spec, "a printed specification parses to itself");
  Require(again->ToString() == printed, "printing is stable");
  // Record lengths are tried only where the spec fits them; on each of those, every key must
  // extract exactly its own length from a record of 'x'.
  for (int length : {1, 75, 104, 114, 4096}) {
    if (!spec->FitsRecord(length)) continue;
    const std::string record(static_cast<size_t>(length), 'x');
    for (const platform::KeyDefinition& key : spec->keys) {
      Require(key.Extract(record).size() == static_cast<size_t>(key.length()),
              "a key that fits extracts a value of its length");
    }
  }
  return 0;
}

int RecordsTarget(const uint8_t* data, size_t size) {
  const std::string_view text = Bytes(data, size);
  // The same bytes are parsed as each of the three record types, so every parser meets every
  // shape.
  CheckRecordText<shared::MemberRecord>(text);
  CheckRecordText<shared::CourseRecord>(text);
  CheckRecordText<shared::RoundRecord>(text);

  const shared::MemberRecord member = shared::MemberRecord::Parse(text);
  Require(shared::MemberNumberDisplay(member.member_number).size() == 4,
          "a member number shows in four columns");
  const shared::CourseRecord course = shared::CourseRecord::Parse(text);
  const shared::ParTotals par = shared::ComputeParTotals(course.hole_par);
  Require(par.front_nine.size() == 2 && par.back_nine.size() == 2 && par.total.size() == 2,
          "par totals have two digits");
  const shared::RoundRecord round = shared::RoundRecord::Parse(text);
  // The same bytes as the pars of the round's tee area: screens and reports meet both.
  const shared::RoundTotals totals = shared::ComputeRoundTotals(round, course.hole_par);
  // Each nine has at most nine holes, so a score of up to 9 per hole caps the score and putts at
  // 81 and the counts at 9.
  for (const shared::NineTotals* nine : {&totals.front, &totals.back}) {
    Require(nine->score >= 0 && nine->score <= 81 && nine->putts <= 81 && nine->penalties <= 9 &&
                nine->fairways <= 9 && nine->greens <= 9 && nine->fairway_holes <= 9,
            "the totals of a nine stay within nine holes");
  }
  Require(totals.round.score == totals.front.score + totals.back.score,
          "the round total is the sum of its nines");
  Require(shared::Edit(totals.round.score, "ZZ9").size() == 3, "an edited total keeps its width");
  Require(shared::TeeAreaName(round.tee_area[0]).size() == 8, "a tee area name has 8 characters");
  Require(shared::StoredToDisplay(round.date_played).size() == 10,
          "a shown date has 10 characters");
  // An empty text is allowed to give any result; any other text must keep its width.
  Require(shared::LeadingZerosAsSpaces(text).size() == text.size() || text.empty(),
          "leading zeros as spaces keeps the width");
  return 0;
}

int LineReaderTarget(const uint8_t* data, size_t size) {
  // The control files are read from the working directory, so the target works in a
  // directory of its own.
  static const bool in_own_directory = [] {
    // In memory where there is a /dev/shm: the target writes two files per input.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    pattern += "/parscribe-fuzz-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr && chdir(pattern.c_str()) == 0;
  }();
  Require(in_own_directory, "a working directory for the control files");
  const std::string_view bytes = Bytes(data, size);
  for (const char* name : {"DATE.CTL", "COLOR.CTL"}) {
    // Both control files get the same bytes, so the date and colour readers meet every input.
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
  }
  auto files = platform::NewDiskTextFiles();

  std::string line;
  const platform::FileStatus status = files->ReadFirstLine("DATE.CTL", &line);
  if (bytes.empty()) {
    Require(status.at_end(), "an empty file reads as end of file");
  } else {
    Require(status.exact_ok(), "a file with bytes reads");
    // The first line ends at the first LF and is capped at 64 KiB; with no LF, find gives npos and
    // the cap applies. A CR before the LF is dropped, so "0229\r\nx" reads as "0229".
    std::string expected(bytes.substr(0, std::min(bytes.find('\n'), size_t{64 * 1024})));
    if (!expected.empty() && expected.back() == '\r') expected.pop_back();
    Require(line == expected, "the first line is the bytes up to the line end");
  }

  std::string date;
  if (shared::ReadWorkingDateFile(*files, &date).exact_ok()) {
    Require(shared::IsValidDate(date) && CalendarValid(date), "a working date read is valid");
  }
  const shared::ColourSet colours = shared::ReadColours(*files);
  // The read colours must survive a trip through their record, whatever the file held.
  Require(shared::ColourSetFromRecord(colours.record()) == colours,
          "the colours read are one of the five sets");
  return 0;
}

int DateCheckTarget(const uint8_t* data, size_t size) {
  const std::string_view text = Bytes(data, size);
  const bool valid = shared::IsValidDate(text);
  Require(valid == CalendarValid(text), "the date rule agrees with the calendar");
  Require(shared::EntryToDisplay(text).size() == 10, "the display form has 10 characters");
  Require(shared::EntryToStored(text).size() == 8, "the stored form has 8 characters");
  Require(shared::SystemToEntry(text).size() == 8, "the system form converts to 8 characters");
  if (valid) {
    Require(shared::StoredToEntry(shared::EntryToStored(text)) == text,
            "stored and entry forms convert back");
    // Every system date converts into the years the rule accepts, if it is a real date.
    const std::string system(text.substr(6, 2).data(), 2);
    const std::string entry = shared::SystemToEntry(system + std::string(text.substr(0, 4)));
    Require(shared::IsValidDate(entry) == CalendarValid(entry), "system dates fall in the window");
  }

  platform::MemoryTerminal terminal;
  // One Enter is queued: an invalid date uses it at its pause, while a valid date leaves it
  // unread, which the keys_left check below counts.
  terminal.Type("\r");  // the pause after the message of an invalid date
  const char flag = shared::DateCheck(terminal, text);
  Require(flag == (valid ? shared::kDateValid : shared::kDateInvalid), "the date check's flag");
  Require(terminal.keys_left() == (valid ? 1u : 0u), "only an invalid date pauses");
  if (!valid) {
    Require(terminal.TextAt(23, 3, 48) == shared::kDateCheckMessage, "the date message is shown");
  }
  return 0;
}

int FieldEditorTarget(const uint8_t* data, size_t size) {
  Reader input(data, size);
  // Raw curses codes of the first bytes: the translation never fails on any code.
  const unsigned code = input.Byte() | (static_cast<unsigned>(input.Byte()) << 8);
  (void)platform::TranslateCursesKey(true, code);
  (void)platform::TranslateCursesKey(false, code | (static_cast<unsigned>(input.Byte()) << 16));

  platform::Field field;
  // The line is 1 to 25 and the column 1 to 80; a digit field is one character long, and any other
  // field is 1 to 40.
  field.line = 1 + input.Byte() % 25;
  field.col = 1 + input.Byte() % 80;
  field.kind = static_cast<platform::FieldKind>(input.Byte() % 3);
  field.length = field.kind == platform::FieldKind::kDigit ? 1 : 1 + input.Byte() % 40;
  // The starting value holds 0 to 47 bytes, so it can be shorter or longer than the field.
  std::string value(input.Take(input.Byte() % 48));
  // A value read from a damaged record may hold any bytes; the field keeps what the user
  // does not type over, so only a clean value promises a clean result.
  const bool clean = value.find_first_not_of(
                         " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                         "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~") == std::string::npos;

  platform::MemoryTerminal terminal;
  std::vector<platform::Key> keys;
  while (!input.empty()) keys.push_back(KeyOf(input.Byte()));
  // The closing Enter ensures that the scan below always finds an ending key and that the outer
  // loop ends.
  keys.push_back({platform::KeyCode::kEnter, 0});  // every script ends an entry
  for (const platform::Key& key : keys) terminal.Press(key);

  // One entry after another until the keys are used up, the value carried over as a
  // screen carries a field's value when the user comes back to it.
  size_t next = 0;
  // Each AcceptField is expected to use the keys up to and including the first ending key, which
  // |next| steps past to line up with the next entry.
  while (terminal.keys_left() > 0) {
    const platform::KeyStatus status = platform::AcceptField(terminal, field, &value);
    while (!Terminates(keys[next].code)) ++next;
    Require(status == StatusOf(keys[next].code), "the key status names the ending key");
    ++next;
    Require(value.size() == static_cast<size_t>(field.length), "the value has the field's length");
    for (char c : value) {
      if (field.kind == platform::FieldKind::kText) {
        // Every kind other than kText must hold only digits, even when the starting value was
        // damaged.
        Require(!clean || (c >= 0x20 && c < 0x7F), "a text field holds printable ASCII");
      } else {
        Require(c >= '0' && c <= '9', "a number field holds digits");
      }
    }
    // Only the part of the field before the right edge is shown: on an 80-column screen, column 70
    // and length 20 give 11 characters.
    const int shown = std::min(field.length, platform::Terminal::kColumns - field.col + 1);
    // For a text field the screen is compared only when the starting value was clean.
    Require(!(clean || field.kind != platform::FieldKind::kText) ||
                terminal.TextAt(field.line, field.col, shown) ==
                    value.substr(0, static_cast<size_t>(shown)),
            "the field shows its value");
  }
  return 0;
}

const std::vector<Target>& Targets() {
  // Built once on first use; each name pairs with its function for choosing a target.
  static const std::vector<Target> targets = {
      {"key_spec", KeySpecTarget},         {"records", RecordsTarget},
      {"line_reader", LineReaderTarget},   {"date_check", DateCheckTarget},
      {"field_editor", FieldEditorTarget},
  };
  return targets;
}

}  // namespace fuzz
