// The manager's requests to the feature steps' overlay: where it goes, what it
// highlights, and how a step ends.
#include "config/config_resource_loader.h"
#include "engine/assets/layout_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/views/ui_tutorial_click_view.h"

namespace Pelorin::Match3::Managers {

using Views::UITutorialClickView;
using MaskType = UITutorialClickView::MaskType;

namespace {
// Resource name GetTipView asks the config loader for; the layout found under it must carry a
// UITutorialClickView, or the copy is thrown away.
constexpr const char* kOverlayLayout = "TutorialClickView";
// How far the sticker book's last step moves the continue caption, canvas units.
constexpr float kStickerEndCaptionShift = 300.0f;
// Handed to ShowSlide by both DragTip and ForceDragTip, so the free and the masked drag hint start
// with the same delay.
constexpr float kSlideDelaySeconds = 0.25f;

// Gives the transform of the first canvas still alive. The list holds weak references, so entries
// whose canvas is gone are passed over; with none left the result is null, and GetTipView then
// instantiates without a parent.
engine::Ref<engine::Transform> FirstCanvas() {
  for (const auto& weak : engine::Canvas::All())
    if (auto canvas = weak.Lock()) return canvas->GetTransform();
  return nullptr;
}

/// Every scroll view above `target` on or off, so the highlighted control cannot scroll away.
void SetParentScrolls(const engine::RectTransform& target, bool enabled) {
  // The walk begins at the parent and runs to the root: nested scroll views are all switched,
  // while one on the target's own object keeps its state.
  for (auto t = target.Parent(); t; t = t->Parent())
    if (auto scroll = t->Owner().GetComponent<engine::ScrollRect>()) scroll->SetEnabled(enabled);
}
}  // namespace

// Makes the overlay on first need and hands out the same one afterwards. Null means that the
// layout could not be had or its copy carried no view, so callers test the result. Methods that
// only adjust a running step lock _tipView instead and thus never create an overlay.
engine::Ref<UITutorialClickView> TutorialManager::GetTipView() {
  PATCHABLE(GetTipView);
  // The manager holds the overlay weakly: one destroyed along with its canvas simply fails to
  // lock, and the branch below builds a new one.
  auto view = _tipView.Lock();
  auto layout = Services::ConfigResourceLoader::Instance()->GetHomeUIPrefab(kOverlayLayout);
  if (!view && layout) {
    auto object = layout->Instantiate(FirstCanvas());
    view = object ? object->GetComponent<UITutorialClickView>() : nullptr;
    if (view) {
      _tipView = view;
      // A new copy starts closed, since this method may be called merely to configure it, as
      // SetHighlightedSizeScale does; showing it is left to the methods that call Open.
      view->Close();
    } else if (object) {
      // Nothing else refers to a copy without the view, so it would stay under the canvas for
      // good.
      object->DestroyLater();
    }
  }
  // Done on every call and not just at creation, so a hand parent set after the overlay was made
  // still reaches it.
  if (auto parent = _handTipParent.Lock(); parent && view) view->SetHandParent(parent);
  return view;
}

// Makes the rectangle fill its parent: anchors on opposite corners with zero offsets give the
// parent's size, say 1080 by 1920 inside a parent of 1080 by 1920. Call it after SetParent,
// because the result depends on the parent. Null is ignored, which covers a failed cast to
// RectTransform at the call sites.
void TutorialManager::StretchTransform(engine::Ref<engine::RectTransform> transform) {
  PATCHABLE_STATIC(TutorialManager, StretchTransform, transform);
  if (!transform) return;
  transform->SetLocalScale(glm::vec3(1.0f));
  transform->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Offsets are margins measured from the anchors. Left at an old value, such as (20, 0), they
  // would keep the left edge 20 units inside the parent.
  transform->SetOffsetMin({0.0f, 0.0f});
  transform->SetOffsetMax({0.0f, 0.0f});
  // Rebuilt at once, so that code running later in the same frame, such as the highlight set in
  // OpenStep, meets the new size and not the one before the stretch.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*transform);
}

// Neither tests nor sets IsShowing, so a hand tip opened this way can appear over a running step
// and does not block the next one. A null parent leaves the overlay where it is.
void TutorialManager::PlaceAndOpen(UITutorialClickView& view, const engine::Ref<engine::Transform>& parent) {
  auto transform = view.GetTransform();
  if (parent) transform->SetParent(parent, false);
  StretchTransform(engine::RefCast<engine::RectTransform>(transform));
  // Later siblings are drawn over earlier ones, so the overlay has to be last to cover the rest of
  // its parent.
  transform->SetAsLastSibling();
  view.Init();
  view.Open();
}

// Remembers one control, weakly. The previous one is overwritten without its scroll views being
// turned on again, so ReleaseClickTarget has to run first if one may still be held.
void TutorialManager::SetClickTarget(const engine::Ref<engine::RectTransform>& target, bool lockScroll) {
  _clickTarget = target;
  if (target && lockScroll) SetParentScrolls(*target, false);
}

// Undoes SetClickTarget by enabling the scroll views above the remembered control. If that control
// is gone or has no parent, only the reference is cleared, so calling this with nothing held does
// no harm.
void TutorialManager::ReleaseClickTarget() {
  if (auto target = _clickTarget.Lock(); target && target->Parent()) SetParentScrolls(*target, true);
  _clickTarget = nullptr;
}

// Common path of the rectangular and circular steps. A request made while a step is showing is
// dropped, not queued: the caller ends the old step first, through HideToNextClickView for a chain
// or HideClickView otherwise. With `continuous` set, Init is skipped and the view keeps what the
// step before left in it, apart from its dialog.
void TutorialManager::OpenStep(const engine::Ref<engine::RectTransform>& highlightArea,
                               const engine::Ref<engine::Transform>& viewParent, glm::vec2 centerOffset,
                               const engine::Ref<engine::RectTransform>& handTarget, bool continuous,
                               glm::vec3 handSize, std::int32_t maskType) {
  if (IsShowing || !enabled) return;
  auto view = GetTipView();
  if (!view) return;
  auto transform = view->GetTransform();
  if (viewParent) transform->SetParent(viewParent, false);
  IsShowing = true;
  if (!continuous) view->Init();
  view->Open();
  transform->SetAsLastSibling();
  // Comes after SetParent and before the highlight and hand are set, so the overlay already has
  // its final rectangle when they are placed.
  StretchTransform(engine::RefCast<engine::RectTransform>(transform));
  // A chain of steps keeps the overlay and only swaps its target.
  if (continuous) view->HideDialogPop();
  view->SetHighlightedArea(highlightArea, centerOffset, static_cast<MaskType>(maskType));
  view->SetHandArea(handTarget, handSize);
  SetClickTarget(highlightArea, true);
}

void TutorialManager::ShowTutorialView(engine::Ref<engine::RectTransform> highlightArea,
                                       engine::Ref<engine::Transform> viewParent, glm::vec2 centerOffset,
                                       engine::Ref<engine::RectTransform> handTarget, bool continuous,
                                       glm::vec3 handSize) {
  PATCHABLE(ShowTutorialView, highlightArea, viewParent, centerOffset, handTarget, continuous, handSize);
  OpenStep(highlightArea, viewParent, centerOffset, handTarget, continuous, handSize,
           static_cast<std::int32_t>(MaskType::Rect));
}

// Same step with the highlight centred on its area: the offset is zero.
void TutorialManager::ShowTutorialView(engine::Ref<engine::RectTransform> highlightArea,
                                       engine::Ref<engine::Transform> viewParent,
                                       engine::Ref<engine::RectTransform> handTarget, bool continuous,
                                       glm::vec3 handSize) {
  PATCHABLE(ShowTutorialView, highlightArea, viewParent, handTarget, continuous, handSize);
  ShowTutorialView(highlightArea, viewParent, glm::vec2(0.0f), handTarget, continuous, handSize);
}

void TutorialManager::ShowTutorialViewCircle(engine::Ref<engine::RectTransform> highlightArea,
                                             engine::Ref<engine::Transform> viewParent,
                                             glm::vec2 centerOffset,
                                             engine::Ref<engine::RectTransform> handTarget, bool continuous,
                                             glm::vec3 handSize) {
  PATCHABLE(ShowTutorialViewCircle, highlightArea, viewParent, centerOffset, handTarget, continuous,
            handSize);
  OpenStep(highlightArea, viewParent, centerOffset, handTarget, continuous, handSize,
           static_cast<std::int32_t>(MaskType::Circle));
}

// Moves the hand of an overlay that already exists; before the first step has made one, the call
// does nothing.
void TutorialManager::ShowHandClick(engine::Ref<engine::RectTransform> target, glm::vec3 handsize) {
  PATCHABLE(ShowHandClick, target, handsize);
  if (auto view = _tipView.Lock()) view->SetHandArea(target, handsize);
}

void TutorialManager::SetHighlightedSizeScale(glm::vec2 sizeScale) {
  PATCHABLE(SetHighlightedSizeScale, sizeScale);
  if (!enabled) return;
  // Uses GetTipView, so the scale can be set before the step that needs it has opened; the overlay
  // is then created closed.
  if (auto view = GetTipView()) view->SetHighlightedSizeScale(sizeScale);
}

void TutorialManager::ShowDialogPop(glm::vec2 worldPos, std::string text, Types::Direction arrowDir,
                                    float arrowX, bool skipPivot) {
  PATCHABLE(ShowDialogPop, worldPos, text, arrowDir, arrowX, skipPivot);
  if (!enabled) return;
  if (auto view = GetTipView())
    view->ShowDialogPop(std::move(text), {worldPos.x, worldPos.y, 0.0f}, arrowDir, arrowX, skipPivot);
}

void TutorialManager::ShowHandClickTip(engine::Ref<engine::RectTransform> target,
                                       engine::Ref<engine::Transform> parent, bool disableScroll,
                                       glm::vec3 handSize) {
  PATCHABLE(ShowHandClickTip, target, parent, disableScroll, handSize);
  if (!enabled) return;
  auto view = GetTipView();
  if (!view) return;
  PlaceAndOpen(*view, parent);
  view->SetHandArea(target, handSize);
  // The step before may still hold its control's scroll views: give them back first.
  ReleaseClickTarget();
  // Must follow the release. The other way round, _clickTarget would already be the new control,
  // and the release would turn on the very scroll views just locked.
  SetClickTarget(target, disableScroll);
}

// Opens a step without a hand, adds the perk text, and lets a touch anywhere finish it. If another
// step is showing, the inner ShowTutorialView is refused and the text goes onto the overlay
// already there.
void TutorialManager::ShowPerksTip(engine::Ref<engine::RectTransform> target,
                                   engine::Ref<engine::Transform> parent, std::string localKey,
                                   std::function<void()> onClick) {
  PATCHABLE(ShowPerksTip, target, parent, localKey, onClick);
  if (!enabled) return;
  ShowTutorialView(target, parent, nullptr, false, glm::vec3(0.0f));
  auto view = _tipView.Lock();
  if (!view) return;
  IsShowing = true;
  view->ShowPerksTip(localKey, target);
  // The view keeps this callback until the touch comes; a strong reference inside it would make
  // the view hold itself alive.
  engine::Weak<UITutorialClickView> weak(view);
  view->SetTouchAnyEnable(true, false, [weak, onClick = std::move(onClick)] {
    if (onClick) onClick();
    // Locked only after onClick has run, because that handler may itself have got rid of the
    // overlay.
    if (auto overlay = weak.Lock()) overlay->Close();
  });
}

void TutorialManager::SetTouchAny(std::function<void()> onClicked) {
  PATCHABLE(SetTouchAny, onClicked);
  if (!enabled) return;
  if (auto view = _tipView.Lock()) view->SetTouchAnyEnable(true, false, std::move(onClicked));
}

void TutorialManager::SetTouchAnyEnable(bool enable, bool showTxt, std::function<void()> touchEnd) {
  PATCHABLE(SetTouchAnyEnable, enable, showTxt, touchEnd);
  if (!enabled) return;
  if (auto view = _tipView.Lock()) view->SetTouchAnyEnable(enable, showTxt, std::move(touchEnd));
}

// Serves three situations. With no overlay yet, ShowTutorialView makes and opens one; an overlay
// that exists but is inactive is placed and reopened here; an active one stays as it is and just
// receives the new speech. The caption shift belongs to the reopening branch alone.
void TutorialManager::ShowRoleAside(engine::Ref<engine::Transform> parent, std::string localKey,
                                    std::function<void()> onClick, Types::Direction dir,
                                    bool shiftContinueText) {
  if (!enabled) return;
  // With a null highlight no control is remembered and no scroll view is locked.
  if (!_tipView.Lock()) ShowTutorialView(nullptr, parent, nullptr, false, glm::vec3(0.0f));
  auto view = _tipView.Lock();
  if (!view) return;
  // Set here as well because a reused overlay has not been through OpenStep; until EndStep clears
  // it, new steps and drag tips are refused.
  IsShowing = true;
  if (!view->Owner().ActiveSelf()) {
    auto transform = view->GetTransform();
    if (parent) transform->SetParent(parent, false);
    StretchTransform(engine::RefCast<engine::RectTransform>(transform));
    view->Init();
    // Applied after Init and before Open, so the caption is already in its place when the overlay
    // appears.
    if (shiftContinueText) view->ShiftContinueText(kStickerEndCaptionShift);
    view->Open();
    transform->SetAsLastSibling();
  }
  view->ShowAlphaMask();
  view->ShowRoleAsideTip(std::move(localKey), dir, std::move(onClick));
}

void TutorialManager::ShowRoleAsideView(engine::Ref<engine::Transform> parent, std::string localKey,
                                        std::function<void()> onClick, Types::Direction dir) {
  PATCHABLE(ShowRoleAsideView, parent, localKey, onClick, dir);
  ShowRoleAside(std::move(parent), std::move(localKey), std::move(onClick), dir, false);
}

void TutorialManager::ShowRoleAsideViewStickerEnd(engine::Ref<engine::Transform> parent, std::string localKey,
                                                  std::function<void()> onClick, Types::Direction dir) {
  PATCHABLE(ShowRoleAsideViewStickerEnd, parent, localKey, onClick, dir);
  ShowRoleAside(std::move(parent), std::move(localKey), std::move(onClick), dir, true);
}

void TutorialManager::ShowRoleAsideViewStickerTaskEnd(engine::Ref<engine::Transform> parent,
                                                      std::string localKey, std::function<void()> onClick,
                                                      Types::Direction dir) {
  PATCHABLE(ShowRoleAsideViewStickerTaskEnd, parent, localKey, onClick, dir);
  ShowRoleAside(std::move(parent), std::move(localKey), std::move(onClick), dir, false);
}

void TutorialManager::SetHandTarget(engine::Ref<engine::RectTransform> target) {
  PATCHABLE(SetHandTarget, target);
  if (!enabled) return;
  if (auto view = _tipView.Lock()) view->SetHandTarget(target);
}

// Works on the overlay of a step that is already up, so it has to follow the call that opened the
// step.
void TutorialManager::ShowJumpTutorial(TutorialTrack track, TutorialType type) {
  PATCHABLE(ShowJumpTutorial, track, type);
  if (!enabled) return;
  if (auto view = _tipView.Lock()) view->SetJumpTutorial(track, type);
}

// Plays a slide between two points without highlighting anything or locking scroll views. It
// counts as a step all the same: IsShowing is raised, and EndStep has to be called before the next
// one.
void TutorialManager::DragTip(glm::vec3 from, glm::vec3 to, engine::Ref<engine::Transform> parent) {
  PATCHABLE(DragTip, from, to, parent);
  if (IsShowing || !enabled) return;
  auto view = GetTipView();
  if (!view) return;
  auto transform = view->GetTransform();
  if (parent) {
    transform->SetParent(parent, false);
    StretchTransform(engine::RefCast<engine::RectTransform>(transform));
  }
  transform->SetAsLastSibling();
  view->Init();
  view->Open();
  view->ShowSlide(from, to, kSlideDelaySeconds);
  IsShowing = true;
}

void TutorialManager::ForceDragTip(engine::Ref<engine::RectTransform> maskTarget, glm::vec3 from,
                                   glm::vec3 to, engine::Ref<engine::Transform> parent,
                                   std::int32_t maskType) {
  PATCHABLE(ForceDragTip, maskTarget, from, to, parent, maskType);
  if (IsShowing || !enabled) return;
  auto view = GetTipView();
  if (!view) return;
  auto transform = view->GetTransform();
  if (parent) transform->SetParent(parent, false);
  IsShowing = true;
  StretchTransform(engine::RefCast<engine::RectTransform>(transform));
  transform->SetAsLastSibling();
  view->Init();
  view->Open();
  // The integer is cast unchecked, so callers must pass a value that MaskType defines.
  view->SetHighlightedArea(maskTarget, glm::vec2(0.0f), static_cast<MaskType>(maskType));
  SetClickTarget(maskTarget, false);  // the drag may need its scroll view
  view->ShowSlide(from, to, kSlideDelaySeconds);
}

void TutorialManager::ShowSpecialItemsMergeTip(std::string txt, glm::vec3 itemPosition,
                                               Types::Direction direction) {
  PATCHABLE(ShowSpecialItemsMergeTip, txt, itemPosition, direction);
  if (!enabled) return;
  if (auto view = _tipView.Lock()) view->ShowSpecialItemMergeTip(std::move(txt), itemPosition, direction);
}

// Ends whatever step is up. `toNext` pairs with the `continuous` argument of the next Show call:
// the overlay is hidden for a chain and closed otherwise.
void TutorialManager::EndStep(bool toNext) {
  // Lowered before the overlay is looked for: if the overlay went away with its scene, a flag left
  // raised would make OpenStep and both drag tips refuse every later step.
  IsShowing = false;
  auto view = _tipView.Lock();
  if (!view) return;
  ReleaseClickTarget();
  if (toNext)
    view->Hide();
  else
    view->Close();
  OnHideHandTip = nullptr;
}

void TutorialManager::HideClickView() {
  PATCHABLE(HideClickView);
  EndStep(false);
}

void TutorialManager::HideToNextClickView() {
  PATCHABLE(HideToNextClickView);
  EndStep(true);
}

// Goes further than EndStep: the handlers are dropped and the overlay is destroyed, so the next
// GetTipView builds a fresh one.
void TutorialManager::Clear() {
  PATCHABLE(Clear);
  OnHideTutorial = nullptr;
  OnTutorialStart.Clear();
  OnHideHandTip = nullptr;
  IsShowing = false;
  if (auto view = _tipView.Lock()) view->Owner().DestroyLater();
  // Destruction is deferred, so the reference is cleared by hand; otherwise it could still lock,
  // and a step begun in the same frame would use the dying overlay.
  _tipView = nullptr;
}

}  // namespace Pelorin::Match3::Managers
