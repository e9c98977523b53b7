/*
 * Answers what kind of battle is running, who leads it and whose turn it is. The answers are
 * worked out on each call from the play type and the static battle records, so they change as soon
 * as those do. Several records may not exist yet, and most of the queries that read them then
 * answer false.
 */
#include "battle/net_service.h"

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Services {

using Datas::BattleInfo;
using Types::PlayType;

bool NetService::IsNetwork() const {
  PATCHABLE(IsNetwork);
  // Before "::" the language looks only for types and namespaces, so the left name is the member
  // and the right one the enum.
  return PlayType == PlayType::NetPlayer;
}

bool NetService::IsLocalAI() const {
  PATCHABLE(IsLocalAI);
  return PlayType == PlayType::LocalAI;
}

bool NetService::IsTutorial() const {
  PATCHABLE(IsTutorial);
  return PlayType == PlayType::Tutorial;
}

std::int32_t NetService::TutorialLevel() const {
  PATCHABLE(TutorialLevel);
  return Pelorin::Match3::Services::PersistentService::Instance()->LoadTutorialLevel();
}

bool NetService::IsLeader() const {
  PATCHABLE(IsLeader);
  // The generated record decides once it exists. Until then the leader's id is compared with the
  // own one: leader "7" and own id "7" give true.
  if (BattleInfo::GenInfo) return BattleInfo::GenInfo->IsFirst;
  if (BattleInfo::InitInfo && BattleInfo::UserInfo)
    return BattleInfo::InitInfo->leader == BattleInfo::UserInfo->UserId;
  return false;
}

bool NetService::IsSelfTurn() const {
  PATCHABLE(IsSelfTurn);
  // False therefore means either the opponent's turn or a turn not yet known; the warning tells
  // them apart.
  if (!BattleInfo::GenInfo) {
    Pelorin::Tools::PLDebug::LogWarning("GenInfo is null");
    return false;
  }
  if (!BattleInfo::UserInfo) {
    Pelorin::Tools::PLDebug::LogWarning("UserInfo is null");
    return false;
  }
  return BattleInfo::GenInfo->SidePlayer == BattleInfo::UserInfo->UserId;
}

Types::WebSocketState NetService::WSState() const {
  PATCHABLE(WSState);
  // Derived from the play type alone, without asking the socket.
  return IsNetwork() ? Types::WebSocketState::Open : Types::WebSocketState::Closed;
}

// Without the own player record no id is the own one: a hero card relayed before the
// battle's records exist, or after they are reset, is taken as the opponent's.
bool NetService::IsSelf(const std::string& userId) const {
  PATCHABLE(IsSelf, userId);
  return BattleInfo::UserInfo && userId == BattleInfo::UserInfo->UserId;
}

bool NetService::IsNextRound() const {
  PATCHABLE(IsNextRound);
  const bool tournament =
      Managers::ConfigStateManager::Instance()->BattleType == Managers::BattleType::TournamentMode;
  // Local battles outside tournament mode never wait. The others need all three flags: with user
  // and server ready but the animation unfinished, the answer is still false.
  if (!IsNetwork() && !tournament) return true;
  return RoundReady->IsUserReady && RoundReady->IsServerReady && RoundReady->IsAnimReady;
}

// Milliseconds since 1 January of year 1, as the server's clock counts them.
std::int64_t NetService::GetUtcMilliSeconds() const {
  PATCHABLE(GetUtcMilliSeconds);
  return Pelorin::Tools::DateTime::UtcNow().Ticks / Pelorin::Tools::DateTime::kTicksPerMs;
}

engine::Ref<NetService> NetService::Instance() {
  PATCHABLE_STATIC(NetService, Instance);
  return Singleton<NetService>::Instance();
}

void NetService::AddEnergy(engine::Ref<Datas::PlayerData> playerData) {
  PATCHABLE(AddEnergy, playerData);
  // The raise carries no argument, so listeners learn that energy was added but not whose.
  if (Tools::SignalBus::OnEnergyAdded) Tools::SignalBus::OnEnergyAdded();
}

}  // namespace Pelorin::Match3::Services
