/*
 * Turns a popup type into the text that names it, by using the enumeration value as an index into
 * a table of names. The table therefore has to follow the enumeration's order exactly.
 */
#include "script_host/popups/popup_window_type.h"

#include <array>
#include <string_view>

namespace Pelorin::Match3::Types {
namespace {

// In member order from Unknown (0); LuaExtension is handled apart.
constexpr std::array<std::string_view, 55> kNames = {
    "Unknown",
    "SeasonEnd",
    "Sign",
    "HighLadder",
    "BackGift",
    "CoinGift",
    "IceBreakGift",
    "LoginGift",
    "OnfireGift",
    "SeasonPassGift",
    "StageGift",
    "CardSelectGift",
    "WinStreak",
    "SeasonPass",
    "Spin",
    "TimeRank",
    "PiggyBank",
    "BigWinner",
    "Facebook",
    "Praise",
    "RichMan",
    "GrandTotal",
    "SuperSale",
    "FriendView",
    "GrandTotalDefualt",
    "TeamHelpAskCard",
    "RedeemCode",
    "RewardView",
    "TearView",
    "DoubleView",
    "BigRView",
    "SkinView",
    "LocalIce",
    "PerksGiftView",
    "LocalSelect",
    "CommonReward",
    "AdCardViewTip",
    "SeasonInfoView",
    "InviteFrendsRewardView",
    "PapaLadder",
    "AdStageReward",
    "SkinInfoView",
    "LotteryTicket",
    "AdvanceRank",
    "RankGiftView",
    "LayoutConfirmView",
    "LoginGift_Season",
    "LoginGift_Activity",
    "StageGift_Season",
    "StageGift_Activity",
    "StageGift_Daily",
    "ReceiveFriendStickers",
    "StageGift_Grow",
    "NewUISeasonPassView",
    "JoinOrLeaveTeam",
};

}  // namespace

std::string PopupWindowTypeName(PopupWindowType type) {
  const auto n = static_cast<std::int32_t>(type);
  // At -1 this type has no row in the table; without this test it would come out as "-1".
  if (type == PopupWindowType::LuaExtension) return "LuaExtension";
  // Both ends are checked before the cast to an unsigned index. JoinOrLeaveTeam is 54, the last of
  // the 55 rows, so 54 gives its name while 55 gives the text "55".
  if (n >= 0 && n < static_cast<std::int32_t>(kNames.size()))
    return std::string(kNames[static_cast<std::size_t>(n)]);
  return std::to_string(n);
}

}  // namespace Pelorin::Match3::Types
