/*
 * Registers the view before closing it; a later `Init` on another view replaces the registration.
 */
#include "home/dialogs/ui_collect_prize_view.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UICollectPrizeView::Init() {
  PATCHABLE(Init);
  instance = this;
  Close();
}

}  // namespace Pelorin::Match3::Views
