// The two checks the menu makes before anything else: that every program of the system is
// installed, and that the working directory holds the three data files. Each lists what is
// missing from the top of the screen down.
#pragma once

#include <array>
#include <string_view>

#include "menu/menu_system.h"
#include "platform/terminal.h"

namespace menu {

// The installed files, tested in this order in the installation directory.
inline constexpr std::array<std::string_view, 16> kInstalledFiles = {
    "VORNGS00", "VORNGS01", "VORNGS02", "VORNGS03", "VORNGS04", "VORNGS05", "VORNGS06", "VORNGS07",
    "VORNGS08", "VORNGS09", "VORNGS10", "VORNGS11", "VORNGS12", "VORNGS13", "REBUILD",  "OPTIMIZE"};

// The data files, tested in this order in the working directory.
inline constexpr std::array<std::string_view, 3> kDataFiles = {"GOLFSTAT.DAT", "MEMBER.DAT",
                                                               "COURSE.DAT"};

// The report line counter both checks share: the screen line of the last report line
// written, 0 before any.
struct CheckReport {
  int line = 0;
};

// Install check: true when every installed file exists. Otherwise each missing file's name
// field (25 characters) stands at column 1 of its own line with "Not Installed!" at column 26,
// followed by the title line and the installation instructions, and the result is false.
// The name field holds the file's full path when that fits in 25 characters for every file,
// else the bare name, and a "Looked in: " line below the instructions names the directory.
bool InstallCheck(platform::Terminal& terminal, const MenuSystem& system, CheckReport* report);

// Data file check: true when all three data files exist in the working directory.
// Otherwise each missing one gets "Data File: ", its 25-character name field at column 12 and
// "Not Found!" at column 37, followed by the title line and the working directory
// instructions, and the result is false.
bool DataFileCheck(platform::Terminal& terminal, const MenuSystem& system, CheckReport* report);

}  // namespace menu
