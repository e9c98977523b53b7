// Plays named clips on its object's node tree, one at a time: effects, marks and
// buttons ("Default", "Hide", "Off", "Idle"). A clip plays with the player's wrap mode
// when one is set, else its own; the player's speed scales game time. Clip events are
// raised through `EventRaised`. The first pose shows inside `Play`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/clip_binding.h"
#include "engine/anim/clip_cursor.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  void AddClip(Ref<AnimationClip> clip);
  /// Takes every clip of the library.
  void SetLibrary(const Ref<AnimationLibrary>& library);
  const std::vector<Ref<AnimationClip>>& Clips() const noexcept { return _clips; }
  Ref<AnimationClip> GetClip(std::string_view name) const;

  /// Plays the clip from its start; false, and nothing changes, when there is no such clip.
  bool Play(std::string_view name);
  /// Plays the default clip (the one set, else the first).
  bool Play();
  void Stop();
  bool IsPlaying() const noexcept { return _playing; }
  bool IsPlaying(std::string_view name) const;
  /// The clip playing or last played; empty before any.
  const Ref<AnimationClip>& Current() const noexcept { return _cursor.Clip(); }

  /// Overrides the clips' own wrap modes (for the clip playing too).
  void SetWrapMode(WrapMode wrap);
  void ClearWrapMode() { _wrap.reset(); }
  float Speed() const noexcept { return _speed; }
  void SetSpeed(float speed) noexcept { _speed = speed < 0 ? 0 : speed; }
  void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }
  /// Plays the default clip each time the component is enabled.
  void SetPlayAutomatically(bool play) noexcept { _playAutomatically = play; }

  /// Raised for every clip event passed, in order.
  Event<void(const AnimationEvent&)> EventRaised;
  /// Raised when a clip that plays once reaches its end.
  Event<void(const std::string&)> Finished;

  /// Moves the clip on by `seconds` of its own time and shows the pose (the frame loop
  /// calls this from Update with the step's game time).
  void Advance(float seconds);

  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Ref<AnimationClip>> _clips;
  ClipCursor _cursor;
  ClipBinding _binding;
  std::optional<WrapMode> _wrap;
  float _speed = 1;
  bool _playing = false;
  bool _playAutomatically = false;
  std::string _defaultClip;
};

}  // namespace engine
