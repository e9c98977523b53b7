/*
 * Drives the overlay of a tutorial step: the masks that leave a target visible, the pointing hand,
 * the hero with a dialog, the tap-anywhere button and several text tips. A caller sets up a step
 * with the separate methods, and Close or Hide clears it through EndStep. The hand has to be
 * created by SetHandParent before a click or slide can show. Effects that need a settled layout or
 * a pause run as routines on this view, and each holds a reference to it across its waits.
 */
#include "tutorial/views/ui_tutorial_click_view.h"

#include <fmt/format.h>

#include "config/resource_tools.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/layout_asset.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "home/home_parts.h"
#include "tutorial/masks/circle_shader_controller.h"
#include "tutorial/masks/rect_shader_controller.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/views/hint_view.h"
#include "tutorial/views/ui_tutorial_dialog_pop.h"

namespace Pelorin::Match3::Views {

using Dir = Types::Direction;

namespace {
constexpr float kDimAlpha = 0.75f;
constexpr float kHalfHand = 0.5f;
constexpr double kWalkInSeconds = 0.5;
constexpr float kFrameGrowSeconds = 0.25f;
// The tap point's constants: a 1080 x 1920 canvas seen by a camera of half-height 5.
constexpr float kCanvasWidth = 1080.0f, kCanvasHeight = 1920.0f, kHalfHeight = 5.0f;
// The special item's text: canvas units to world units, and its gap to the item.
constexpr float kTextWorldPerUnit = 0.01f, kTextGap = 0.35f;

// Both overloads accept a null part, so the methods below can switch parts a layout may lack
// without checking each one.
template <class T>
void SetActive(const engine::Ref<T>& part, bool on) {
  if (part) part->Owner().SetActive(on);
}
void SetActive(const engine::Ref<engine::SceneObject>& part, bool on) {
  if (part) part->SetActive(on);
}

engine::Ref<engine::RectTransform> RectAt(const engine::Component& view, std::string_view path) {
  auto object = HomeParts::Object(view, path);
  return object ? engine::RefCast<engine::RectTransform>(object->GetTransform()) : nullptr;
}

engine::Ref<engine::RectTransform> RectOf(const engine::Component& part) {
  return engine::RefCast<engine::RectTransform>(part.GetTransform());
}

/// Only the x of a local position or a local scale.
void SetLocalX(const engine::Ref<engine::RectTransform>& rect, float x) {
  if (!rect) return;
  glm::vec3 p = rect->LocalPosition();
  rect->SetLocalPosition({x, p.y, p.z});
}
void SetScaleX(const engine::Ref<engine::RectTransform>& rect, float x) {
  if (!rect) return;
  glm::vec3 s = rect->LocalScale();
  rect->SetLocalScale({x, s.y, s.z});
}

/// The first text under the button, hidden ones included.
engine::Ref<engine::UiText> CaptionOf(const engine::Ref<engine::Button>& button) {
  return button ? button->Owner().GetComponentInChildren<engine::UiText>(true) : nullptr;
}

// The search starts at the transform itself, so a canvas on that very object counts. A null
// transform gives false.
bool IsUnderCanvas(const engine::Ref<engine::Transform>& transform) {
  for (auto t = transform; t; t = t->Parent())
    if (t->Owner().GetComponent<engine::Canvas>()) return true;
  return false;
}

void ReplaceListeners(const engine::Ref<engine::Button>& button, std::function<void()> onClick) {
  if (!button) return;
  // Clearing first means a button carries one action at a time; steps that reuse it would
  // otherwise pile up callbacks and run old ones. An empty action simply leaves the button with no
  // listener.
  button->onClick.Clear();
  if (onClick) button->onClick.Add(std::move(onClick));
}
}  // namespace

void UITutorialClickView::Awake() { FindParts(); }

void UITutorialClickView::FindParts() {
  if (!_circleController)
    _circleController = HomeParts::Find<Controllers::CircleShaderController>(*this, "CircleMask");
  if (!_rectController)
    _rectController = HomeParts::Find<Controllers::RectShaderController>(*this, "RectMask");
  if (!_spine) _spine = RectAt(*this, "Role");
  if (!_dialogFrame) _dialogFrame = RectAt(*this, "DialogFrame");
  if (!_dialogText) _dialogText = HomeParts::Find<engine::UiText>(*this, "DialogFrame/Content/Text");
  if (!_dialogSharp) _dialogSharp = RectAt(*this, "DialogFrame/Sharp");
  if (!_clickBtn) _clickBtn = HomeParts::Find<engine::Button>(*this, "ClickBtn");
  // Depends on the button found on the line above, so the order matters.
  if (!_clickContiuneText) _clickContiuneText = CaptionOf(_clickBtn);
  if (!_tipArrow) _tipArrow = RectAt(*this, "TipArrow");
  if (!_txtPerks) _txtPerks = HomeParts::Find<engine::UiText>(*this, "TxtPerks");
  if (!_perkMaskClickTip) _perkMaskClickTip = HomeParts::Object(*this, "PerkMaskClickTip");
  if (!_JumpTutoBtn) _JumpTutoBtn = HomeParts::Find<engine::Button>(*this, "JumpTutoBtn");
  if (!_txtSpecialItemMerge)
    _txtSpecialItemMerge = HomeParts::Find<engine::UiText>(*this, "TxtSpecialItemMerge");
  if (!_dialogPop) _dialogPop = HomeParts::Find<UITutorialDialogPop>(*this, "DialogPop");
  // Remembers the caption's resting place, from which ShiftContinueText measures its shifts.
  if (_clickContiuneText) _continueTextX = RectOf(*_clickContiuneText)->AnchoredPosition().x;
}

void UITutorialClickView::ShiftContinueText(float dx) {
  PATCHABLE(ShiftContinueText, dx);
  if (!_clickContiuneText) return;
  auto rect = RectOf(*_clickContiuneText);
  // Counted from the resting x, not the current one, so shifts do not add up: a shift of 40 made
  // twice leaves the caption 40 away, and a shift of 0 restores it.
  rect->SetAnchoredPosition({_continueTextX + dx, rect->AnchoredPosition().y});
}

void UITutorialClickView::OnDestroy() {
  // The routines hold a reference to the view, so they are stopped before its parts are taken
  // down.
  engine::RoutineScheduler::Main().StopOwnedBy(Owner());
  if (_hintView) {
    engine::RoutineScheduler::Main().StopOwnedBy(_hintView->Owner());
    // The hand may have been placed under another canvas, where it would not be destroyed along
    // with this view.
    _hintView->Owner().DestroyLater();
    _hintView = nullptr;
  }
  if (_clickBtn) _clickBtn->onClick.Clear();
  if (_JumpTutoBtn) _JumpTutoBtn->onClick.Clear();
  MonoBase::OnDestroy();
}

void UITutorialClickView::Init() {
  PATCHABLE(Init);
  if (_rectController) _rectController->Init();
  SetActive(_circleController, false);
  SetActive(_rectController, false);
  SetActive(_spine, false);
  SetActive(_dialogFrame, false);
  // A null action strips the last step's callback as well as hiding the button below.
  ReplaceListeners(_clickBtn, nullptr);
  SetActive(_clickBtn, false);
  SetActive(_tipArrow, false);
  SetActive(_txtPerks, false);
  SetActive(_perkMaskClickTip, false);
  SetActive(_txtSpecialItemMerge, false);
  SetActive(_dialogPop, false);
  // Sets the default again after a step that changed it through SetHighlightedSizeScale.
  if (_rectController) _rectController->SizeScale = {1.05f, 1.05f};
  ShiftContinueText(0.0f);
}

void UITutorialClickView::StopHand() {
  if (_hintView) _hintView->StopHint();
}

void UITutorialClickView::KillHintRoutine() {
  if (_hintCoroutineHandle) engine::StopRoutine(_hintCoroutineHandle);
  // Dropping the handle makes a second call do nothing, so callers need not know whether a hint is
  // pending.
  _hintCoroutineHandle = nullptr;
}

void UITutorialClickView::EndStep() {
  // The pending routine goes first: left alive, it would bring the hand back on the next frame,
  // after StopHand.
  KillHintRoutine();
  StopHand();
  SetActive(_spine, false);
  SetActive(_dialogFrame, false);
  ReplaceListeners(_clickBtn, nullptr);
  SetActive(_clickBtn, false);
  SetActive(_tipArrow, false);
  SetActive(_txtPerks, false);
  SetActive(_perkMaskClickTip, false);
  SetActive(_txtSpecialItemMerge, false);
}

// Differs from Hide in how two parts end: here the rectangle mask is told to close and the pop-up
// is simply switched off, while Hide switches the mask off and lets the pop-up run its own Hide.
void UITutorialClickView::Close() {
  PATCHABLE(Close);
  EndStep();
  if (_rectController) _rectController->Close();
  SetActive(_circleController, false);
  SetActive(_rectController, false);
  SetActive(_dialogPop, false);
  MonoBase::Close();
}

void UITutorialClickView::Hide() {
  PATCHABLE(Hide);
  EndStep();
  SetActive(_circleController, false);
  SetActive(_rectController, false);
  if (_dialogPop) _dialogPop->Hide();
  MonoBase::Close();
}

void UITutorialClickView::SetHighlightedArea(engine::Ref<engine::RectTransform> target,
                                             glm::vec2 centerOffset, MaskType type) {
  PATCHABLE(SetHighlightedArea, target, centerOffset, type);
  if (!target) return;
  // A mask is switched on here but the other one is not switched off, so a step that changes shape
  // without Close or Hide between keeps both.
  switch (type) {
    case MaskType::Rect:
    case MaskType::Ellipse:  // drawn as the rounded rectangle
      if (!_rectController) return;
      SetActive(_rectController, true);
      _rectController->AlphaFade(0.0f, kDimAlpha);
      _rectController->SetTarget(target, centerOffset);
      return;
    case MaskType::Circle:
      if (!_circleController) return;
      SetActive(_circleController, true);
      // The circle takes neither the centre offset nor the fade to kDimAlpha; those go to the
      // rectangle mask alone.
      _circleController->SetTarget(target);
      return;
    case MaskType::None: return;
  }
}

void UITutorialClickView::SetHighlightedSizeScale(glm::vec2 sizeScale) {
  PATCHABLE(SetHighlightedSizeScale, sizeScale);
  if (_rectController) _rectController->SizeScale = sizeScale;
}

void UITutorialClickView::SetHandTarget(engine::Ref<engine::RectTransform> target) {
  PATCHABLE(SetHandTarget, target);
  // A null target is ignored and leaves the previous one set.
  if (target && _rectController) _rectController->SetHandTarget(target);
}

void UITutorialClickView::ShowAlphaMask() {
  PATCHABLE(ShowAlphaMask);
  if (!_rectController) return;
  SetActive(_rectController, true);
  _rectController->ClearDraw();
}

void UITutorialClickView::SetHandArea(engine::Ref<engine::RectTransform> target, glm::vec3 handsize) {
  PATCHABLE(SetHandArea, target, handsize);
  if (!target) {
    StopHand();
    return;
  }
  MonoBase::Open();
  // Two calls within one frame leave a single routine, the one for the later target.
  KillHintRoutine();
  _hintCoroutineHandle = engine::StartRoutine(*this, IEShowHint(std::move(target), handsize));
}

// Gives the world position of the target's middle, whatever its pivot. A centred pivot adds
// nothing; a target 192 units high with its pivot at the bottom is raised by 192 * 0.5 * 10 / 1920
// = 0.5. SizeDelta stands for the size, which holds for anchors that are not stretched.
glm::vec3 UITutorialClickView::TapPoint(const engine::RectTransform& target) {
  const glm::vec2 size = target.SizeDelta();
  const glm::vec2 pivot = target.Pivot();
  const float worldPerX = kHalfHeight * 2.0f / kCanvasWidth;
  const float worldPerY = kHalfHeight * 2.0f / kCanvasHeight;
  return target.Position() +
         glm::vec3(size.x * (0.5f - pivot.x) * worldPerX, size.y * (0.5f - pivot.y) * worldPerY, 0.0f);
}

engine::Routine UITutorialClickView::IEShowHint(engine::Ref<engine::RectTransform> target,
                                                glm::vec3 handsize) {
  // Keeps the view alive while the routine is suspended; the members are reached through it after
  // the wait.
  engine::Ref<UITutorialClickView> self(this);
  co_await engine::Wait::NextFrame();
  // Hand and target are read after the frame has passed, so a hand created by SetHandParent later
  // in the same frame is still found and the target's position includes that frame's layout
  // changes.
  auto hand = self->_hintView;
  if (!hand || !target) co_return;
  // The qualified name calls the base version even if the hand's class overrides Open.
  hand->MonoBase::Open();
  // A zero size stands for "not given" and becomes half scale, since a hand at scale zero could
  // not be seen.
  hand->GetTransform()->SetLocalScale(handsize == glm::vec3(0.0f) ? glm::vec3(kHalfHand) : handsize);
  hand->ShowClick(TapPoint(*target));
}

void UITutorialClickView::ShowSlide(glm::vec3 from, glm::vec3 to, float duration) {
  PATCHABLE(ShowSlide, from, to, duration);
  // A click hint still waiting for its frame would otherwise replace the slide as soon as it
  // started.
  KillHintRoutine();
  if (!_hintView) return;
  _hintView->GetTransform()->SetLocalScale(glm::vec3(kHalfHand));
  _hintView->ShowSlide(from, to, duration);
}

// Creates the hand on first use, attaches one that has no parent, and leaves a placed one alone.
// Failures raised inside are caught and logged; if the layout could not be made, _hintView stays
// null, the hand methods do nothing and a later call tries again.
void UITutorialClickView::SetHandParent(engine::Ref<engine::Transform> parent) {
  PATCHABLE(SetHandParent, parent);
  try {
    if (!_hintView) {
      engine::PackedLayoutAsset::RegisterLoader();
      auto handle = Pelorin::Tools::ResourceTools::LoadAsset<engine::LayoutAsset>(_hintPrefab);
      auto layout = handle ? handle->ResultAs<engine::LayoutAsset>() : nullptr;
      if (!layout) throw std::runtime_error("no hand layout " + _hintPrefab);
      // A hand under no canvas is never drawn: it then goes with the overlay, above its dim.
      auto object = layout->Instantiate(IsUnderCanvas(parent) ? parent : GetTransform());
      _hintView = object ? object->GetComponent<HintView>() : nullptr;
      if (!_hintView) {
        // An instance without the expected component is of no use, and nothing else refers to it,
        // so it is removed before the error is raised.
        if (object) object->DestroyLater();
        throw std::runtime_error("the hand layout " + _hintPrefab + " has no HintView");
      }
    } else if (_hintView->GetTransform()->Parent()) {
      return;  // a hand already placed stays where it is
    } else {
      _hintView->GetTransform()->SetParent(IsUnderCanvas(parent) ? parent : GetTransform(), false);
    }
    // Reached by a new hand and by one just attached again, but not by a placed one, whose state
    // is left as it was.
    _hintView->Init();
  } catch (const std::exception& e) {
    Pelorin::Tools::PLDebug::LogError(fmt::format("SetHandParent failed, reason: {0}", e.what()));
  }
}

void UITutorialClickView::SetTouchAnyEnable(bool enable, bool showTxt, std::function<void()> touchEnd) {
  PATCHABLE(SetTouchAnyEnable, enable, showTxt, touchEnd);
  SetActive(_clickBtn, enable);
  SetActive(_clickContiuneText, showTxt);
  // The old action is replaced even when the button is being disabled. The wrapper lets an empty
  // touchEnd be passed: a tap then does nothing.
  ReplaceListeners(_clickBtn, [touchEnd = std::move(touchEnd)] {
    if (touchEnd) touchEnd();
  });
}

void UITutorialClickView::ShowRoleAsideTip(std::string localKey, Dir dir, std::function<void()> touchEnd) {
  PATCHABLE(ShowRoleAsideTip, localKey, dir, touchEnd);
  // The button is live before the routine has shown the text, so a tap during the walk-in already
  // ends the step.
  SetTouchAnyEnable(true, true, std::move(touchEnd));
  engine::StartRoutine(*this, IEShowRoleAsideTutorial(std::move(localKey), dir));
}

// The key is taken by value and so lives in the routine across its wait; a reference to the
// caller's string could dangle by then.
engine::Routine UITutorialClickView::IEShowRoleAsideTutorial(std::string localKey, Dir dir) {
  engine::Ref<UITutorialClickView> self(this);
  auto frame = self->_dialogFrame;
  // The walk-in plays when the hero is not yet on screen. For a further line with the hero already
  // shown, the wait is skipped and the dialog changes at once.
  if (self->_spine && !self->_spine->Owner().ActiveSelf()) {
    SetActive(self->_spine, true);
    if (auto walk = self->_spine->Owner().GetComponent<engine::ClipPlayer>()) walk->Play("walk");
    if (frame) {
      SetActive(frame, true);
      // The frame is active but at scale zero during the walk, so it takes part in layout without
      // being seen.
      frame->SetLocalScale(glm::vec3(0.0f));
    }
    self->SetRoleDirection(dir);
    co_await engine::Wait::Seconds(kWalkInSeconds);
  }
  if (frame) {
    SetActive(frame, true);
    // Back to zero for each line, so the frame grows again even when it was already open. On a
    // first line it is full size after 0.5 + 0.25 seconds.
    frame->SetLocalScale(glm::vec3(0.0f));
    engine::tweens::Scale(frame, glm::vec3(1.0f), kFrameGrowSeconds);
  }
  if (self->_dialogText) {
    self->_dialogText->SetText(Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(localKey, ""));
    // From the text upwards, so the frame fits the new line at once.
    for (auto t = RectOf(*self->_dialogText); t; t = engine::RefCast<engine::RectTransform>(t->Parent()))
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*t);
  }
  // Needed for a hero who was already on screen: the walk-in branch, which also sets the side, did
  // not run for it.
  self->SetRoleDirection(dir);
}

