// Duck: after the back animation a duck flies right to left along the bottom row, a
// blink runs along the row behind it, and every item of the row explodes. No target,
// no random draw: both clients compute the same row from the board alone.
#pragma once

#include <map>

#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class DuckView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Animator> _duckAnim;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _blinkTemplate;
  ZIN_SERIALIZED float _backAnimDelay = 1.4f;         ///< seconds after the back animation shows
  ZIN_SERIALIZED float _duckShowDelay = 0.3f;         ///< seconds between its hide and the duck
  ZIN_SERIALIZED float _elementBlinkInterval = 0.1f;  ///< seconds between neighbouring columns' blinks
  ZIN_SERIALIZED float _bottomRightOffsetX = 0.2f;    ///< world units from the bottom-right cell
  ZIN_SERIALIZED float _bottomRightOffsetY = 0.3f;
  ZIN_SERIALIZED float _duckFlyDuration = 1.0f;
  ZIN_SERIALIZED engine::Ease _duckFlyEase = engine::Ease::Linear;
  ZIN_SERIALIZED float _elementEliminateDelay = 1.0f;  ///< seconds from the flight's start to the explosion

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void CancelCard() override;
  void FinishCard() override;
  /// The battle ended mid-skill: the blinks go with it.
  void QuitCard() override;
  engine::Routine IEExecuteCard();

  /// The bottom row from right to left, the cells that hold an item: what the skill explodes.
  CellList BottomRowToExplode();

 private:
  /// The blinks of the current use, by the cell they stand over.
  std::map<std::pair<int, int>, engine::Ref<engine::SceneObject>> _blinkFXDict;
  void ShowDuck();
  void ScheduleBlinks();
  void RemoveBlinks();
};

}  // namespace Pelorin::Match3::Views
