// A point-in-quadrilateral test for touch areas that are not axis-aligned.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Pelorin::Utilities {

class GeomUtils {
 public:
  GeomUtils() = delete;

  static float Cross(const glm::vec2& a, const glm::vec2& b);
  /// Strictly inside the convex quadrilateral a, b, c, d (in order round it); an edge is outside.
  static bool IsPointInRect(const glm::vec2& point, const glm::vec2& a, const glm::vec2& b,
                            const glm::vec2& c, const glm::vec2& d);
  /// The first four corners' x and y; throws `ArgumentError` for fewer than four.
  static bool IsPointInRect(const glm::vec2& point, const std::vector<glm::vec3>& rectCorners);
};

}  // namespace Pelorin::Utilities
