#include "battle/net_service.h"

#include "battle/battle_records.h"
#include "engine/script/patch.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Services {

using Datas::BattleInfo;
using Types::PlayType;

bool NetService::IsNetwork() const { return PlayType == PlayType::NetPlayer; }
bool NetService::IsLocalAI() const { return PlayType == PlayType::LocalAI; }
bool NetService::IsTutorial() const { return PlayType == PlayType::Tutorial; }

std::int32_t NetService::TutorialLevel() const {
  return Pelorin::Match3::Services::PersistentService::Instance()->LoadTutorialLevel();
}

bool NetService::IsLeader() const {
  if (BattleInfo::GenInfo) return BattleInfo::GenInfo->IsFirst;
  if (BattleInfo::InitInfo && BattleInfo::UserInfo)
    return BattleInfo::InitInfo->leader == BattleInfo::UserInfo->UserId;
  return false;
}

}  // namespace Pelorin::Match3::Services
