// The typed rows of the meta-game tables: the season road and the ladder-event page,
// spin wheels, stickers and their book prizes, gift-offer rules, invitation rewards
// and robot levels. Like the other rows, each column is the field of its name, copied
// as the script table holds it and never checked. The popup rules have their own file.
#pragma once

#include <cstdint>

#include "config/datas/config_rows.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "records/purchase_records.h"

namespace Pelorin::Match3::Datas {

enum class HighLadderType : std::int32_t { None = 0, HighLadderData = 1, SeasonData = 2, OnlyShow = 3 };
enum class SpinType : std::int32_t { None = 0, NormalSpin = 4, SuperSpin = 5 };

/// One milestone of the season road (table "hight_ladder_config", or the server's season).
/// The prize texts: `item` is "cups:goodsId,count|..."; `rwd` and `nextprize` are
/// "[cups:]goodsId,count;goodsId,count|...", cups defaulting to `n_crown`.
class HighLadderConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t crown = 0;  ///< cups needed for this milestone
  ConfigText item;
  ConfigText rwd;
  ConfigText info;
  std::int32_t n_type = 0;
  ConfigText home_display;
  ConfigText s_bg;
  std::int32_t n_crown = 0;
  ConfigText icon;
  ConfigText h_bg;
  ConfigText title;
  ConfigText nextprize;
  ConfigText home_seat;
  ConfigText home_seasonLogo;

  HighLadderType Gete_n_type() const { return static_cast<HighLadderType>(n_type); }
};

/// The server's container of one season configuration.
class HighLadderConfigs : public engine::Object {
 public:
  engine::List<engine::Ref<HighLadderConfig>> configs;
};

/// The look of one ladder-event page (table "papa_ladder_config"): asset and text names.
class PapaLadderConfig : public engine::Object {
 public:
  std::int32_t Id = 0;
  ConfigText Name, MainEnterBtn, title, Integral, bg, PullUp, PullUpFill, PullUpBtn, PullUpArrow, PullUpText,
      ProgressBG, ProgressFull, ProgressPoint, ProgressPoint_OK, ProgressNode, ProgressNode_Ok,
      ProgressAcross, ProgressAcross_Ok, ProgressRate, PHB_D1Bg, PHB_D1Text, PHB_Top, PHB_Bg, PullUp_img,
      Bottom_img, FixM_img, Fly_L, Fly_R;
};

/// One spin wheel (table "spin_config"); only the scripts read it.
class SpinConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText Name;
  std::int32_t consume = 0;
  std::int32_t productId = 0;
  std::int32_t gainSpinStar = 0;
  std::int32_t type = 0;
  std::int32_t serial = 0;
  std::int32_t minSerial = 0;
  std::int32_t unlockCup = 0;
  std::int32_t maxSpinStar = 0;
  ConfigText insideRewardcs;
  ConfigText outsideRewards;

  SpinType Gete_type() const { return static_cast<SpinType>(type); }
};

/// One slot of a spin wheel: "index,goodsId,count".
class SpinReward : public engine::Object {
 public:
  std::int32_t count = 0;
  std::int32_t id = 0;
  std::int32_t index = 0;
};

/// One sticker (table "sticker_config"); `belong` is its book.
class StickerConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int32_t unlock = 0;
  std::int32_t page = 0;
  std::int32_t belong = 0;
  std::int32_t cover = 0;
  ConfigText name;
  ConfigText icon;
  std::int32_t totalcount = 0;
  ConfigText monthslocalizeKey;
  std::int32_t compensation = 0;
};

/// The prizes of one sticker book (table "book_prize_config"); only the scripts read it.
class StickersAwardConfig : public engine::Object {
 public:
  std::int32_t belong = 0;
  std::int32_t pages = 0;
  ConfigText pageawd;
  ConfigText awards;
  std::int32_t complete = 0;
};

