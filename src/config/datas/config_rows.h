// The typed rows of the hero, skin, perk, shop, catalogue, mode, expression, avatar,
// flag and home-icon tables, and the single row of game constants. Each column of a
// script table is the field of the same name, copied once at start-up and read as it
// was: integers start at 0, texts stay null when the table has no such column, and
// nothing is checked. The `e_` properties give an integer column as its enumeration,
// unchecked, so a value outside the members passes through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

using ConfigText = std::optional<std::string>;

/// How a card the player does not own shows on the card display.
enum class UnlockType : std::int32_t { UnlockVisible = 0, UnlockShadow = 1 };
enum class CardGradeType : std::int32_t { Copper = 0, Silver = 1, Gold = 2, Diamonds = 3, Legend = 4 };
enum class PriceType : std::int32_t { PartCoin = 1, Coin = 2, Cash = 3, Ad = 4 };
enum class SkinType : std::int32_t { None = 0, SubEnergy = 1, AddSelfTime = 2, SubOtherTime = 3 };
enum class SkinBuyType : std::int32_t { Normal = 0, Buy = 1, Timing = 2, Season = 3 };
enum class ShopCommodityType : std::int32_t {
  Single = 1,
  Blindbox = 2,
  Multiple = 3,
  SingleMovie = 4,
  NewBlindBox = 5
};

/// A hero card (table "card_config", found by `id`).
class CardConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t sort = 0;
  std::int32_t unlock = 0;
  std::int32_t grade = 0;
  ConfigText grade_name;
  std::int32_t star = 0;
  ConfigText official_name;
  std::int32_t group = 0;
  std::int32_t charge = 0;
  ConfigText icon;  ///< sprite of the card image, also the hero's battle icon
  ConfigText skill_icon;
  ConfigText icon_lock;
  std::int32_t price = 0;
  std::int32_t price_type = 0;
  std::int32_t cooldown = 0;  ///< seconds
  std::int32_t release = 0;
  ConfigText person;
  ConfigText purchase_title_icon;
  ConfigText purchase_desc;
  ConfigText name;
  ConfigText replace_name;
  ConfigText nickname;
  ConfigText unlock_background;
  ConfigText unlock_name;
  std::int32_t onecard = 0;
  std::int32_t fivecard = 0;
  std::int32_t sealone = 0;
  std::int32_t sealfive = 0;
  std::int32_t cardQuality = 0;
  std::int32_t unlock_buy = 0;
  ConfigText unlock_key;

  UnlockType Gete_unlock() const { return static_cast<UnlockType>(unlock); }
  CardGradeType Gete_grade() const { return static_cast<CardGradeType>(grade); }
  PriceType Gete_price_type() const { return static_cast<PriceType>(price_type); }
};

/// A hero skin (table "skin_config", found by `skin_id`, not by `id`).
class SkinConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText skin_icon;  ///< replaces the card's icon in battle and on card views
  ConfigText name_id;
  ConfigText description_id;
  ConfigText skin_portrait;
  std::int32_t card_id = 0;
  ConfigText item_icon;
  std::int32_t skin_type = 0;
  std::int32_t skin_id = 0;
  std::int32_t param1 = 0;
  ConfigText param2;
  ConfigText param3;
  ConfigText heroSkill_id;
  std::int32_t rate = 0;
  ConfigText frame;
  ConfigText skin_description;
  ConfigText skin_tips;
  std::int32_t buy_type = 0;
  std::int32_t goods_id = 0;

  SkinType Gete_skin_type() const { return static_cast<SkinType>(skin_type); }
};

/// A perk (table "prop_config", found by `id`, 201 and up).
class PropConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText icon;
  ConfigText click;
  std::int32_t item1_count = 0;
  std::int32_t item1_price = 0;
  std::int32_t item2_count = 0;
  std::int32_t item2_price = 0;
  std::int32_t unlocks = 0;  ///< highest cup count from which the perk is unlocked
  ConfigText name;
  std::int32_t price = 0;
};

/// A shop entry (table "shop_config"); only the scripts read it.
class ShopConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t unlock = 0;
  ConfigText name;
  ConfigText content;
  std::int32_t price = 0;
  std::int32_t buy = 0;
  std::int32_t type = 0;

  ShopCommodityType Gete_type() const { return static_cast<ShopCommodityType>(type); }
};

/// A regular offer of copies of one hero card (table "common_sales", found by `id`): the
/// card rows' `onecard` and `fivecard` name one, and the shop sells it by that id for
/// `price` coins.
class CommonGiftConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t card_id = 0;
  std::int32_t count = 0;  ///< copies granted
  std::int32_t price = 0;  ///< in coins
  ConfigText name;         ///< text key of the offer's caption
};

/// One entry of the catalogue of goods and reward ids (table "id_config", found by `id`).
class IdConfig : public engine::Object {
 public:
  ConfigText param;
  std::int32_t id = 0;
  std::int32_t type = 0;
  ConfigText name;
  ConfigText icon;
  ConfigText localizeKey;
  std::int32_t goods_id = 0;  ///< a skin entry's `skin_id`
  std::int32_t card_id = 0;   ///< a skin entry's hero card
};

/// A play mode (table "mode_config"); only the scripts read it.
class ModeConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText icon;
  std::int32_t hour = 0;
  std::int32_t colors = 0;
  std::int32_t round = 0;
  std::int32_t step = 0;
  std::int32_t charge = 0;
};

/// A battle expression (table "expression_config").
class ExpressionConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  ConfigText icon;
  ConfigText info;
};

class AvataConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText avataIcon;
};

class FlagConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  ConfigText flag;
};

/// The place of one activity icon on the home page (table "icon_sort").
class IconSortConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t make_id = 0;
  std::int32_t show_where = 0;
  std::int32_t show_line = 0;
  std::int32_t show_limit = 0;
};

/// The game constants (module "Game/Config/CustomData/constant_config").
class ConstantConfig : public engine::Object {
 public:
  /// "band:lowest,limit|..." with -1 as an open limit.
  ConfigText inviteFriendsCupLevel;
  /// "goodsId,count;..."
  ConfigText friendsInviteRewards1;
  ConfigText friendsInviteRewards2;
  std::int32_t climbLadderUnlockCup = 0;
  /// "cups,games;..." pacing of interstitial adverts by cup band.
  ConfigText interConst;
  std::int32_t guidanceMatchstickMenState = 0;
  /// Globally limited popups that may wait in the popup queue at once.
  std::int32_t popupLimit = 0;
  /// Globally limited popups that may be shown.
  std::int32_t popupTimesLimit = 0;
};

}  // namespace Pelorin::Match3::Datas
