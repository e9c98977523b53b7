/*
 * Passes the popup's operations to script functions by name and keeps no state of its own. A
 * queued popup enters through StartFromQueue, which goes on to Init and so to the script's
 * "initView". MobileBackDismiss is the one call that brings an answer back from the script.
 */
#include "ui/season/onfire_reward_views.h"

#include "core/lurvik_tools.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIOnfireVidoeRewardView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("initView", isPositive);
}

// The window type and the queued object go unused; the script gets the flag alone.
void UIOnfireVidoeRewardView::StartFromQueue(Types::PopupWindowType, bool isPositive,
                                             engine::Ref<engine::Object>) {
  Init(isPositive);
}

void UIOnfireVidoeRewardView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  CallLua("Open", isPositive);
}

void UIOnfireVidoeRewardView::AddRwdToContent() {
  PATCHABLE(AddRwdToContent);
  CallLua("AddRwdToContent");
}

void UIOnfireVidoeRewardView::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

void UIOnfireVidoeRewardView::OnClickWatchAd() {
  PATCHABLE(OnClickWatchAd);
  CallLua("OnClickWatchAd");
}

void UIOnfireVidoeRewardView::WatchAdVideo() {
  PATCHABLE(WatchAdVideo);
  CallLua("WatchAdVideo");
}

void UIOnfireVidoeRewardView::SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  CallLua("SendReward", result);
}

void UIOnfireVidoeRewardView::FinishFly() {
  PATCHABLE(FinishFly);
  CallLua("FinishFly");
}

bool UIOnfireVidoeRewardView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // The script's boolean goes back to the caller unchanged.
  return CallLua<bool>("MobileBackDismiss");
}

}  // namespace Pelorin::Match3::Views
