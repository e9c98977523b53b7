#include "battle/net_service.h"

#include "battle/battle_records.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Services {

using Datas::BattleInfo;
using Types::PlayType;

bool NetService::IsNetwork() const {
  PATCHABLE(IsNetwork);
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
  if (BattleInfo::GenInfo) return BattleInfo::GenInfo->IsFirst;
  if (BattleInfo::InitInfo && BattleInfo::UserInfo)
    return BattleInfo::InitInfo->leader == BattleInfo::UserInfo->UserId;
  return false;
}

bool NetService::IsSelfTurn() const {
  PATCHABLE(IsSelfTurn);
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

engine::Ref<NetService> NetService::Instance() {
  PATCHABLE_STATIC(NetService, Instance);
  return Singleton<NetService>::Instance();
}

void NetService::AddEnergy(engine::Ref<Datas::PlayerData> playerData) {
  PATCHABLE(AddEnergy, playerData);
  if (Tools::SignalBus::OnEnergyAdded) Tools::SignalBus::OnEnergyAdded();
}

}  // namespace Pelorin::Match3::Services
