#include "ui/battle_hud/ui_back_img_scaler.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/rect_transform.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

void UIBackImgScaler::Init() {
  PATCHABLE(Init);
  auto hud = Owner().GetComponentInParent<Presenters::UIBattlePresenter>(true);
  auto rect = engine::RefCast<engine::RectTransform>(Owner().GetTransform());
  if (!hud || !rect || hud->Total3dHeight <= 0.0f) return;
  const float total = hud->Total3dHeight;
  const float y = rect->Position().y;
  // With the pivot at the bottom the image then reaches the top edge of the screen.
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                  (total * 0.5f - y) / total * hud->CanvasSize.y);
}

}  // namespace Pelorin::Match3::Views
