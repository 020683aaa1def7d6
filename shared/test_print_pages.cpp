// The print-file reader of the report tests.
#include "shared/test_print_pages.h"

namespace shared {
namespace {

// Prints |text| over |*line| from column 1: a blank leaves what is printed there.
void PrintOver(std::string* line, std::string_view text) {
  if (line->size() < text.size()) line->resize(text.size(), ' ');
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ') (*line)[i] = text[i];
  }
}

}  // namespace

PrintPages::PrintPages(std::string_view bytes) {
  std::vector<std::string>* page = nullptr;  // null before the first form feed
  std::string* line = &leading_;
  for (size_t i = 0; i < bytes.size();) {
    const char c = bytes[i];
    if (c == '\f') {
      pages_.emplace_back(1);
      page = &pages_.back();
      line = &page->back();
      ++i;
    } else if (c == '\n') {
      if (page == nullptr) {
        *line += c;
      } else {
        page->emplace_back();
        line = &page->back();
      }
      ++i;
    } else if (c == '\r') {
      // The text up to the next control character is printed over the current line.
      size_t end = bytes.find_first_of("\f\n\r", i + 1);
      if (end == std::string_view::npos) end = bytes.size();
      PrintOver(line, bytes.substr(i + 1, end - i - 1));
      i = end;
    } else {
      *line += c;
      ++i;
    }
  }
  // A form feed at the very end leaves an empty page begun: the printer waits at its top.
  if (!pages_.empty() && pages_.back().size() == 1 && pages_.back()[0].empty() &&
      !bytes.empty() && bytes.back() == '\f') {
    pages_.pop_back();
    ends_at_top_ = true;
  }
}

int PrintPages::line_count(int page) const {
  if (page < 1 || page > page_count()) return 0;
  const std::vector<std::string>& lines = pages_[static_cast<size_t>(page - 1)];
  int count = static_cast<int>(lines.size());
  while (count > 0 && lines[static_cast<size_t>(count - 1)].find_first_not_of(' ') ==
                          std::string::npos) {
    --count;
  }
  return count;
}

std::string PrintPages::At(int page, int line, int col, int length) const {
  if (page < 1 || page > page_count()) return "<no page " + std::to_string(page) + ">";
  const std::vector<std::string>& lines = pages_[static_cast<size_t>(page - 1)];
  std::string text;
  if (line >= 1 && line <= static_cast<int>(lines.size())) text = lines[static_cast<size_t>(line - 1)];
  const size_t from = static_cast<size_t>(col - 1);
  std::string part = from < text.size() ? text.substr(from, static_cast<size_t>(length)) : "";
  part.resize(static_cast<size_t>(length), ' ');
  return part;
}

std::string PrintPages::Line(int page, int line) const {
  std::string text = At(page, line, 1, 200);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string PrintPages::Dump() const {
  std::string dump;
  for (int page = 1; page <= page_count(); ++page) {
    dump += "--- page " + std::to_string(page) + "\n";
    for (int line = 1; line <= line_count(page); ++line) {
      dump += (line < 10 ? " " : "") + std::to_string(line) + "|" + Line(page, line) + "\n";
    }
  }
  return dump;
}

}  // namespace shared
