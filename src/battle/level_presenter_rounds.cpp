// The battle driver at the end of a turn, a round and the battle: time-ups, the
// disconnect countdowns, the round switch, the round's score tally, the robot
// battle's settlement, surrender, the battle-over result and the way home.
#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/modes/base_mode_element.h"
#include "board/modes/base_unusual_element.h"
#include "config/config_resource_loader.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/script/patch.h"
#include "engine/tween/tween_engine.h"
#include "heroes/card_presenter.h"
#include "net/http_service.h"
#include "perks/base_perks_view.h"
#include "records/battle_request_records.h"
#include "script_host/lua_env_manager.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {

using Datas::BattleInfo;
using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

namespace {
// This name is used twice on the way home: it is stored as the HTTP service's last scene and
// handed to the loader beside the scene to load.
constexpr const char* kBattleScene = "Match3";
constexpr const char* kBattleManagerModule = "Game/Battle/BattleManager";
// The transition scene that refreshes the player's data and then loads the home page.
constexpr const char* kPreloadHomeScene = "PreloadMainPage";
// Seconds between this side being ready for the next round and the waiting tip, so the tip does
// not follow the round's animation at once.
constexpr float kRoundTipWaitingDelay = 1.0f;

// A missing player counts as 0, so the round check and the settlement need no null test of their
// own.
std::int32_t ScoreOf(const engine::Ref<Datas::PlayerData>& player) { return player ? player->GetScore() : 0; }

void Raise(engine::Event<void()>& slot) {
  if (slot) slot();
}

// Folds "controller gone" and "no card presenter" into one null result. The returned reference is
// a strong one, so the presenter stays alive while the caller uses it.
engine::Ref<CardPresenter> CardsOf(const engine::Weak<Controllers::Match3Controller>& controller) {
  auto owner = controller.Lock();
  return owner ? owner->CardPresenter : nullptr;
}
}  // namespace

// ---- Time-up of a turn.

bool LevelPresenter::IsRobotBattle() const {
  // All three conditions must hold. A tournament battle against the local AI therefore answers
  // false and does not take the local settlement route in HandleSettlement and HandleSurrender.
  auto state = Managers::ConfigStateManager::Instance();
  return !_netService->IsNetwork() && _netService->IsLocalAI() &&
         state->BattleType != Managers::BattleType::TournamentMode;
}

// Starts a time-up on this side: input is closed first, then waiting skills and perks are
// cancelled, and the effect comes last. IsTimeup is not set here; TrueTimeup sets it and tells the
// other side.
void LevelPresenter::ShowTimeup() {
  PATCHABLE(ShowTimeup);
  IsImmediateTimeUp = true;
  PLDebug::Log("ShowTimeup");
  if (_uiBattlePresenter) _uiBattlePresenter->CloseUIInput();
  if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
  // What still waits for its target is cancelled: the own hero and perks, and against
  // the robot its hero and perks too.
  auto cards = CardsOf(_match3Controller);
  const auto& user = BattleInfo::UserInfo;
  const auto& op = BattleInfo::OpInfo;
  // CancelCard tests the waiting state only for the opponent, so the own hero's must be tested
  // here before the cancel is sent.
  if (cards && cards->UserRole && cards->UserRole->GetIsCancelAvailable() && user) CancelCard(user->UserId);
  CancelWaitingPerks(false);
  if (!_netService->IsNetwork()) {
    // CancelCard still applies its own, stricter test to the opponent: a hero that offers a cancel
    // but whose skill is not activating is refused there with a warning.
    if (cards && cards->OpRole && cards->OpRole->GetIsCancelAvailable() && op) CancelCard(op->UserId);
    CancelWaitingPerks(true);
  }
  // The effect is skipped only in a network battle on the opponent's turn. There it is shown by
  // HandleReceivedTimeup, when the opponent's time-up arrives.
  if (_netService->IsSelfTurn() || !_netService->IsNetwork()) HandleTimeup();
}

// Both slots are passed on unchecked, because TryCancelPerks ignores an empty slot and perks that
// offer no cancel. Those it does cancel are also synced by their id.
void LevelPresenter::CancelWaitingPerks(bool opponent) {
  auto controller = _match3Controller.Lock();
  auto perks = controller ? controller->PerksPresenter : nullptr;
  if (!perks) return;
  TryCancelPerks(opponent ? perks->OpPerks1 : perks->UserPerks1);
  TryCancelPerks(opponent ? perks->OpPerks2 : perks->UserPerks2);
}

