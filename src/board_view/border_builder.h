// Dresses every cell of a grid with the frame pieces that its neighbourhood asks for:
// the floor under the board, straight edges, outer and inner corners. Each cell has
// nine border renderers in a 3 x 3 frame (1 2 3 / 4 5 6 / 7 8 9 from the upper left);
// a piece is chosen from which of the four cells around an edge or corner exist.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "engine/core/object.h"

namespace engine {
class Sprite;
}

namespace Pelorin::Match3::Views {
class CellView;
}

namespace Pelorin::Match3::Presenters {

class GridPresenter;

class BorderBuilder : public engine::Object {
 public:
  using Sprites = engine::List<engine::Ref<engine::Sprite>>;
  static constexpr int kPieceCount = 15;

  /// `borderImages` holds at least 15 pieces, numbered as the selection table says.
  BorderBuilder(const engine::Ref<GridPresenter>& grid, const Sprites& borderImages);

  const Sprites& GetBorderImages() const { return _borderImages; }
  void SetBorderImages(const Sprites& images) { _borderImages = images; }

  /// Dresses every cell, then removes the renderers that stayed unused.
  void Build();
  /// Shows border renderer `localPos` of the cell with `sprite`; a null sprite leaves it alone.
  static void FillBorderSpace(const engine::Ref<Views::CellView>& cell, std::int32_t localPos,
                              const engine::Ref<engine::Sprite>& sprite);
  /// The piece for an edge between rows (columns) or for a corner point, or null where
  /// no cell around it exists. The flags follow the naming in which Y+1 is up.
  engine::Ref<engine::Sprite> SelectLineGap(bool top, bool bottom) const;
  engine::Ref<engine::Sprite> SelectColumnGap(bool left, bool right) const;
  engine::Ref<engine::Sprite> SelectCorner(bool rightTop, bool rightBottom, bool leftTop,
                                           bool leftBottom) const;
  /// The piece number `SelectCorner` picks; -1 for none.
  static std::int32_t CornerIndex(bool rightTop, bool rightBottom, bool leftTop, bool leftBottom);
  /// Destroys the objects of the cell's border renderers that are not active.
  static void RemoveUnusedCells(const engine::Ref<Views::CellView>& cell);

 private:
  bool ExistsAt(int x, int y) const;
  void Dress(const engine::Ref<Views::CellView>& cell);
  engine::Ref<engine::Sprite> Piece(int index) const;

  engine::Weak<GridPresenter> _grid;
  Sprites _borderImages;
};

}  // namespace Pelorin::Match3::Presenters
