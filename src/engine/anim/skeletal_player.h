// Plays a figure's animations on its bone tree (the nodes below its object), on track 0:
// set an animation to play now, queue others after it, hear when each completes. A
// track entry is the handle of one queued or playing animation.
//
// Queueing: an entry starts `delay` seconds after the one before it started; a delay of
// zero or less counts from that one's end instead (its length is added), so 0 means
// "when it completes". A non-looping animation with nothing after it holds its last pose.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/anim/animation_library.h"
#include "engine/anim/clip_binding.h"
#include "engine/anim/clip_cursor.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class TrackEntry final : public Object {
 public:
  const std::string& Animation() const noexcept { return _clip->Name(); }
  bool Loop() const noexcept { return _loop; }
  /// Seconds of one run of the animation.
  float Duration() const noexcept { return _clip->Length(); }
  /// Seconds played since it started.
  float TrackTime() const noexcept { return static_cast<float>(_played); }
  bool HasStarted() const noexcept { return _started; }
  /// Replaced, cleared or finished with something after it.
  bool HasEnded() const noexcept { return _ended; }

  /// Each time the animation reaches its end (every loop of a looping one).
  Event<void(Ref<TrackEntry>)> Complete;
  /// Once, when it is replaced or cleared.
  Event<void(Ref<TrackEntry>)> End;

 private:
  friend class SkeletalPlayer;
  TrackEntry(Ref<AnimationClip> clip, bool loop, float delay)
      : _clip(std::move(clip)), _loop(loop), _delay(delay) {}
  Ref<AnimationClip> _clip;
  bool _loop;
  float _delay;
  ClipCursor _cursor;
  double _played = 0;  // seconds, not clamped at the end of a clip that plays once
  bool _started = false;
  bool _ended = false;
};

class SkeletalPlayer : public Component {
 public:
  void SetLibrary(Ref<AnimationLibrary> library) { _library = std::move(library); }
  const Ref<AnimationLibrary>& Library() const noexcept { return _library; }

  /// Plays `animation` now on `track` (only track 0 exists), dropping the queue. Empty,
  /// with a logged error, for another track or an unknown animation.
  Ref<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  /// Queues `animation` after the last queued or playing one (see the header's note).
  Ref<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
  /// Stops the track, ending its entries; the pose stays as it is.
  void ClearTrack(int track);
  Ref<TrackEntry> Current(int track = 0) const;

  float TimeScale() const noexcept { return _timeScale; }
  void SetTimeScale(float scale) noexcept { _timeScale = scale < 0 ? 0 : scale; }

  /// Raised for every entry's completion, after the entry's own event.
  Event<void(Ref<TrackEntry>)> Complete;
  Event<void(Ref<TrackEntry>, const AnimationEvent&)> EventRaised;

  void Advance(float seconds);
  void Update() override;

 private:
  Ref<TrackEntry> Make(int track, std::string_view animation, bool loop, float delay);
  void Begin(const Ref<TrackEntry>& entry);
  void EndEntry(const Ref<TrackEntry>& entry);

  Ref<AnimationLibrary> _library;
  Ref<TrackEntry> _current;
  std::deque<Ref<TrackEntry>> _queue;
  ClipBinding _binding;
  float _timeScale = 1;
};

}  // namespace engine
