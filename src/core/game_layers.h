// The game's own scene layers. Board cells lie on their own layer, so that a touch
// on the board finds the cell under the finger and nothing else; the home page moves
// its main UI to "HideUI" while a view covers it.
#pragma once

namespace Pelorin::Match3::Tools {

class GameLayers {
 public:
  GameLayers() = delete;

  static constexpr int kCellLayer = 8;
  /// The home page's main UI while a view covers it.
  static constexpr int kHideUILayer = 9;

  /// Names the game's layers; calling it again changes nothing.
  static void Register();
  /// The layer of the board's cells, named `Defines::CellLayer`.
  static int Cell();
};

}  // namespace Pelorin::Match3::Tools
