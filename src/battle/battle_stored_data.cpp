/*
 * Turns battle events into per-side counts. Most methods ask the net service whose turn it is at
 * the moment of the call, pick that side's map or number, and bump it through one shared helper
 * that creates the map on demand. The side is therefore decided by when a method is called, so a
 * count made after the turn has passed lands on the other player.
 */
#include "battle/battle_stored_data.h"

#include <utility>

#include "battle/net_service.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

using Types::ItemType;

namespace {

// One row maps an exploded kind to the basic specials it is counted as.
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

// Takes the map by reference because a first count replaces the caller's null map with a new one.
// A new key starts at 1, so a null map means nothing was ever counted, and readers must allow for
// it.
template <class Dict, class Key>
void CountInto(Dict& dict, Key key) {
  if (!dict) dict = Dict::New();
  if (auto* count = dict.Find(key))
    ++*count;
  else
    dict.Set(key, 1);
}

bool IsSelfTurn() { return Services::NetService::Instance()->IsSelfTurn(); }

}  // namespace

BattleStoredData::BattleStoredData() : BattleStartTime(Pelorin::Tools::DateTime::Now()) {
  PATCHABLE_CONSTRUCTOR();
}

void BattleStoredData::AddSpecialCreate(Types::MatchType matchType) {
  PATCHABLE(AddSpecialCreate, matchType);
  CountInto(IsSelfTurn() ? UserSpecialCreateDict : OtherSpecialCreateDict, matchType);
}

void BattleStoredData::AddEvaluate(Types::FXType fxType) {
  PATCHABLE(AddEvaluate, fxType);
  CountInto(IsSelfTurn() ? UserEvaluateDict : OtherEvaluateDict, fxType);
}

void BattleStoredData::AddUserExpression(std::int32_t expId) {
  PATCHABLE(AddUserExpression, expId);
  CountInto(UserExpressionDict, expId);
}

void BattleStoredData::AddColorIndependentlyCount(Types::ColorType colorType) {
  PATCHABLE(AddColorIndependentlyCount, colorType);
  auto session = Services::NetService::Instance();
  if (!session->IsSelfTurn()) return;
  // The session that is not the leader swaps the first two colours: its Color1 is stored as Color2
  // and its Color2 as Color1, while other colours pass unchanged. The else-if matters, since two
  // separate ifs would turn Color1 into Color2 and straight back.
  if (!session->IsLeader()) {
    if (colorType == Types::ColorType::Color1)
      colorType = Types::ColorType::Color2;
    else if (colorType == Types::ColorType::Color2)
      colorType = Types::ColorType::Color1;
  }
  CountInto(ColorIndependentlyDict, colorType);
}

void BattleStoredData::AddSpecialIndependentlyCount(ItemType itemType) {
  PATCHABLE(AddSpecialIndependentlyCount, itemType);
  if (IsSelfTurn()) CountInto(SpecialIndependentlyDict, itemType);
}

void BattleStoredData::AddAvailableMove() {
  PATCHABLE(AddAvailableMove);
  ++(IsSelfTurn() ? UserAvailableMove : OtherAvailableMove);
}

void BattleStoredData::AddSpecialExplode(ItemType itemType) {
  PATCHABLE(AddSpecialExplode, itemType);
  for (const auto& p : kParts) {
    // A kind without a row falls out of the loop and does not even create the map.
    if (p.kind != itemType) continue;
    auto& dict = IsSelfTurn() ? UserSpecialExplodeDict : OtherSpecialExplodeDict;
    CountInto(dict, p.first);
    // The parts are counted one after the other, so DoubleBomb adds 2 to Bomb, while HVRocket adds
    // 1 to HRocket and 1 to VRocket.
    if (p.second != ItemType::None) CountInto(dict, p.second);
    return;
  }
}

}  // namespace Pelorin::Match3::Datas
