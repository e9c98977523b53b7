// The kinds of popup the popup queue knows; a request names its popup by the
// member's name ("HighLadder"), and -1 marks a popup that only the scripts define.
#pragma once

#include <cstdint>
#include <string>

namespace Pelorin::Match3::Types {

enum class PopupWindowType : std::int32_t {
  LuaExtension = -1,
  Unknown = 0,
  SeasonEnd,
  Sign,
  HighLadder,
  BackGift,
  CoinGift,
  IceBreakGift,
  LoginGift,
  OnfireGift,
  SeasonPassGift,
  StageGift,
  CardSelectGift,
  WinStreak,
  SeasonPass,
  Spin,
  TimeRank,
  PiggyBank,
  BigWinner,
  Facebook,
  Praise,
  RichMan,
  GrandTotal,
  SuperSale,
  FriendView,
  GrandTotalDefualt,
  TeamHelpAskCard,
  RedeemCode,
  RewardView,
  TearView,
  DoubleView,
  BigRView,
  SkinView,
  LocalIce,
  PerksGiftView,
  LocalSelect,
  CommonReward,
  AdCardViewTip,
  SeasonInfoView,
  InviteFrendsRewardView,
  PapaLadder,
  AdStageReward,
  SkinInfoView,
  LotteryTicket,
  AdvanceRank,
  RankGiftView,
  LayoutConfirmView,
  LoginGift_Season,
  LoginGift_Activity,
  StageGift_Season,
  StageGift_Activity,
  StageGift_Daily,
  ReceiveFriendStickers,
  StageGift_Grow,
  NewUISeasonPassView,
  JoinOrLeaveTeam,
};

/// The member's name; the number as text for a value outside the enumeration.
std::string PopupWindowTypeName(PopupWindowType type);

}  // namespace Pelorin::Match3::Types
