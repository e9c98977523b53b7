/*
 * Shows the tooltip by activating its object and then calling the script with what to show; hiding
 * and cleaning are left to the script. While drag-hide is on and the object is active in the
 * hierarchy, each update follows the first touch and hides the tooltip on a drag.
 */
#include "home/cards/ui_click_info_view.h"

#include <glm/geometric.hpp>

#include "engine/input/touch_input.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIClickInfoView::showClickInfo(std::int32_t dataId, std::int32_t count, float scale) {
  PATCHABLE(showClickInfo, dataId, count, scale);
  Owner().SetActive(true);
  CallLua("showClickInfo", dataId, count, scale);
}

void UIClickInfoView::ShowLocalizInfo(const std::string& localizKey, float scale) {
  PATCHABLE(ShowLocalizInfo, localizKey, scale);
  Owner().SetActive(true);
  CallLua("ShowLocalizInfo", localizKey, scale);
}

void UIClickInfoView::Hide() {
  PATCHABLE(Hide);
  CallLua("Hide");
}

void UIClickInfoView::Cleaninfo() {
  PATCHABLE(Cleaninfo);
  CallLua("Cleaninfo");
}

void UIClickInfoView::SetCheckDragHideSelfState(bool state) {
  PATCHABLE(SetCheckDragHideSelfState, state);
  // Held in the compiled class with no script call; `Update` tests it first.
  isCheckDragHideSelf = state;
}

void UIClickInfoView::Update() {
  if (!isCheckDragHideSelf || !Owner().ActiveInHierarchy()) return;
  // Guards the read of touch 0 below, which needs at least one finger down.
  if (engine::TouchInput::TouchCount() == 0) return;
  // The mouse is the first finger: a press, its hold, then a drag of more than 20 px.
  const auto& first = engine::TouchInput::GetTouch(0);
  if (first.phase == engine::TouchPhase::Began) {
    isMouseDown = true;
    // Written only when the press begins, so `offset` is the travel since then, not since the
    // previous update.
    lastPos = first.position;
  }
  const bool held = first.phase != engine::TouchPhase::Ended && first.phase != engine::TouchPhase::Canceled;
  if (held && isMouseDown) {
    currPos = first.position;
    offset = currPos - lastPos;
    if (glm::length(offset) > kDragHidePixels) return Hide();
  }
  if (first.phase == engine::TouchPhase::Moved) Hide();
}

}  // namespace Pelorin::Match3::Views