// False when the controller, the perks presenter or the current perks are missing, so an absent
// part never holds the clocks in CheckContinueTime.
bool LevelPresenter::IsPerksExecuting() const {
  auto controller = _match3Controller.Lock();
  auto perks = controller ? controller->PerksPresenter : nullptr;
  return perks && perks->CurPerks && perks->CurPerks->GetIsExecuting();
}

void LevelPresenter::HandleTimeup() {
  PATCHABLE(HandleTimeup);
  // The callback is empty on purpose of this path: the end of the effect marks nothing here,
  // unlike in HandleReceivedTimeup, where it sets IsTimeup.
  if (FXPresenter) FXPresenter->ShowTimeup([] {});
}

// The turn a time-up belongs to, for the log lines that trace a turn's end on both sides.
std::string LevelPresenter::TurnOfTimeup() const {
  // Missing records print as 0, so the line can be logged at any point of the battle.
  const auto& gen = BattleInfo::GenInfo;
  const auto& user = BattleInfo::UserInfo;
  const auto& op = BattleInfo::OpInfo;
  return fmt::format("round {} side {}, steps {}:{}, queue {}", gen ? gen->Round : 0, gen ? gen->Side : 0,
                     user ? user->Step : 0, op ? op->Step : 0, _netService->OperationCount());
}

void LevelPresenter::TrueTimeup() {
  PATCHABLE(TrueTimeup);
  // Logged before the sync, so the queue count in the line is the one from before the time-up is
  // sent.
  PLDebug::Log(fmt::format("Timeup sent: {}", TurnOfTimeup()));
  _netService->SyncTimeup();
  IsTimeup = true;
  // Counted only in the own turn and only while the own Step is above 0: with Step 1 the count
  // rises by one, with Step 0 it stays.
  if (_netService->IsSelfTurn() && BattleInfo::UserInfo && BattleInfo::UserInfo->Step > 0 && BattleStoredData)
    ++BattleStoredData->TimeupCount;
}

void LevelPresenter::HandleReceivedTimeup() {
  PATCHABLE(HandleReceivedTimeup);
  PLDebug::Log(fmt::format("Timeup received: {}", TurnOfTimeup()));
  // Shown here too: the turn now ends on the effect's own time, and nothing more of it
  // will come over the link to wait for.
  IsImmediateTimeUp = true;
  // The effect may finish after this presenter is gone; the weak reference then turns the mark
  // into a no-op.
  engine::Weak<LevelPresenter> self(this);
  auto markTimeup = [self] {
    if (auto driver = self.Lock()) driver->IsTimeup = true;
  };
  // IsTimeup must be set on either path. Without an effect presenter nobody would call back, so
  // the mark is made at once.
  if (FXPresenter)
    FXPresenter->ShowTimeup(markTimeup);
  else
    markTimeup();
}

// ---- Disconnect countdowns.

void LevelPresenter::ShowOpTimeoutCountdown(std::int32_t timeLeft) {
  PATCHABLE(ShowOpTimeoutCountdown, timeLeft);
  // Each side has its own flag, so a countdown for the opponent and one for the user can be told
  // apart. The clocks are paused before the countdown appears.
  IsOpTimeoutCountdown = true;
  Raise(SignalBus::OnPauseTime);
  if (_uiBattlePresenter) _uiBattlePresenter->ShowOpTimeoutCountdown(timeLeft);
}

void LevelPresenter::ShowUserTimeoutCountdown(std::int32_t timeLeft) {
  PATCHABLE(ShowUserTimeoutCountdown, timeLeft);
  IsUserTimeoutCountdown = true;
  Raise(SignalBus::OnPauseTime);
  if (_uiBattlePresenter) _uiBattlePresenter->ShowUserTimeoutCountdown(timeLeft);
}

void LevelPresenter::StopUserTimeoutCountdown() {
  PATCHABLE(StopUserTimeoutCountdown);
  IsUserTimeoutCountdown = false;
  // Ending the countdown does not resume the clocks by itself: CheckContinueTime raises the event
  // only when no skill or perk is running.
  CheckContinueTime();
  if (_uiBattlePresenter) _uiBattlePresenter->StopUserTimeoutCountdown();
}

