/*
 * Hands each star, crown and UR request to the Lua function of the same name, passing its
 * arguments on unchanged. PATCHABLE comes first in each method, and no method here touches the
 * images or marks the classes hold.
 */
#include "home/cards/ui_art_card_star_view.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIArtCardSetStar::SetStar() {
  PATCHABLE(SetStar);
  CallLua("SetStar");
}

void UIArtCardStarView::SetStar(std::int32_t star) {
  PATCHABLE(SetStar, star);
  CallLua("SetStar", star);
}

void UIArtCardStarView::SetCrown(std::int32_t crown) {
  PATCHABLE(SetCrown, crown);
  CallLua("SetCrown", crown);
}

void UIArtCardStarView::SetUR(std::int32_t crown) {
  PATCHABLE(SetUR, crown);
  CallLua("SetUR", crown);
}

void UIArtCardStarView::SetMark(Types::StarType starType, std::int32_t mark) {
  PATCHABLE(SetMark, starType, mark);
  CallLua("SetMark", starType, mark);
}

void UIArtCardStarView::CloseAllStar() {
  PATCHABLE(CloseAllStar);
  CallLua("CloseAllStar");
}

}  // namespace Pelorin::Match3::Views
