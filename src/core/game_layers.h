// The game's own scene layers. Board cells lie on their own layer, so that a touch
// on the board finds the cell under the finger and nothing else; the home page moves
// its main UI to "HideUI" while a view covers it; a hero's show in battle lies on
// "HeroShow", which a camera of its own draws over the HUD.
#pragma once

#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Tools {

class GameLayers {
 public:
  GameLayers() = delete;

  static constexpr int kCellLayer = 8;
  /// The home page's main UI while a view covers it.
  static constexpr int kHideUILayer = 9;
  /// A hero's back animation and half portrait while its skill plays.
  static constexpr int kHeroShowLayer = 10;
  ZIN_HIDDEN static constexpr const char* kHeroShowName = "HeroShow";

  /// Names the game's layers; calling it again changes nothing.
  static void Register();
  /// The layer of the board's cells, named `Defines::CellLayer`.
  static int Cell();
  /// The layer of the hero's show, named `kHeroShowName`.
  static int HeroShow();
};

}  // namespace Pelorin::Match3::Tools
