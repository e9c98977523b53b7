// The cache of the server's timed activities (league, season pass, ladders, gift
// offers...), one record per activity kind, filled by the scripts from the login
// sync and the activity answers. It also keeps the current and next league numbers
// that the league's record carries.
#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton.h"
#include "records/lua_datas/season_records.h"

namespace Pelorin::Match3::Managers {

class ActivityManager : public ::Pelorin::Tools::Singleton<ActivityManager> {
 public:
  static engine::Ref<ActivityManager> Instance() { return Singleton::Instance(); }

  ActivityManager();

  /// The league numbers; 0 until a league record arrives.
  std::int32_t CurrentLeagueId() const { return _leagueId; }
  std::int32_t NextLeagueId() const { return _nextLeagueId; }

  /// Merges a whole list: each entry replaces the cached one of its kind or is appended;
  /// kinds missing from the list stay cached.
  void SetAllActivities(const engine::Ref<LuaDatas::RewardActivitysResult>& result);
  /// Replaces the cached record of the same kind, or appends it.
  void UpdateActivityInfo(const engine::Ref<LuaDatas::RewardActivityResult>& info);
  /// The cached record of `type`; one without `activityInfo` counts as none.
  engine::Ref<LuaDatas::RewardActivityResult> GetActivityInfoResult(std::int32_t type);
  std::int32_t GetActivityCount();
  /// Removes the first cached record of `type`, if any.
  void RemoveActivityInfo(std::int32_t type);
  /// True without a record; a record whose end is now is still open.
  bool IsActivityClosed(std::int32_t type);
  /// True when the record's reward waits to be claimed (state 1).
  bool IsActivityCanClaim(std::int32_t type);
  engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::RewardListItem>> GetActivityRewardItems(std::int32_t type);
  engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::RewardListItem>> GetActivityRewardFreeItems(
      std::int32_t type);
  engine::Ref<OrlamEngine::Lua::LuaList<OrlamEngine::Lua::LuaList<LuaDatas::PrizeItem>>>
  GetActivityRewardRankItems(std::int32_t type);
  /// The player's place; 50 (outside the table) without a record.
  std::int32_t GetActivitySelfRank(std::int32_t type);
  /// True when the record's ranking lists the player.
  bool IsActivityRankContainSelf(std::int32_t type);

  // Kept for the advance-rank activity by the scripts.
  std::int32_t LastAdvanceRankCup = 0;
  std::int32_t NewAdvanceRankCup = 0;
  bool isAdvanceRankCup = false;

 private:
  /// The record's info, or none.
  engine::Ref<LuaDatas::ActivityInfo> InfoOf(std::int32_t type);
  void Merge(const engine::Ref<LuaDatas::RewardActivityResult>& info);
  void TakeLeague(const LuaDatas::RewardActivityResult& info);
  /// At most one record per kind, in arrival order; the records stay views of the scripts' tables.
  std::vector<engine::Ref<LuaDatas::RewardActivityResult>> _activities;
  std::int32_t _leagueId = 0;
  std::int32_t _nextLeagueId = 0;
};

}  // namespace Pelorin::Match3::Managers
