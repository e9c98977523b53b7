/*
 * Drives one current entry and a queue of later ones through a shared binding. SetAnimation and
 * ClearTrack end what is there, AddAnimation fixes when an entry is due, and Advance plays the
 * current entry and switches to the next when its time has come. Handlers run in the middle of
 * Advance, so it checks that the entry is still current before it shows a pose.
 */
#include "engine/anim/skeletal_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

Ref<TrackEntry> SkeletalPlayer::Make(int track, std::string_view animation, bool loop, float delay) {
  if (track != 0) {
    LogFormat(LogLevel::Error, "SkeletalPlayer: track {} does not exist; only track 0 plays", track);
    return nullptr;
  }
  Ref<AnimationClip> clip = _library.IsEmpty() ? nullptr : _library->FindClip(animation);
  if (clip.IsEmpty()) {
    LogFormat(LogLevel::Error, "SkeletalPlayer: no animation '{}'", animation);
    return nullptr;
  }
  return Ref<TrackEntry>(new TrackEntry(std::move(clip), loop, delay));
}

Ref<TrackEntry> SkeletalPlayer::SetAnimation(int track, std::string_view animation, bool loop) {
  Ref<TrackEntry> entry = Make(track, animation, loop, 0);
  if (entry.IsEmpty()) return entry;
  // Moved out first: an End handler may queue more entries, which must not alter the list being
  // walked.
  auto queued = std::move(_queue);
  _queue.clear();
  for (auto& q : queued) EndEntry(q);
  if (!_current.IsEmpty()) EndEntry(std::exchange(_current, nullptr));
  Begin(entry);
  return entry;
}

Ref<TrackEntry> SkeletalPlayer::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  Ref<TrackEntry> entry = Make(track, animation, loop, delay);
  if (entry.IsEmpty()) return entry;
  const Ref<TrackEntry>& before = !_queue.empty() ? _queue.back() : _current;
  // After an entry of 2 seconds, a delay of 0 becomes 2 and one of -0.5 becomes 1.5, both counted
  // from that entry's start.
  if (delay <= 0) entry->_delay = delay + (before.IsEmpty() ? 0.0f : before->Duration());
  if (_current.IsEmpty())
    Begin(entry);
  else
    _queue.push_back(entry);
  return entry;
}

void SkeletalPlayer::ClearTrack(int track) {
  if (track != 0) return;
  auto queued = std::move(_queue);
  _queue.clear();
  // Entries that never started are ended too, so their End handlers run.
  for (auto& q : queued) EndEntry(q);
  if (!_current.IsEmpty()) EndEntry(std::exchange(_current, nullptr));
}

Ref<TrackEntry> SkeletalPlayer::Current(int track) const { return track == 0 ? _current : nullptr; }

void SkeletalPlayer::Begin(const Ref<TrackEntry>& entry) {
  _current = entry;
  entry->_started = true;
  entry->_cursor.Start(entry->_clip, entry->_loop ? WrapMode::Loop : WrapMode::Once);
  if (!_binding.Binds(*entry->_clip)) _binding = ClipBinding(entry->_clip, Owner());
  _binding.Show(entry->_cursor.PoseTime());
}

void SkeletalPlayer::EndEntry(const Ref<TrackEntry>& entry) {
  if (entry->_ended) return;
  // Set before the event, so a handler that leads back here does not raise End again.
  entry->_ended = true;
  entry->End(entry);
}

void SkeletalPlayer::Advance(float seconds) {
  if (_current.IsEmpty()) return;
  Ref<SkeletalPlayer> self(this);
  Ref<TrackEntry> entry = _current;
  // Counted apart from the cursor, which stops at the end of a clip that plays once, so a delay
  // longer than the clip still comes due.
  entry->_played += seconds;
  entry->_cursor.Advance(
      seconds, [&](const AnimationEvent& e) { EventRaised(entry, e); },
      [&] {
        entry->Complete(entry);
        Complete(entry);
      });
  if (_current != entry) return;  // a handler set another animation
  _binding.Show(entry->_cursor.PoseTime());
  // The next entry starts once the current one has played its delay; the time past that goes to it.
  if (!_queue.empty()) {
    const double due = _queue.front()->_delay;
    const double played = entry->_played;
    if (played >= due) {
      Ref<TrackEntry> next = _queue.front();
      _queue.pop_front();
      EndEntry(entry);
      Begin(next);
      // With a delay of 2, 1.9 played and a step of 0.3, the next entry gets the remaining 0.2;
      // the recursive call lets one step pass through several short entries.
      const auto rest = static_cast<float>(played - due);
      if (rest > 0) Advance(rest);
    }
  }
}

void SkeletalPlayer::Update() { Advance(Time::DeltaTime() * _timeScale); }

}  // namespace engine
