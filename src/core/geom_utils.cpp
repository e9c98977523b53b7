/*
 * Tests a point against a quadrilateral by the signs of cross products; the corner-list overload
 * checks the size and passes on to the four-corner one.
 */
#include "core/geom_utils.h"

#include "engine/core/errors.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Utilities {

float GeomUtils::Cross(const glm::vec2& a, const glm::vec2& b) {
  PATCHABLE_STATIC(GeomUtils, Cross, a, b);
  return a.x * b.y - a.y * b.x;
}

// Each product pairs two opposite sides and is positive while the point lies between them,
// whichever way round the corners run. For the unit square (0,0), (1,0), (1,1), (0,1), the point
// (0.5, 0.5) gives 0.5 * 0.5 twice; (0.5, 2) gives 2 * -1 and fails.
bool GeomUtils::IsPointInRect(const glm::vec2& point, const glm::vec2& a, const glm::vec2& b,
                              const glm::vec2& c, const glm::vec2& d) {
  PATCHABLE_STATIC(GeomUtils, IsPointInRect, point, a, b, c, d);
  const glm::vec2 p = point;
  return Cross(a - b, a - p) * Cross(c - d, c - p) > 0 && Cross(d - a, d - p) * Cross(b - c, b - p) > 0;
}

bool GeomUtils::IsPointInRect(const glm::vec2& point, const std::vector<glm::vec3>& rectCorners) {
  PATCHABLE_STATIC(GeomUtils, IsPointInRect, point, rectCorners);
  if (rectCorners.size() < 4) throw engine::ArgumentError("Need 4 points to mark Rect!");
  auto xy = [&](int i) { return glm::vec2(rectCorners[static_cast<std::size_t>(i)]); };
  return IsPointInRect(point, xy(0), xy(1), xy(2), xy(3));
}

}  // namespace Pelorin::Utilities
