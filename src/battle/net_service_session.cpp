// NetService: construction, the codec's subscriptions, the server's turn and end
// messages, and the reset between battles.
#include <cmath>

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/link/custom_net_data.h"
#include "battle/link/ws_data_helper.h"
#include "battle/net_service.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

using Datas::BattleInfo;
using Pelorin::Tools::PLDebug;

NetService::NetService() {
  PATCHABLE_CONSTRUCTOR();
  RoundReady = engine::MakeRef<Datas::RoundReady>();
  // The card slot lives on the signal bus, so its handler holds only a weak reference: it doesn't
  // keep the session alive, and it does nothing once the session is gone.
  engine::Weak<NetService> weak(this);
  // The slot is assigned, not added to: the hero chosen last is the one signed up.
  Tools::SignalBus::OnCardSelected.Assign(engine::HandlerKey::Of(this), [weak](int cardId) {
    if (auto self = weak.Lock()) self->UserCardId = cardId;
  });
  Tools::SignalBus::OnChangeUserIcon.Add(this, &NetService::OnChangeUserIcon);
}

void NetService::Init() { PATCHABLE(Init); }

// Adding and removing share this one list, so a handler linked here is also taken off again. A new
// codec message needs one line here. The codec must exist, since it is dereferenced without a
// check: PrepareConnection creates it first and CloseWSDataCallbacks tests for it.
void NetService::SubscribeCodec(bool subscribe) {
  auto& codec = *_wsDataHelper;
  auto link = [this, subscribe](auto& event, auto method) {
    if (subscribe)
      event.Add(this, method);
    else
      event.Remove(this, method);
  };
  link(codec.OnMatchAI, &NetService::HandleMatchAI);
  link(codec.OnOpCancelMatch, &NetService::HandleOpCancelMatch);
  // HandleCustomData has two overloads, and a deduced parameter can't choose between them. The
  // cast picks the one that takes the codec's raw message; the other takes an envelope that is
  // already parsed.
  link(codec.OnCustomData, static_cast<void (NetService::*)(engine::Ref<Datas::WCustomDataResult>)>(
                               &NetService::HandleCustomData));
  link(codec.OnBattleInfo, &NetService::HandleBattleInfo);
  link(codec.OnStartInfo, &NetService::HandleStartInfo);
  link(codec.OnRoundSwitch, &NetService::HandleRoundSwitch);
  link(codec.OnBattleOver, &NetService::HandleBattleOver);
  link(codec.OnOpReconnected, &NetService::HandleOpReconnected);
  link(codec.OnOpDisconnected, &NetService::HandleOpDisconnected);
  link(codec.OnOpStatus, &NetService::HandleOpStatus);
  link(codec.OnError, &NetService::HandleDataError);
  link(codec.OnReceivedEnd, &NetService::HandleReceivedEnd);
  link(codec.OnOpSurrender, &NetService::HandleOpSurrender);
  link(codec.OnGameHide, &NetService::HandleGameHide);
  link(codec.OnGameResume, &NetService::HandleGameResume);
}

void NetService::PrepareConnection() {
  PATCHABLE(PrepareConnection);
  _wsDataHelper = engine::MakeRef<Tools::WSDataHelper>();
  SubscribeCodec(true);
}

void NetService::CloseWSDataCallbacks() {
  PATCHABLE(CloseWSDataCallbacks);
  // The test allows a stop before the first connection or after Reset, when there is no codec. The
  // codec itself is kept, so WSDataHelper() still returns it, without the session's handlers.
  if (_wsDataHelper) SubscribeCodec(false);
}

void NetService::StopBattleWS(bool needReconnect) {
  PATCHABLE(StopBattleWS, needReconnect);
  CloseWSDataCallbacks();
}

void NetService::OnTimeout() {
  PATCHABLE(OnTimeout);
  StopBattleWS(false);
}

void NetService::HandleConnect() {
  PATCHABLE(HandleConnect);
  PLDebug::Log(std::string("WSConnected"));
  _isBattleWSConnected = true;
  _isBattleWSClosed = false;
  // Raised whenever the socket opens, the first time included; nothing here tells a first
  // connection from a return.
  if (OnUserReconnected) OnUserReconnected();
}

void NetService::HandleClose() {
  PATCHABLE(HandleClose);
  PLDebug::Log(std::string("WSClosed"));
  _isBattleWSConnected = false;
  _isBattleWSClosed = true;
  if (OnUserDisconnected) OnUserDisconnected();
}

