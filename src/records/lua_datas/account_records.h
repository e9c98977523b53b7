// The account records over script tables: the login result with the player's
// progress and avatar choice, and the small answers of the account flows (server
// info, configuration lists, account binding, tutorial end, coins). Only the login
// result and the two records under it have compiled readers; the scripts fill
// every number and flag those readers use.
#pragma once

#include <cstdint>

#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_enums.h"
#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

/// The player's progress and team membership, under the login result's `team`.
class UserTeamData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, create_time)  // epoch milliseconds as decimal text
  LUA_DATA_KEY(std::int32_t, t_level)
  LUA_DATA_KEY(Text, element_id)
  LUA_DATA_KEY(Text, extend_info)
  LUA_DATA_KEY(std::int64_t, tid)  // 0: in no team
  LUA_DATA_KEY(Text, level_time)
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(std::int32_t, g_level)
  LUA_DATA_KEY(std::int32_t, help_others)
  LUA_DATA_KEY(std::int32_t, max_cup)  // the highest cup count ever reached
  LUA_DATA_KEY(std::int32_t, g_help)
  LUA_DATA_KEY(std::int32_t, g_star)
  LUA_DATA_KEY(std::int32_t, g_score)
  LUA_DATA_KEY(std::int32_t, g_cup)  // the cups held now
  LUA_DATA_KEY(std::int64_t, coin)   // 64-bit here, 32-bit in the smaller answers
  LUA_DATA_KEY(std::int32_t, match_level)
  LUA_DATA_KEY(Text, imGroupId)
};

/// A player's picture and flag choice.
class UserPhotoProfile : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, avatar)       // a built-in picture's name; empty: download the address
  LUA_DATA_KEY(Text, avatarFrame)  // a flag choice that overrides the country code
};

/// The account state that the login hands over; a view of the scripts' own user table.
class SLoginResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, teamName)
  LUA_DATA_KEY(std::int32_t, gid)
  LUA_DATA_KEY(Text, city)  // the player's country code
  LUA_DATA_KEY(Text, loginType)
  LUA_DATA_KEY(Text, nickName)
  LUA_DATA_KEY(Text, icon)
  LUA_DATA_KEY(Text, language)
  LUA_DATA_KEY(bool, isNew)  // this login created the account
  LUA_DATA_KEY(engine::Ref<UserTeamData>, team)
  LUA_DATA_KEY(engine::Ref<UserPhotoProfile>, avatar)
  LUA_DATA_KEY(std::int64_t, systemTime)
  LUA_DATA_KEY(Text, platform)
  LUA_DATA_KEY(Text, teamIcon)
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(std::int32_t, userFire)
  LUA_DATA_KEY(std::int32_t, fireCount)
  LUA_DATA_KEY(std::int64_t, fireTime)
  LUA_DATA_KEY(UserType, uType)
  LUA_DATA_KEY(Text, channelName)
  LUA_DATA_KEY(Text, opUid)  // the bound social account; empty: none
  LUA_DATA_KEY(std::int32_t, receiveCup)
  LUA_DATA_KEY(List<Text>, countyBlackList)  // regions that get no interstitials
  LUA_DATA_KEY(std::int32_t, defeatedCount)
  LUA_DATA_KEY(std::int32_t, currentWinCount)
  LUA_DATA_KEY(std::int32_t, totalGameCount)
  LUA_DATA_KEY(std::int32_t, payLevel)
  LUA_DATA_KEY(std::int32_t, payTime)
  LUA_DATA_KEY(std::int32_t, payGameCount)
  LUA_DATA_KEY(std::int32_t, likeNum)
  LUA_DATA_KEY(std::int32_t, teamLevel)
};

class SUserInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<CardCommodity>, card)
  LUA_DATA_KEY(List<BaseCommodity>, item)
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(std::int32_t, maxCup)
  LUA_DATA_KEY(std::int32_t, userFire)
  LUA_DATA_KEY(std::int32_t, fireCount)
  LUA_DATA_KEY(std::int64_t, fireTime)
  LUA_DATA_KEY(std::int32_t, coin)
};

class SServerInfoResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, ApiURL)
  LUA_DATA_KEY(Text, EndUTCTime)
  LUA_DATA_KEY(bool, IsUpdating)
  LUA_DATA_KEY(Text, country)
  LUA_DATA_KEY(std::uint8_t, forceUpdate)
  LUA_DATA_KEY(Text, imURL)
  LUA_DATA_KEY(Text, region)
  LUA_DATA_KEY(std::int64_t, systemTime)
  LUA_DATA_KEY(Text, version)
};

/// One file of a configuration list, with its digest.
class SConfigItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, name)
  LUA_DATA_KEY(Text, md5)
  LUA_DATA_KEY(Text, path)
};

class SConfigResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<SConfigItem>, items)
  LUA_DATA_KEY(Text, root)
  LUA_DATA_KEY(Text, version)
};

/// Only the code and cipher of an answer; the HTTP layer's envelope carries more.
class SCommonResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, code)
  LUA_DATA_KEY(Text, cipher)
};

class SFacebookBindResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(bool, isNew)
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(Text, gid)
  LUA_DATA_KEY(Text, nickName)
  LUA_DATA_KEY(std::int32_t, coin)
  LUA_DATA_KEY(std::int32_t, crown)
};

class SGetDeviceBindingResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(Text, gid)
  LUA_DATA_KEY(Text, device_id)
  LUA_DATA_KEY(Text, nickName)
  LUA_DATA_KEY(std::int32_t, coin)
  LUA_DATA_KEY(std::int32_t, crown)
};

class SFinishTutorialResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, rewardCup)
  LUA_DATA_KEY(std::int32_t, rewardCoin)
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(std::int32_t, coin)
  LUA_DATA_KEY(std::int32_t, maxCup)
  LUA_DATA_KEY(Text, rewardList)
};

/// The expressions the player owns and the ones chosen for battle.
class UserExpression : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<BaseCommodity>, expressionList)
  LUA_DATA_KEY(List<BaseCommodity>, choiceExpressionList)
};

/// Active while `count` is above 0 and `expireTime` is set and not yet passed.
class ProtectionCard : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, count)
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int64_t, expireTime)
};

class SAddCoinResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, coin)
};

}  // namespace Pelorin::Match3::LuaDatas
