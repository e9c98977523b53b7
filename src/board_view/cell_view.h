// A board cell: its place, floor and drop direction, the item on it and the one on its
// way to it, its cover and lock count, the cells around it and the cells before and
// after it on the drop route, and the scene object that shows it (tile and touch
// collider). The links are built once when the board is made; they leave out
// positions off the board and holes, and the grid clears them when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "board_view/cover_views.h"
#include "board_view/item_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Presenters {
class GridPresenter;
}

namespace Pelorin::Match3::Views {

class CellView : public engine::Object {
 public:
  using Action = std::function<void()>;
  using CellList = engine::List<engine::Ref<CellView>>;

  engine::Weak<Presenters::GridPresenter> CurrentGrid;
  bool Exists = false;
  std::int32_t X = 0;  ///< column, 0 at the left
  std::int32_t Y = 0;  ///< row, 0 at the top
  /// Border renderers by frame slot 1 to 9 (slot 0 unused), filled by whoever builds the frame.
  engine::List<engine::Ref<engine::SpriteRenderer>> Borders;
  engine::Ref<engine::SpriteRenderer> TileRenderer;
  engine::Ref<engine::BoxCollider2D> Collider;
  engine::Ref<engine::SceneObject> _frame;
  engine::Ref<engine::SceneObject> _startArea;
  engine::Ref<engine::Transform> transform;
  Types::Direction Direction = Types::Direction::None;  ///< where an item on this cell falls to
  Types::CellType CellType = Types::CellType::None;
  engine::Ref<ItemView> MatchItem;
  engine::Ref<ItemView> PresetItem;  ///< made for this cell and still on its way
  engine::List<engine::Ref<ItemView>> PrecreateItems;
  engine::Ref<CellCoverView> Cover;
  bool IsStartArea = false;
  std::int32_t LockCount = 0;
  std::int32_t Multiple = 1;
  bool IsMoving = false;
  bool IsPausing = false;

  engine::Ref<CellView> Prev;  ///< the cell whose items drop into this one
  engine::Ref<CellView> Next;  ///< the cell this one's items drop into

  CellView();

  /// Binds the cell to its scene object: its child "Tile" and its collider.
  void Awake(const engine::Ref<engine::Transform>& transform);
  /// A fresh pre-created list for a start cell; no cover.
  void Init();
  void SetText();
  std::string GetName() const;
  void SetName(const std::string& name);
  std::string ToString() const;
  /// World position of its object; zero without one. `Pos` is the same.
  glm::vec3 Position() const;
  glm::vec3 Pos() const;
  glm::vec3 Euler() const;
  engine::Ref<engine::Component> GetComponent(const std::string& typeName) const;
  std::int32_t GetOrder() const;
  bool IsLocked() const { return LockCount > 0; }
  /// No item on it, none on its way, not locked.
  bool IsEmpty() const;

  /// (X, Y-1), (X, Y+1), (X-1, Y), (X+1, Y) of its grid; null off the board or without a grid.
  engine::Ref<CellView> Up() const;
  engine::Ref<CellView> Down() const;
  engine::Ref<CellView> Left() const;
  engine::Ref<CellView> Right() const;
  /// One of the two upstream diagonals, picked with the engine's unsynchronised random.
  engine::Ref<CellView> Above() const;

  /// The links the board builds once (`BuildNeighbours`), read-only to everyone else.
  /// Below, right, above, left.
  const CellList& GetNeighbours() const { return _neighbours; }
  /// `Neighbours` followed by the cell itself.
  const CellList& GetCross() const { return _cross; }
  /// The eight around it, starting below and turning through right, above and left.
  const CellList& GetArounds() const { return _arounds; }
  /// Two slots each, either of which may be empty: the diagonal cells that pour into this
  /// one, and the diagonal cells this one may pour into.
  const CellList& GetAboves() const { return _aboves; }
  const CellList& GetBelows() const { return _belows; }

  void SetNeighbours();
  void SetArounds();
  void SetCross();
  void SetPrev();
  void SetNext();
  void SetAboves();
  void SetBelows();
  /// Appends `cell` when it is on the board (not null, has a floor).
  static void Add2List(const engine::Ref<CellView>& cell, CellList& list);
  /// Puts `cell` into the first empty slot of a two-slot list, on the same condition.
  static void Add2Slots(const engine::Ref<CellView>& cell, CellList& slots);

  /// True with the side `cell` lies on when it is one of the neighbours; `direction` is
  /// left alone otherwise.
  bool IsNeighbour(const engine::Ref<CellView>& cell, Types::Direction& direction) const;
  engine::Ref<CellView> FindExistPrev() const;
  engine::Ref<CellView> FindEmptyPrev() const;
  engine::Ref<CellView> FindLastEmptyPrev() const;
  engine::Ref<CellView> FindPrev() const;
  engine::Ref<CellView> FindExistNext() const;
  engine::Ref<CellView> FindEmptyNext() const;
  engine::Ref<CellView> FindNext() const;
  /// The head of its route when that head is a start cell, else null.
  engine::Ref<CellView> FindStart() const;
  /// The deepest empty cell downstream, following the route and then its diagonals.
  engine::Ref<CellView> FindNextBelowEmpty() const;
  void DisplayStartArea();
  /// Both cells hold typed items of one colour (not None), or one of them is Any.
  bool CheckColor(const engine::Ref<CellView>& opCell) const;
  bool IsExplodeCover() const;
  bool IsCovered(Types::CoverType coverType) const;
  /// A cover that can take the blast explodes (false); otherwise completes at once (true).
  virtual bool Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim);

  /// Fills the neighbour lists the way the board builds them (the rules' copies use it too).
  void BuildNeighbours();
  /// Empties every link, which would otherwise keep the board's cells alive.
  void ClearNeighbours();

 private:
  CellList _neighbours = CellList::New();
  CellList _arounds = CellList::New();
  CellList _cross = CellList::New();
  CellList _aboves = CellList::New();
  CellList _belows = CellList::New();

  engine::Ref<CellView> At(int dx, int dy) const;
  engine::Ref<CellView> Self() const;
  int StepBudget() const;
};

}  // namespace Pelorin::Match3::Views
