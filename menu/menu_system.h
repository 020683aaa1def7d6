// The outside services the menu needs beside the program context: where the programs are
// installed, file existence and deletion, and where the texts of a closing screen go.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace menu {

struct MenuSystem {
  std::string installation_dir;                           // without a trailing '/'
  std::function<bool(const std::string&)> file_exists;   // true when the file exists
  std::function<int(const std::string&)> delete_file;    // 0 when the file was deleted
  // Receives the closing screen's lines (check reports, farewells) once the terminal has
  // been given back, so they stay readable after the program ends. May be null.
  std::ostream* after_screen = nullptr;
};

// The services of the running program: its own directory, the real file system, stdout.
MenuSystem RealMenuSystem();

}  // namespace menu