void LevelPresenter::StopOpTimeoutCountdown() {
  PATCHABLE(StopOpTimeoutCountdown);
  IsOpTimeoutCountdown = false;
  CheckContinueTime();
  if (_uiBattlePresenter) _uiBattlePresenter->StopOpTimeoutCountdown();
}

void LevelPresenter::CheckContinueTime() {
  PATCHABLE(CheckContinueTime);
  // The clocks stay paused while a hero skill or a perk runs.
  auto cards = CardsOf(_match3Controller);
  auto activating = [](const engine::Ref<Views::BaseSkillView>& role) {
    return role && role->GetIsSkillActivating();
  };
  // Either hero's activating skill is enough to hold the clocks. Missing cards or roles count as
  // inactive.
  if (cards && (activating(cards->UserRole) || activating(cards->OpRole))) return;
  if (IsPerksExecuting()) return;
  Raise(SignalBus::OnContinueTime);
}

// ---- Rounds.

void LevelPresenter::RequestSwitchRound() {
  PATCHABLE(RequestSwitchRound);
  const auto& gen = BattleInfo::GenInfo;
  const std::int32_t round = gen ? gen->Round : 0;
  const std::int32_t side = gen ? gen->Side : 0;
  const std::int32_t userScore = ScoreOf(BattleInfo::UserInfo);
  const std::int32_t opScore = ScoreOf(BattleInfo::OpInfo);
  // Repeated calls for the same state stop here. After round 2, side 1, scores 30:20, the same
  // four values return at once, while 30:25 passes because one score differs.
  if (round == _preRound && side == _preSide && userScore == _preRoundUserScore &&
      opScore == _preRoundOpScore)
    return;
  _preRound = round;
  _preSide = side;
  _preRoundUserScore = userScore;
  _preRoundOpScore = opScore;
  PLDebug::LogWarning(PLDebug::FillFormat("RequestSwitchRound->round:{0}  side:{1}",
                                          {std::to_string(round), std::to_string(side)}));
}

void LevelPresenter::RequestConfirmBattleEnd() {
  PATCHABLE(RequestConfirmBattleEnd);
  PLDebug::LogWarning("RequestConfirmBattleEnd");
}

// Either moves on, when the service reports the next round, or shows that this side is waiting.
// The second path needs this side's animation to be ready, so the tip cannot appear over it.
void LevelPresenter::GotoNextRound() {
  PATCHABLE(GotoNextRound);
  const auto& ready = _netService->RoundReady;
  if (_netService->IsNextRound()) {
    // The ready marks and both end states belong to the finished round; left set, they would carry
    // over into the next one.
    if (ready) ready->Reset();
    UserRoundEndState = Presenters::UserRoundEndState::None;
    OpRoundEndState = Presenters::OpRoundEndState::None;
    if (_uiBattlePresenter) {
      Raise(SignalBus::OnStopRoundSwitchWaiting);
      // OnNext is raised from the round tip's callback and not directly, so the next step follows
      // the tip.
      _uiBattlePresenter->EndRoundTip([] { Raise(SignalBus::OnNext); });
    }
    return;
  }
  if (!ready || !ready->IsAnimReady) return;
  engine::Weak<LevelPresenter> self(this);
  _lurvikTools->DOLateExec(kRoundTipWaitingDelay, [self] {
    // The battle UI is tested again because it may be gone by the time the delay has passed.
    if (auto driver = self.Lock(); driver && driver->_uiBattlePresenter)
      driver->_uiBattlePresenter->ShowRoundTipWaiting();
  });
}

// ---- The round's score tally.

void LevelPresenter::AddRoundScore(CellRef cell) {
  PATCHABLE(AddRoundScore, cell);
  // A cell without a cover counts once. With a score multiple of 3, a cover whose Multiple is 2
  // adds 6 and a bare cell adds 3.
  const std::int32_t multiple = cell && cell->Cover ? cell->Cover->Multiple : 1;
  _roundScore += multiple * GetScoreMultiple();
}

