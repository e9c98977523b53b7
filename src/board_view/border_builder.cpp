/*
 * Dresses the grid's cells with border sprites. Build visits the cells; Dress finds out which
 * neighbours exist, turns that into piece numbers through the corner table and fills the cell's
 * border slots. A gap between two cells is drawn by the one with the higher x or y, so the last
 * column and the last row also draw the outer edge. Slots left unfilled are destroyed at the end.
 */
#include "board_view/border_builder.h"

#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

namespace {

// Piece number by the four flags (rightTop, rightBottom, leftTop, leftBottom) read as
// the bits 8, 4, 2, 1.
constexpr std::int32_t kCornerPieces[16] = {-1, 8, 2, 5, 6, 7, 9, 14, 0, 10, 1, 12, 3, 13, 11, 4};

}  // namespace

BorderBuilder::BorderBuilder(const engine::Ref<GridPresenter>& grid, const Sprites& borderImages)
    : _grid(grid), _borderImages(borderImages) {
  PATCHABLE_CONSTRUCTOR(grid, borderImages);
}

// The two top flags, for example, give 8 | 2 = 10 and so piece 1; no flags give -1, which Piece
// turns into no sprite.
std::int32_t BorderBuilder::CornerIndex(bool rightTop, bool rightBottom, bool leftTop, bool leftBottom) {
  return kCornerPieces[(rightTop ? 8 : 0) | (rightBottom ? 4 : 0) | (leftTop ? 2 : 0) | (leftBottom ? 1 : 0)];
}

engine::Ref<engine::Sprite> BorderBuilder::Piece(int index) const {
  if (index < 0 || !_borderImages || index >= _borderImages.Count()) return nullptr;
  return _borderImages[index];
}

engine::Ref<engine::Sprite> BorderBuilder::SelectCorner(bool rightTop, bool rightBottom, bool leftTop,
                                                        bool leftBottom) const {
  PATCHABLE(SelectCorner, rightTop, rightBottom, leftTop, leftBottom);
  return Piece(CornerIndex(rightTop, rightBottom, leftTop, leftBottom));
}

// Treats the gap as a corner whose left and right halves agree, so the corner table serves for
// straight edges too.
engine::Ref<engine::Sprite> BorderBuilder::SelectLineGap(bool top, bool bottom) const {
  PATCHABLE(SelectLineGap, top, bottom);
  return SelectCorner(top, bottom, top, bottom);
}

engine::Ref<engine::Sprite> BorderBuilder::SelectColumnGap(bool left, bool right) const {
  PATCHABLE(SelectColumnGap, left, right);
  return SelectCorner(right, right, left, left);
}

void BorderBuilder::FillBorderSpace(const engine::Ref<Views::CellView>& cell, std::int32_t localPos,
                                    const engine::Ref<engine::Sprite>& sprite) {
  PATCHABLE_STATIC(BorderBuilder, FillBorderSpace, cell, localPos, sprite);
  if (!sprite) return;
  const auto& renderer = cell->Borders[localPos];
  // Being active is what keeps the slot's object from RemoveUnusedCells.
  renderer->GetSceneObject()->SetActive(true);
  renderer->SetSprite(sprite);
}

// Takes an inactive object as unused, so it must run after all of the cell's fills.
void BorderBuilder::RemoveUnusedCells(const engine::Ref<Views::CellView>& cell) {
  PATCHABLE_STATIC(BorderBuilder, RemoveUnusedCells, cell);
  if (!cell->Borders) return;
  for (const auto& renderer : cell->Borders) {
    if (!renderer) continue;
    auto owner = renderer->GetSceneObject();
    if (owner && !owner->ActiveSelf()) owner->Destroy();
  }
}

// A grid that is gone or a null cell counts as absent.
bool BorderBuilder::ExistsAt(int x, int y) const {
  auto grid = _grid.Lock();
  auto cell = grid ? grid->GetCell(x, y) : nullptr;
  return cell && cell->Exists;
}

void BorderBuilder::Build() {
  PATCHABLE(Build);
  auto grid = _grid.Lock();
  if (!grid) return;
  for (int x = 0; x < grid->Width; ++x)
    for (int y = 0; y < grid->Height; ++y) Dress(grid->GetCell(x, y));
}

void BorderBuilder::Dress(const engine::Ref<Views::CellView>& c) {
  auto grid = _grid.Lock();
  const int x = c->X, y = c->Y;
  const bool here = ExistsAt(x, y);
  // Piece 4 is what the table gives when all four flags are set.
  if (here) FillBorderSpace(c, 5, Piece(4));
  FillBorderSpace(c, 2, SelectLineGap(here, ExistsAt(x, y - 1)));
  FillBorderSpace(c, 4, SelectColumnGap(ExistsAt(x - 1, y), here));
  FillBorderSpace(c, 1, SelectCorner(here, ExistsAt(x, y - 1), ExistsAt(x - 1, y), ExistsAt(x - 1, y - 1)));
  // Nothing lies beyond the last column, so the flags on that side are false. Slot 9 touches this
  // cell alone, which would set just leftBottom, and the table maps that to piece 8.
  if (x == grid->Width - 1) {
    if (y == grid->Height - 1 && here) FillBorderSpace(c, 9, Piece(8));
    FillBorderSpace(c, 6, SelectColumnGap(here, false));
    FillBorderSpace(c, 3, SelectCorner(false, false, here, ExistsAt(x, y - 1)));
  }
  if (y == grid->Height - 1) {
    FillBorderSpace(c, 8, SelectLineGap(false, here));
    FillBorderSpace(c, 7, SelectCorner(false, here, false, ExistsAt(x - 1, y)));
  }
  RemoveUnusedCells(c);
}

}  // namespace Pelorin::Match3::Presenters
