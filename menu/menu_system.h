// The outside services the menu needs beside the program context: where the programs are
// installed, file existence and deletion.
#pragma once

#include <functional>
#include <string>

namespace menu {

struct MenuSystem {
  std::string installation_dir;                           // without a trailing '/'
  std::function<bool(const std::string&)> file_exists;   // true when the file exists
  std::function<int(const std::string&)> delete_file;    // 0 when the file was deleted
};

// The services of the running program: its own directory, the real file system, stdout.
MenuSystem RealMenuSystem();

}  // namespace menu
