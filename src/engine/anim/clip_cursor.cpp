/*
 * Keeps an unwrapped count of seconds for one clip and derives the pose time, the normalized time
 * and the end test from it. Start sets the count and re-arms the start events and the end report.
 * Advance moves the count first and then calls the handlers, which may themselves start or clear
 * the cursor.
 */
#include "engine/anim/clip_cursor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool Loops(WrapMode wrap) { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }
}  // namespace

void ClipCursor::Start(Ref<AnimationClip> clip, WrapMode wrap, float normalizedTime) {
  _clip = std::move(clip);
  _wrap = wrap;
  const double length = _clip.IsEmpty() ? 0.0 : _clip->Length();
  _elapsed = std::max(0.0, static_cast<double>(normalizedTime) * length);
  _fresh = true;
  _endReported = false;
}

float ClipCursor::NormalizedTime() const noexcept {
  if (_clip.IsEmpty() || _clip->Length() <= 0) return 1;
  return static_cast<float>(_elapsed / _clip->Length());
}

float ClipCursor::PoseTime() const noexcept {
  if (_clip.IsEmpty()) return 0;
  const double length = _clip->Length();
  if (length <= 0) return 0;
  if (!Loops(_wrap)) return static_cast<float>(std::min(_elapsed, length));
  // With a length of 2, 2.5 elapsed is loop 1 and 0.5 within it; PingPong runs odd loops backwards
  // and gives 1.5.
  const double loops = std::floor(_elapsed / length);
  double within = _elapsed - loops * length;
  if (_wrap == WrapMode::PingPong && static_cast<std::int64_t>(loops) % 2 == 1) within = length - within;
  return static_cast<float>(within);
}

bool ClipCursor::HasFinished() const noexcept {
  if (_clip.IsEmpty()) return true;
  return _wrap == WrapMode::Once && (_clip->Length() <= 0 || _elapsed >= _clip->Length());
}

void ClipCursor::Advance(float seconds, const EventFn& onEvent, const LoopFn& onLoopEnd) {
  if (_clip.IsEmpty()) return;
  Ref<AnimationClip> clip = _clip;  // a callback may start another clip
  const double length = clip->Length();
  const double from = _elapsed;
  const bool loops = Loops(_wrap) && length > 0;
  double to = from + std::max(0.0f, seconds);
  // A clip that stops is held at its end; the larger of length and from keeps a start beyond the
  // end from moving backwards.
  if (!loops) to = std::min(to, std::max(length, from));
  const bool includeFrom = _fresh;
  _fresh = false;
  // Stored before any handler runs, so a later mismatch with to shows that a handler moved the
  // cursor.
  _elapsed = to;

  // Walk the loops that (from, to] touches; in each, the events in its window, then its end.
  const auto firstLoop = loops ? static_cast<std::int64_t>(std::floor(from / length)) : 0;
  const auto lastLoop = loops ? static_cast<std::int64_t>(std::floor(to / length)) : 0;
  const auto events = clip->Events();  // handlers may add or clear events meanwhile
  // Length 2, from 1.5, to 4.5: loops 0 to 2 are walked and the ends at 2 and 4 are reported,
  // while the one at 6 is not reached.
  for (std::int64_t k = firstLoop; k <= lastLoop; ++k) {
    const double base = static_cast<double>(k) * length;
    for (const auto& e : events) {
      const double at = base + e.time;
      if (at > base + length && loops) continue;
      // The time from is left out because the previous advance covered it, except on the first
      // advance after Start.
      if ((at > from || (includeFrom && at == from)) && at <= to) {
        if (onEvent) onEvent(e);
        if (_clip != clip || _elapsed != to) return;  // the handler restarted or changed the player
      }
    }
    const double end = base + length;
    if (end > from && end <= to && !(length <= 0 && _endReported)) {
      if (!loops) _endReported = true;
      if (onLoopEnd) onLoopEnd();
      if (_clip != clip || _elapsed != to) return;
    } else if (!loops && length <= 0 && !_endReported) {
      _endReported = true;
      if (onLoopEnd) onLoopEnd();
      return;
    }
  }
}

}  // namespace engine
