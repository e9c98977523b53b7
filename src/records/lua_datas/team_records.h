// The team and leaderboard records over script tables: a team's profile and
// members, team creation and card help, and the player and team rankings. `tid`
// is 64-bit everywhere; `gid` is a number or text depending on the answer.
#pragma once

#include <cstdint>

#include "records/lua_datas/account_records.h"
#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

/// A team's profile with its star totals.
class TeamInfoResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, item_count)  // members
  LUA_DATA_KEY(std::int32_t, weekStar)
  LUA_DATA_KEY(std::int32_t, totalStar)
  LUA_DATA_KEY(std::int32_t, gid)
  LUA_DATA_KEY(std::int32_t, t_type)
  LUA_DATA_KEY(std::int32_t, team_limit)
  LUA_DATA_KEY(Text, t_desc)
  LUA_DATA_KEY(Text, t_city)  // the team's flag
  LUA_DATA_KEY(std::int32_t, t_check)
  LUA_DATA_KEY(std::int64_t, tid)
  LUA_DATA_KEY(std::int32_t, seasonStar)
  LUA_DATA_KEY(Text, t_name)
  LUA_DATA_KEY(std::int32_t, lastSeasonStar)
  LUA_DATA_KEY(Text, t_icon)
  LUA_DATA_KEY(Text, t_language)
  LUA_DATA_KEY(std::int32_t, weekGiveCards)
};

/// One member of a team.
class TeamListMember : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(std::int32_t, help)
  LUA_DATA_KEY(Text, role)
  LUA_DATA_KEY(std::int32_t, star)
  LUA_DATA_KEY(std::int32_t, helpOthers)
  LUA_DATA_KEY(Text, city)
  LUA_DATA_KEY(std::int32_t, level)
  LUA_DATA_KEY(Text, nickName)
  LUA_DATA_KEY(Text, icon)
  LUA_DATA_KEY(std::int64_t, tid)
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(bool, online)
  LUA_DATA_KEY(engine::Ref<UserPhotoProfile>, avatar)
};

/// A team's profile with its member list; `gid` is 16-bit here.
class SGetTeamItemsResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, item_count)
  LUA_DATA_KEY(std::int32_t, weekStar)
  LUA_DATA_KEY(std::int32_t, totalStar)
  LUA_DATA_KEY(List<TeamListMember>, item)
  LUA_DATA_KEY(std::int16_t, gid)
  LUA_DATA_KEY(std::int32_t, t_type)
  LUA_DATA_KEY(std::int32_t, team_limit)
  LUA_DATA_KEY(Text, t_desc)
  LUA_DATA_KEY(Text, t_city)
  LUA_DATA_KEY(std::int32_t, t_check)
  LUA_DATA_KEY(std::int64_t, tid)
  LUA_DATA_KEY(std::int32_t, seasonStar)
  LUA_DATA_KEY(Text, t_name)
  LUA_DATA_KEY(std::int32_t, lastSeasonStar)
  LUA_DATA_KEY(Text, t_icon)
  LUA_DATA_KEY(Text, t_language)
};

/// The settings of a created or updated team, under the request's field names.
class SCreateTeamResponseData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, gid)
  LUA_DATA_KEY(std::int64_t, tid)
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(Text, name)
  LUA_DATA_KEY(Text, city)
  LUA_DATA_KEY(Text, level)
  LUA_DATA_KEY(Text, icon)
  LUA_DATA_KEY(std::int32_t, check)
  LUA_DATA_KEY(std::int32_t, open)
  LUA_DATA_KEY(Text, info)
  LUA_DATA_KEY(Text, language)
  LUA_DATA_KEY(Text, Service)
  LUA_DATA_KEY(Text, Method)
};

/// The player's own record after a team change; `coin` is 32-bit and `t_level` text here.
class SCreateTeamResponseTeam : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, gid)
  LUA_DATA_KEY(std::int64_t, tid)
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(std::int32_t, coin)
  LUA_DATA_KEY(Text, t_level)
  LUA_DATA_KEY(std::int32_t, g_level)
  LUA_DATA_KEY(std::int32_t, g_help)
  LUA_DATA_KEY(std::int32_t, g_star)
  LUA_DATA_KEY(std::int32_t, g_score)
  LUA_DATA_KEY(std::int32_t, help_others)
  LUA_DATA_KEY(Text, sign_day)
  LUA_DATA_KEY(Text, tools)
};

class SCreateTeamResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(engine::Ref<SCreateTeamResponseData>, data)
  LUA_DATA_KEY(engine::Ref<SCreateTeamResponseTeam>, team)
};

/// One card offered for a help request.
class TeamHelpCardItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, count)
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(Text, index)
};

class TeamHelpCardData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<TeamHelpCardItem>, cardList)
};

/// One row of a player leaderboard: the player and the player's team.
class ResultPlayerRank : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, item_count)
  LUA_DATA_KEY(std::int32_t, gid)
  LUA_DATA_KEY(std::int32_t, t_type)
  LUA_DATA_KEY(std::int32_t, team_limit)
  LUA_DATA_KEY(Text, t_desc)
  LUA_DATA_KEY(Text, t_city)  // the player's flag: a country code or a flag choice
  LUA_DATA_KEY(std::int64_t, tid)
  LUA_DATA_KEY(std::int32_t, t_check)
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(Text, u_icon)
  LUA_DATA_KEY(Text, t_name)
  LUA_DATA_KEY(Text, nick_name)
  LUA_DATA_KEY(std::int32_t, g_star)
  LUA_DATA_KEY(Text, t_icon)
  LUA_DATA_KEY(std::int32_t, g_score)
  LUA_DATA_KEY(Text, t_language)
  LUA_DATA_KEY(std::int32_t, g_cup)
  LUA_DATA_KEY(engine::Ref<UserPhotoProfile>, avatar)
};

class PlayerRanksResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<ResultPlayerRank>, rankList)
  LUA_DATA_KEY(std::int64_t, updateTime)
};

/// One row of a team leaderboard; `gid` is text here.
class ResultTeamRank : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, item_count)
  LUA_DATA_KEY(std::int32_t, score)
  LUA_DATA_KEY(Text, gid)
  LUA_DATA_KEY(Text, t_name)
  LUA_DATA_KEY(std::int32_t, t_type)
  LUA_DATA_KEY(std::int32_t, team_limit)
  LUA_DATA_KEY(Text, t_desc)
  LUA_DATA_KEY(Text, t_icon)
  LUA_DATA_KEY(Text, t_language)
  LUA_DATA_KEY(Text, t_city)
  LUA_DATA_KEY(std::int32_t, t_check)
  LUA_DATA_KEY(std::int64_t, tid)
};

class TeamRanksResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<ResultTeamRank>, rankList)
  LUA_DATA_KEY(std::int64_t, updateTime)
};

}  // namespace Pelorin::Match3::LuaDatas
