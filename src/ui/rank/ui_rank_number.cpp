/*
 * Shows a place badge: activates its object if hidden, then passes the index to the script.
 */
#include "ui/rank/ui_rank_number.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UiRankNumber::Show(std::int32_t index) {
  PATCHABLE(Show, index);
  if (!Owner().ActiveSelf()) Owner().SetActive(true);
  CallLua("Show", index);
}

}  // namespace Pelorin::Match3::Views