void UITutorialClickView::SetRoleDirection(Dir direction) {
  PATCHABLE(SetRoleDirection, direction);
  if (!_spine) return;
  float sign;
  // None counts as left. Up and down return without moving anything, so the last side stays.
  if (direction == Dir::None || direction == Dir::Left)
    sign = 1.0f;
  else if (direction == Dir::Right)
    sign = -1.0f;
  else
    return;
  // The fields hold the left-hand values and the sign mirrors them, so a stored x of -300 becomes
  // 300 on the right. Working from stored values, not current ones, lets repeated calls for one
  // side give the same result.
  SetLocalX(_spine, sign * _roleX);
  SetScaleX(_spine, sign * _roleScaleX);
  // The frame is moved but not flipped, because a negative scale would mirror the text inside it.
  // The pointer on the next line holds no text and can be flipped.
  SetLocalX(_dialogFrame, sign * _dialogX);
  SetScaleX(_dialogSharp, sign * _dialogSharpScaleX);
  if (_dialogText)
    SetLocalX(engine::RefCast<engine::RectTransform>(_dialogText->GetTransform()->Parent()),
              sign * _dialogContentX);
}

void UITutorialClickView::ShowPerksTip(std::string localKey, engine::Ref<engine::RectTransform> target) {
  PATCHABLE(ShowPerksTip, localKey, target);
  SetActive(_tipArrow, true);
  SetActive(_txtPerks, true);
  if (_txtPerks)
    _txtPerks->SetText(Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(localKey, ""));
  if (_tipArrow && target) {
    // The arrow moves first, as the text's height is worked out from its new local position. That
    // needs both under the same parent, as the paths in FindParts have them.
    _tipArrow->SetPosition(target->Position());
    if (auto text = _txtPerks ? RectOf(*_txtPerks) : nullptr) {
      const glm::vec3 p = text->LocalPosition();
      // Sets the text one arrow height above the arrow: an arrow at local y 100 and 80 high puts
      // the text at 180. Its x and z are kept.
      text->SetLocalPosition({p.x, _tipArrow->LocalPosition().y + _tipArrow->SizeDelta().y, p.z});
    }
  }
  // This tip is shown without the hand, so a pending hint is cancelled here and a visible hand is
  // stopped at the end.
  KillHintRoutine();
  SetActive(_clickContiuneText, false);
  SetActive(_perkMaskClickTip, true);
  StopHand();
}

