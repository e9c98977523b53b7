// An axis-aligned rectangle: x, y of its lower left corner and its size, in a 2D
// space with y up (UI rectangles, clip areas, hit tests). Sprites measure texture
// pixels from the picture's top left with the same fields.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min.x, min.y, size.x, size.y}; }
  static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

  float XMax() const noexcept { return x + width; }
  float YMax() const noexcept { return y + height; }
  glm::vec2 Min() const noexcept { return {x, y}; }
  glm::vec2 Max() const noexcept { return {x + width, y + height}; }
  glm::vec2 Size() const noexcept { return {width, height}; }
  glm::vec2 Center() const noexcept { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges count as inside, so two touching rectangles both claim their border.
  bool Contains(glm::vec2 p) const noexcept { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  bool Overlaps(const Rect& o) const noexcept {
    return x <= o.XMax() && o.x <= XMax() && y <= o.YMax() && o.y <= YMax();
  }
  /// The common part; zero-sized when they do not meet.
  Rect Intersect(const Rect& o) const noexcept {
    glm::vec2 lo{std::max(x, o.x), std::max(y, o.y)};
    glm::vec2 hi{std::min(XMax(), o.XMax()), std::min(YMax(), o.YMax())};
    return FromMinMax(lo, {std::max(hi.x, lo.x), std::max(hi.y, lo.y)});
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
