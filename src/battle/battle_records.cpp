/*
 * Routes each player's score and energy to one of two shared records chosen by user id, and clears
 * the battle's records and readiness flags.
 */
#include "battle/battle_records.h"

#include <algorithm>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

std::int32_t PlayerData::GetScore() const {
  PATCHABLE(GetScore);
  // Used without a null check because GetSavedInfo creates a missing record, so a score read
  // before any write is 0.
  return BattleInfo::GetSavedInfo(UserId)->Score;
}

void PlayerData::SetScore(std::int32_t value) {
  PATCHABLE(SetScore, value);
  BattleInfo::GetSavedInfo(UserId)->Score = value;
}

std::int32_t PlayerData::GetEnergy() const {
  PATCHABLE(GetEnergy);
  return BattleInfo::GetSavedInfo(UserId)->Energy;
}

void PlayerData::SetEnergy(std::int32_t value) {
  PATCHABLE(SetEnergy, value);
  BattleInfo::GetSavedInfo(UserId)->Energy = value;
}

std::int32_t BattleInfo::ColorNum() {
  constexpr std::int32_t kFewest = 2, kMost = 6;
  return InitInfo ? std::clamp<std::int32_t>(InitInfo->colorNum, kFewest, kMost) : kMost;
}

void BattleInfo::Reset() {
  PATCHABLE_STATIC(BattleInfo, Reset);
  // The saved values are left out, but with UserInfo gone every user id leads to the opponent's
  // record until a new own record is set.
  InitInfo = nullptr;
  GenInfo = nullptr;
  UserInfo = nullptr;
  OpInfo = nullptr;
  EndInfo = nullptr;
}

engine::Ref<PlayerSavedData> BattleInfo::GetSavedInfo(const std::string& userId) {
  PATCHABLE_STATIC(BattleInfo, GetSavedInfo, userId);
  // Must stay a reference: the record made below is then stored in the static slot itself, and
  // later calls find the same one.
  auto& saved = UserInfo && userId == UserInfo->UserId ? UserSavedInfo : OpSavedInfo;
  if (!saved) saved = engine::MakeRef<PlayerSavedData>();
  return saved;
}

void RoundReady::Reset() {
  PATCHABLE(Reset);
  IsUserReady = IsServerReady = IsAnimReady = false;
}

void BattleEnd::Reset() {
  PATCHABLE(Reset);
  IsServerReady = IsAnimReady = false;
}

}  // namespace Pelorin::Match3::Datas
