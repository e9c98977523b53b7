/*
 * Answers questions about one board cell: what lies around it, where items come from and go to on
 * its drop route, whether it is free, matches a colour or has a cover to blast. Other cells are
 * looked up through a weak grid reference, so without a grid these lookups give null. The links
 * need the type and drop direction of the surrounding cells to be set first. The route walks then
 * follow Prev and Next under a step limit, until ClearNeighbours drops the links.
 */
#include "board_view/cell_view.h"

#include <fmt/format.h>

#include "board_view/cover_views.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/match3_util.h"
#include "engine/core/type_info.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Types::Direction;

namespace {

struct Offset {
  int dx, dy;
};
constexpr Offset kNeighbourOffsets[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Offset kAroundOffsets[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

/// A diagonal candidate of `SetAboves`/`SetBelows`: taken when its own drop direction is one of two.
struct Diagonal {
  Offset offset;
  Direction first, second;
};
struct DiagonalRow {
  Direction direction;
  Diagonal aboves[2];
  Diagonal belows[2];
};
// Down means Y+1 here. For a cell at (3, 4) dropping Down, the aboves are (2, 3) if that one drops
// Right or Down, and (4, 3) if it drops Left or Down; the belows are looked for at (2, 5) and (4,
// 5).
constexpr DiagonalRow kDiagonals[] = {
    {Direction::Up,
     {{{-1, 1}, Direction::Right, Direction::Up}, {{1, 1}, Direction::Left, Direction::Up}},
     {{{-1, -1}, Direction::Left, Direction::Up}, {{1, -1}, Direction::Right, Direction::Up}}},
    {Direction::Down,
     {{{-1, -1}, Direction::Right, Direction::Down}, {{1, -1}, Direction::Left, Direction::Down}},
     {{{-1, 1}, Direction::Left, Direction::Down}, {{1, 1}, Direction::Right, Direction::Down}}},
    {Direction::Left,
     {{{1, -1}, Direction::Left, Direction::Down}, {{1, 1}, Direction::Left, Direction::Up}},
     {{{-1, -1}, Direction::Left, Direction::Up}, {{-1, 1}, Direction::Left, Direction::Down}}},
    {Direction::Right,
     {{{-1, -1}, Direction::Right, Direction::Down}, {{-1, 1}, Direction::Right, Direction::Up}},
     {{{1, -1}, Direction::Right, Direction::Up}, {{1, 1}, Direction::Right, Direction::Down}}},
};

const DiagonalRow* DiagonalsOf(Direction direction) {
  for (const auto& row : kDiagonals)
    if (row.direction == direction) return &row;
  return nullptr;
}

// A hole is a cell object whose type is None, so a null test alone would link holes as neighbours.
bool IsOnBoard(const engine::Ref<CellView>& cell) { return cell && cell->CellType != Types::CellType::None; }

bool Alive(const engine::Ref<engine::Transform>& transform) {
  return transform && transform->GetSceneObject();
}

}  // namespace

CellView::CellView() { PATCHABLE_CONSTRUCTOR(); }

engine::Ref<CellView> CellView::Self() const { return engine::Ref<CellView>(const_cast<CellView*>(this)); }

engine::Ref<CellView> CellView::At(int dx, int dy) const {
  auto grid = CurrentGrid.Lock();
  return grid ? grid->GetCell(X + dx, Y + dy) : nullptr;
}

// ---- The scene object

void CellView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  transform = t;
  if (!Alive(t)) return;
  if (auto tile = t->Find("Tile"))
    TileRenderer = tile->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  Collider = t->GetSceneObject()->GetComponent<engine::BoxCollider2D>();
}

void CellView::Init() {
  PATCHABLE(Init);
  // IsStartArea must be set before this runs; other cells keep whatever list they have.
  if (IsStartArea) PrecreateItems = engine::List<engine::Ref<ItemView>>::New();
  Cover = nullptr;
}

void CellView::SetText() { PATCHABLE(SetText); }

std::string CellView::GetName() const {
  PATCHABLE(GetName);
  return Alive(transform) ? transform->GetSceneObject()->Name() : std::string();
}

void CellView::SetName(const std::string& name) {
  PATCHABLE(SetName, name);
  if (Alive(transform)) transform->GetSceneObject()->SetName(name);
}

std::string CellView::ToString() const {
  PATCHABLE(ToString);
  return fmt::format("({0},{1})", X, Y);
}

glm::vec3 CellView::Position() const {
  PATCHABLE(Position);
  return Alive(transform) ? transform->Position() : glm::vec3(0.0f);
}

glm::vec3 CellView::Pos() const {
  PATCHABLE(Pos);
  return Position();
}

glm::vec3 CellView::Euler() const {
  PATCHABLE(Euler);
  return Alive(transform) ? transform->EulerAngles() : glm::vec3(0.0f);
}

engine::Ref<engine::Component> CellView::GetComponent(const std::string& typeName) const {
  PATCHABLE(GetComponent, typeName);
  const engine::TypeInfo* type = engine::TypeInfo::Find(typeName);
  if (!type || !Alive(transform)) return nullptr;
  return transform->GetSceneObject()->GetComponent(*type);
}

std::int32_t CellView::GetOrder() const {
  PATCHABLE(GetOrder);
  return TileRenderer ? TileRenderer->SortingOrder() : 0;
}

bool CellView::IsEmpty() const {
  PATCHABLE(IsEmpty);
  // An item still on its way already makes the cell count as taken, so a search for empty cells
  // does not offer the place a second time.
  return !MatchItem && !PresetItem && !IsLocked();
}

// ---- Neighbours

engine::Ref<CellView> CellView::Up() const { return At(0, -1); }
engine::Ref<CellView> CellView::Down() const { return At(0, 1); }
engine::Ref<CellView> CellView::Left() const { return At(-1, 0); }
engine::Ref<CellView> CellView::Right() const { return At(1, 0); }

engine::Ref<CellView> CellView::Above() const {
  PATCHABLE(Above);
  // The list is empty before SetAboves and after ClearNeighbours. The draw does not look at the
  // slots, so it can hit an empty one and give null although the other holds a cell.
  if (!_aboves || _aboves.Count() < 2) return nullptr;
  return _aboves[engine::Random::Range(0, 2)];
}

void CellView::Add2List(const engine::Ref<CellView>& cell, CellList& list) {
  PATCHABLE_STATIC(CellView, Add2List, cell, list);
  if (IsOnBoard(cell)) list.Add(cell);
}

// Fills from the front, so a lone cell sits in slot 0 whichever side it is on. With both slots
// taken, a further cell is left out without notice.
void CellView::Add2Slots(const engine::Ref<CellView>& cell, CellList& slots) {
  PATCHABLE_STATIC(CellView, Add2Slots, cell, slots);
  if (!IsOnBoard(cell)) return;
  for (int i = 0; i < slots.Count(); ++i)
    if (!slots[i]) {
      slots[i] = cell;
      return;
    }
}

void CellView::SetNeighbours() {
  PATCHABLE(SetNeighbours);
  _neighbours = CellList::New();
  for (const auto& o : kNeighbourOffsets) Add2List(At(o.dx, o.dy), _neighbours);
}

void CellView::SetArounds() {
  PATCHABLE(SetArounds);
  _arounds = CellList::New();
  for (const auto& o : kAroundOffsets) Add2List(At(o.dx, o.dy), _arounds);
}

void CellView::SetCross() {
  PATCHABLE(SetCross);
  _cross = CellList::New();
  // Copies the neighbours as they stand, so SetNeighbours must have run. The cell itself goes in
  // last and untested, even when it is a hole.
  for (const auto& cell : _neighbours) _cross.Add(cell);
  _cross.Add(Self());
}

// A cell whose direction is not one of the four straight ones would be its own next
// cell and every route walk would never end: such a cell gets no next cell.
void CellView::SetNext() {
  PATCHABLE(SetNext);
  auto next = Utilities::Match3Util::GetNextCell(Self());
  Next = (IsOnBoard(next) && next.Get() != this) ? next : nullptr;
}

void CellView::SetPrev() {
  PATCHABLE(SetPrev);
  auto prev = Utilities::Match3Util::GetPrevCell(Self());
  Prev = prev.Get() != this ? prev : nullptr;
}

namespace {
void FillDiagonals(const CellView& cell, const Diagonal (&candidates)[2], CellView::CellList& slots) {
  slots = CellView::CellList({nullptr, nullptr});
  for (const auto& d : candidates) {
    auto grid = cell.CurrentGrid.Lock();
    auto other = grid ? grid->GetCell(cell.X + d.offset.dx, cell.Y + d.offset.dy) : nullptr;
    // For a Down cell at (3, 4): if (2, 3) drops Up and (4, 3) drops Left, only (4, 3) passes, and
    // it lands in slot 0.
    if (other && (other->Direction == d.first || other->Direction == d.second))
      CellView::Add2Slots(other, slots);
  }
}
}  // namespace

void CellView::SetAboves() {
  PATCHABLE(SetAboves);
  // Direction is the cell's own member here, which hides the enum of the same name. Before :: the
  // lookup skips data members, so Direction::Right in other methods still means the enum.
  const DiagonalRow* row = DiagonalsOf(Direction);
  if (!row) {
    _aboves = CellList({nullptr, nullptr});
    return;
  }
  FillDiagonals(*this, row->aboves, _aboves);
}

void CellView::SetBelows() {
  PATCHABLE(SetBelows);
  const DiagonalRow* row = DiagonalsOf(Direction);
  if (!row) {
    _belows = CellList({nullptr, nullptr});
    return;
  }
  FillDiagonals(*this, row->belows, _belows);
}

// Neighbours come before the cross, which copies them. Prev, Next and the diagonal slots are not
// built here; they have their own setters.
void CellView::BuildNeighbours() {
  SetNeighbours();
  SetArounds();
  SetCross();
}

void CellView::ClearNeighbours() {
  // Neighbours refer to each other and the cross refers to the cell itself, so these cycles have
  // to be broken by hand.
  for (CellList* list : {&_neighbours, &_cross, &_arounds, &_aboves, &_belows})
    if (*list) list->Clear();
  Prev = nullptr;
  Next = nullptr;
}

bool CellView::IsNeighbour(const engine::Ref<CellView>& cell, Types::Direction& direction) const {
  PATCHABLE(IsNeighbour, cell, direction);
  if (!cell || !_neighbours || !_neighbours.Contains(cell)) return false;
  // Straight neighbours differ in one coordinate only, so testing X first loses nothing. From (2,
  // 3), the cell (2, 4) gives Down and (1, 3) gives Left.
  if (cell->X > X)
    direction = Direction::Right;
  else if (cell->X < X)
    direction = Direction::Left;
  else
    direction = cell->Y > Y ? Direction::Down : Direction::Up;
  return true;
}

// ---- Route walks

// A level whose drop directions point two cells at each other would loop a route
// forever; no walk takes more steps than the board has cells.
int CellView::StepBudget() const {
  auto grid = CurrentGrid.Lock();
  // Without a grid the budget is 0: walks that begin at Prev or Next give null, and FindPrev,
  // FindNext and FindLastEmptyPrev give the cell itself.
  return grid ? grid->TotalCells.Count() : 0;
}

engine::Ref<CellView> CellView::FindExistPrev() const {
  PATCHABLE(FindExistPrev);
  int budget = StepBudget();
  // Passes over locked cells even when they hold an item, and over cells whose item is still on
  // its way; FindExistNext stops at both.
  for (auto cell = Prev; cell && budget-- > 0; cell = cell->Prev)
    if (cell->MatchItem && !cell->IsLocked()) return cell;
  return nullptr;
}

engine::Ref<CellView> CellView::FindEmptyPrev() const {
  PATCHABLE(FindEmptyPrev);
  int budget = StepBudget();
  for (auto cell = Prev; cell && budget-- > 0; cell = cell->Prev)
    if (cell->IsEmpty()) return cell;
  return nullptr;
}

engine::Ref<CellView> CellView::FindLastEmptyPrev() const {
  PATCHABLE(FindLastEmptyPrev);
  auto cell = Self();
  int budget = StepBudget();
  // Stops at the first cell upstream that is taken or locked, and gives the route's head when
  // there is none. The starting cell's own state is not tested.
  while (cell->Prev && budget-- > 0) {
    cell = cell->Prev;
    if (!cell->IsEmpty()) return cell;
  }
  return cell;
}

engine::Ref<CellView> CellView::FindPrev() const {
  PATCHABLE(FindPrev);
  auto cell = Self();
  int budget = StepBudget();
  while (cell->Prev && budget-- > 0) cell = cell->Prev;
  return cell;
}

engine::Ref<CellView> CellView::FindExistNext() const {
  PATCHABLE(FindExistNext);
  int budget = StepBudget();
  for (auto cell = Next; cell && budget-- > 0; cell = cell->Next)
    if (!cell->IsEmpty()) return cell;
  return nullptr;
}

engine::Ref<CellView> CellView::FindEmptyNext() const {
  PATCHABLE(FindEmptyNext);
  int budget = StepBudget();
  for (auto cell = Next; cell && budget-- > 0; cell = cell->Next)
    if (cell->IsEmpty()) return cell;
  return nullptr;
}

engine::Ref<CellView> CellView::FindNext() const {
  PATCHABLE(FindNext);
  auto cell = Self();
  int budget = StepBudget();
  while (cell->Next && budget-- > 0) cell = cell->Next;
  return cell;
}

engine::Ref<CellView> CellView::FindStart() const {
  PATCHABLE(FindStart);
  auto head = FindPrev();
  return head->IsStartArea ? head : nullptr;
}

engine::Ref<CellView> CellView::FindNextBelowEmpty() const {
  PATCHABLE(FindNextBelowEmpty);
  auto slot = [](const engine::Ref<CellView>& cell, int i) -> engine::Ref<CellView> {
    return cell->GetBelows() && cell->GetBelows().Count() > i ? cell->GetBelows()[i] : nullptr;
  };
  auto cell = Self();
  // Each pass moves one cell or ends, trying the route first, then slot 0, then slot 1. The extra
  // pass leaves room to decide the result after the last move.
  for (int budget = StepBudget() + 1; budget-- > 0;) {
    if (cell->Next && cell->Next->IsEmpty()) {
      cell = cell->Next;
    } else if (auto first = slot(cell, 0); first && first->IsEmpty()) {
      cell = first;
    } else if (auto second = slot(cell, 1); !second) {
      // Fewer than two diagonals end the walk here. Each cell moved to was found empty, so null
      // comes out only when the walk never left a starting cell that is not empty.
      return cell->IsEmpty() ? cell : nullptr;
    } else if (second->IsEmpty()) {
      cell = second;
    } else {
      return cell;
    }
  }
  return cell;
}

void CellView::DisplayStartArea() {
  PATCHABLE(DisplayStartArea);
  if (_startArea) _startArea->SetActive(IsStartArea);
}

// ---- Colours and covers

bool CellView::CheckColor(const engine::Ref<CellView>& opCell) const {
  PATCHABLE(CheckColor, opCell);
  if (!opCell || !MatchItem || !opCell->MatchItem) return false;
  const auto& a = *MatchItem;
  const auto& b = *opCell->MatchItem;
  if (a.ItemType == Types::ItemType::None || b.ItemType == Types::ItemType::None) return false;
  // Equal colours are settled here: Any with Any matches, None with None does not. None against
  // Any falls through to the next line and matches.
  if (a.ColorType == b.ColorType) return a.ColorType != Types::ColorType::None;
  return a.ColorType == Types::ColorType::Any || b.ColorType == Types::ColorType::Any;
}

bool CellView::IsExplodeCover() const {
  PATCHABLE(IsExplodeCover);
  return Cover && Cover->CanCoverExplode();
}

bool CellView::IsCovered(Types::CoverType coverType) const {
  PATCHABLE(IsCovered, coverType);
  return Cover && Cover->CoverType == coverType && Cover->IsExplodeAvailable;
}

bool CellView::Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, matchType, onComplete, showItemExplodeAnim);
  // The cover takes over the callback, so it is not called here as well. Without such a cover it
  // runs before Explode returns, so callers must have their state ready by then.
  if (IsExplodeCover()) {
    Cover->Explode(matchType, onComplete, showItemExplodeAnim);
    return false;
  }
  if (onComplete) onComplete();
  return true;
}

}  // namespace Pelorin::Match3::Views
