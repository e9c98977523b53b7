#include "battle/battle_stored_data.h"

#include <utility>

#include "battle/net_service.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

using Types::ItemType;

namespace {

struct Parts {
  ItemType kind;
  ItemType first, second;  // None: counts once
};

constexpr Parts kParts[] = {
    {ItemType::Bomb, ItemType::Bomb, ItemType::None},
    {ItemType::HRocket, ItemType::HRocket, ItemType::None},
    {ItemType::VRocket, ItemType::VRocket, ItemType::None},
    {ItemType::Lightning, ItemType::Lightning, ItemType::None},
    {ItemType::HVRocket, ItemType::HRocket, ItemType::VRocket},
    {ItemType::DoubleBomb, ItemType::Bomb, ItemType::Bomb},
    {ItemType::DoubleLightning, ItemType::Lightning, ItemType::Lightning},
    {ItemType::HRocketLightning, ItemType::HRocket, ItemType::Lightning},
    {ItemType::VRocketLightning, ItemType::VRocket, ItemType::Lightning},
    {ItemType::HRocketBomb, ItemType::HRocket, ItemType::Bomb},
    {ItemType::VRocketBomb, ItemType::VRocket, ItemType::Bomb},
    {ItemType::BombLightning, ItemType::Bomb, ItemType::Lightning},
};

void CountInto(BattleStoredData::ExplodeDict& dict, ItemType type) {
  if (!dict) dict = BattleStoredData::ExplodeDict::New();
  if (auto* count = dict.Find(type))
    ++*count;
  else
    dict.Set(type, 1);
}

}  // namespace

void BattleStoredData::AddSpecialExplode(ItemType itemType) {
  PATCHABLE(AddSpecialExplode, itemType);
  for (const auto& p : kParts) {
    if (p.kind != itemType) continue;
    auto& dict =
        Services::NetService::Instance()->IsSelfTurn() ? UserSpecialExplodeDict : OtherSpecialExplodeDict;
    CountInto(dict, p.first);
    if (p.second != ItemType::None) CountInto(dict, p.second);
    return;
  }
}

}  // namespace Pelorin::Match3::Datas
