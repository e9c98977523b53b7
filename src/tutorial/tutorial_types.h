// The feature tutorials' tracks and their step identifiers. A track is an ordered list
// of steps; a step's position in its track's table is the stored progress that marks
// it done. The numbers are stored and offered to the scripts: never renumber them.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Datas {

enum class TutorialTrack : std::int32_t {
  None = 0,
  Team = 1,
  Ladder = 2,
  SeasonPass = 3,
  Sticker = 4,
  StickerTask = 5,
  Perks = 6,
  Shop = 7,
  ForceChangePerks = 8,
  NormalChangePerks = 9,
  ForceBuyPerks = 10,
  AdvanceRank = 11,
};

enum class TutorialType : std::int32_t {
  None = 0,
  TeamTabBtn,
  TeamUnlockBtn,
  TeamTagTeam,
  TeamTagTeamJoin,
  TeamTagCreate,
  TeamTagSearch,
  LadderRewardStart,  // 7
  LadderStage1Reward,
  LadderRewardDoneRoleTip,
  SeasonPassBtn,  // 10
  SeasonPassStarProgress,
  SeasonPassClaim,
  SeasonPassBuyBtnTip,
  StickerTabBtn,  // 14
  StickerUnlockBtn,
  StickerCollectBtn,
  StickerFirstBook,
  StickerDragMove1,
  StickerTaskBtn,  // 19
  StickerTaskClickAny,
  PerksChangeBtn,  // 21
  PerksBombBtn,
  PerksBombInfo,
  PerksBombPurchase,
  PerksBombUse,
  PerksGiftPop,
  Hammer,  // 27: battle perk tips, flags only
  Shuffle,
  ShopScrollTo,  // 29
  ShopDailySpecialAll,
  ShopDailySpecialFree,
  ClickPerkesbtn,  // 32
  ClickAvailPerkesBtn,
  NormalClickPerkes,   // 34
  ClickPerkesBuybtn,   // 35
  AdvanceRankJoinBtn,  // 36
  AdvanceRankOpenTip,
  AdvanceRankOpenTipClick,
  AdvanceRankCloseTip,
  AdvanceRankOpenCup,
  AdvanceRankCloseCup,
  AdvanceRankWrold,
  AdvanceRankLike,
  AdvanceRankLikeClick,
  AdvanceRankEnd,  // 45
};

}  // namespace Pelorin::Match3::Datas
