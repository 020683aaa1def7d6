// A report's output kept aside until the report is complete: an unnamed temporary file that
// a print device writes into and that is then copied out whole, so a report from the command
// line that fails half way has printed nothing.
#pragma once

#include <cstdio>
#include <memory>
#include <ostream>

#include "platform/file_status.h"
#include "platform/printer.h"

namespace platform {

class Spool {
 public:
  // Makes an empty spool in the system's temporary directory (removed when it is closed, or
  // when the process ends however it ends). "00" with |*spool| set, or "30".
  static FileStatus Open(std::unique_ptr<Spool>* spool);
  ~Spool();
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;

  // A print device that appends to this spool, which must outlive it. A write the disk
  // cannot take gives "34" (full) or "30"; closing the device keeps what was written.
  std::unique_ptr<PrintDevice> Device();

  // Copies everything spooled so far to |out| and flushes it. "00"; "30" when the spool
  // cannot be read or |out| does not take it all.
  FileStatus CopyTo(std::ostream& out);

 private:
  explicit Spool(std::FILE* file) : file_(file) {}
  friend class SpoolDevice;
  std::FILE* file_;
};

}  // namespace platform
