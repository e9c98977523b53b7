#pragma once

// The game's scripts as written in the source tree, for tests that run one script
// over stand-ins of its neighbours: a loader gives them to the test's Lua state.

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "build_paths.h"

namespace zintaro::testing {

/// The text of the script `module` ("Game/Perks/Hammer"), or none when there is no such file.
inline std::optional<std::string> ContentScript(std::string_view module) {
  std::ifstream in(std::string(ContentDir()) + "/scripts/" + std::string(module) + ".lua");
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zintaro::testing