// ---- The codec's messages -------------------------------------------------------------

void NetService::HandleMatchAI() {
  PATCHABLE(HandleMatchAI);
  PLDebug::Log(std::string("Need to Match AI"));
  if (OnMatchAI) OnMatchAI();
}

void NetService::HandleOpCancelMatch() {
  PATCHABLE(HandleOpCancelMatch);
  PLDebug::Log(std::string("Opponent Cancel the Match"));
  if (OnOpCancelMatch) OnOpCancelMatch();
}

void NetService::HandleBattleInfo(engine::Ref<Datas::WInitBattleInfoResult> result) {
  PATCHABLE(HandleBattleInfo, result);
  // Stored before the event is raised, so that a handler can already read the record from
  // BattleInfo.
  BattleInfo::InitInfo = result;
  if (OnInitInfoReceived) OnInitInfoReceived(result);
}

void NetService::HandleStartInfo(engine::Ref<Datas::WStartResult> result) {
  PATCHABLE(HandleStartInfo, result);
  // A start message without a body counts as a start.
  if (OnStartReceived) OnStartReceived(result ? result->startStatus : true);
}

// The server names the turn that ends: a late or repeated switch for another turn is
// ignored, so a turn never ends twice.
namespace {

// Lists the waiting operations for the log by their CustomDataType values, so kinds 4 and 1 give
// "4,1". These are not the numbers HandlePreCustomData takes. Entries are used unchecked because
// HandleCustomNetData never queues an empty envelope.
std::string KindsOf(const std::vector<engine::Ref<Datas::CustomNetData>>& operations) {
  std::string kinds;
  for (const auto& operation : operations)
    kinds += fmt::format("{}{}", kinds.empty() ? "" : ",", static_cast<int>(operation->DataType));
  return kinds;
}

}  // namespace

// The server switches a turn only after relaying every operation its mover sent in
// it, and relays nothing of a later turn before the switch: whatever of the opponent's
// still waits when the opponent's turn is switched belongs to that turn, which this
// board has already closed (a time-up sent while the mover's last move still ran, say).
// Kept, it would be replayed in the opponent's next turn and end or change that turn
// on this board alone.
void NetService::HandleRoundSwitch(engine::Ref<Datas::WRoundSwitchResult> result) {
  PATCHABLE(HandleRoundSwitch, result);
  const auto& gen = BattleInfo::GenInfo;
  // With the board at round 3, side 1, a repeated switch for round 3, side 0 returns here, before
  // the queue, the event or the timings are touched.
  if (!result || !gen || result->rounds != gen->Round || result->side != gen->Side) return;
  const bool ownTurn = BattleInfo::UserInfo && gen->SidePlayer == BattleInfo::UserInfo->UserId;
  // The queue is emptied before OnSwitchRound, so a handler that starts the next turn and replays
  // operations finds none of the ended turn's. When the own turn ends, the queue is left as it is.
  if (!ownTurn && !_opOperationDatas.empty()) {
    PLDebug::Log(fmt::format("Dropped the operations {} left from the ended turn, round {} side {}",
                             KindsOf(_opOperationDatas), gen->Round, gen->Side));
    ClearOperationDatas();
  }
  if (OnSwitchRound) OnSwitchRound();
  // Completes the timing of the scripts' switch request for this turn. Only the first entry for
  // the round and side is used, and it stays in the list until Reset.
  for (std::int32_t i = 0; i < _roundDateTimes.Count(); ++i) {
    const auto& entry = _roundDateTimes[i];
    if (!entry || entry->Round != gen->Round || entry->Turn != gen->Side) continue;
    entry->RecDt = engine::Time::NowMs();
    const double seconds = static_cast<double>(entry->RecDt - entry->SendDt) / 1000.0;
    // Kept to four decimals: a request sent at 1000 ms and answered at 2234 ms gives 1.234
    // seconds.
    const auto rounded = static_cast<float>(std::round(seconds * 10000.0) / 10000.0);
    const std::string key = fmt::format("{}{}", gen->Round, gen->Side);
    // Round 12, side 1 has the key "121". The first duration measured for a turn stands; a later
    // one doesn't replace it.
    if (!RoundDurationDict.ContainsKey(key)) RoundDurationDict.Set(key, rounded);
    break;
  }
}

void NetService::HandleBattleOver(engine::Ref<Datas::WBattleOverResult> result) {
  PATCHABLE(HandleBattleOver, result);
  // Handlers get a result record or no call at all; an empty message is dropped here.
  if (result && OnEndBattle) OnEndBattle(result);
}

