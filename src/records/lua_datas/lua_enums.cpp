/*
 * Turns an activity number into log text by using it as an index into a table of names, with its
 * digits as the fallback.
 */
#include "records/lua_datas/lua_enums.h"

#include <array>
#include <string_view>

namespace Pelorin::Match3::LuaDatas {
namespace {

// In member order from None (0); 3 is no member.
constexpr std::array<std::string_view, 22> kActivityNames = {
    "None",
    "League",
    "SeasonPass",
    "",
    "TeamTreasureBox",
    "LoginGift",
    "MultiStageGift",
    "TimeLimitedRank",
    "ICE_BREAK",
    "ON_FIRE",
    "REPLENISH",
    "RETURN_USER",
    "NEW_CHOICE_CARD",
    "WinStreak",
    "PiggyBank",
    "Tournament",
    "PapaLadder",
    "RichMan",
    "GrandTotal",
    "SuperSale",
    "GrandTotalDefualt",
    "LotteryTicket",
};

}  // namespace

std::string ActivityTypeName(ActivityType type) {
  const auto index = static_cast<std::int32_t>(type);
  // The range test must come before the lookup it guards. Indices 0 to 21 pass; 3 then meets the
  // empty entry and reads "3", just as 22 reads "22".
  if (index >= 0 && index < static_cast<std::int32_t>(kActivityNames.size()) &&
      !kActivityNames[index].empty())
    return std::string(kActivityNames[index]);
  return std::to_string(index);
}

}  // namespace Pelorin::Match3::LuaDatas
