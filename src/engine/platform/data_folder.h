// The persistent data folder: $XDG_DATA_HOME/zintaro, or ~/.local/share/zintaro
// when that is unset. Tools give each player its own folder by setting XDG_DATA_HOME
// for the process; the game itself takes no arguments and no variables of its own.
#pragma once

#include <filesystem>

#include "engine/core/script_marks.h"

namespace engine {

class DataFolder {
 public:
  /// The folder, created when missing.
  ZIN_HIDDEN static std::filesystem::path Path();
};

}  // namespace engine
