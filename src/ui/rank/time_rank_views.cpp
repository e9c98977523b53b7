/*
 * Forwards the entry points of the time rank and the tournament hall to their scripts. Every
 * method opens with PATCHABLE; the gift and play mode Inits hold nothing else, and the others go
 * on to the script method of the same name, the panel's popup form by way of its plain Init.
 */
#include "ui/rank/time_rank_views.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UITimeRankItemGiftContent::Init(LuaDatas::List<LuaDatas::PrizeItem> prizes) { PATCHABLE(Init, prizes); }

void UITimeRankModeTipView::Init(const std::vector<std::int32_t>& modeList) { PATCHABLE(Init, modeList); }

void UITimeRankItemView::ShowPlayerInfo(engine::Ref<LuaDatas::ActivityRankItem> rank, std::int32_t index,
                                        engine::List<engine::Ref<LuaDatas::PrizeItem>> prizes) {
  PATCHABLE(ShowPlayerInfo, rank, index, prizes);
  if (auto view = LuaView()) view->CallAction("ShowPlayerInfo", rank, index, prizes);
}

void UITimeRankScrollContent::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UITimeRankPanelView::Init(Types::PopupWindowType winType, bool isPositive) {
  PATCHABLE(Init, winType, isPositive);
  // The base receives the kind and direction before the script's "Init" runs.
  PopupWindow::Init(winType, isPositive);
  Init();
}

void UITimeRankPanelView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UITimeRankPanelView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  // Set before the script's "Open", so a script that reads the field finds the direction of this
  // opening.
  IsPositive = isPositive;
  CallLua("Open", isPositive);
}

bool UITimeRankPanelView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // With no script view the answer is false.
  if (!LuaView()) return false;
  return CallLua<bool>("MobileBackDismiss");
}

void UITimeRankPanelView::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

void UITimeRankButton::Init(engine::Ref<LuaDatas::RewardActivityResult> activity) {
  PATCHABLE(Init, activity);
  CallLua("Init", activity);
}

bool UITournamentMatchHallPresenter::Open(engine::Ref<LuaDatas::TournamentPlayModeConfig> mode) {
  PATCHABLE(Open, mode);
  return CallLua<bool>("Open", mode);
}

void UITournamentMatchHallPresenter::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

}  // namespace Pelorin::Match3::Views
