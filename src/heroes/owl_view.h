// Owl: no target, no random draw. The owl plays the board for its owner: up to seven
// matching swaps in a row, each the first the board's swap scan lists as the board
// stands after the last, skipping any swap that would move an item of a line made
// earlier in this use or a butterfly. The swaps only move items; the lines they form
// glow and shake, and the battle resolves them once the skill has finished.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "board/swap_records.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class OwlView : public BaseSkillView {
 public:
  using Swaps = engine::List<engine::Ref<Datas::Combo>>;

  ZIN_SERIALIZED float _moveDelay = 1.0f;     ///< seconds after the portrait, before the first search
  ZIN_SERIALIZED float _swapInterval = 0.3f;  ///< seconds before each swap
  ZIN_SERIALIZED float _moveDuration = 1.0f;  ///< seconds, one swap's movement
  ZIN_SERIALIZED glm::vec3 _shakeEuler{0.0f, 0.0f, 10.0f};  ///< degrees, the tilt of a matched item's shake
  ZIN_SERIALIZED float _shakeDuration = 0.5f;
  ZIN_SERIALIZED float _endDelay = 1.0f;  ///< seconds after the last swap
  ZIN_SERIALIZED std::int32_t _maxCount = 7;
  /// The glow on each matched item.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _backFXTemplate;

  Swaps _combos;
  /// The cells of every line made so far in this use.
  CellList _comboCells = CellList::New();
  std::vector<engine::Ref<engine::SceneObject>> _fxLights;
  std::int32_t _matchCount = 0;

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended mid-skill: the glows go and the moving items settle on their cells.
  void QuitCard() override;

  engine::Routine IEExecuteCard();
  engine::Routine IEFindSwaps();
  engine::Routine IESwapCells(CellRef nativeCell, CellRef movedCell);
  engine::Routine IEFinishAnim();

  /// Drops every swap that would move a butterfly.
  void RemoveMovedButterflyItemCombo(Swaps combos);
  /// A glow on each item of the cells that carries nothing attached yet.
  void CreateFX(CellList cells);
  void ShakeItems(CellList cells);

 private:
  bool InComboCells(const CellRef& cell) const;
  void DestroyLights();
};

}  // namespace Pelorin::Match3::Views
