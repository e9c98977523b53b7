// The ladder-event, tournament and league records over script tables: the
// player's ladder state, its reward steps and tasks, the friends ranking, a
// tournament play mode with its prizes by place, and a league's reward list.
#pragma once

#include <cstdint>

#include "records/lua_datas/account_records.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_enums.h"
#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

/// The player's state in the ladder event.
class SPapaUserData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, configId)
  LUA_DATA_KEY(Text, gid)
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int32_t, integral)  // ladder points
  LUA_DATA_KEY(std::int32_t, receive)   // the step id up to which rewards were claimed
  LUA_DATA_KEY(std::int64_t, resetTime)
  LUA_DATA_KEY(Text, uid)
};

/// One reward step of a ladder track, reached at `integral` points.
class PapaReward : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, rewardId)
  LUA_DATA_KEY(std::int32_t, integral)
  LUA_DATA_KEY(std::int32_t, count)
  LUA_DATA_KEY(std::int32_t, id)  // the step id
  LUA_DATA_KEY(float, schedule)
};

/// One ladder task: `score` points for each battle event of `type`; `param`
/// narrows the special-move, colour-cleaner, skill and triumph kinds.
class PapaTasks : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int32_t, score)
  LUA_DATA_KEY(std::int32_t, param)
  LUA_DATA_KEY(TasksType, type)
};

/// One row of the ladder's friends ranking.
class PapaRankData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(std::int32_t, integral)
  LUA_DATA_KEY(Text, nickName)
  LUA_DATA_KEY(Text, icon)
  LUA_DATA_KEY(Text, city)
  LUA_DATA_KEY(engine::Ref<UserPhotoProfile>, avatar)
};

class RecevicePapaRankData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<PapaRankData>, friendRank)
};

/// The prizes of one finishing place.
class RankPrizeItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, rank)
  LUA_DATA_KEY(List<PrizeItem>, rewardList)
};

/// The settings of one tournament play mode.
class TournamentPlayModeConfig : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int32_t, type)
  LUA_DATA_KEY(std::int64_t, startTime)
  LUA_DATA_KEY(std::int64_t, endTime)
  LUA_DATA_KEY(std::int32_t, duration)
  LUA_DATA_KEY(std::int32_t, cupLimit)
  LUA_DATA_KEY(List<std::int32_t>, modeList)
  LUA_DATA_KEY(std::int32_t, playersNum)
  LUA_DATA_KEY(std::int32_t, minLevel)
  LUA_DATA_KEY(std::int32_t, maxLevel)
  LUA_DATA_KEY(std::int32_t, winReward)
  LUA_DATA_KEY(std::int32_t, onfire)
  LUA_DATA_KEY(std::int32_t, ticket)
  LUA_DATA_KEY(std::int32_t, multiTicket)
  LUA_DATA_KEY(List<RankPrizeItem>, rewardList)
  LUA_DATA_KEY(Text, robotConfig)
};

/// One cup step of the high ladder as the home scripts keep it for the session:
/// the cups at which it is reached and its state (2: the reward was received).
class LadderInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(std::int32_t, status)
};

/// The reward list of a league.
class GetSeasonPrizeInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, cupId)
  LUA_DATA_KEY(std::int32_t, leagueNum)
  LUA_DATA_KEY(List<Commodity>, rewardList)
};

}  // namespace Pelorin::Match3::LuaDatas
