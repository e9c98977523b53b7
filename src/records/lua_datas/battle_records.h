// The battle set-up records over script tables: the player's game state as the
// init-info answer carries it, the robot battle's start data and settlement, and
// the matchmaking sign-up answer. The keys are the records' own names, not those
// of the battle link's fields that carry the same values (`stepNum`, not `step`).
#pragma once

#include <cstdint>

#include "records/lua_datas/account_records.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_record.h"
#include "records/lua_datas/season_records.h"
#include "records/lua_datas/shop_records.h"

namespace Pelorin::Match3::LuaDatas {

/// A perk of a loadout: its id and whether the player has it unlocked.
class SPerksItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int16_t, id)
  LUA_DATA_KEY(bool, unlock)
};

/// The start data of a robot battle; the opponent is the robot side.
class SLocalInitInfoResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, leader)  // the user id of the side that moves first
  LUA_DATA_KEY(std::uint8_t, robotLevel)
  LUA_DATA_KEY(Text, icon)
  LUA_DATA_KEY(std::int64_t, systemTime)
  LUA_DATA_KEY(Text, elementDesc)  // JSON of the board's special element; empty: none
  LUA_DATA_KEY(std::int32_t, random)
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(std::int16_t, selfCharge)
  LUA_DATA_KEY(Text, countryCode)
  LUA_DATA_KEY(std::uint8_t, aiResult)
  LUA_DATA_KEY(Text, modeDescList)  // JSON list of the play modes' data
  LUA_DATA_KEY(std::int16_t, charge)
  LUA_DATA_KEY(Text, roomNo)
  LUA_DATA_KEY(Text, nickName)
  LUA_DATA_KEY(std::int16_t, colorNum)
  LUA_DATA_KEY(List<std::int16_t>, modeList)
  LUA_DATA_KEY(std::int32_t, selfCardId)
  LUA_DATA_KEY(List<SPerksItem>, selfItemList)
  LUA_DATA_KEY(std::int32_t, maxCup)
  LUA_DATA_KEY(std::int32_t, cardId)
  LUA_DATA_KEY(std::int16_t, stepNum)
  LUA_DATA_KEY(List<SPerksItem>, itemList)
  LUA_DATA_KEY(std::int16_t, time)
  LUA_DATA_KEY(std::int16_t, rounds)
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(std::int32_t, skinId)
  LUA_DATA_KEY(std::int32_t, selfSkinId)
  LUA_DATA_KEY(bool, protectStatus)
  LUA_DATA_KEY(bool, selfProtectStatus)
};

/// The settlement of a robot battle.
class SLocalEndInfoResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int16_t, star)
  LUA_DATA_KEY(std::int32_t, myScore)
  LUA_DATA_KEY(Text, ladderReward)
  LUA_DATA_KEY(std::int32_t, maxCup)
  LUA_DATA_KEY(std::int16_t, modeType)  // 3: a friend battle
  LUA_DATA_KEY(std::int16_t, userFire)
  LUA_DATA_KEY(std::int32_t, cardId)
  LUA_DATA_KEY(bool, isHighScore)
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(bool, win)
  LUA_DATA_KEY(std::uint8_t, settleType)
  LUA_DATA_KEY(std::uint8_t, winType)
  LUA_DATA_KEY(std::int16_t, rewardCup)
  LUA_DATA_KEY(std::int16_t, doubleCup)  // above 1 after a win: cups and coins count twice
  LUA_DATA_KEY(std::int16_t, coin)
  LUA_DATA_KEY(std::int32_t, oppositeScore)
};

