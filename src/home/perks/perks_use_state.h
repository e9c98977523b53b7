// The perk loadout's small enumerations: which slot is being edited, how a perk
// stands for the player, and the loadout's home tutorial under way.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Views {

/// The loadout slot being edited.
enum class PropBtnType : std::int32_t { None = 0, PropBtn1 = 1, PropBtn2 = 2 };

/// The perk lesson of the home page under way: the first one (a free Bomb bought and
/// used), the forced and the repeated change to a paid perk, and the forced purchase.
enum class PerkesTutorialType : std::int32_t {
  None = 0,
  BuyBoom = 1,
  ForceChangePerks = 2,
  NormalChangePerks = 3,
  ForceBuyPerks = 4,
};

}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Datas {

/// How a perk stands: owned or free and in no slot, in a slot, locked, or a paid perk
/// with no stock left.
enum class PerksUseState : std::int32_t { None = 0, Using = 1, Lock = 2, Lack = 3 };

}  // namespace Pelorin::Match3::Datas
