// The translation of system error numbers into file statuses, shared by the file layers.
#include "platform/file_status.h"

#include <cerrno>

namespace platform {

FileStatus FileStatusFromErrno(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return FileStatus::MissingFile();
    case EACCES:
    case EPERM:
    case EROFS:
      return FileStatus::NoPermission();
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileStatus::DiskFull();
    default:
      return FileStatus::IoError();
  }
}

}  // namespace platform
