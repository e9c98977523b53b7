#include "ui/rewards/activity_manager.h"

#include <algorithm>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

using LuaDatas::ActivityType;
using LuaDatas::RewardActivityResult;

ActivityManager::ActivityManager() { PATCHABLE_CONSTRUCTOR(); }

void ActivityManager::SetAllActivities(const engine::Ref<LuaDatas::RewardActivitysResult>& result) {
  PATCHABLE(SetAllActivities, result);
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
  if (found == _activities.end() || !(*found)->activityInfo()) return {};
  return *found;
}

std::int32_t ActivityManager::GetActivityCount() {
  PATCHABLE(GetActivityCount);
  return static_cast<std::int32_t>(_activities.size());
}

void ActivityManager::Merge(const engine::Ref<RewardActivityResult>& info) {
  const ActivityType kind = info->activityId();
  if (kind == ActivityType::League) TakeLeague(*info);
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
  if (const auto next = state->nextLeague()) _nextLeagueId = next->leagueNum();
}

}  // namespace Pelorin::Match3::Managers
