/*
 * Drives hero figures through one of two back ends: a skeletal player addressed by animation name
 * on track 0, or an animator addressed by trigger and state name. Awake looks the components up on
 * the figure's own object, and the playback calls test those references, so a figure without the
 * component ignores them. Skeleton-driven figures can listen for the player's completion event and
 * go back to a looping "idle" after a one-shot. Lengths come from a search by name through a clip
 * library, and 0 stands for anything not found.
 */
#include "heroes/role_spine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/graphic.h"

namespace Pelorin::Match3::Views {

namespace {
// Works byte by byte, so "Skill_01" becomes "skill_01". The lambda takes unsigned char because
// std::tolower is undefined for the negative values a plain char can hold.
std::string Lower(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

// Linear search in which the first matching clip wins. A null library and an unknown name both
// give 0, so a caller cannot tell a missing clip from an empty one.
float ClipLengthOf(const engine::Ref<engine::AnimationLibrary>& library, const std::string& name,
                   bool anyCase) {
  if (!library) return 0;
  const auto wanted = anyCase ? Lower(name) : name;
  for (const auto& clip : library->Clips())
    if (clip && (anyCase ? Lower(clip->Name()) : clip->Name()) == wanted) return clip->Length();
  return 0;
}

/// A skeleton is drawn by the sprite renderers of its bones; a tint reaches them all.
void TintSprites(const engine::SceneObject& root, engine::Color color) {
  for (const auto& sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->SetColor(color);
  // A figure on a HUD panel draws as interface pictures.
  for (const auto& graphic : root.GetComponentsInChildren<engine::Graphic>(true))
    graphic->color = glm::vec4(color.r, color.g, color.b, color.a);
}

/// The figure's animator library, its clips named as the skeleton's animations.
engine::Ref<engine::AnimationLibrary> LibraryOf(const engine::Ref<engine::SkeletalPlayer>& skeleton) {
  // A missing skeleton becomes a null library, which ClipLengthOf turns into a length of 0.
  return skeleton ? skeleton->Library() : nullptr;
}
}  // namespace

// ---- RoleSpine: the door does nothing; each kind of figure fills it in.

void RoleSpine::SetColor(engine::Color color) { PATCHABLE(SetColor, color); }
void RoleSpine::SetUIScale(glm::vec3 scale) { PATCHABLE(SetUIScale, scale); }
void RoleSpine::SetOrder(std::int32_t order, engine::Ref<engine::Canvas> canvas) {
  PATCHABLE(SetOrder, order, canvas);
}
void RoleSpine::PlayAnim(const std::string& anim, bool isLoop) { PATCHABLE(PlayAnim, anim, isLoop); }
// RoleSpineGraphic does not override this, so a forced play on such a figure ends in this empty
// body.
void RoleSpine::ForcePlayAnim(const std::string& anim) { PATCHABLE(ForcePlayAnim, anim); }
void RoleSpine::PauseAnim() { PATCHABLE(PauseAnim); }
void RoleSpine::ContinueAnim() { PATCHABLE(ContinueAnim); }
float RoleSpine::GetAnimationDuration(const std::string& name) {
  PATCHABLE(GetAnimationDuration, name);
  return 0;
}
float RoleSpine::GetAnimationClipDuration(const std::string& name) {
  PATCHABLE(GetAnimationClipDuration, name);
  return 0;
}

// Searched anew on each call instead of cached, so it does not depend on a subclass's Awake having
// run.
engine::Ref<engine::SkeletalPlayer> RoleSpine::Skeleton() const {
  return Owner().GetComponentInChildren<engine::SkeletalPlayer>(true);
}

// The match is exact: "walk" qualifies, "Walk" does not. "idle" is not in the list, so a completed
// idle never restarts itself.
bool RoleSpine::ReturnsToIdle(const std::string& anim) {
  static constexpr std::array<std::string_view, 4> kOneShots{"Skill_01", "walk", "hello", "hello3"};
  return std::ranges::find(kOneShots, anim) != kOneShots.end();
}

// ---- RoleSpineGraphic

void RoleSpineGraphic::Awake() {
  PATCHABLE(Awake);
  _skeletonGraphic = Owner().GetComponent<engine::SkeletalPlayer>();
  if (!_skeletonGraphic) return;
  // Track 0 is emptied first so that "idle" does not follow on from an animation already there.
  _skeletonGraphic->ClearTrack(0);
  _skeletonGraphic->SetAnimation(0, "idle", true);
  _skeletonGraphic->Complete.Add(this, &RoleSpineGraphic::OnAnimationComplete);
}

void RoleSpineGraphic::OnAnimationComplete(engine::Ref<engine::TrackEntry> trackEntry) {
  PATCHABLE(OnAnimationComplete, trackEntry);
  // The rule reads what plays now on track 0, not the entry that completed.
  auto current = _skeletonGraphic ? _skeletonGraphic->Current(0) : nullptr;
  // The name alone decides; whether the animation was started as a loop is not consulted.
  if (current && ReturnsToIdle(current->Animation())) PlayAnim("idle", true);
}

void RoleSpineGraphic::SetColor(engine::Color color) {
  PATCHABLE(SetColor, color);
  if (_skeletonGraphic) TintSprites(_skeletonGraphic->Owner(), color);
}

void RoleSpineGraphic::SetUIScale(glm::vec3 scale) {
  PATCHABLE(SetUIScale, scale);
  // The scale is applied as given, while RoleSpineAnimator multiplies it by 100.
  Owner().GetTransform()->SetLocalScale(scale);
}

void RoleSpineGraphic::SetOrder(std::int32_t order, engine::Ref<engine::Canvas> canvas) {
  // Neither argument is used: this call leaves the figure's drawing order alone.
  PATCHABLE(SetOrder, order, canvas);
}

void RoleSpineGraphic::PlayAnim(const std::string& anim, bool isLoop) {
  PATCHABLE(PlayAnim, anim, isLoop);
  // Track 0 must stay the same track that OnAnimationComplete reads, or the return to "idle" would
  // stop working.
  if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, anim, isLoop);
}

void RoleSpineGraphic::PauseAnim() {
  PATCHABLE(PauseAnim);
  // Only the time scale changes and the track keeps its animation, so ContinueAnim goes on from
  // the frame where it stopped.
  if (_skeletonGraphic) _skeletonGraphic->SetTimeScale(0);
}

void RoleSpineGraphic::ContinueAnim() {
  PATCHABLE(ContinueAnim);
  // Sets normal speed outright; a different time scale in force before the pause is not restored.
  if (_skeletonGraphic) _skeletonGraphic->SetTimeScale(1);
}

float RoleSpineGraphic::GetAnimationDuration(const std::string& name) {
  PATCHABLE(GetAnimationDuration, name);
  // Exact match: asking for "Hello" does not find a clip named "hello", though
  // GetAnimationClipDuration would.
  return ClipLengthOf(LibraryOf(_skeletonGraphic), name, false);
}

float RoleSpineGraphic::GetAnimationClipDuration(const std::string& name) {
  PATCHABLE(GetAnimationClipDuration, name);
  return ClipLengthOf(LibraryOf(_skeletonGraphic), name, true);
}

// ---- RoleSpineAnimator

void RoleSpineAnimator::Awake() {
  PATCHABLE(Awake);
  // Any of the three may be absent, and no animation is started here; the animator's own default
  // state shows.
  _skeletonAnimation = Owner().GetComponent<engine::SkeletalPlayer>();
  _anim = Owner().GetComponent<engine::Animator>();
  _meshRenderer = Owner().GetComponent<engine::SpriteRenderer>();
}

void RoleSpineAnimator::Start() {
  PATCHABLE(Start);
  // The exchange empties the field before the call, so the action runs at most once and may itself
  // store a new one without having it wiped.
  if (auto action = std::exchange(_startAction, nullptr)) action();
}

void RoleSpineAnimator::SetStartAction(std::function<void()> startAction) {
  PATCHABLE(SetStartAction, startAction);
  // Replaces any earlier action. It has to be set before Start runs, since Start is what calls it.
  _startAction = std::move(startAction);
}

void RoleSpineAnimator::SetColor(engine::Color color) {
  PATCHABLE(SetColor, color);
  // Tints from the figure's own object down and needs no skeleton, unlike RoleSpineGraphic.
  TintSprites(Owner(), color);
}

void RoleSpineAnimator::SetUIScale(glm::vec3 scale) {
  PATCHABLE(SetUIScale, scale);
  // A UI scale of (1, 1, 1) becomes a local scale of (100, 100, 100).
  Owner().GetTransform()->SetLocalScale(scale * 100.0f);
}

void RoleSpineAnimator::SetOrder(std::int32_t order, engine::Ref<engine::Canvas> canvas) {
  PATCHABLE(SetOrder, order, canvas);
  // Reaches only the sprite renderer on the figure's own object; those of child bones keep their
  // order. The canvas is not used.
  if (_meshRenderer) _meshRenderer->SetSortingOrder(order);
}

void RoleSpineAnimator::PlayAnim(const std::string& anim, bool isLoop) {
  PATCHABLE(PlayAnim, anim, isLoop);
  // Here the name is a trigger, whereas ForcePlayAnim passes it as a state, so a name used with
  // both must exist as both.
  if (_anim) _anim->SetTrigger(anim);
}

void RoleSpineAnimator::ForcePlayAnim(const std::string& anim) {
  PATCHABLE(ForcePlayAnim, anim);
  // Goes through all named parameters whatever their kind. The reset comes before Play, and
  // without a controller the state is still played.
  if (_anim && _anim->Controller())
    for (const auto& parameter : _anim->Controller()->Parameters())
      if (!parameter.name.empty()) _anim->ResetTrigger(parameter.name);
  if (_anim) _anim->Play(anim);
}

void RoleSpineAnimator::PauseAnim() {
  PATCHABLE(PauseAnim);
  // Stops the animator, not the skeletal player, because the animator drives this figure.
  if (_anim) _anim->SetSpeed(0);
}

void RoleSpineAnimator::ContinueAnim() {
  PATCHABLE(ContinueAnim);
  if (_anim) _anim->SetSpeed(1);
}

float RoleSpineAnimator::GetAnimationDuration(const std::string& name) {
  PATCHABLE(GetAnimationDuration, name);
  // Reads the skeleton's library, while GetAnimationClipDuration reads the animator's controller,
  // so the two can differ for one name.
  return ClipLengthOf(LibraryOf(_skeletonAnimation), name, true);
}

float RoleSpineAnimator::GetAnimationClipDuration(const std::string& name) {
  PATCHABLE(GetAnimationClipDuration, name);
  return ClipLengthOf(_anim ? _anim->Controller() : nullptr, name, true);
}

float RoleSpineAnimator::GetAnimationStateDuration(const std::string& name) {
  PATCHABLE(GetAnimationStateDuration, name);
  // Looks the state name up as a clip name, so a state whose clip is named differently gives 0.
  return GetAnimationClipDuration(name);
}

// ---- AnimSpine

void AnimSpine::Awake() {
  PATCHABLE(Awake);
  // Unlike RoleSpineGraphic, this does not subscribe to completion; one-shots return to "idle"
  // only after AddCompleteAnim.
  _skeletonAnimation = Owner().GetComponent<engine::SkeletalPlayer>();
  if (!_skeletonAnimation) return;
  _skeletonAnimation->ClearTrack(0);
  _skeletonAnimation->SetAnimation(0, "idle", true);
}

void AnimSpine::AddCompleteAnim() {
  PATCHABLE(AddCompleteAnim);
  // The flag keeps a second call from adding the handler twice. A call before Awake has found the
  // player does nothing and is not remembered.
  if (!_skeletonAnimation || _hasCallback) return;
  _skeletonAnimation->Complete.Add(this, &AnimSpine::OnAnimationComplete);
  _hasCallback = true;
}

void AnimSpine::OnAnimationComplete(engine::Ref<engine::TrackEntry> trackEntry) {
  PATCHABLE(OnAnimationComplete, trackEntry);
  auto current = _skeletonAnimation ? _skeletonAnimation->Current(0) : nullptr;
  if (current && RoleSpine::ReturnsToIdle(current->Animation())) PlayAnim("idle", true);
}

void AnimSpine::PlayAnim(const std::string& anim, bool isLoop) {
  PATCHABLE(PlayAnim, anim, isLoop);
  if (_skeletonAnimation) _skeletonAnimation->SetAnimation(0, anim, isLoop);
}

void AnimSpine::PauseAnim() {
  PATCHABLE(PauseAnim);
  if (_skeletonAnimation) _skeletonAnimation->SetTimeScale(0);
}

void AnimSpine::ContinueAnim() {
  PATCHABLE(ContinueAnim);
  if (_skeletonAnimation) _skeletonAnimation->SetTimeScale(1);
}

void AnimSpine::OnDestroy() {
  PATCHABLE(OnDestroy);
  // Unsubscribes so that the player cannot call into a destroyed component. Clearing the flag
  // makes a repeated call harmless.
  if (_hasCallback && _skeletonAnimation)
    _skeletonAnimation->Complete.Remove(this, &AnimSpine::OnAnimationComplete);
  _hasCallback = false;
}

}  // namespace Pelorin::Match3::Views
