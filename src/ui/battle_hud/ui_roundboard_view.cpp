/*
 * Switches the round counter's images according to the state asked for. In the cells and the
 * markers, a private `Show` writes every image flag at once, so nothing from the previous state
 * stays visible and states can be set in any order. `UIRoundboardView` does no switching here and
 * hands its calls to the script.
 */
#include "ui/battle_hud/ui_roundboard_view.h"

#include <string>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {
// A layout may lack a piece; its empty reference is skipped.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void UIRoundEachView::Show(bool blue, bool red, bool gray, bool blueHighlight, bool redHighlight) {
  SetActive(_blueNormalImgGo, blue);
  SetActive(_redNormalImgGo, red);
  SetActive(_grayNormalImgGo, gray);
  SetActive(_blueHighlightImgGo, blueHighlight);
  SetActive(_redHighlightImgGo, redHighlight);
}

void UIRoundEachView::SetSelfCurrent() {
  PATCHABLE(SetSelfCurrent);
  Show(false, false, false, true, false);
}

void UIRoundEachView::SetOtherCurrent() {
  PATCHABLE(SetOtherCurrent);
  Show(false, false, false, false, true);
}

void UIRoundEachView::SetSelfPassed() {
  PATCHABLE(SetSelfPassed);
  Show(true, false, false, false, false);
}

void UIRoundEachView::SetOtherPassed() {
  PATCHABLE(SetOtherPassed);
  Show(false, true, false, false, false);
}

// Keeps the side's normal image on and adds the gray one, which is the sole difference from the
// passed state.
void UIRoundEachView::SetSelfUnreached() {
  PATCHABLE(SetSelfUnreached);
  Show(true, false, true, false, false);
}

void UIRoundEachView::SetOtherUnreached() {
  PATCHABLE(SetOtherUnreached);
  Show(false, true, true, false, false);
}

// Closes the whole cell instead of choosing images. The other setters switch images without
// opening the cell again, so a disabled cell needs `Open` before it can be reused.
void UIRoundEachView::SetDisabled() {
  PATCHABLE(SetDisabled);
  Close();
}

void UIRoundEachView::SetRoundText(std::int32_t round) {
  PATCHABLE(SetRoundText, round);
  if (_roundText) _roundText->SetText(std::to_string(round));
}

void UIRoundView::Show(bool small, bool big, bool black) {
  SetActive(_smallRound, small);
  SetActive(_bigRound, big);
  SetActive(_blackRound, black);
}

void UIRoundView::Init() {
  PATCHABLE(Init);
  HideRound();
}

// Despite the name, the marker stays visible: the small and black pieces are both on. `UsedRound`
// differs by switching the black one off.
void UIRoundView::HideRound() {
  PATCHABLE(HideRound);
  Show(true, false, true);
}

void UIRoundView::ShowRound() {
  PATCHABLE(ShowRound);
  Show(false, true, false);
}

void UIRoundView::UsedRound() {
  PATCHABLE(UsedRound);
  Show(true, false, false);
}

void UIRoundView::Open() {
  PATCHABLE(Open);
  Owner().SetActive(true);
}

void UIRoundView::Close() {
  PATCHABLE(Close);
  Owner().SetActive(false);
}

void UIRoundboardView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIRoundboardView::SetRoundCount(std::int32_t count) {
  PATCHABLE(SetRoundCount, count);
  CallLua("SetRoundCount", count);
}

void UIRoundboardView::SetRound(std::int32_t roundNum) {
  PATCHABLE(SetRound, roundNum);
  CallLua("SetRound", roundNum);
}

}  // namespace Pelorin::Match3::Views
