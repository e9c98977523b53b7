// A tween along a path through way-points, from wherever the target is when the
// tween begins. Catmull-Rom paths curve through every point; the motion keeps an even
// speed along the curve (its length is measured with `resolution` samples a segment).
// Way-point callbacks run, in order, as the motion passes each point (0 is the start).
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class PathTween final : public Tween {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(glm::vec3)>;

  PathTween(Getter get, Setter set, std::vector<glm::vec3> waypoints, float duration,
            PathType type = PathType::CatmullRom, int resolution = 10);

  /// `fn(index)` as the motion passes way-point `index` (0 is the start point).
  PathTween& OnWaypoint(std::function<void(int)> fn);
  /// After each update, `orient(direction)` with the direction to the point `lookAhead`
  /// (a share of the path) further on; at the end, the direction of the last stretch.
  PathTween& SetLookAhead(float lookAhead, std::function<void(glm::vec3)> orient);

  /// Known once the tween has begun.
  float Length() const noexcept { return _lengths.empty() ? 0.0f : _lengths.back(); }
  /// The point at `share` (0..1) of the path's length.
  glm::vec3 PointAt(float share) const;

 protected:
  void Begin() override;
  double Distance() const override { return Length(); }
  void Apply(float t, std::int64_t loop, Exact exact) override;

 private:
  glm::vec3 Segment(std::size_t segment, float u) const;
  void Orient(float t);

  Getter _get;
  Setter _set;
  std::vector<glm::vec3> _waypoints;
  PathType _type;
  int _resolution;
  std::function<void(int)> _onWaypoint;
  std::function<void(glm::vec3)> _orient;
  float _lookAhead = 0;

  std::vector<glm::vec3> _points;  // start, then the way-points
  std::vector<float> _lengths;     // length from the start to each sample
  int _passed = -1;                // last way-point whose callback ran in this loop
  std::int64_t _loop = 0;
};

}  // namespace engine