void NetService::HandleOpReconnected() {
  PATCHABLE(HandleOpReconnected);
  if (OnOpReconnected) OnOpReconnected();
}

void NetService::HandleOpDisconnected(engine::Ref<Datas::WOpDisconnectResult> result) {
  PATCHABLE(HandleOpDisconnected, result);
  if (result && OnOpDisconnected) OnOpDisconnected(result->expireTime);
}

void NetService::HandleOpStatus(engine::Ref<Datas::WOpStatusResult> result) {
  PATCHABLE(HandleOpStatus, result);
}

void NetService::HandleDataError(engine::Ref<Datas::WErrorResult> result) {
  PATCHABLE(HandleDataError, result);
  if (result && OnError) OnError(result->errorCode);
}

void NetService::HandleReceivedEnd() {
  PATCHABLE(HandleReceivedEnd);
  // Carries no result, unlike OnEndBattle, which HandleBattleOver raises with the battle's
  // outcome.
  if (OnConfirmEndBattle) OnConfirmEndBattle();
}

void NetService::HandleOpSurrender() { PATCHABLE(HandleOpSurrender); }

void NetService::HandleGameHide() {
  PATCHABLE(HandleGameHide);
  if (OnSwitchBack) OnSwitchBack();
}

void NetService::HandleGameResume() {
  PATCHABLE(HandleGameResume);
  if (OnSwitchFront) OnSwitchFront();
}

// ---- Between battles ------------------------------------------------------------------

void NetService::ClearCallbacks() {
  // Assigning null empties a slot of all its handlers, whoever added them. An event added for the
  // battle or its screens needs a line here too, or its handlers stay on into the next battle.
  PATCHABLE(ClearCallbacks);
  OnInitInfoReceived = nullptr;
  OnStartReceived = nullptr;
  OnMove = nullptr;
  OnCellClick = nullptr;
  OnPerks = nullptr;
  OnCancelPerks = nullptr;
  OnCardClicked = nullptr;
  OnCancelCard = nullptr;
  OnExpression = nullptr;
  OnTimeup = nullptr;
  OnSwitchRound = nullptr;
  OnEndBattle = nullptr;
  OnConfirmEndBattle = nullptr;
  OnOpStatus = nullptr;
  OnError = nullptr;
  OnSwitchBack = nullptr;
  OnSwitchFront = nullptr;
  OnMatchAI = nullptr;
  OnOpCancelMatch = nullptr;
}

void NetService::Reset() {
  // The chosen hero and perks, the socket's address and ids and the resend interval are not
  // touched, so a loadout picked before the reset still holds for the next battle.
  PATCHABLE(Reset);
  BattleInfo::Reset();
  // From here WSDataHelper() returns nothing until PrepareConnection makes a new codec.
  _wsDataHelper = nullptr;
  // Reset in place, not replaced, so whoever holds this object keeps seeing the session's current
  // flags.
  RoundReady->Reset();
  UnusualData = Datas::UnusualData{};
  ModeDatas = nullptr;
  ClearCallbacks();
  ClearOperationDatas();
  PlayType = Types::PlayType::None;
  ScoreMultiple = 0;
  IsStepLocked = false;
  IsEnergyAvailable = true;
  // The countdown goes back to its full length, 45 seconds unless the maximum was changed, and not
  // to zero.
  UserTimeoutCount = _userTimeoutCountMax;
  _isBattleWSConnected = false;
  _customSeqDateTimes.Clear();
  CustomSeqDurationDict.Clear();
  // Rounds and sides repeat from battle to battle. A duration left under key "11" would keep
  // HandleRoundSwitch from storing the next battle's, since it never overwrites a key.
  _roundDateTimes.Clear();
  RoundDurationDict.Clear();
  PLDebug::Log(std::string("重置NetService"));
}

void NetService::Release() {
  PATCHABLE(Release);
  // The signal bus handlers added in the constructor stay, so a released session still follows the
  // chosen hero and the player's picture.
  Reset();
}

void NetService::OnChangeUserIcon() {
  PATCHABLE(OnChangeUserIcon);
  // Outside a battle there is no own player record, and the change is ignored here.
  if (BattleInfo::UserInfo) BattleInfo::UserInfo->Icon = HttpService::Instance()->UserIcon;
}

}  // namespace Pelorin::Match3::Services
