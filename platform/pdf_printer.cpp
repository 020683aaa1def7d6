// The PDF print device over cairo's PDF surface. The print stream is read as a printer
// would: a line feed moves the paper one line, a form feed to the top of a new page, a
// carriage return back to column 1 of the same line (what follows is printed over it).
// Each page is gathered as its lines of text and drawn when it is complete.
#include "platform/pdf_printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kPageLines = 66;
constexpr int kPageColumns = 80;
constexpr double kMargin = 36.0;      // half an inch at the top and the bottom
constexpr double kFontSize = 10.0;    // 80 columns of DejaVu Sans Mono fit Letter and A4
constexpr const char* kFontFace = "DejaVu Sans Mono";

struct PageSize {
  double width;
  double height;
};

PageSize SizeOf(Paper paper) {
  return paper == Paper::kA4 ? PageSize{595.276, 841.890} : PageSize{612.0, 792.0};
}

std::string DirectoryOf(const std::string& path) {
  std::string copy = path;
  return dirname(copy.data());
}

// Where a chart is drawn, in points from the top left of the page.
struct ChartBox {
  double x0, y0, x1, y1;
};

// Colours far apart in grey as well as in colour: dark for more strokes over par, light for
// fewer; the five classes of a hole from dark to light.
constexpr double kOver[3] = {0.60, 0.16, 0.13};
constexpr double kUnder[3] = {0.55, 0.75, 0.92};
constexpr double kShades[5][3] = {
    {0.05, 0.25, 0.50}, {0.25, 0.55, 0.80}, {0.78, 0.78, 0.78}, {0.95, 0.70, 0.45},
    {0.60, 0.16, 0.13}};
constexpr double kLabelSize = 6.5;

void SetColour(cairo_t* cr, const double (&rgb)[3]) { cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]); }

// The texts of a chart are drawn as outlines, not as text: a reader taking the page's text
// (a search, a copy, pdftotext) finds the report's lines and nothing of the charts.
void Outline(cairo_t* cr, const char* text) {
  cairo_text_path(cr, text);
  cairo_fill(cr);
}

// |text| with its centre at |x|, its baseline at |y|.
void CentredText(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_text_extents_t extents{};
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_move_to(cr, x - extents.x_advance / 2, y);
  Outline(cr, text.c_str());
}

