/*
 * Places the pop-up by its arrow's point and scales it in and out. `Show` works out a pivot from
 * the arrow's x and the chosen middle, moves the transform onto the point, rebuilds the layout and
 * starts `IEShow`, which puts the arrow in place unseen before the growth starts. `OnlyShow` skips
 * all placing and grows the pop-up where it stands. `Show`, `OnlyShow` and `Hide` share one tween
 * handle, `_scaleTweener`, which disabling the object also kills.
 */
#include "tutorial/views/ui_tutorial_dialog_pop.h"

#include <algorithm>
#include <cmath>

#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "home/home_parts.h"
#include "tutorial/views/tutorial_fades.h"

namespace Pelorin::Match3::Views {

using Types::Direction;

namespace {
// Pivot heights as fractions of the body's height, outside its 0 to 1 range, so a gap of a tenth
// stays between point and body. For a body 300 units high, 1.1 puts the point 30 units above the
// top edge and -0.1 puts it 30 units below the bottom edge.
constexpr float kHangBelow = 1.1f;
constexpr float kStandAbove = -0.1f;
// The arrow keeps this many canvas units from the pop-up's side edges, so it stays on the
// body however far from the middle its control lies.
constexpr float kArrowMargin = 70.0f;

// The diagonals count as up or down, so just plain left and right are treated as side arrows.
bool PointsUp(Direction d) { return d == Direction::Up || d == Direction::LeftUp || d == Direction::RightUp; }
bool PointsDown(Direction d) {
  return d == Direction::Down || d == Direction::LeftDown || d == Direction::RightDown;
}

void SetActive(const engine::Ref<engine::RectTransform>& part, bool on) {
  if (part) part->Owner().SetActive(on);
}

engine::Ref<engine::RectTransform> RectAt(const engine::Component& view, std::string_view path) {
  auto object = HomeParts::Object(view, path);
  return object ? engine::RefCast<engine::RectTransform>(object->GetTransform()) : nullptr;
}

engine::Ref<engine::RectTransform> RectOf(const engine::Component& view) {
  return engine::RefCast<engine::RectTransform>(view.GetTransform());
}
}  // namespace

void UITutorialDialogPop::Awake() {
  if (!_topTransform) _topTransform = RectAt(*this, "TopRow/Top");
  if (!_bottomTransform) _bottomTransform = RectAt(*this, "BottomRow/Bottom");
  if (!_textMessage) _textMessage = HomeParts::Find<engine::UiText>(*this, "Body/Message");
}

// `IEShow` may be waiting for a frame here; if it went on, it would start a growth on a disabled
// pop-up.
void UITutorialDialogPop::OnDisable() {
  engine::RoutineScheduler::Main().StopOwnedBy(Owner());
  if (_scaleTweener) _scaleTweener->Kill();
  _scaleTweener = nullptr;
}

engine::Ref<engine::CanvasGroup> UITutorialDialogPop::Group() { return TutorialFades::GroupOf(Owner()); }

void UITutorialDialogPop::RebuildLayout() {
  if (auto rect = RectOf(*this)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UITutorialDialogPop::SetMsg(std::string msg) {
  PATCHABLE(SetMsg, msg);
  if (msg.empty() || !_textMessage) return;
  _textMessage->SetText(std::move(msg));
}

// With an arrow at 2.0, a middle of 1.0 and a width of 5, x is (2.0 - 1.0) / 5 + 0.5 = 0.7. The
// body then spans -1.5 to 3.5, whose centre is the wanted 1.0. Side arrows ignore both x values,
// and a direction in none of these groups leaves the pivot unchanged.
void UITutorialDialogPop::SetPivot(Direction arrowDir, float arrowX, float middleWorldX, bool skipPivot) {
  PATCHABLE(SetPivot, arrowDir, arrowX, middleWorldX, skipPivot);
  auto rect = RectOf(*this);
  if (!rect) return;
  // The pop-up's width in world units: its canvas may be the screen's pixels or a camera's view.
  const float width = rect->SizeDelta().x * WorldPerUnit();
  const float x = skipPivot || width <= 0.0f ? 0.5f : (arrowX - middleWorldX) / width + 0.5f;
  if (PointsUp(arrowDir))
    rect->SetPivot({x, kHangBelow});
  else if (PointsDown(arrowDir))
    rect->SetPivot({x, kStandAbove});
  else if (arrowDir == Direction::Left)
    rect->SetPivot({0.0f, 0.5f});
  else if (arrowDir == Direction::Right)
    rect->SetPivot({1.0f, 0.5f});
}

// The absolute value keeps widths positive under a mirrored parent.
float UITutorialDialogPop::WorldPerUnit() const {
  auto rect = RectOf(*this);
  return rect ? std::abs(rect->LossyScale().x) : 1.0f;
}

// Take screen edges at -2.8 and 2.8, 0.005 world units per canvas unit and a body 800 wide: half
// is 2.0 and reach 2.0 - 0.35 = 1.65. An arrow at 2.4 pulls the middle from 0 to 0.75, which the
// screen limits of -0.8 and 0.8 allow.
float UITutorialDialogPop::MiddleFor(float arrowX) const {
  auto canvas = Owner().GetComponentInParent<engine::Canvas>();
  auto rect = RectOf(*this);
  if (!canvas || !rect) return 0.0f;
  const glm::vec2 screen = engine::Canvas::ScreenSize();
  const float left = canvas->ScreenToWorld({0.0f, screen.y * 0.5f}).x;
  const float right = canvas->ScreenToWorld({screen.x, screen.y * 0.5f}).x;
  const float unit = WorldPerUnit();
  const float half = rect->SizeDelta().x * 0.5f * unit;
  // A body narrower than two margins would give a negative reach and so crossed bounds for the
  // clamp, which `std::clamp` does not permit.
  const float reach = std::max(0.0f, half - kArrowMargin * unit);
  // The screen's middle, moved towards the arrow only as far as keeps the arrow on the
  // body, and kept whole on the screen.
  float middle = std::clamp((left + right) * 0.5f, arrowX - reach, arrowX + reach);
  // Skipped when the body is as wide as the screen or wider, since the bounds would then meet or
  // cross. Running last, this limit wins over the arrow's margin.
  if (right - left > 2.0f * half) middle = std::clamp(middle, left + half, right - half);
  return middle;
}

void UITutorialDialogPop::Show(std::string msg, glm::vec3 worldPos, Direction arrowDir, float arrowX,
                               bool skipPivot) {
  PATCHABLE(Show, msg, worldPos, arrowDir, arrowX, skipPivot);
  Owner().SetActive(true);
  SetMsg(std::move(msg));
  SetPivot(arrowDir, arrowX, MiddleFor(arrowX), skipPivot);
  // The position places the pivot, so the pivot is set first. The x of `worldPos` is not used.
  GetTransform()->SetPosition({arrowX, worldPos.y, 0.0f});
  if (_textMessage)
    if (auto text = _textMessage->GetRectTransform())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*text);
  SetActive(_topTransform, true);
  SetActive(_bottomTransform, true);
  RebuildLayout();
  engine::StartRoutine(*this, IEShow(arrowDir, arrowX));
}

// The reference held in `self` keeps the view alive across the waits. A side direction has no
// arrow object, so both arrows stay off and the routine waits one frame less.
engine::Routine UITutorialDialogPop::IEShow(Direction arrowDir, float arrowX) {
  engine::Ref<UITutorialDialogPop> self(this);
  if (self->_scaleTweener) self->_scaleTweener->Kill();
  auto transform = self->GetTransform();
  transform->SetLocalScale(glm::vec3(1.0f));
  // Laid out at full size, but not seen, while the arrow finds its place.
  self->Group()->alpha = 0.01f;
  self->RebuildLayout();
  SetActive(self->_topTransform, false);
  SetActive(self->_bottomTransform, false);
  auto arrow = PointsUp(arrowDir)     ? self->_topTransform
               : PointsDown(arrowDir) ? self->_bottomTransform
                                      : nullptr;
  if (arrow) {
    SetActive(arrow, true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*arrow);
    co_await engine::Wait::NextFrame();
    const glm::vec3 at = arrow->Position();
    arrow->SetPosition({arrowX, at.y, at.z});
  }
  // The arrow's world position is set while the scale is still 1, because at scale 0 a world point
  // has no local counterpart. The alpha returns after the scale is 0, or the full-size body would
  // flash up.
  transform->SetLocalScale({0.0f, 0.0f, 1.0f});
  co_await engine::Wait::NextFrame();
  self->Group()->alpha = 1.0f;
  self->Grow();
}

void UITutorialDialogPop::Grow() {
  _scaleTweener = engine::tweens::Scale(GetTransform(), glm::vec3(1.0f), kGrowSeconds);
  _scaleTweener->SetEase(engine::Ease::OutQuad);
}

void UITutorialDialogPop::OnlyShow(std::string text, bool autoHide) {
  PATCHABLE(OnlyShow, text, autoHide);
  SetMsg(std::move(text));
  if (_scaleTweener) _scaleTweener->Kill();
  Owner().SetActive(true);
  GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  RebuildLayout();
  Grow();
}

// The old tween is dropped even when the pop-up is inactive; in that case no shrinking starts.
void UITutorialDialogPop::Hide() {
  PATCHABLE(Hide);
  if (_scaleTweener) _scaleTweener->Kill();
  _scaleTweener = nullptr;
  if (!Owner().ActiveInHierarchy()) return;
  _scaleTweener = engine::tweens::Scale(GetTransform(), glm::vec3(0.0f, 0.0f, 1.0f), kShrinkSeconds);
  _scaleTweener->SetEase(engine::Ease::OutQuad);
}

}  // namespace Pelorin::Match3::Views