void UITutorialClickView::ShowSpecialItemMergeTip(std::string txt, glm::vec3 itemPosition, Dir direction) {
  PATCHABLE(ShowSpecialItemMergeTip, txt, itemPosition, direction);
  // Done before the text is checked, so the hand is resized even in a layout that has no such
  // text.
  if (_hintView) _hintView->GetTransform()->SetLocalScale({0.7f, 0.7f, 1.0f});
  if (!_txtSpecialItemMerge) return;
  SetActive(_txtSpecialItemMerge, true);
  _txtSpecialItemMerge->SetText(std::move(txt));
  if (auto rect = RectOf(*_txtSpecialItemMerge)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  engine::StartRoutine(*this, IEUpdateTxtSpecialPos(itemPosition, direction));
}

engine::Routine UITutorialClickView::IEUpdateTxtSpecialPos(glm::vec3 itemPosition, Dir direction) {
  engine::Ref<UITutorialClickView> self(this);
  // The text's size is read a frame after it was set, and after one more rebuild, so the lift
  // below fits the new wording and not the previous one.
  co_await engine::Wait::NextFrame();
  if (!self->_txtSpecialItemMerge) co_return;
  auto rect = RectOf(*self->_txtSpecialItemMerge);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // The part of the text above its pivot, in world units, plus the gap. A text 120 units high with
  // a centred pivot gives 120 * 0.5 * 0.01 + 0.35 = 0.95, so it sits 0.95 above or below the item.
  const float lift = rect->SizeDelta().y * (1.0f - rect->Pivot().y) * kTextWorldPerUnit + kTextGap;
  if (direction == Dir::Up)
    rect->SetPosition({0.0f, itemPosition.y + lift, itemPosition.z});
  else if (direction == Dir::Down)
    rect->SetPosition({0.0f, itemPosition.y - lift, itemPosition.z});
}

void UITutorialClickView::ShowDialogPop(std::string text, glm::vec3 worldPos, Dir arrowDir, float arrowX,
                                        bool skipPivot) {
  PATCHABLE(ShowDialogPop, text, worldPos, arrowDir, arrowX, skipPivot);
  if (_dialogPop) _dialogPop->Show(std::move(text), worldPos, arrowDir, arrowX, skipPivot);
}

void UITutorialClickView::HideDialogPop() {
  PATCHABLE(HideDialogPop);
  if (_dialogPop) _dialogPop->Hide();
}

void UITutorialClickView::SetJumpTutorial(Datas::TutorialTrack track, Datas::TutorialType type) {
  PATCHABLE(SetJumpTutorial, track, type);
  if (!_JumpTutoBtn) return;
  SetActive(_JumpTutoBtn, true);
  // The values are copied and the view is not captured, so the action does not depend on the
  // view's lifetime.
  ReplaceListeners(_JumpTutoBtn, [track, type] {
    // Progress is saved before the hide is raised, so handlers that look at it already find this
    // tutorial recorded.
    Managers::TutorialManager::Instance()->SaveTutorialProgress(track, type);
    if (Managers::TutorialManager::OnHideTutorial) Managers::TutorialManager::OnHideTutorial();
  });
}

}  // namespace Pelorin::Match3::Views