std::string OneDecimal(double value) {
  char text[32];
  snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void DrawBars(cairo_t* cr, const Chart& chart, double x0, double y0, double x1, double y1) {
  const size_t n = chart.values.size();
  const double rows = chart.sublabels.empty() ? 1 : 2;
  const double plot_bottom = y1 - rows * (kLabelSize + 2);
  double low = 0, high = 0;
  for (double v : chart.values) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (high - low <= 0) high = 1;
  const double scale = (plot_bottom - y0) / (high - low);
  const double zero = y0 + high * scale;
  const double slot = (x1 - x0) / static_cast<double>(n);
  for (size_t i = 0; i < n; ++i) {
    const double v = chart.values[i];
    const double x = x0 + slot * static_cast<double>(i);
    if (v != 0) {
      SetColour(cr, v > 0 ? kOver : kUnder);
      cairo_rectangle(cr, x + slot * 0.2, v > 0 ? zero - v * scale : zero, slot * 0.6,
                      std::abs(v) * scale);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (i < chart.labels.size()) CentredText(cr, chart.labels[i], x + slot / 2, plot_bottom + kLabelSize + 1);
    if (i < chart.sublabels.size()) {
      cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
      CentredText(cr, chart.sublabels[i], x + slot / 2, plot_bottom + 2 * (kLabelSize + 1) + 1);
    }
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, x0, zero);
  cairo_line_to(cr, x1, zero);
  cairo_stroke(cr);
}

void DrawLine(cairo_t* cr, const Chart& chart, double x0, double y0, double x1, double y1) {
  const size_t n = chart.values.size();
  double low = chart.values[0], high = chart.values[0];
  for (double v : chart.values) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (!std::isnan(chart.reference)) {
    low = std::min(low, chart.reference);
    high = std::max(high, chart.reference);
  }
  const double pad = std::max(1.0, (high - low) * 0.1);
  low -= pad;
  high += pad;
  const double bottom = y1 - (kLabelSize + 2);
  auto y_of = [&](double v) { return bottom - (v - low) / (high - low) * (bottom - y0); };
  const double step = n > 1 ? (x1 - x0 - 20) / static_cast<double>(n - 1) : 0;
  // The axis with the lowest and highest score shown.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, x0 + 18, y0);
  cairo_line_to(cr, x0 + 18, bottom);
  cairo_line_to(cr, x1, bottom);
  cairo_stroke(cr);
  cairo_move_to(cr, x0, y_of(high - pad) + kLabelSize / 2);
  Outline(cr, OneDecimal(high - pad).c_str());
  cairo_move_to(cr, x0, y_of(low + pad) + kLabelSize / 2);
  Outline(cr, OneDecimal(low + pad).c_str());
  if (!std::isnan(chart.reference)) {
    const double dash[] = {3.0, 2.0};
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x0 + 20, y_of(chart.reference));
    cairo_line_to(cr, x1, y_of(chart.reference));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  SetColour(cr, kShades[0]);
  cairo_set_line_width(cr, 1.2);
  for (size_t i = 0; i < n; ++i) {
    const double x = x0 + 20 + step * static_cast<double>(i);
    if (i == 0) cairo_move_to(cr, x, y_of(chart.values[i]));
    else cairo_line_to(cr, x, y_of(chart.values[i]));
  }
  cairo_stroke(cr);
  for (size_t i = 0; i < n; ++i) {
    cairo_arc(cr, x0 + 20 + step * static_cast<double>(i), y_of(chart.values[i]), 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void DrawShares(cairo_t* cr, const Chart& chart, double x0, double y0, double x1, double y1) {
  double total = 0;
  for (double v : chart.values) total += std::max(0.0, v);
  if (total <= 0) return;
  const double bar_bottom = std::min(y1 - (kLabelSize + 4), y0 + 14);
  double x = x0;
  for (size_t i = 0; i < chart.values.size(); ++i) {
    const double width = std::max(0.0, chart.values[i]) / total * (x1 - x0);
    SetColour(cr, kShades[i % 5]);
    cairo_rectangle(cr, x, y0, width, bar_bottom - y0);
    cairo_fill(cr);
    x += width;
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.5);
  cairo_rectangle(cr, x0, y0, x1 - x0, bar_bottom - y0);
  cairo_stroke(cr);
  // The legend: a swatch, the part's name and its share.
  const double slot = (x1 - x0) / static_cast<double>(chart.values.size());
  for (size_t i = 0; i < chart.values.size(); ++i) {
    const double lx = x0 + slot * static_cast<double>(i);
    const double ly = bar_bottom + 3;
    SetColour(cr, kShades[i % 5]);
    cairo_rectangle(cr, lx, ly, kLabelSize, kLabelSize);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    std::string text = i < chart.labels.size() ? chart.labels[i] : "";
    text += " " + OneDecimal(std::max(0.0, chart.values[i]) / total * 100) + "%";
    cairo_move_to(cr, lx + kLabelSize + 2, ly + kLabelSize);
    Outline(cr, text.c_str());
  }
}

// Draws |chart| inside |box|: its title on the first line, the plot below it.
void DrawChartIn(cairo_t* cr, const Chart& chart, const ChartBox& box) {
  if (chart.values.empty()) return;
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kLabelSize + 1);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, box.x0, box.y0 + kLabelSize + 2);
  Outline(cr, chart.title.c_str());
  cairo_set_font_size(cr, kLabelSize);
  const double top = box.y0 + kLabelSize + 6;
  switch (chart.kind) {
    case Chart::Kind::kBars:
      DrawBars(cr, chart, box.x0, top, box.x1, box.y1 - 2);
      break;
    case Chart::Kind::kLine:
      DrawLine(cr, chart, box.x0, top, box.x1, box.y1 - 2);
      break;
    case Chart::Kind::kShares:
      DrawShares(cr, chart, box.x0, top, box.x1, box.y1 - 2);
      break;
  }
}

class PdfPrinter : public PrintDevice {
 public:
  PdfPrinter(std::string path, std::string temp_path, int fd, Paper paper)
      : path_(std::move(path)), temp_path_(std::move(temp_path)), fd_(fd), size_(SizeOf(paper)) {
    surface_ = cairo_pdf_surface_create_for_stream(&PdfPrinter::WriteOut, this, size_.width,
                                                   size_.height);
    cr_ = cairo_create(surface_);
    cairo_select_font_face(cr_, kFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, kFontSize);
    cairo_font_extents_t font{};
    cairo_font_extents(cr_, &font);
    cairo_text_extents_t one{};
    cairo_text_extents(cr_, "M", &one);
    advance_ = one.x_advance;
    leading_ = (size_.height - 2 * kMargin) / kPageLines;
    ascent_ = font.ascent;
    // A whole number of columns from the edge of the paper, so that a reader taking the
    // page as fixed-pitch text finds every line in its own columns.
    left_ = kPdfMarginColumns * advance_;
  }

  ~PdfPrinter() override {
    if (fd_ >= 0) Abandon();
  }
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;

  FileStatus Write(std::string_view bytes) override {
    if (fd_ < 0) return FileStatus::NotOpen();
    for (char c : bytes) {
      switch (c) {
        case '\n':
          ++line_;
          column_ = 0;
          if (line_ >= kPageLines) EndPage();
          break;
        case '\f':
          EndPage();
          break;
        case '\r':
          column_ = 0;
          break;
        default:
          Put(c);
          break;
      }
      if (!failed_.ok()) return failed_;
    }
    return FileStatus::Ok();
  }

  FileStatus Close() override {
    if (fd_ < 0) return FileStatus::NotOpen();
    EndPage();
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_surface_finish(surface_);
    if (failed_.ok() && cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      failed_ = FileStatus::IoError();
    }
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    if (failed_.ok() && fsync(fd_) != 0) failed_ = FileStatusFromErrno(errno);
    if (close(fd_) != 0 && failed_.ok()) failed_ = FileStatusFromErrno(errno);
    fd_ = -1;
    // A report quit before its first line replaces nothing.
    if (!failed_.ok() || pages_ == 0) {
      (void)unlink(temp_path_.c_str());
      return failed_;
    }
    if (rename(temp_path_.c_str(), path_.c_str()) != 0) {
      const FileStatus status = FileStatusFromErrno(errno);
      (void)unlink(temp_path_.c_str());
      return status;
    }
    // The new name is on disk with the file.
    const int dir = open(DirectoryOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      (void)fsync(dir);
      close(dir);
    }
    return FileStatus::Ok();
  }

  std::string destination() const override { return path_; }

  bool TakesCharts() const override { return true; }

  FileStatus Draw(const Chart& chart) override {
    if (fd_ < 0) return FileStatus::NotOpen();
    charts_.push_back({line_ + 1, chart});
    return FileStatus::Ok();
  }

 private:
  static cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length) {
    auto* self = static_cast<PdfPrinter*>(closure);
    while (length > 0) {
      const ssize_t n = write(self->fd_, data, length);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (self->failed_.ok()) {
          self->failed_ = n < 0 ? FileStatusFromErrno(errno) : FileStatus::IoError();
        }
        return CAIRO_STATUS_WRITE_ERROR;
      }
      data += n;
      length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
  }

  void Put(char c) {
    if (lines_.size() <= static_cast<size_t>(line_)) lines_.resize(line_ + 1);
    std::string& text = lines_[line_];
    if (text.size() <= static_cast<size_t>(column_)) text.resize(column_ + 1, ' ');
    // Printed over: a blank leaves what stands there, anything else takes its place. The
    // text is ASCII; any other byte is shown as "?" so the page stays valid text.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c != ' ') text[column_] = (byte < 0x20 || byte > 0x7e) ? '?' : c;
    ++column_;
  }

  // Draws the page gathered so far, unless it holds nothing but blanks, and starts another.
  void EndPage() {
    const bool blank = charts_.empty() &&
                       std::all_of(lines_.begin(), lines_.end(), [](const std::string& text) {
                         return text.find_first_not_of(' ') == std::string::npos;
                       });
    if (!blank && failed_.ok()) {
      cairo_set_source_rgb(cr_, 0, 0, 0);
      for (size_t i = 0; i < lines_.size(); ++i) {
        std::string text = lines_[i];
        text.erase(text.find_last_not_of(' ') + 1);
        if (text.empty()) continue;
        cairo_move_to(cr_, left_, kMargin + static_cast<double>(i) * leading_ + ascent_);
        cairo_show_text(cr_, text.c_str());
      }
      for (const PlacedChart& placed : charts_) DrawChart(placed);
      cairo_show_page(cr_);
      ++pages_;
    }
    charts_.clear();
    lines_.clear();
    line_ = 0;
    column_ = 0;
  }

  struct PlacedChart {
    int line;  // 0-based page line of the box's first line
    Chart chart;
  };

  void DrawChart(const PlacedChart& placed) {
    const Chart& chart = placed.chart;
    const int last_line = std::min(placed.line + chart.lines, kPageLines);
    ChartBox box;
    box.x0 = left_ + (chart.first_col - 1) * advance_;
    box.x1 = left_ + chart.last_col * advance_;
    box.y0 = kMargin + placed.line * leading_;
    box.y1 = kMargin + last_line * leading_;
    if (box.y1 - box.y0 < 3 * leading_ || box.x1 <= box.x0) return;
    cairo_save(cr_);
    DrawChartIn(cr_, chart, box);
    cairo_restore(cr_);
    cairo_select_font_face(cr_, kFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, kFontSize);
  }

  // A device dropped without Close (the program stopped on a failure) leaves no file.
  void Abandon() {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    close(fd_);
    fd_ = -1;
    (void)unlink(temp_path_.c_str());
  }

  std::string path_;
  std::string temp_path_;
  int fd_;
  PageSize size_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  double advance_ = 0;
  double leading_ = 0;
  double ascent_ = 0;
  double left_ = 0;
  std::vector<std::string> lines_;  // the page being gathered
  std::vector<PlacedChart> charts_;  // and its charts
  int line_ = 0;                    // 0-based line of the carriage on the page
  int column_ = 0;
  int pages_ = 0;
  FileStatus failed_ = FileStatus::Ok();
};

}  // namespace

Paper PaperFromSetting(std::string_view setting) {
  std::string lower(setting);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "a4" ? Paper::kA4 : Paper::kLetter;
}

bool IsPdfPath(std::string_view path) {
  if (path.size() < 4) return false;
  std::string tail(path.substr(path.size() - 4));
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".pdf";
}

FileStatus OpenPdfPrinter(const std::string& path, Paper paper,
                          std::unique_ptr<PrintDevice>* device) {
  device->reset();
  const std::string temp_path =
      DirectoryOf(path) + "/." + std::string(basename(std::string(path).data())) + ".tmp-" +
      std::to_string(getpid());
  const int fd = open(temp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FileStatusFromErrno(errno);
  *device = std::make_unique<PdfPrinter>(path, temp_path, fd, paper);
  return FileStatus::Ok();
}

}  // namespace platform
