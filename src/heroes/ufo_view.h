// Ufo: no target. Two different item colours are drawn by the battle generator; every
// item of them (but diamonds and butterflies) wobbles, then flies into the saucer's
// beam one after another and bursts there. The taken cells score for the acting player
// as if exploded, and the board refills them. Only the wobble's speed uses the free
// generator.
#pragma once

#include <vector>

#include "board/board_types.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

class UfoView : public BaseSkillView {
 public:
  ZIN_SERIALIZED float _endDelay = 1.0f;  ///< seconds before the skill ends
  /// Where the items fly to.
  ZIN_SERIALIZED engine::Ref<engine::Transform> _attractPoint;
  /// The colour numbers still free during a draw.
  engine::List<std::int32_t> _colorIndexs = engine::List<std::int32_t>::New();
  /// The cells the last use took.
  CellList _scoreCells = CellList::New();

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended mid-skill: the items still wobbling or flying settle on their cells.
  void QuitCard() override;

  engine::Routine IEExecuteCard();
  engine::Routine IETakeAwayItems();
  engine::Routine IEFinishAnim();
  /// Loops the item round its place until its tweens are killed.
  void ShakeTsfm(engine::Ref<engine::Transform> tsfm);
  void FlyTsfm(engine::Ref<engine::Transform> tsfm, glm::vec3 dest, Action onComplete);

  /// Up to two different colours (fewer on a board of fewer colours), one draw each.
  std::vector<Types::ColorType> DrawColours();
  /// The cells of a colour the saucer takes, in board order.
  CellList CellsOfColour(Types::ColorType color);

 private:
  void Fly(const CellRef& cell, glm::vec3 to);
};

}  // namespace Pelorin::Match3::Views
