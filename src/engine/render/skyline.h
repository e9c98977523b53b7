// Where pictures go on a page: the top of what is placed so far, as runs of equal height
// from the left, so that each new picture rests in the lowest spot it fits, beside tall
// ones as well as below them. Sprite atlases and sprite sheets place their pictures so.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/core/script_marks.h"

namespace engine {

class ZIN_HIDDEN Skyline {
 public:
  explicit Skyline(int width) : _width(width), _runs{{0, width, 0}} {}

  /// The lowest place (then the leftmost) a picture `width` wide rests on; false when
  /// it is wider than the page.
  bool Lowest(int width, glm::ivec2& at) const;
  /// Raises the skyline over [x, x + width) to `top`.
  void Raise(int x, int width, int top);
  /// The bottom of the lowest picture placed.
  int Height() const;

 private:
  struct Run {
    int x = 0, width = 0, top = 0;
  };
  int _width;
  std::vector<Run> _runs;
};

}  // namespace engine
