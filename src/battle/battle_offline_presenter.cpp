/*
 * Measures how long each side stays away and turns the player's accumulated absence into a
 * decision to leave the battle. Start fetches the scene's services and fills the callback slots of
 * the network service and the signal bus; from then on the handlers run from those slots, and in a
 * robot battle also from the application's pause. A drop records a UTC timestamp, and the return
 * adds the elapsed seconds to a total that lasts for the whole battle. Only the player's return is
 * judged against that total; a judged or timed-out absence ends the battle through LeaveBattle,
 * which raises a signal.
 */
#include "battle/battle_offline_presenter.h"

#include <cfenv>
#include <cmath>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/script/patch.h"
#include "engine/ui/widgets/button.h"
#include "script_host/lua_env_manager.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {

using Datas::BattleInfo;
using Pelorin::Tools::DateTime;
using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

namespace {

constexpr const char* kBattleManagerModule = "Game/Battle/BattleManager";
// The opponent's countdown on its last turn when the player is behind.
constexpr std::int32_t kLastTurnOpSeconds = 10;

/// Rounds to the nearest integer, halves to the even one.
std::int32_t RoundHalfEven(double value) {
  // nearbyint obeys the current rounding mode, so the mode is set for this one call and then put
  // back for later code. 44.5 gives 44 and 45.5 gives 46.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(mode);
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

engine::Ref<BattleOfflinePresenter> BattleOfflinePresenter::Instance() { return SceneSingleton::Instance(); }

void BattleOfflinePresenter::Awake() {
  SceneSingleton::Awake();
  // Subscribed before Start has fetched the controller; a pause arriving in between finds it null,
  // and AppPause returns at once.
  engine::AppLifecycle::PauseChanged.Add(this, &BattleOfflinePresenter::AppPause);
}

void BattleOfflinePresenter::Start() {
  // Init has to come first: InitCallbacks fills the link slots only when Init has found the
  // network service.
  Init();
  InitCallbacks();
}

void BattleOfflinePresenter::OnDestroy() {
  engine::AppLifecycle::PauseChanged.Remove(this, &BattleOfflinePresenter::AppPause);
  SceneSingleton::OnDestroy();
  ClearCallbacks();
  // The countdown slot outlives the battle scene: a set slot with a dead handler would
  // still count as heard.
  SignalBus::OnTimeoutCountComplete.Remove(this, &BattleOfflinePresenter::HandleTimeout);
}

void BattleOfflinePresenter::Init() {
  PATCHABLE(Init);
  _match3Controller = Controllers::Match3Controller::Instance();
  _netService = Services::NetService::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  _levelPresenter = _match3Controller ? _match3Controller->LevelPresenter : nullptr;
  _waitDuration = 0;
  _robotSettled = false;
  _preUserDiscDuration = _preOpDiscDuration = _totalUserDiscDuration = _totalOpDiscDuration = 0;
  _preTime = _preUserDiscDt = _preOpDiscDt = DateTime{};
}

void BattleOfflinePresenter::InitCallbacks() {
  PATCHABLE(InitCallbacks);
  if (_netService) {
    _netService->OnUserDisconnected.Assign(this, &BattleOfflinePresenter::HandleUserDisconnected);
    _netService->OnUserReconnected.Assign(this, &BattleOfflinePresenter::HandleUserReconnected);
    _netService->OnOpDisconnected.Assign(this, &BattleOfflinePresenter::HandleOpDisconnected);
    _netService->OnOpReconnected.Assign(this, &BattleOfflinePresenter::HandleOpReconnected);
  }
  SignalBus::OnTimeoutCountComplete.Assign(this, &BattleOfflinePresenter::HandleTimeout);
}

void BattleOfflinePresenter::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  if (!_netService) return;
  _netService->OnUserDisconnected = nullptr;
  _netService->OnUserReconnected = nullptr;
  _netService->OnOpDisconnected = nullptr;
  _netService->OnOpReconnected = nullptr;
}

// ---- Predicates ---------------------------------------------------------------------------

bool BattleOfflinePresenter::IsLocalAI() const {
  // Narrower than the service's own IsLocalAI: a tournament battle against a robot follows the
  // network rules here and is not held to a single settlement.
  return _netService && _netService->IsLocalAI() &&
         Managers::ConfigStateManager::Instance()->BattleType != Managers::BattleType::TournamentMode;
}

bool BattleOfflinePresenter::IsLastTurn() const {
  const auto& gen = BattleInfo::GenInfo;
  const auto& init = BattleInfo::InitInfo;
  // Only the second turn of the final round counts. With 5 rounds, round 5 side 1 is not yet the
  // last turn, round 5 side 2 is. Without the records the answer is false.
  return gen && init && gen->Round >= init->rounds && gen->Side == 2;
}

bool BattleOfflinePresenter::IsSelfTurn() const { return !_netService || _netService->IsSelfTurn(); }

bool BattleOfflinePresenter::IsHigherScore() const {
  const auto& user = BattleInfo::UserInfo;
  const auto& op = BattleInfo::OpInfo;
  // Strictly higher: a tie is handled like being behind.
  return user && op && user->GetScore() > op->GetScore();
}

bool BattleOfflinePresenter::IsBattlePlaying() const {
  return _match3Controller && _match3Controller->IsBattlePlaying;
}

// On the UTC clock: a change of local time while offline must not count as time away.
float BattleOfflinePresenter::SecondsSince(const DateTime& since) {
  return static_cast<float>(static_cast<double>(DateTime::UtcNow() - since) / DateTime::kTicksPerSecond);
}

// A robot battle is settled once: a return after a count that ran out (the settlement
// already asked for) must not ask again. A network battle's settlement is the server's
// word, asked for as often as the rules say.
void BattleOfflinePresenter::LeaveBattle(bool isNormal) {
  if (IsLocalAI()) {
    if (_robotSettled) return;
    // Set before the signal goes out, so a listener that leads back here returns at once. Only
    // Init clears it.
    _robotSettled = true;
  }
  if (SignalBus::OnLeaveBattle) SignalBus::OnLeaveBattle(false, isNormal);
}

// The result is the handlers' guard against repeats: a second drop in a row gets false and cannot
// overwrite the time of the first.
bool BattleOfflinePresenter::SetUserDisconnected(bool value) {
  PATCHABLE(SetUserDisconnected, value);
  if (_isUserDisconnected == value) return false;
  _isUserDisconnected = value;
  return true;
}

bool BattleOfflinePresenter::SetOpDisconnected(bool value) {
  PATCHABLE(SetOpDisconnected, value);
  if (_isOpDisconnected == value) return false;
  _isOpDisconnected = value;
  return true;
}

// ---- The player's link ------------------------------------------------------------------

void BattleOfflinePresenter::HandleUserDisconnected() {
  PATCHABLE(HandleUserDisconnected);
  PLDebug::Log(std::string("User Disconnected"));
  // The playing test stands first, so a drop outside the battle leaves the mark unset and the
  // return that follows it is ignored.
  if (!IsBattlePlaying() || !SetUserDisconnected(true)) return;
  _preUserDiscDt = DateTime::UtcNow();
  // The count shows what is left of the allowance after earlier absences: with 12.5 of 45 seconds
  // used, 32.5 rounds to 32. A count already running is not restarted.
  if (_levelPresenter && !_levelPresenter->IsUserTimeoutCountdown)
    _levelPresenter->ShowUserTimeoutCountdown(RoundHalfEven(_offlineThreshold - _totalUserDiscDuration));
}

void BattleOfflinePresenter::HandleUserReconnected() {
  PATCHABLE(HandleUserReconnected);
  PLDebug::Log(std::string("User Reconnected"));
  // Without a recorded drop there is no valid start time, so nothing is measured or judged.
  if (!SetUserDisconnected(false)) return;
  const float away = SecondsSince(_preUserDiscDt);
  _preUserDiscDuration = away;
  _totalUserDiscDuration += away;
  if (_levelPresenter) _levelPresenter->StopUserTimeoutCountdown();
  // A return after the battle's end (its count ran out meanwhile) only counts the time.
  if (IsBattlePlaying()) JudgeUserReturn();
}

void BattleOfflinePresenter::JudgeUserReturn() {
  const float total = _totalUserDiscDuration;
  const bool pastAllowance = total >= _offlineThreshold;
  if (IsLocalAI()) {
    // Tested before the allowance: a player who leads on their own last turn leaves with isNormal
    // true after any absence, be it 2 seconds or 60. In other cases a robot battle ends only from
    // the allowance on, with isNormal false.
    if (IsLastTurn() && IsSelfTurn() && IsHigherScore()) return LeaveBattle(true);
    if (pastAllowance) {
      if (!IsLastTurn()) PLDebug::Log(std::string("TechnicalLose"));
      LeaveBattle(false);
    }
    return;
  }
  if (IsLastTurn()) {
    if (!IsSelfTurn()) return;
    // The leader on the last turn has the shorter limit. With the default values, 12 seconds away
    // in total ends the battle for a leader (12 >= 10) but not on a tie or behind (12 < 45).
    const float threshold = IsHigherScore() ? _lastThreshold : _offlineThreshold;
    if (total >= threshold) LeaveBattle(true);
    return;
  }
  if (pastAllowance) LeaveBattle(true);
}

// ---- The opponent's link, as the server reports it --------------------------------------

void BattleOfflinePresenter::HandleOpDisconnected(std::int32_t expireTime) {
  PATCHABLE(HandleOpDisconnected, expireTime);
  PLDebug::Log(std::string("Op Disconnected"));
  if (!IsBattlePlaying()) return;
  // Taken even in a robot battle, because HandleOpReconnected measures from it before it makes its
  // own robot test. A repeated report restarts this clock.
  _preOpDiscDt = DateTime::UtcNow();
  if (IsLocalAI()) return;
  if (BattleInfo::OpInfo) BattleInfo::OpInfo->IsOffline = true;
  _opExpireSeconds = expireTime;
  // During the player's own turn the opponent is only marked offline and its expiry kept, which is
  // enough for GetOpTimeLeft; no countdown is shown.
  if (IsSelfTurn() || !_levelPresenter) return;
  if (IsLastTurn()) {
    // A leading player sees the full expiry. Otherwise it is capped at 10 seconds: 45 becomes 10,
    // while 6 stays 6.
    _levelPresenter->ShowOpTimeoutCountdown(IsHigherScore() ? expireTime
                                                            : std::min(expireTime, kLastTurnOpSeconds));
    return;
  }
  _levelPresenter->ShowOpTimeoutCountdown(expireTime);
  // Reached only in an opponent's turn before the last one; the total tested is the player's own
  // absence, not the opponent's.
  if (_totalUserDiscDuration >= _offlineThreshold) LeaveBattle(true);
}

void BattleOfflinePresenter::HandleOpReconnected() {
  PATCHABLE(HandleOpReconnected);
  PLDebug::Log(std::string("Op Reconnected"));
  const float away = SecondsSince(_preOpDiscDt);
  _preOpDiscDuration = away;
  _totalOpDiscDuration += away;
  if (IsLocalAI()) return;
  if (BattleInfo::OpInfo) BattleInfo::OpInfo->IsOffline = false;
  if (_levelPresenter) _levelPresenter->StopOpTimeoutCountdown();
}

void BattleOfflinePresenter::HandleTimeout(bool isUser) {
  PATCHABLE(HandleTimeout, isUser);
  // The opponent's count running out is only logged; just the player's leads to LeaveBattle.
  if (!isUser) return PLDebug::LogWarning(std::string("Timeout->Op"));
  LeaveBattle(true);
  PLDebug::LogWarning(std::string("Timeout->User"));
}

std::int32_t BattleOfflinePresenter::GetOpTimeLeft() {
  PATCHABLE(GetOpTimeLeft);
  if (!BattleInfo::OpInfo || !BattleInfo::OpInfo->IsOffline) return 0;
  // Counts the current absence alone, not the opponent's total. With an expiry of 45, 12.4 seconds
  // away leave 33, and 50 seconds give -5.
  return RoundHalfEven(_opExpireSeconds - SecondsSince(_preOpDiscDt));
}

void BattleOfflinePresenter::RequestResult(NetType netType) {
  PATCHABLE(RequestResult, netType);
  if (netType != NetType::WS) return;
  if (auto input = InputManager::Instance()) input->StopCheckInput();
  PLDebug::LogWarning(std::string("Op Timeout"));
  const auto hud = _match3Controller ? _match3Controller->UIBattlePresenter : nullptr;
  if (hud && hud->IsLoadingOpened && _levelPresenter) _levelPresenter->Back2Main();
}

// ---- Pause and resume -------------------------------------------------------------------

void BattleOfflinePresenter::CallBattleManager(const char* function) {
  // An invalid script environment, a missing module or a missing function each end the call
  // silently.
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return;
  auto module = env->RequireAndGetLocalTable(kBattleManagerModule);
  if (module && module->HasFunction(function)) module->CallStatic(function);
}

void BattleOfflinePresenter::AppPause(bool isPaused) {
  PATCHABLE(AppPause, isPaused);
  if (!_match3Controller) return;
  if (IsBattlePlaying()) {
    // The gateway branches are tested before the robot ones, so a tournament battle against a
    // robot drops and restores the gateway instead of running the player handlers.
    const bool gateway =
        (_netService && _netService->IsNetwork()) ||
        Managers::ConfigStateManager::Instance()->BattleType == Managers::BattleType::TournamentMode;
    const bool robot = _netService && _netService->IsLocalAI();
    if (isPaused && gateway) {
      _netService->StopBattleWS(false);
      CallBattleManager("ForceDisconnectGateway");
    } else if (isPaused && robot) {
      // In a robot battle the pause itself counts as the player's drop and the resume as the
      // return, so 50 seconds in the background use up the default allowance.
      HandleUserDisconnected();
    } else if (!isPaused && gateway) {
      // Reconnecting is allowed first, and only then is the script asked to do it.
      if (_netService) _netService->IsReconnectAvailable = true;
      CallBattleManager("ReconnectGateway");
    } else if (!isPaused && robot) {
      HandleUserReconnected();
    }
  }
  PLDebug::LogWarning("isPaused:" + std::string(isPaused ? "True" : "False") + "   _preTime:" +
                      _preTime.Format("HH:mm:ss") + "   _waitDuration:" + std::to_string(_waitDuration));
}

void BattleOfflinePresenter::InitTest() {
  PATCHABLE(InitTest);
  // The buttons' callbacks hold the watch weakly, so a press after it is gone does nothing and the
  // buttons do not keep it alive.
  engine::Weak<BattleOfflinePresenter> self(this);
  auto bind = [self](const char* name, void (*press)(BattleOfflinePresenter&)) {
    auto object = engine::SceneObject::Find(name);
    auto button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.Add([self, press] {
      if (auto watch = self.Lock()) press(*watch);
    });
  };
  bind("UserDisconnectBtn", [](BattleOfflinePresenter& w) { w.HandleUserDisconnected(); });
  bind("UserReconnectBtn", [](BattleOfflinePresenter& w) { w.HandleUserReconnected(); });
  bind("OpDisconnectBtn", [](BattleOfflinePresenter& w) { w.HandleOpDisconnected(45); });
  bind("OpReconnectBtn", [](BattleOfflinePresenter& w) { w.HandleOpReconnected(); });
}

}  // namespace Pelorin::Match3::Presenters
