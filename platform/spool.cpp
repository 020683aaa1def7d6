// The temporary file behind a spooled report.
#include "platform/spool.h"

#include <cerrno>
#include <string>

namespace platform {

class SpoolDevice : public PrintDevice {
 public:
  // Holds a reference only: the spool must outlive the device.
  explicit SpoolDevice(Spool& spool) : spool_(spool) {}
  FileStatus Write(std::string_view bytes) override {
    if (bytes.empty()) return FileStatus::Ok();
    // errno is cleared so the check below sees only this call's error.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), spool_.file_) != bytes.size()) {
      // A write failing with ENOSPC or with EFBIG (the file size limit) counts as a full disk. The
      // flush in Close checks only ENOSPC.
      return errno == ENOSPC || errno == EFBIG ? FileStatus::DiskFull() : FileStatus::IoError();
    }
    return FileStatus::Ok();
  }
  FileStatus Close() override {
    errno = 0;
    if (std::fflush(spool_.file_) != 0) {
      return errno == ENOSPC ? FileStatus::DiskFull() : FileStatus::IoError();
    }
    return FileStatus::Ok();
  }
  std::string destination() const override { return "standard output"; }

 private:
  Spool& spool_;
};

FileStatus Spool::Open(std::unique_ptr<Spool>* spool) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return FileStatus::IoError();
  spool->reset(new Spool(file));
  return FileStatus::Ok();
}

Spool::~Spool() { std::fclose(file_); }

std::unique_ptr<PrintDevice> Spool::Device() { return std::make_unique<SpoolDevice>(*this); }

FileStatus Spool::CopyTo(std::ostream& out) {
  // Flushes first so that buffered bytes can be read, then reads from the start of the file.
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return FileStatus::IoError();
  std::string block(64 * 1024, '\0');
  for (;;) {
    const size_t got = std::fread(block.data(), 1, block.size(), file_);
    if (got > 0) out.write(block.data(), static_cast<std::streamsize>(got));
    // A short read means either the end of the file or an error; ferror below tells the two apart.
    if (got < block.size()) break;
  }
  const bool read_failed = std::ferror(file_) != 0;
  // Seeks back to the end so that later device writes append after what was copied.
  std::fseek(file_, 0, SEEK_END);
  out.flush();
  return read_failed || !out ? FileStatus::IoError() : FileStatus::Ok();
}

}  // namespace platform
