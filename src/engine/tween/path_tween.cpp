/*
 * Moves a value along a path at even speed by measuring the path first. Begin reads the start,
 * puts it ahead of the way-points and fills a table of running lengths. PointAt searches that
 * table to turn a share of the length back into a place on a segment. Apply sets the point, then
 * turns the target, then reports way-points; until Begin has run it does nothing.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PathTween::PathTween(Getter get, Setter set, std::vector<glm::vec3> waypoints, float duration, PathType type,
                     int resolution)
    : Tween(duration),
      _get(std::move(get)),
      _set(std::move(set)),
      _waypoints(std::move(waypoints)),
      _type(type),
      _resolution(std::max(1, resolution)) {}

PathTween& PathTween::OnWaypoint(std::function<void(int)> fn) {
  _onWaypoint = std::move(fn);
  return *this;
}

PathTween& PathTween::SetLookAhead(float lookAhead, std::function<void(glm::vec3)> orient) {
  _lookAhead = std::max(0.0f, lookAhead);
  _orient = std::move(orient);
  return *this;
}

void PathTween::Begin() {
  _points.clear();
  _points.push_back(_get ? _get() : glm::vec3(0));
  _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
  _lengths.assign(1, 0.0f);
  glm::vec3 previous = _points[0];
  // Each segment adds `_resolution` samples, so way-point i sits at sample i * _resolution, which
  // Apply relies on. Two segments at resolution 10 give 21 lengths, with the points at 0, 10 and
  // 20.
  for (std::size_t s = 0; s + 1 < _points.size(); ++s) {
    for (int i = 1; i <= _resolution; ++i) {
      const glm::vec3 p = Segment(s, static_cast<float>(i) / static_cast<float>(_resolution));
      _lengths.push_back(_lengths.back() + glm::length(p - previous));
      previous = p;
    }
  }
}

glm::vec3 PathTween::Segment(std::size_t s, float u) const {
  const glm::vec3& p1 = _points[s];
  const glm::vec3& p2 = _points[s + 1];
  if (_type == PathType::Linear) return p1 + (p2 - p1) * u;
  // The end points stand in for the missing neighbours, so the curve starts and ends on them.
  const glm::vec3& p0 = s == 0 ? p1 : _points[s - 1];
  const glm::vec3& p3 = s + 2 < _points.size() ? _points[s + 2] : p2;
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 PathTween::PointAt(float share) const {
  if (_points.empty()) return glm::vec3(0);
  // A path without length has nothing to interpolate: it stays on the first point and jumps to the
  // last at share 1.
  if (_points.size() == 1 || Length() <= 0) return share >= 1 ? _points.back() : _points.front();
  const float target = std::clamp(share, 0.0f, 1.0f) * Length();
  // The search skips the first entry so that `sample - 1` stays valid for a target of 0.
  const auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), target);
  const auto sample = static_cast<std::size_t>(
      std::min<std::ptrdiff_t>(it - _lengths.begin(), static_cast<std::ptrdiff_t>(_lengths.size()) - 1));
  const float before = _lengths[sample - 1], span = _lengths[sample] - before;
  const float within = span > 0 ? (target - before) / span : 1.0f;
  // With resolution 10, sample 14 lies in segment 1 at step 3; halfway between samples gives u =
  // 0.35.
  const std::size_t segment = (sample - 1) / static_cast<std::size_t>(_resolution);
  const float step = static_cast<float>((sample - 1) % static_cast<std::size_t>(_resolution));
  return Segment(segment, (step + within) / static_cast<float>(_resolution));
}

void PathTween::Apply(float t, std::int64_t loop, Exact exact) {
  if (_points.empty()) return;
  if (loop != _loop) _loop = loop, _passed = -1;  // each loop passes the way-points again
  _set(exact == Exact::End ? _points.back() : exact == Exact::Start ? _points.front() : PointAt(t));
  Orient(t);
  if (!_onWaypoint) return;
  // A way-point is passed once the motion reaches the length at which the curve meets it.
  const float reached = t * Length();
  for (int i = _passed + 1; i < static_cast<int>(_points.size()); ++i) {
    const float at = _lengths[static_cast<std::size_t>(i * _resolution)];
    if (exact != Exact::End && at > reached + 1e-5f) break;
    // Recorded before the call, so an update made from inside the callback does not report this
    // point again.
    _passed = i;
    _onWaypoint(i);
    // The callback may have ended this tween, and then the later way-points must not run.
    if (!IsActive()) return;
  }
}

void PathTween::Orient(float t) {
  if (!_orient) return;
  const float ahead = std::min(1.0f, t + _lookAhead);
  glm::vec3 dir = ahead > t ? PointAt(ahead) - PointAt(t) : glm::vec3(0);
  // With no point ahead, or one at the same place, the final stretch gives the direction. It spans
  // at least 0.001 of the path, so a look-ahead of 0 still yields one.
  if (glm::length(dir) <= 0 && Length() > 0)
    dir = PointAt(1) - PointAt(std::max(0.0f, 1 - std::max(_lookAhead, 1e-3f)));
  if (glm::length(dir) > 0) _orient(glm::normalize(dir));
}

}  // namespace engine