void LevelPresenter::AddRoundScore(ItemRef item) {
  PATCHABLE(AddRoundScore, item);
  const std::int32_t multiple = item ? item->Multiple : 1;
  // The multiple is read at the moment of the call and depends on whose turn it is, so a score
  // must be added before the turn changes sides.
  _roundScore += multiple * GetScoreMultiple();
}

std::int32_t LevelPresenter::GetScoreMultiple() {
  PATCHABLE(GetScoreMultiple);
  // Battle values below 2 count as 1, so an unset multiple never wipes out a score. Battle 0 and
  // own 3 give 3; battle 2 and own 3 give 6; battle 2 and own 0 give 2.
  const std::int32_t battle = _netService->ScoreMultiple < 2 ? 1 : _netService->ScoreMultiple;
  const auto& mover = _netService->IsSelfTurn() ? BattleInfo::UserInfo : BattleInfo::OpInfo;
  const std::int32_t own = mover ? mover->ScoreMultiple : 0;
  return own < 1 ? battle : battle * own;
}

void LevelPresenter::AddFXScore(bool isUser) {
  PATCHABLE(AddFXScore, isUser);
  // Effect points of both sides go into one sum, since IsRoundScoreFinished compares a single pair
  // of totals.
  _roundFXScore += 1;
}

void LevelPresenter::AddFXScore(bool isUser, std::int32_t score) {
  PATCHABLE(AddFXScore, isUser, score);
  _roundFXScore += score;
}

bool LevelPresenter::IsRoundScoreFinished() {
  PATCHABLE(IsRoundScoreFinished);
  // The totals must match exactly, so each amount put in by AddRoundScore needs the same amount
  // from AddFXScore. 6 against 4 is unfinished, 6 against 6 is finished, and an untouched round
  // with 0 against 0 is finished too.
  return _roundScore == _roundFXScore;
}

void LevelPresenter::ResetRoundScore() {
  PATCHABLE(ResetRoundScore);
  // Both totals are cleared together; clearing one alone would leave the tally unequal.
  _roundScore = 0;
  _roundFXScore = 0;
}

// ---- Settlement, surrender and the end of the battle.

void LevelPresenter::RequestLocalSettlement(bool isConcede, bool isNormal) {
  // The scores are taken once, when the request is made. The answer's callback keeps this same
  // record, so the result shows the scores that were sent even if the players' scores change
  // meanwhile.
  auto param = engine::MakeRef<Datas::SLocalEndInfoParam>();
  param->concedeStatus = isConcede;
  param->myScore = ScoreOf(BattleInfo::UserInfo);
  param->oppositeScore = ScoreOf(BattleInfo::OpInfo);
  param->normalStatus = isNormal;
  if (BattleInfo::InitInfo) param->roomNo = BattleInfo::InitInfo->roomNo;
  engine::Weak<LevelPresenter> self(this);
  _httpService->RequestLocalBattleEndInfo(
      param,
      [self, param](engine::Ref<Datas::SLocalEndInfoResult> answer) {
        // The answer takes the same way as any battle end, so HandleEndBattle's check against a
        // second end applies to it as well.
        if (auto driver = self.Lock()) driver->HandleEndBattle(MakeBattleOverResult(*answer, *param));
      },
      [](std::int32_t code, const std::string& message) {
        // A failed request is only logged; no result is built and the end event is not raised from
        // here.
        PLDebug::LogError(fmt::format("Local Request Error {} {}", code, message));
      });
}

engine::Ref<Datas::WBattleOverResult> LevelPresenter::MakeBattleOverResult(
    const Datas::SLocalEndInfoResult& answer, const Datas::SLocalEndInfoParam& request) {
  auto result = engine::MakeRef<Datas::WBattleOverResult>();
  result->win = answer.win;
  result->rewardCup = answer.rewardCup;
  result->userFire = answer.userFire;
  result->doubleCup = static_cast<std::int16_t>(answer.reawrdRate);
  result->coins = static_cast<std::int16_t>(answer.coins);
  result->star = answer.star;
  result->cardId = answer.cardId;
  result->settleType = answer.settleType;
  // The scores come from the request, while the outcome and the rewards come from the answer.
  result->myscore = request.myScore;
  result->oppositeScore = request.oppositeScore;
  result->wintype = static_cast<std::uint8_t>(answer.result);
  result->cup = answer.cup;
  // The ladder reward is optional in the answer; a missing one becomes an empty string.
  result->rewardList = answer.ladderReward.value_or("");
  result->modelType = answer.modeType;
  result->isHighScore = answer.isHighScore;
  result->maxCup = answer.maxCup;
  result->medalInfos = answer.medalInfos;
  result->activityList = answer.activityList;
  return result;
}

