/*
 * Plays one clip at a time through a cursor, which keeps the time, and a binding, which writes the
 * pose. Play restarts the cursor, rebuilds the binding if the clip is a different one and shows
 * the first pose. Update passes scaled frame time to Advance, which raises events, shows the new
 * pose and last reports the finish.
 */
#include "engine/anim/clip_player.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ClipPlayer::AddClip(Ref<AnimationClip> clip) {
  if (clip.IsEmpty()) return;
  // A clip of the same name is replaced and the new one goes to the back, which can change which
  // clip comes first.
  std::erase_if(_clips, [&](const Ref<AnimationClip>& c) { return c->Name() == clip->Name(); });
  _clips.push_back(std::move(clip));
}

void ClipPlayer::SetLibrary(const Ref<AnimationLibrary>& library) {
  if (library.IsEmpty()) return;
  for (const auto& c : library->Clips()) AddClip(c);
}

Ref<AnimationClip> ClipPlayer::GetClip(std::string_view name) const {
  for (const auto& c : _clips)
    if (c->Name() == name) return c;
  return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
  Ref<AnimationClip> clip = GetClip(name);
  if (clip.IsEmpty()) return false;
  _cursor.Start(clip, _wrap.value_or(clip->DefaultWrapMode()));
  if (!_binding.Binds(*clip)) _binding = ClipBinding(clip, Owner());
  _playing = true;
  _binding.Show(_cursor.PoseTime());
  return true;
}

bool ClipPlayer::Play() {
  if (!_defaultClip.empty()) return Play(_defaultClip);
  return !_clips.empty() && Play(_clips.front()->Name());
}

// The cursor and the pose stay as they are, so Current still gives the clip.
void ClipPlayer::Stop() { _playing = false; }

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return _playing && !_cursor.IsEmpty() && _cursor.Clip()->Name() == name;
}

void ClipPlayer::SetWrapMode(WrapMode wrap) {
  _wrap = wrap;
  if (!_cursor.IsEmpty()) {
    const double elapsed = _cursor.Elapsed();
    const float length = _cursor.Clip()->Length();
    _cursor.Start(_cursor.Clip(), wrap, length > 0 ? static_cast<float>(elapsed / length) : 0);
  }
}

void ClipPlayer::Advance(float seconds) {
  if (!_playing || _cursor.IsEmpty()) return;
  // Keeps this component alive if a handler drops the last other reference to it.
  Ref<ClipPlayer> self(this);
  const Ref<AnimationClip> clip = _cursor.Clip();
  _cursor.Advance(seconds, [&](const AnimationEvent& e) { EventRaised(e); }, nullptr);
  if (_cursor.Clip() != clip || !_playing) return;  // an event handler played or stopped something
  _binding.Show(_cursor.PoseTime());
  if (_cursor.HasFinished()) {
    // Cleared before Finished is raised, so a handler can call Play and its clip keeps running.
    _playing = false;
    Finished(clip->Name());
  }
}

void ClipPlayer::OnEnable() {
  if (_playAutomatically) Play();
}

void ClipPlayer::Update() { Advance(Time::DeltaTime() * _speed); }

}  // namespace engine
