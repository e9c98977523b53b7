/*
 * Sizes the shades once, a frame after the view starts. The home page's canvas has priority;
 * without a home controller, only a parent named "OverlayCanvas" will do, and otherwise the shades
 * keep their size.
 */
#include "home/dialogs/ui_edge_mask_view.h"

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"

namespace Pelorin::Match3::Views {

void UIEdgeMaskView::Start() {
  if (!_leftShade) _leftShade = HomeParts::Find<engine::RectTransform>(*this, "LeftShade");
  if (!_rightShade) _rightShade = HomeParts::Find<engine::RectTransform>(*this, "RightShade");
  engine::StartRoutine(*this, IESizeShades());
}

engine::Routine UIEdgeMaskView::IESizeShades() {
  // The reference keeps this object's memory valid across the wait, and `IsAlive` then tells
  // whether it was destroyed meanwhile.
  engine::Ref<UIEdgeMaskView> self(this);
  // The canvas has its size once the first frame has laid it out.
  co_await engine::NextFrame();
  if (!self->engine::Object::IsAlive()) co_return;
  if (auto home = MainPageController::Instance()) {
    self->SetShades(home->CanvasRtsfm);
    co_return;
  }
  auto parent = self->GetTransform()->Parent();
  if (parent && parent->Owner().Name() == "OverlayCanvas")
    self->SetShades(parent->Owner().GetComponent<engine::RectTransform>());
}

void UIEdgeMaskView::SetShades(engine::Ref<engine::RectTransform> canvasRtsfm) {
  PATCHABLE(SetShades, canvasRtsfm);
  if (!canvasRtsfm) return;
  // A canvas 1280 wide has an excess of 200, so each shade gets a width delta of 100 and keeps its
  // height delta.
  const float excess = canvasRtsfm->Size().x - kDesignWidth;
  if (excess <= 0) return;
  for (const auto& shade : {_leftShade, _rightShade})
    if (shade) shade->SetSizeDelta({excess / 2, shade->SizeDelta().y});
}

}  // namespace Pelorin::Match3::Views
