#include "home/cards/ui_card_script_views.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIAdCardView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init");
}

}  // namespace Pelorin::Match3::Views
