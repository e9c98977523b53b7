#include "board_view/cell_view.h"

#include "board_view/grid_presenter.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Views {

namespace {
struct Offset {
  int dx, dy;
};
constexpr Offset kNeighbourOffsets[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Offset kAroundOffsets[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

bool IsOnBoard(const engine::Ref<CellView>& cell) { return cell && cell->CellType != Types::CellType::None; }
}  // namespace

engine::Ref<CellView> CellView::At(int dx, int dy) const {
  auto grid = CurrentGrid.Lock();
  if (!grid) return nullptr;
  return grid->GetCell(X + dx, Y + dy);
}

engine::Ref<CellView> CellView::Up() const { return At(0, -1); }
engine::Ref<CellView> CellView::Down() const { return At(0, 1); }
engine::Ref<CellView> CellView::Left() const { return At(-1, 0); }
engine::Ref<CellView> CellView::Right() const { return At(1, 0); }

void CellView::BuildNeighbours() {
  ClearNeighbours();
  for (const auto& o : kNeighbourOffsets)
    if (auto cell = At(o.dx, o.dy); IsOnBoard(cell)) Neighbours.Add(cell);
  for (const auto& cell : Neighbours) Cross.Add(cell);
  Cross.Add(engine::Ref<CellView>(const_cast<CellView*>(this)));
  for (const auto& o : kAroundOffsets)
    if (auto cell = At(o.dx, o.dy); IsOnBoard(cell)) Arounds.Add(cell);
}

void CellView::ClearNeighbours() {
  Neighbours.Clear();
  Cross.Clear();
  Arounds.Clear();
}

}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Views {

glm::vec3 CellView::Position() const {
  auto owner = GetSceneObject();
  return owner ? owner->GetTransform()->Position() : glm::vec3(0.0f);
}

}  // namespace Pelorin::Match3::Views