void LevelPresenter::HandleSettlement(bool isConcede, bool isNormal) {
  PATCHABLE(HandleSettlement, isConcede, isNormal);
  PLDebug::Log("HandleSettlement");
  // A robot battle is settled by an HTTP request whose answer ends the battle. Any other battle
  // only asks the script side to refresh the player's status.
  if (IsRobotBattle()) {
    if (_inputManager) _inputManager->StopCheckInput();
    RequestLocalSettlement(isConcede, isNormal);
    return;
  }
  PLDebug::LogWarning("SyncUserStatus");
  auto manager = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!manager || !manager->IsValid()) return;
  // Module and function are both checked before the call, so scripts that lack either are passed
  // over quietly.
  if (auto module = manager->RequireAndGetLocalTable(kBattleManagerModule);
      module && module->HasFunction("RefreshPlayerStatus"))
    module->CallStatic("RefreshPlayerStatus");
}

void LevelPresenter::HandleSurrender() {
  PATCHABLE(HandleSurrender);
  PLDebug::Log("HandleSurrender");
  if (_inputManager) _inputManager->StopCheckInput();
  if (IsRobotBattle()) {
    // A surrender is reported as conceded and not normal; the battle then ends when the answer
    // arrives.
    RequestLocalSettlement(true, false);
    return;
  }
  PLDebug::LogWarning("RequestSurrender");
}

void LevelPresenter::HandleEndBattle(engine::Ref<Datas::WBattleOverResult> result) {
  PATCHABLE(HandleEndBattle, result);
  auto controller = _match3Controller.Lock();
  // The end reaches the state machine once: an end state already entered ignores the rest.
  if (controller && controller->IsEndState()) return;
  // Stored before the event is raised, so its handlers can already read the result. A null result
  // leaves the earlier EndInfo in place.
  if (result && _netService->IsLocalAI()) BattleInfo::EndInfo = result;
  Raise(SignalBus::OnSurrender);
}

// ---- Errors of the battle link and the way home.

void LevelPresenter::HandleNetErrors() {
  PATCHABLE(HandleNetErrors);
  // The handlers are kept by the net service, so they hold the presenter weakly and do nothing
  // once it is gone.
  engine::Weak<LevelPresenter> self(this);
  auto fail = [self](const std::string& extra) {
    auto driver = self.Lock();
    if (!driver) return;
    // The link is stopped and the callbacks are cleared before the tip opens, so no further battle
    // message is handled while the player reads it.
    driver->_netService->StopBattleWS(false);
    driver->ClearCallbacks();
    driver->_lurvikTools->OpenTip(
        "error.find.failed.tittle", "error.find.failed.doc", "error.find.failed.btn",
        [self] {
          if (auto home = self.Lock()) home->Back2Main();
        },
        extra);
  };
  _netService->OnError.Assign(engine::HandlerKey::Of(this, 3),
                              [fail](std::int32_t errorCode) { fail(std::to_string(errorCode)); });
  // This event brings no error code, so a fixed text fills the place where the tip shows the code.
  // Its own handler key keeps it apart from the error handler above.
  _netService->OnOpCancelMatch.Assign(engine::HandlerKey::Of(this, 4), [fail] { fail("3102"); });
}

void LevelPresenter::Back2Main() {
  PATCHABLE(Back2Main);
  // After a link error the link has already been stopped once; other callers rely on the stop made
  // here.
  if (_netService) _netService->StopBattleWS(false);
  IELoadMainPage();
}

void LevelPresenter::IELoadMainPage() {
  PATCHABLE(IELoadMainPage);
  ReleaseElements();
  if (_httpService) _httpService->LastScene = kBattleScene;
  // Running tweens and delayed calls are killed before the scene changes, so none of them goes on
  // working on the battle's objects during the load.
  engine::TweenEngine::Main().KillAll(false);
  Services::ConfigResourceLoader::Instance()->LoadScene(kPreloadHomeScene, kBattleScene);
}

}  // namespace Pelorin::Match3::Presenters