/// One sticker book as the shelf and the open book show it, made by the book scripts
/// from the tables and the player's stickers: `prog` stickers stuck in (`ProgStricks`),
/// `Unprog` held but not yet stuck (`UnProgStricks`), `count` slots in all.
class BookConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText Icon;
  ConfigText coverIcon;
  std::int32_t prog = 0;
  engine::List<engine::Ref<StickersCommodity>> ProgStricks =
      engine::List<engine::Ref<StickersCommodity>>::New();
  std::int32_t Unprog = 0;
  engine::List<engine::Ref<StickersCommodity>> UnProgStricks =
      engine::List<engine::Ref<StickersCommodity>>::New();
  std::int32_t count = 0;
  ConfigText monthslocalizeKey;
  std::int32_t unlockLv = 0;  ///< the book that must be full before this one opens (0: none)
  std::int32_t themeId = 0;
  std::int32_t serial = 0;
  std::int32_t seasonNum = 0;
};

/// A book's prizes with their texts read into goods: one entry of `pageawd` a page.
class BookprizeConfig : public engine::Object {
 public:
  std::int32_t belong = 0;
  std::int32_t pages = 0;
  engine::List<engine::Ref<BaseCommodity>> pageawd = engine::List<engine::Ref<BaseCommodity>>::New();
  engine::List<engine::Ref<BaseCommodity>> awards = engine::List<engine::Ref<BaseCommodity>>::New();
  std::int32_t complete = 0;
};

/// One league of the cup table, with its pictures and text colours.
class CupConfig : public engine::Object {
 public:
  ConfigText name;
  std::int32_t end = 0;
  std::int32_t id = 0;
  ConfigText rwd;
  std::int32_t start = 0;
  ConfigText text;
  std::int32_t crown = 0;
  ConfigText cbg;
  ConfigText ccp;
  ConfigText cnb;
  ConfigText ctxt;
};

/// One rule of a gift-offer popup (table "gift_config"). `trigger_content` is
/// "kind:value|..."; `filter_content` is "kind:text,text|...".
class GiftConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int32_t trigger = 0;
  ConfigText trigger_content;
  std::int32_t priority = 0;  ///< lowest wins among rules that fire together
  ConfigText filter_content;
};

/// The gift rules' constant groups (plain integers, not enumerations).
struct GiftDefines {
  struct Type {
    static constexpr std::int32_t Daily = 10001, Stage = 10002, Select = 10003, Tear = 10004, Ice = 10005,
                                  Skin = 10006, Season_Login = 10007, Season_Stage = 10008, Act_Login = 10009,
                                  Act_State = 10010, Daily_State = 10011, Rank = 10012, Grow = 10013,
                                  Perks = 910011, Double = 910012, Banner = 910013, LocalSelect = 910014;
  };
  struct Trigger {
    static constexpr std::int32_t BackHome = 1, Login = 2, Select = 3, Activity = 4, BattleEnd = 5;
  };
  struct TriggerContent {
    static constexpr std::int32_t Cup = 1, Onfire = 2, CoinMin = 3, BattleFail = 4, SeasonOpen = 5,
                                  ActOpen = 6, PerksCount = 7, CardCount = 8, Login = 9, Tear = 10,
                                  GamePlayed = 11, GameWin = 12;
  };
  struct FilterConditionType {
    static constexpr std::int32_t PayLevel = 1, CardGrade = 2, CupSection = 3;
  };
  struct GiftState {
    static constexpr std::int32_t None = 0, Open = 1, Close = 2;
  };
};

/// One invitation reward (table "invite_friend_config").
class InviteFriendsConfigData : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText reward;
  std::int32_t cupLevel = 0;
  std::int32_t level = 0;
};

/// One weighted band of a robot level; edges in hundredths.
class AIAreaRatio : public engine::Object {
 public:
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t Ratio = 0;
};

/// One robot level (table "aI_level_config"). The robot uses the row at position
/// level - 1 in table order, not the row whose `AILevel` matches.
class AILevelConfig : public engine::Object {
 public:
  std::int32_t AILevel = 0;
  engine::List<engine::Ref<AIAreaRatio>> AreaRatios = engine::List<engine::Ref<AIAreaRatio>>::New();
};

}  // namespace Pelorin::Match3::Datas
