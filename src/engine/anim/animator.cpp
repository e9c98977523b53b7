/*
 * Runs an animation library's state machine for one component. Update passes scaled frame time to
 * Advance, which takes the transitions that hold, moves the clip cursor, raises the clip events it
 * reports and shows the pose. Transitions and Play both go through Enter, which restarts the
 * cursor, binds the clip to the nodes if needed and raises StateEntered. _triggersSet counts
 * waiting triggers, so that a step with none can often skip the transition search.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Animator::SetController(Ref<AnimationLibrary> library) {
  _library = std::move(library);
  _params.clear();
  // OnEnable enters a state only while this is empty, so entering the new library's default state
  // depends on clearing it.
  _state.clear();
  _cursor.Clear();
  _triggersSet = 0;
  if (_library.IsEmpty()) return;
  for (const auto& p : _library->Parameters()) {
    _params[p.name] = Param{p.type, p.defaultValue};
    if (p.type == AnimatorParameter::Type::Trigger && p.defaultValue) ++_triggersSet;
  }
  if (IsActiveAndEnabled()) OnEnable();
}

void Animator::SetTrigger(std::string_view name) {
  // Only a change from unset counts: setting a trigger twice before it is taken still adds just 1
  // to _triggersSet.
  if (auto it = _params.find(name);
      it != _params.end() && it->second.type == AnimatorParameter::Type::Trigger && !it->second.value) {
    it->second.value = true;
    ++_triggersSet;
  }
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = _params.find(name);
      it != _params.end() && it->second.type == AnimatorParameter::Type::Trigger && it->second.value) {
    it->second.value = false;
    --_triggersSet;
  }
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto it = _params.find(name); it != _params.end() && it->second.type == AnimatorParameter::Type::Bool)
    it->second.value = value;
}

// An undeclared name reads as false, so a transition that wants it false passes that condition and
// one that wants it true does not.
bool Animator::GetBool(std::string_view name) const {
  auto it = _params.find(name);
  return it != _params.end() && it->second.type == AnimatorParameter::Type::Bool && it->second.value;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimatorState* s = _library.IsEmpty() ? nullptr : _library->FindState(state);
  if (!s) {
    LogFormat(LogLevel::Warning, "Animator on '{}': no state '{}'",
              GetSceneObject().IsEmpty() ? "" : GetSceneObject()->Name(), state);
    return;
  }
  Enter(*s, normalizedTime);
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  Ref<AnimationClip> clip = _library->FindClip(state.clip);
  _state = state.name;
  // Advance compares this count, not the state's name, since playing the current state again
  // leaves the name as it was.
  ++_entries;
  _stateSpeed = state.speed;
  _cursor.Start(clip, clip.IsEmpty() ? WrapMode::Once : clip->DefaultWrapMode(), normalizedTime);
  if (!clip.IsEmpty() && !_binding.Binds(*clip)) _binding = ClipBinding(clip, Owner());
  _binding.Show(_cursor.PoseTime());
  // Raised last, so a handler that calls Play finds this entry complete.
  StateEntered(_state);
}

std::vector<Ref<AnimationClip>> Animator::Clips() const {
  return _library.IsEmpty() ? std::vector<Ref<AnimationClip>>{} : _library->Clips();
}

float Animator::ClipLength(std::string_view clip) const {
  auto c = _library.IsEmpty() ? nullptr : _library->FindClip(clip);
  return c.IsEmpty() ? 0.0f : c->Length();
}

void Animator::Rebind() {
  if (!_cursor.IsEmpty()) _binding = ClipBinding(_cursor.Clip(), Owner());
}

bool Animator::Holds(const AnimatorTransition& t) const {
  // The cheap test first: most transitions wait for a trigger, and mostly none is set.
  if (!t.trigger.empty() && _triggersSet == 0) return false;
  const bool fromAny = t.from == "*";
  if (!fromAny && t.from != _state) return false;
  if (fromAny && t.to == _state && t.trigger.empty()) return false;  // would re-enter every step
  if (!t.trigger.empty()) {
    auto it = _params.find(t.trigger);
    if (it == _params.end() || !it->second.value) return false;
  }
  for (const auto& [name, value] : t.bools)
    if (GetBool(name) != value) return false;
  return t.exitTime < 0 || _cursor.NormalizedTime() >= t.exitTime;
}

bool Animator::TakeTransition() {
  if (_triggersSet == 0 && !_library->HasUntriggeredTransition()) return false;
  for (const auto& t : _library->Transitions()) {
    if (!Holds(t)) continue;
    // Cleared before Enter: a StateEntered handler may set the same trigger again, and that must
    // last.
    if (!t.trigger.empty()) {
      _params[t.trigger].value = false;  // it held, so it was set
      --_triggersSet;
    }
    if (const AnimatorState* s = _library->FindState(t.to)) Enter(*s, 0);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  if (_library.IsEmpty() || _state.empty()) return;
  // Handlers run below and may drop the last other reference to this animator.
  Ref<Animator> self(this);
  // Several transitions may follow in one step, but never more than there are.
  for (std::size_t i = 0; i <= _library->Transitions().size() && TakeTransition(); ++i) {
  }
  // A clip event that enters a state has shown that state's first pose already.
  const std::uint64_t entries = _entries;
  _cursor.Advance(seconds * _stateSpeed, [&](const AnimationEvent& e) { EventRaised(e); }, nullptr);
  if (_entries == entries) _binding.Show(_cursor.PoseTime());
}

void Animator::OnEnable() {
  // A component enabled again keeps its state and goes on from there.
  if (_library.IsEmpty() || !_state.empty()) return;
  std::string first = _library->DefaultState();
  if (first.empty() && !_library->States().empty()) first = _library->States().front().name;
  if (!first.empty()) Play(first);
}

// A frame of 0.02 s at speed 2, in a state of speed 0.5, moves the clip by 0.02 s; a direct call
// of Advance leaves out _speed.
void Animator::Update() { Advance(Time::DeltaTime() * _speed); }

}  // namespace engine
