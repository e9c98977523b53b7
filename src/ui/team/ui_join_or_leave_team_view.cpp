#include "ui/team/ui_join_or_leave_team_view.h"

#include <string>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"

namespace Pelorin::Match3::Views {

using engine::Ref;
using Services::HttpService;
using Tools::SignalBus;

namespace {

void HideLoading() { ::Pelorin::Tools::LurvikTools::Instance()->CloseLoading(); }

/// The player's team record of the login, or null before a login.
Ref<LuaDatas::UserTeamData> LoginTeam() {
  auto login = HttpService::Instance()->LoginResult;
  return login && login->IsValid() ? login->team() : nullptr;
}

}  // namespace

void UIJoinOrLeaveTeamView::Awake() {
  if (!_Bgview) _Bgview = Owner().GetComponent<engine::ClipPlayer>();
}

void UIJoinOrLeaveTeamView::Init() { PATCHABLE(Init); }

void UIJoinOrLeaveTeamView::InitView(Ref<Datas::TeamInfoResult> teamInfoResult) {
  PATCHABLE(InitView, teamInfoResult);
  CallLua("initView", teamInfoResult);
}

void UIJoinOrLeaveTeamView::OnLeaveTeam() {
  PATCHABLE(OnLeaveTeam);
  ::Pelorin::Tools::LurvikTools::Instance()->OpenLoading();
  engine::Weak<UIJoinOrLeaveTeamView> weak(this);
  HttpService::Instance()->RequestLeaveTeam(
      [weak](Ref<Datas::SCommonResult>) {
        // The server has let the player go, whether or not the card is still there:
        // the records follow it either way.
        ForgetTeam();
        if (auto self = weak.Lock()) self->Close();
      },
      [] { HideLoading(); });
}

void UIJoinOrLeaveTeamView::ForgetTeam() {
  auto team = LoginTeam();
  // Read before it is cleared: the record names the team that was left.
  const std::int64_t leftTid = team ? team->tid() : 0;
  auto props = ::Pelorin::Tools::AnalyticsProps::New();
  props.Set("union_change_type", engine::ScriptValue(std::int32_t{2}));
  props.Set("team_id", engine::ScriptValue(std::to_string(leftTid)));
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("union_chang", props);
  if (team) {
    team->tid(0);
    team->t_level(0);
  }
  HttpService::Instance()->TeamInfo = engine::MakeRef<Datas::TeamInfoResult>();
  if (SignalBus::OnTeamLeave) SignalBus::OnTeamLeave();
  HideLoading();
}

void UIJoinOrLeaveTeamView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  PopupWindow::Open(isPositive);
}

void UIJoinOrLeaveTeamView::Close() {
  PATCHABLE(Close);
  // A close while the card is going (the hub's OnCloseTeamInfo right after a leave)
  // must not start a second destruction.
  if (_closing) return;
  _closing = true;
  OnRemovePopupOpenedRecord();
  if (_Bgview) _Bgview->Play("Close");
  engine::StartRoutine(*this, IEClose());
}

engine::Routine UIJoinOrLeaveTeamView::IEClose() {
  co_await engine::WaitSeconds(kCloseSeconds);
  Owner().DestroyLater();
}

void UIJoinOrLeaveTeamView::CloseView() {
  PATCHABLE(CloseView);
  Close();
}

void UIJoinOrLeaveTeamView::StartFromQueue(Types::PopupWindowType, bool, Ref<engine::Object> param) {
  Init();
  InitView(engine::RefCast<Datas::TeamInfoResult>(param));
}

void UIJoinOrLeaveTeamView::OnDestroy() {
  SignalBus::OnCloseTeamInfo.Remove(this, &UIJoinOrLeaveTeamView::CloseView);
  PopupWindow::OnDestroy();  // the base view's destroy handling (DestroyChild)
}

}  // namespace Pelorin::Match3::Views
