// The transliteration table of typed characters.
#include "platform/ascii_form.h"

#include <array>

namespace platform {
namespace {

// U+00C0 to U+017F in order, one entry per character separated by blanks; "~" for a
// character without an ASCII form (the multiplication and division signs).
constexpr std::string_view kLatinLetters =
    // U+00C0 - U+00FF
    "A A A A A A AE C E E E E I I I I D N O O O O O ~ O U U U U Y TH ss "
    "a a a a a a ae c e e e e i i i i d n o o o o o ~ o u u u u y th y "
    // U+0100 - U+017F
    "A a A a A a C c C c C c C c D d D d E e E e E e E e E e G g G g G g G g H h H h "
    "I i I i I i I i I i IJ ij J j K k k L l L l L l L l L l N n N n N n 'n N n "
    "O o O o O o OE oe R r R r R r S s S s S s S s T t T t T t "
    "U u U u U u U u U u U u W w Y y Y Z z Z z Z z s";

// The table must hold exactly kLetterCount entries: 0x180 - 0xC0 = 192.
constexpr char32_t kFirstLetter = 0xC0;
constexpr size_t kLetterCount = 0x180 - kFirstLetter;

// The entries of kLatinLetters, split once.
const std::array<std::string_view, kLetterCount>& LatinLetters() {
  // The table is split only once, on the first call, since a function-local static is initialised
  // a single time.
  static const std::array<std::string_view, kLetterCount> letters = [] {
    std::array<std::string_view, kLetterCount> split{};
    size_t at = 0;
    for (std::string_view& entry : split) {
      const size_t blank = kLatinLetters.find(' ', at);
      // The last entry has no blank after it, so npos is passed as the length and the substring
      // takes the rest of the string.
      entry = kLatinLetters.substr(at, blank == std::string_view::npos ? blank : blank - at);
      at = blank + 1;
    }
    return split;
  }();
  return letters;
}

struct Symbol {
  char32_t ch;
  std::string_view ascii;
};

constexpr Symbol kSymbols[] = {
    {0x00A0, " "},  {0x00AB, "<<"}, {0x00AD, "-"},  {0x00B4, "'"},   {0x00BB, ">>"},
    {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},  {0x2013, "-"},   {0x2014, "-"},
    {0x2018, "'"},  {0x2019, "'"},  {0x201A, ","},  {0x201C, "\""},  {0x201D, "\""},
    {0x201E, "\""}, {0x2026, "..."}, {0x2032, "'"}, {0x2033, "\""},
};

}  // namespace

std::optional<std::string_view> AsciiForm(char32_t ch) {
  static constexpr std::string_view kPrintable =
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
      "abcdefghijklmnopqrstuvwxyz{|}~";
  // A printable character maps to itself through its offset. For example, 'A' (0x41) is
  // kPrintable[0x21].
  if (ch >= 0x20 && ch < 0x7F) return kPrintable.substr(ch - 0x20, 1);
  if (ch >= kFirstLetter && ch < kFirstLetter + kLetterCount) {
    // For example, Ü (U+00DC) is entry 28, "U". Entry 23 is "~", for ×, and it gives nullopt,
    // while a typed '~' has already been returned by the printable branch above.
    const std::string_view letters = LatinLetters()[ch - kFirstLetter];
    if (letters == "~") return std::nullopt;
    return letters;
  }
  // The remaining symbols are found by a linear search, and nothing else has a form.
  for (const Symbol& symbol : kSymbols) {
    if (symbol.ch == ch) return symbol.ascii;
  }
  return std::nullopt;
}

}  // namespace platform
