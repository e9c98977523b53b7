#include "ui/battle_hud/ui_expression_view.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIExpressionView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIExpressionView::SetExpressionBtnRtsfm(glm::vec3 pos) {
  PATCHABLE(SetExpressionBtnRtsfm, pos);
  CallLua("SetExpressionBtnRtsfm", pos);
}

}  // namespace Pelorin::Match3::Views
