// A sequence: tweens and callbacks on one timeline, played as one tween (with its own
// delay, loops, ease and callbacks). Appending puts a tween after everything so far,
// joining starts it with the last one appended or joined, inserting places it at a
// time. A tween that joins a sequence leaves the engine; it begins (reads its start
// values) when the sequence reaches it. A sequence's ease is linear unless set.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();

  Sequence& Append(const Ref<Tween>& tween);
  Sequence& Join(const Ref<Tween>& tween);
  Sequence& Insert(float atSeconds, const Ref<Tween>& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float atSeconds, Callback fn);

 protected:
  void Apply(float t, std::int64_t loop, Exact exact) override;
  void OnKilled() override;

 private:
  struct Entry {
    double at;  // seconds from the sequence's start
    Ref<Tween> tween;
    Callback callback;
  };
  void Place(double at, const Ref<Tween>& tween);
  void Grow(double end);
  /// Moves every entry to sequence time `time`, running callbacks that lie in (from, time].
  void Render(double from, double time, bool runCallbacks);

  std::vector<Entry> _entries;
  double _lastStart = 0;
  double _time = -1;  // sequence seconds last shown; before its start until first shown
  std::int64_t _loop = 0;
};

}  // namespace engine
