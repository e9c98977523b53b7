// Explosions outside the battle's state machine, for hero skills that destroy a set
// of cells: the specials among them chain as after a match, butterflies go first,
// then every cell reached explodes together.
#pragma once

#include <functional>

#include "board/board_types.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace Pelorin::Match3::Views {
class CellView;
class ItemView;
}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Tools {

class ExplodeItemUtil {
 public:
  ExplodeItemUtil() = delete;

  using CellList = engine::List<engine::Ref<Views::CellView>>;
  using ItemList = engine::List<engine::Ref<Views::ItemView>>;
  using Action = std::function<void()>;

  /// Starts `IEExplodeCells` and returns at once.
  static void ExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim);
  static engine::Routine IEExplodeCells(CellList cells, Action onComplete, bool showExplodeAnim);
  /// The chain of specials, wave after wave, handing back every cell reached. A match's
  /// chain runs in the cell presenter over the same areas; this one fires only the
  /// specials that hero skills meet, and its waits come from the tuning alone.
  static engine::Routine IECheckSpecial(ItemList items, CellList explodeCells,
                                        std::function<void(CellList)> onComplete);
  /// Lets the butterflies among the cells go first, then explodes the cells.
  static void OnlyExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim);
  static void RealExplodeAllCells(const CellList& preExplodeCells, Action onComplete, bool showExplodeAnim);
};

}  // namespace Pelorin::Match3::Tools
