// The interface showcase: the kit's panel, sprite, texts in three scripts, a
// scrolling list and a pulsing button on one screen. `main` opens it until the
// game's first scene exists; it also proves a build draws and takes touches.
#pragma once

#include <filesystem>

#include "engine/core/script_marks.h"

namespace zintaro {

class UiShowcase {
 public:
  /// Builds the showcase under a new full-screen canvas. False (logged) when the
  /// layout cannot be built.
  ZIN_HIDDEN static bool Open(const std::filesystem::path& contentRoot);
};

}  // namespace zintaro
