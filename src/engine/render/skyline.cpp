/*
 * Keeps the page's top edge as runs ordered left to right that Lowest searches and Raise rewrites.
 */
#include "engine/render/skyline.h"

#include <algorithm>

namespace engine {

bool Skyline::Lowest(int width, glm::ivec2& at) const {
  bool found = false;
  for (std::size_t i = 0; i < _runs.size(); ++i) {
    const int x = _runs[i].x;
    // Later runs start further right, so none of them can fit either.
    if (x + width > _width) break;
    int top = 0;
    for (std::size_t j = i; j < _runs.size() && _runs[j].x < x + width; ++j)
      top = std::max(top, _runs[j].top);
    // Strict comparison keeps the leftmost of equal tops. With runs 0-30 at 50 and 30-100 at 0,
    // width 40 goes to (30, 0).
    if (!found || top < at.y) at = {x, top}, found = true;
  }
  return found;
}

void Skyline::Raise(int x, int width, int top) {
  std::vector<Run> next;
  for (const auto& run : _runs) {
    const int end = run.x + run.width;
    if (end <= x || run.x >= x + width) {
      next.push_back(run);
      continue;
    }
    if (run.x < x) next.push_back({run.x, x - run.x, run.top});
    if (end > x + width) next.push_back({x + width, end - x - width, run.top});
  }
  next.push_back({x, width, top});
  std::sort(next.begin(), next.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
  _runs = std::move(next);
}

int Skyline::Height() const {
  int height = 0;
  for (const auto& run : _runs) height = std::max(height, run.top);
  return height;
}

}  // namespace engine
