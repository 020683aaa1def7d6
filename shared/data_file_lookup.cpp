// Data file layouts by file name.
#include "shared/data_file_lookup.h"

#include "platform/system.h"

namespace shared {

std::optional<DataFileLayout> DataFileLayoutNamed(std::string_view path) {
  // Only the part after the last slash is compared; a trailing slash leaves an empty name, which
  // matches no file.
  const size_t slash = path.rfind('/');
  // Upper-casing lets "course.dat" match COURSE.DAT.
  const std::string name =
      platform::ToUpper(slash == std::string_view::npos ? path : path.substr(slash + 1));
  for (const DataFileLayout& layout : kDataFiles) {
    if (name == layout.name) return layout;
  }
  return std::nullopt;
}

}  // namespace shared
