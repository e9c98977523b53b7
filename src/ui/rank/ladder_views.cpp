/*
 * Forwards the ladder widgets' entry points to script functions of the same name, with the
 * arguments in the same order. Most calls go one way; the ranking's selection query brings a
 * record back. Compiled work comes before the script in two places: a ranking row opens itself,
 * and the ladder popup runs the base popup's `Init`.
 */
#include "ui/rank/ladder_views.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIPapaLadderImage::Init(engine::Ref<Datas::PapaLadderConfig> config) {
  PATCHABLE(Init, config);
  CallLua("Init", config);
}

void UIPPProgressPoint::Init(engine::Ref<Datas::PapaLadderConfig> config,
                             engine::Ref<LuaDatas::PapaReward> reward, bool isFinish) {
  PATCHABLE(Init, config, reward, isFinish);
  CallLua("Init", config, reward, isFinish);
}

void UIPPProgressPoint::Ladder1Finish(engine::Ref<engine::Transform> target) {
  PATCHABLE(Ladder1Finish, target);
  CallLua("Ladder1Finish", target);
}

void UIPPProgressPoint::SetGetButton() {
  PATCHABLE(SetGetButton);
  CallLua("SetGetButton");
}

void UIPPProgressPoint::SetFinish() {
  PATCHABLE(SetFinish);
  CallLua("SetFinish");
}

void UIPapaTasksItem::Init(engine::Ref<Datas::PapaLadderConfig> config,
                           engine::Ref<LuaDatas::PapaTasks> task) {
  PATCHABLE(Init, config, task);
  CallLua("Init", config, task);
}

void UIPPRankItem::Init(engine::Ref<LuaDatas::PapaRankData> row, engine::Ref<Datas::PapaLadderConfig> config,
                        std::int32_t index) {
  PATCHABLE(Init, row, config, index);
  MonoBase::Open();
  CallLua("Init", row, config, index);
}

void UIPPRankView::Init(engine::Ref<Datas::PapaLadderConfig> row) {
  PATCHABLE(Init, row);
  CallLua("Init", row);
}

void UIPPRankView::RefreshRankList(engine::Ref<LuaDatas::RecevicePapaRankData> data) {
  PATCHABLE(RefreshRankList, data);
  CallLua("RefreshRankList", data);
}

engine::Ref<LuaDatas::PapaRankData> UIPPRankView::SelePapaData() {
  PATCHABLE(SelePapaData);
  // The record is whatever the script function returns.
  return CallLua<engine::Ref<LuaDatas::PapaRankData>>("SelePapaData");
}

void UIPPRankView::Close() {
  PATCHABLE(Close);
  // The base `Close` is not called here, so closing the ranking is left to the script.
  CallLua("Close");
}

void UIPapaLadderView::Init(Types::PopupWindowType winType, bool isPositive) {
  PATCHABLE(Init, winType, isPositive);
  // The base popup is set up before the script's `Init` runs. Calling `Init(isPositive)` directly
  // reaches the script without this step.
  PopupWindow::Init(winType, isPositive);
  Init(isPositive);
}

void UIPapaLadderView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

}  // namespace Pelorin::Match3::Views