/// The player's game state: holdings, wheels, daily mode, stickers and pending rewards.
class SInitInfoResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(bool, modeUserStatus)  // the daily mode is unlocked for the player
  LUA_DATA_KEY(bool, modeStatus)      // the daily mode is running
  LUA_DATA_KEY(std::int32_t, modeLimit)
  LUA_DATA_KEY(std::int64_t, modeUpdateTime)
  LUA_DATA_KEY(List<std::int32_t>, modeList)
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(std::int32_t, maxCup)
  LUA_DATA_KEY(std::int32_t, userFire)
  LUA_DATA_KEY(std::int32_t, fireCount)
  LUA_DATA_KEY(std::int64_t, fireTime)
  LUA_DATA_KEY(std::int32_t, subscribeReceiveState)
  LUA_DATA_KEY(std::int32_t, drawLotteryCount)
  LUA_DATA_KEY(std::int32_t, drawLotteryRemainCount)
  LUA_DATA_KEY(std::int32_t, drawLotteryLuckyCount)
  LUA_DATA_KEY(engine::Ref<SPurchaseCommodityResult>, product)  // a box not yet opened
  LUA_DATA_KEY(List<CardCommodity>, card)
  LUA_DATA_KEY(List<BaseCommodity>, item)
  LUA_DATA_KEY(List<SpinCommodity>, spin)
  LUA_DATA_KEY(List<SpinCommodity>, superSpin)
  LUA_DATA_KEY(engine::Ref<UserExpression>, userExpression)
  LUA_DATA_KEY(engine::Ref<MonthlyCard>, monthlyCard)
  LUA_DATA_KEY(engine::Ref<ProtectionCard>, protectionCard)
  LUA_DATA_KEY(List<SpinModel>, spins)
  LUA_DATA_KEY(List<StickersCommodity>, stickers)
  LUA_DATA_KEY(engine::Ref<BookCompensation>, compensation)
  LUA_DATA_KEY(List<Text>, receiveStickers)
  LUA_DATA_KEY(engine::Ref<SignInfo>, sign)
  LUA_DATA_KEY(std::int32_t, freePerksBuyStatus)  // 1 once the free perk purchase was made
  LUA_DATA_KEY(List<CommonRewardItemData>, commonRewardList)
  LUA_DATA_KEY(std::int32_t, stickerLevel)
  LUA_DATA_KEY(bool, stickerUnlock)
};

/// A perk of a player in the scripts' match record.
class ItemInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, item_id)
  LUA_DATA_KEY(bool, unlock)
};

/// One player of the scripts' match record.
class BattleUserInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(Text, nick_name)
  LUA_DATA_KEY(Text, avatar)  // a built-in avatar's name ("Avatar..."), else a picture's address
  LUA_DATA_KEY(Text, avatar_frame)
  LUA_DATA_KEY(Text, country_code)
  LUA_DATA_KEY(std::int32_t, cup)
  LUA_DATA_KEY(std::int32_t, max_cup)
  LUA_DATA_KEY(std::int32_t, card_id)
  LUA_DATA_KEY(std::int32_t, card_charge)
  LUA_DATA_KEY(std::int32_t, skin_id)
  LUA_DATA_KEY(List<ItemInfo>, items)
  LUA_DATA_KEY(std::int32_t, robot_level)
  LUA_DATA_KEY(std::int32_t, monthly_card_level)
};

/// A battle found by the scripts (a friend's or a team's): its rules and both players.
class MatchInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, room_no)
  LUA_DATA_KEY(std::int32_t, rounds)
  LUA_DATA_KEY(std::int32_t, round_time)  // seconds of one turn
  LUA_DATA_KEY(std::int32_t, round_step)
  LUA_DATA_KEY(std::int32_t, color_num)
  LUA_DATA_KEY(Text, leader_id)
  LUA_DATA_KEY(std::int32_t, random_seed)
  LUA_DATA_KEY(std::int64_t, system_time)
  LUA_DATA_KEY(Text, element_desc)  // JSON of the board's special element; empty: none
  LUA_DATA_KEY(Text, mode_desc)     // JSON list of the play modes' data
  LUA_DATA_KEY(List<BattleUserInfo>, users)
};

/// The answer to a matchmaking sign-up.
class SBattleSignupResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, url)
};

}  // namespace Pelorin::Match3::LuaDatas
