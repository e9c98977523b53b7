#include "ui/battle_hud/ui_result_view.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "config/battle_resource_loader.h"
#include "core/defines.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas.h"
#include "home/main_page_scene.h"
#include "ui/battle_hud/battle_end_log.h"

namespace Pelorin::Match3::Views {

using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

namespace {
constexpr int kResultCanvasOrder = 1000;

void RaiseResult() {
  if (SignalBus::OnResult) SignalBus::OnResult();
}
}  // namespace

void UIResultPanel::Init() {
  PATCHABLE(Init);
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIResultPanel>(this));
  CallLua("Init");
}

void UIResultPanel::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
  CallLua("Open");
}

void UIResultPanel::IsPapaScore(std::int32_t score) {
  PATCHABLE(IsPapaScore, score);
  CallLua("IsPapaScore", score);
}

void UIResultPanel::SetCompleteAction(std::function<void()> onComplete) {
  PATCHABLE(SetCompleteAction, onComplete);
  CallLua("SetCompleteAction", onComplete);
}

void UIResultView::Init() {
  PATCHABLE(Init);
  // The script opens the result stage through "view".
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIResultView>(this));
  CallLua("Init");
}

void UIResultView::ShowWin() {
  PATCHABLE(ShowWin);
  PLDebug::Log("ShowWin");
  CallLua("ShowWin");
}

void UIResultView::ShowLose() {
  PATCHABLE(ShowLose);
  PLDebug::Log("ShowLose");
  CallLua("ShowLose");
}

void UIResultView::ShowFriendResult() {
  PATCHABLE(ShowFriendResult);
  PLDebug::Log("ShowFriendResult");
  CallLua("ShowFriendResult");
}

void UIResultView::ShowResultView(bool win) {
  PATCHABLE(ShowResultView, win);
  // No ladder event runs in this build of the game, so a battle earns no ladder points.
  ShowScoreResult(win, 0);
}

void UIResultView::LogBattleEnd() {
  PATCHABLE(LogBattleEnd);
  const auto record = BattleEndLog::BattleEnd();
  if (SignalBus::OnLogConstant)
    SignalBus::OnLogConstant(static_cast<Types::StatisticsType>(BattleEndLog::kAdjust),
                             static_cast<Types::StatisticsEventType>(BattleEndLog::kBattleEndEvent), record);
  // The same record as the analytics service's event.
  if (SignalBus::OnLogEvents) SignalBus::OnLogEvents(Datas::Defines::TDLogEvtName::BattleEnd, record);
}

void UIResultView::LogDay1User() {
  PATCHABLE(LogDay1User);
  BattleEndLog::Day1User();
}

void UIResultView::ShowScoreResult(bool isWin, std::int32_t score) {
  PATCHABLE(ShowScoreResult, isWin, score);
  LogBattleEnd();
  LogDay1User();
  if (isWin)
    ShowWinScore(score);
  else
    ShowLoseScore(score);
  Controllers::MainPageScene::BackFromBattle(isWin);
  auto controller = Controllers::Match3Controller::Instance();
  auto driver = controller ? controller->LevelPresenter : nullptr;
  if (driver && SignalBus::OnLogGameTime)
    SignalBus::OnLogGameTime(
        (driver->GameStartTime.ToUtc().Ticks - Pelorin::Tools::DateTime::kUnixEpochTicks) /
            Pelorin::Tools::DateTime::kTicksPerMs,
        "Battle");
}

engine::Ref<UIResultPanel> UIResultView::CreatePanel(const std::string& layoutName) {
  PLDebug::Log("Create " + layoutName);
  auto object = Services::BattleResourceLoader::Instance()->CreateUI(layoutName, Owner().GetTransform());
  return object ? object->GetComponent<UIResultPanel>() : nullptr;
}

void UIResultView::SetCanvasOrder() {
  if (auto canvas = Owner().GetComponentInParent<engine::Canvas>(true))
    canvas->SetSortingOrder(kResultCanvasOrder);
}

void UIResultView::OpenPanel(const engine::Ref<UIResultPanel>& panel, std::int32_t score,
                             std::function<void()>& action) {
  SetCanvasOrder();
  Owner().SetActive(true);
  if (!panel) {
    // Without a panel there is no button home: leave the battle as its button would.
    PLDebug::LogError("UIResultView: the result panel could not be created");
    Open();
    RaiseResult();
    return;
  }
  if (!action) action = [] { RaiseResult(); };
  panel->Init();
  panel->IsPapaScore(score);
  panel->SetCompleteAction(action);
  Open();
  panel->Open();
}

void UIResultView::ShowWinScore(std::int32_t score) {
  PATCHABLE(ShowWinScore, score);
  OpenPanel(CreatePanel("ResultWinView"), score, _winAction);
}

void UIResultView::ShowLoseScore(std::int32_t score) {
  PATCHABLE(ShowLoseScore, score);
  OpenPanel(CreatePanel("ResultLoseView"), score, _loseAction);
}

void UIResultView::Open() {
  PATCHABLE(Open);
  SetCanvasOrder();
  MonoBase::Open();
}

void UIResultView::Close() {
  PATCHABLE(Close);
  MonoBase::Close();
}

}  // namespace Pelorin::Match3::Views
