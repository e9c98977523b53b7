// ArmyDuck, in two phases. First, runes land on a few drawn normal items, which turn
// into special items of their colour (bomb, rockets, lightning) and explode; the
// battle settles the board while the second phase waits in the hub's continuation
// slot. Then small corpses walk three drawn rows, a blink runs behind each, and every
// item of those rows explodes. All choices come from the battle generator, in a
// fixed order, so both clients choose alike.
#pragma once

#include <vector>

#include "board/board_types.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ArmyDuckView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _lightFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _blinkTemplate;
  ZIN_SERIALIZED float _elementBlinkInterval = 0.1f;
  /// The rune shown on a chosen item before it turns special.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _fuwen;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _smallCorpse;
  ZIN_SERIALIZED std::int32_t _exchangeCount = 3;
  ZIN_SERIALIZED std::int32_t _corpseWalkCount = 3;
  ZIN_SERIALIZED float _waitRuneThrowDuration = 1.0f;
  ZIN_SERIALIZED float _runeSequenceInterval = 0.25f;
  ZIN_SERIALIZED float _corpseSequenceInterval = 0.5f;  ///< scale of the corpses' start delays
  ZIN_SERIALIZED float _corpseMoveDuration = 3.5f;
  ZIN_SERIALIZED engine::Ease _corpseMoveEase = engine::Ease::Linear;
  ZIN_SERIALIZED float _endDelay = 0.0f;
  CellList _exchangeCells = CellList::New();
  /// The special types handed out, reshuffled at every use and kept in the new order.
  ZIN_HIDDEN std::vector<Types::ItemType> _runeInfects{Types::ItemType::Bomb, Types::ItemType::VRocket,
                                                       Types::ItemType::HRocket, Types::ItemType::Lightning};

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void CancelCard() override;
  void FinishCard() override;
  void QuitCard() override;
  /// The parked second phase.
  void ContinueSkill();

  engine::Routine IEExecuteCard();
  engine::Routine StartStickRune();
  engine::Routine WaitDropItems();
  engine::Routine IEContinueSkill();
  engine::Routine IEFinishAnim();

  /// The walked rows, last the row of one drawn rune cell; rows the board lacks are left out.
  ZIN_HIDDEN std::vector<std::int32_t> DrawWalkRows();

 private:
  struct Walk {
    std::int32_t row;
    std::int32_t side;  // +1 from the right end, -1 from the left
    float delay;        // seconds after the phase starts walking
    float duration;     // seconds
  };
  std::vector<Walk> PlanWalks();
  void TurnSpecial(std::size_t index, const CellRef& cell);
  void SpawnCorpse(const Walk& walk);
  void BlinkRow(const Walk& walk);
  void CollectRow(std::int32_t row);
  void RemoveRunes();

  std::vector<engine::Ref<engine::SceneObject>> _runes;
  std::vector<engine::Ref<engine::SceneObject>> _blinks;
  CellList _collected = CellList::New();
  int _walksLeft = 0;
};

}  // namespace Pelorin::Match3::Views
