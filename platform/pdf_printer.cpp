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
    const bool blank = std::all_of(lines_.begin(), lines_.end(), [](const std::string& text) {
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
      cairo_show_page(cr_);
      ++pages_;
    }
    lines_.clear();
    line_ = 0;
    column_ = 0;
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
