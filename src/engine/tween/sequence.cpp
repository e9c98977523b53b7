/*
 * Plays child tweens and callbacks by moving them to a shared time. Placing a tween records its
 * start and stretches the duration to cover it. Apply turns progress into seconds, and Render
 * takes each child to its own local time, visiting entries in the order they were added, not by
 * time. Killing the sequence marks its children killed and drops the list.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
constexpr double kSlack = 1e-6;
}

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

void Sequence::Grow(double end) {
  if (end > _duration) _duration = static_cast<float>(end);
}

void Sequence::Place(double at, const Ref<Tween>& tween) {
  // The sequence itself is refused as a child, since rendering it would call itself without end.
  if (tween.IsEmpty() || tween.Get() == this) return;
  if (tween->_loops == kInfinite) tween->_loops = 1;  // an endless tween would never let the sequence end
  tween->_inSequence = true;
  _entries.push_back(Entry{at, tween, nullptr});
  _lastStart = at;
  Grow(at + tween->FullDurationSeconds());
}

Sequence& Sequence::Append(const Ref<Tween>& tween) {
  Place(_duration, tween);
  return *this;
}
Sequence& Sequence::Join(const Ref<Tween>& tween) {
  Place(_lastStart, tween);
  return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Ref<Tween>& tween) {
  const double last = _lastStart;
  Place(std::max(0.0f, atSeconds), tween);
  _lastStart = last;  // inserting does not move where a join starts
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  Grow(_duration + std::max(0.0f, seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(Callback fn) { return InsertCallback(_duration, std::move(fn)); }
Sequence& Sequence::InsertCallback(float atSeconds, Callback fn) {
  _entries.push_back(Entry{std::max(0.0f, atSeconds), nullptr, std::move(fn)});
  return *this;
}

void Sequence::OnKilled() {
  for (auto& e : _entries)
    if (!e.tween.IsEmpty()) e.tween->MarkKilled(false);
  _entries.clear();
}

void Sequence::Apply(float t, std::int64_t loop, Exact) {
  const double time = static_cast<double>(t) * _duration;
  if (_time >= 0 && loop != _loop) {
    if (_loopType != LoopType::Yoyo) {
      // A new loop from the start: finish the one before, then come back quietly.
      Render(_time, _duration, true);
      // Winding back passes false, so the sequence's own callbacks stay silent while the children
      // return to the start.
      Render(_duration, 0, false);
      _time = -kSlack;  // callbacks at the very start run again
    }
    _loop = loop;
  }
  Render(_time, time, true);
}

void Sequence::Render(double from, double time, bool runCallbacks) {
  // A callback may let go of the last outside reference; this one keeps the sequence alive until
  // the loop is done.
  Ref<Sequence> keep(this);
  const bool forward = time >= from;
  // Size and state are checked at each turn, since a callback may also kill the sequence, which
  // empties the list.
  for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i) {
    const Entry e = _entries[i];  // a callback may add entries, moving the list
    if (e.callback) {
      // The slack lets a callback at the very end run when rounding leaves the time just short of
      // it.
      if (runCallbacks && forward && e.at > from && e.at <= time + kSlack) {
        try {
          e.callback();
        } catch (const std::exception& ex) {
          LogException("sequence callback", ex);
        }
      }
      continue;
    }
    Tween& child = *e.tween;
    if (child._killed || child.TargetGone()) continue;
    const double local = (time - e.at) * Time::kStepsPerSecond;
    // A child whose start lies ahead is left alone, but one already begun still gets the earlier
    // time, so it can be wound back.
    if (local < 0 && !child._begun) continue;
    // Going forward, a finished child is not set again, which leaves its target free for later
    // entries.
    if (forward && child._complete && local >= child.FullDurationSeconds() * Time::kStepsPerSecond) continue;
    try {
      child.GotoSteps(local, runCallbacks);
    } catch (const std::exception& ex) {
      LogException("tween in a sequence", ex);
      // A child that throws is skipped from now on, while the other entries play on.
      child.MarkKilled(false);
    }
  }
  _time = time;
}

}  // namespace engine
