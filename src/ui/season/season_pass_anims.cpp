/*
 * Starts the season pass animations by setting animator parameters, and acts when they end.
 * Closing a panel takes two steps: closeView only triggers the exit, and finishExit later hides
 * the info panel or reports that the premium one has closed.
 */
#include "ui/season/season_pass_anims.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {

// The flag goes first so that it already holds when "set" fires. Nothing here sets it back to
// false.
void ShowAndSet(const engine::Ref<engine::Animator>& animator, const char* flag) {
  if (!animator) return;
  animator->SetBool(flag, true);
  animator->SetTrigger("set");
}

void TriggerThenSet(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (!animator) return;
  animator->SetTrigger(trigger);
  animator->SetTrigger("set");
}

}  // namespace

void UISeasonPassItemGetAnim::Init() {
  PATCHABLE(Init);
  // An animator assigned beforehand is kept.
  if (!mAnim) mAnim = Owner().GetComponent<engine::Animator>();
  Owner().SetActive(false);
}

void UISeasonPassItemGetAnim::PlayunLock() {
  PATCHABLE(PlayunLock);
  // Init left the object inactive, so it is switched on before its animator is driven. PlayJump
  // does not do this.
  Owner().SetActive(true);
  ShowAndSet(mAnim, "show");
}

void UISeasonPassItemGetAnim::PlayJump() {
  PATCHABLE(PlayJump);
  ShowAndSet(mAnim, "jump");
}

void UISeasonPassItemIndexAnim::UnlockShow() {
  PATCHABLE(UnlockShow);
  ShowAndSet(_indexAnim, "show");
}

void UISeasonPassItemIndexAnim::finishAinm() {
  PATCHABLE(finishAinm);
  if (indexLight) indexLight->SetActive(true);
}

void UISeasonPassItemIndexAnim::closeMashAinm() {
  PATCHABLE(closeMashAinm);
  if (indexLight) indexLight->SetActive(false);
}

void UISeasonPassinfopnlAnim::closeView() {
  PATCHABLE(closeView);
  TriggerThenSet(_InfoAnim, "close");
}

void UISeasonPassinfopnlAnim::finishExit() {
  PATCHABLE(finishExit);
  Owner().SetActive(false);
}

void UISeasonPassBuypnlAnim::closeView() {
  PATCHABLE(closeView);
  TriggerThenSet(_buyAnim, "out");
}

void UISeasonPassBuypnlAnim::finishExit() {
  PATCHABLE(finishExit);
  // This panel doesn't hide itself; that is left to the callback, and without one nothing happens.
  if (OnCloseBuy) OnCloseBuy();
}

}  // namespace Pelorin::Match3::Views
