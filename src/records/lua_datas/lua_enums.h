// The enumerations of the Lua-backed records. They are their own types where the
// plain records' enumerations of the same names have members these lack; the
// account kind is the same in both families, so it exists once and both use it.
#pragma once

#include <cstdint>
#include <string>

#include "records/s_login_param.h"

namespace Pelorin::Match3::LuaDatas {

/// The account kind (Guest 0, Facebook 1) of the login records.
using UserType = Datas::UserType;

enum class CostType : std::int32_t { Coin = 1, Money = 2 };

enum class ActivityType : std::int32_t {
  None = 0,
  League = 1,
  SeasonPass = 2,
  TeamTreasureBox = 4,
  LoginGift = 5,
  MultiStageGift = 6,
  TimeLimitedRank = 7,
  ICE_BREAK = 8,
  ON_FIRE = 9,
  REPLENISH = 10,
  RETURN_USER = 11,
  NEW_CHOICE_CARD = 12,
  WinStreak = 13,
  PiggyBank = 14,
  Tournament = 15,
  PapaLadder = 16,
  RichMan = 17,
  GrandTotal = 18,
  SuperSale = 19,
  GrandTotalDefualt = 20,
  LotteryTicket = 21,
};

/// The member's name, as logs write it; a number outside the list reads as its digits.
std::string ActivityTypeName(ActivityType type);

enum class TasksType : std::int32_t {
  None = 0,
  LoseMatch = 1,
  WinStar2 = 2,
  WinStar3 = 3,
  Tournament = 4,
  EveryExtraMove = 5,
  EverySpecialMove = 6,
  EveryColorCleaner = 7,
  EveryUseSkill = 8,
  OnFireWin = 9,
  TriumphOpponent = 10,
};

enum class CardSaleType : std::int32_t { None = 0, OneCard = 1, FiveCard = 5 };

enum class CommodityType : std::int32_t {
  None = 0,
  HighLadder = 1,
  Shop = 2,
  SelectCard = 3,
  Buy5 = 4,
  Spine = 5,
  Watch_video_card = 6,
  Super_spin = 7,
  Choice_card_gift_package = 8,
  League = 9,
  Season_pass = 10,
  Five_item = 11,
  Twenty_item = 12,
  Item_gift = 13,
  Team_box = 14,
  Team_req_card = 15,
  Login_gift = 16,
  Multi_stage_gift = 17,
  CoinBoxBank = 18,
  RedeemCode = 19,
  TimeLimitedRank = 20,
  Stickers = 23,
  SignIn = 24,
  Ice_break = 25,
  ON_FIRE = 26,
  REPLENISH = 27,
  RETURN_USER = 28,
  NEW_CHOICE_CARD = 29,
  NEW_HIGHLADDER = 30,
  NEW_SEASON = 31,
  WINStreak = 32,
  PiggyBank = 33,
  GrandTotal = 34,
  GrandTotalDefualt = 35,
  ChooseCardLayer = 37,
  OnfireAd = 38,
  SHOP_FIX_POSITION_SKIN = 39,
  SKIN_GIFT = 40,
  RichMan = 41,
  MonthCard = 43,
  DoubleGift = 45,
  BannerSelect = 46,
  LocalIce = 47,
  PerksPkg = 48,
  FreeItems = 50,
  InviteFriends = 54,
  ShopOnfireGift = 101,
};

enum class ShopCommodityType : std::int32_t {
  Single = 1,
  Blindbox = 2,
  Multiple = 3,
  SingleMovie = 4,
  NewBlindBox = 5
};

}  // namespace Pelorin::Match3::LuaDatas
