/*
 * Holds the server's activity records in a flat vector and finds them by a linear search for their
 * kind. Both ways in, the whole list and the single record, store through Merge, which also lifts
 * the league numbers out of a league record. Questions about one kind go through
 * GetActivityInfoResult, so a record without its info part looks the same as no record and gives
 * null or a default answer.
 */
#include "ui/rewards/activity_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Managers {

using LuaDatas::ActivityType;
using LuaDatas::RewardActivityResult;

ActivityManager::ActivityManager() { PATCHABLE_CONSTRUCTOR(); }

void ActivityManager::SetAllActivities(const engine::Ref<LuaDatas::RewardActivitysResult>& result) {
  PATCHABLE(SetAllActivities, result);
  // A missing result or list leaves the cache as it is; nothing is cleared first.
  const auto list = result ? result->activityList() : nullptr;
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i)
    if (auto entry = list->Item(i)) Merge(entry);
}

void ActivityManager::UpdateActivityInfo(const engine::Ref<RewardActivityResult>& info) {
  PATCHABLE(UpdateActivityInfo, info);
  if (info) Merge(info);
}

engine::Ref<RewardActivityResult> ActivityManager::GetActivityInfoResult(std::int32_t type) {
  PATCHABLE(GetActivityInfoResult, type);
  const auto found = std::ranges::find_if(_activities, [type](const auto& entry) {
    return static_cast<std::int32_t>(entry->activityId()) == type;
  });
  // The record is only hidden here: it stays in the vector, and GetActivityCount still counts it.
  if (found == _activities.end() || !(*found)->activityInfo()) return {};
  return *found;
}

std::int32_t ActivityManager::GetActivityCount() {
  PATCHABLE(GetActivityCount);
  return static_cast<std::int32_t>(_activities.size());
}

void ActivityManager::RemoveActivityInfo(std::int32_t type) {
  PATCHABLE(RemoveActivityInfo, type);
  const auto found = std::ranges::find_if(_activities, [type](const auto& entry) {
    return static_cast<std::int32_t>(entry->activityId()) == type;
  });
  // Taking out the league record does not reset the league numbers, which keep their last values.
  if (found != _activities.end()) _activities.erase(found);
}

engine::Ref<LuaDatas::ActivityInfo> ActivityManager::InfoOf(std::int32_t type) {
  auto record = GetActivityInfoResult(type);
  return record ? record->activityInfo() : nullptr;
}

bool ActivityManager::IsActivityClosed(std::int32_t type) {
  PATCHABLE(IsActivityClosed, type);
  auto record = GetActivityInfoResult(type);
  // With an end time of 5000 the difference is 0 at 5000, so the activity is open; at 5001 it is
  // -1 and the activity is closed.
  return !record || record->endTime() - engine::Time::NowMs() < 0;
}

bool ActivityManager::IsActivityCanClaim(std::int32_t type) {
  PATCHABLE(IsActivityCanClaim, type);
  auto info = InfoOf(type);
  return info && info->state() == 1;
}

engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::RewardListItem>> ActivityManager::GetActivityRewardItems(
    std::int32_t type) {
  PATCHABLE(GetActivityRewardItems, type);
  auto info = InfoOf(type);
  return info ? info->rewardList() : nullptr;
}

engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::RewardListItem>> ActivityManager::GetActivityRewardFreeItems(
    std::int32_t type) {
  PATCHABLE(GetActivityRewardFreeItems, type);
  auto info = InfoOf(type);
  return info ? info->rewardFreeList() : nullptr;
}

engine::Ref<OrlamEngine::Lua::LuaList<OrlamEngine::Lua::LuaList<LuaDatas::PrizeItem>>>
ActivityManager::GetActivityRewardRankItems(std::int32_t type) {
  PATCHABLE(GetActivityRewardRankItems, type);
  auto info = InfoOf(type);
  return info ? info->rewardRankList() : nullptr;
}

std::int32_t ActivityManager::GetActivitySelfRank(std::int32_t type) {
  PATCHABLE(GetActivitySelfRank, type);
  constexpr std::int32_t kUnranked = 50;
  auto info = InfoOf(type);
  // The default applies only when there is no info; a rank from the record is passed on unchanged,
  // whatever its size.
  return info ? info->rankNum() : kUnranked;
}

bool ActivityManager::IsActivityRankContainSelf(std::int32_t type) {
  PATCHABLE(IsActivityRankContainSelf, type);
  auto info = InfoOf(type);
  auto ranks = info ? info->rankList() : nullptr;
  if (!ranks) return false;
  const auto& self = Services::HttpService::Instance()->Uid;
  for (int i = 0; i < ranks->Count(); ++i)
    if (auto entry = ranks->Item(i); entry && entry->uid() == self) return true;
  return false;
}

// Callers rule out null first, since the record is read at once.
void ActivityManager::Merge(const engine::Ref<RewardActivityResult>& info) {
  const ActivityType kind = info->activityId();
  if (kind == ActivityType::League) TakeLeague(*info);
  // The new record takes the old one's slot as a whole; fields are not combined. One that arrives
  // without info therefore hides info cached earlier.
  const auto same =
      std::ranges::find_if(_activities, [kind](const auto& entry) { return entry->activityId() == kind; });
  if (same != _activities.end())
    *same = info;
  else
    _activities.push_back(info);
}

void ActivityManager::TakeLeague(const RewardActivityResult& info) {
  // A league record without its state is malformed: it leaves the numbers as they were.
  const auto state = info.activityInfo();
  if (!state) return;
  _leagueId = state->leagueNum();
  // A record that names no next league changes only the current number.
  if (const auto next = state->nextLeague()) _nextLeagueId = next->leagueNum();
}

}  // namespace Pelorin::Match3::Managers
