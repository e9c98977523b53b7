/*
 * Passes the plain win, lose and friend results to the view's script, and runs the end of a scored
 * battle natively. `ShowScoreResult` drives that sequence: it logs the battle, opens a panel
 * through `ShowWinScore` or `ShowLoseScore`, informs the home page and finishes by resetting the
 * net service. Both panel paths meet in `OpenPanel`, which raises the result signal directly when
 * no panel exists. The service references are filled in `Init` and given up in `OnDestroy`.
 */
#include "ui/battle_hud/ui_result_view.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas.h"
#include "home/main_page_scene.h"
#include "net/http_service.h"
#include "net/i_post_task.h"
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

UIResultView::UIResultView() = default;
UIResultView::~UIResultView() = default;

void UIResultView::Init() {
  PATCHABLE(Init);
  // The references are filled before the script's `Init` is called, so the script can already read
  // them there.
  TakeServices();
  // The script opens the result stage through "view".
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIResultView>(this));
  CallLua("Init");
}

// A reference that is already set is kept. `_levelPresenter` is not filled here.
void UIResultView::TakeServices() {
  if (!_netService) _netService = Services::NetService::Instance();
  if (!_httpService) _httpService = Services::HttpService::Instance();
  if (!_lurvikTools) _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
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
  if (_httpService) _httpService->IsPreWin = isWin;
  Controllers::MainPageScene::BackFromBattle(isWin);
  auto driver = Driver();
  // Converts the start time from UTC ticks to milliseconds since the Unix epoch: the epoch's ticks
  // are subtracted first, then the rest is divided by the ticks in a millisecond.
  if (driver && SignalBus::OnLogGameTime)
    SignalBus::OnLogGameTime(
        (driver->GameStartTime.ToUtc().Ticks - Pelorin::Tools::DateTime::kUnixEpochTicks) /
            Pelorin::Tools::DateTime::kTicksPerMs,
        "Battle");
  // Last: the reset drops the battle records that the report and the panels read.
  if (_netService) _netService->Reset();
}

engine::Ref<UIResultPanel> UIResultView::CreatePanel(const std::string& layoutName) {
  PLDebug::Log("Create " + layoutName);
  auto object = Services::BattleResourceLoader::Instance()->CreateUI(layoutName, Owner().GetTransform());
  // A layout that was not created, or one without the panel component, both end as an empty
  // reference, which `OpenPanel` handles.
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
  // `action` refers to `_winAction` or `_loseAction`, so the default is stored in the member and
  // reused the next time that outcome opens.
  if (!action) action = [] { RaiseResult(); };
  // The panel receives its score and button action before it opens.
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
  // Repeated here so that a direct `Open` also gets the order; coming from `OpenPanel`, it sets
  // the same constant a second time.
  SetCanvasOrder();
  MonoBase::Open();
}

void UIResultView::Close() {
  PATCHABLE(Close);
  MonoBase::Close();
}

void UIResultView::OnDestroy() {
  if (_tournamentSettleHttpTask) {
    // Stopped before the reset, because afterwards the view holds no reference through which to
    // stop it.
    _tournamentSettleHttpTask->Stop();
    _tournamentSettleHttpTask.Reset();
  }
  _netService.Reset();
  _levelPresenter.Reset();
  _httpService.Reset();
  _lurvikTools.Reset();
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
