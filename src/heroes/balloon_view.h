// Balloon: one column per spear is drawn from the battle generator; each struck
// column lights up from the bottom, a spear rises through it, and every item of the
// struck columns explodes together. No target.
#pragma once

#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class BalloonView : public BaseSkillView {
 public:
  /// One spear per struck column: their count is the number of columns.
  ZIN_SERIALIZED engine::List<engine::Ref<engine::SceneObject>> _spearParents =
      engine::List<engine::Ref<engine::SceneObject>>::New();
  ZIN_SERIALIZED float _backColorDelay = 2.0f;
  ZIN_SERIALIZED float _backColorColumnInterval = 2.0f;
  ZIN_SERIALIZED float _backColorEachInterval = 0.1f;  ///< seconds between the lights of successive rows
  ZIN_SERIALIZED float _spearDelay = 2.0f;
  ZIN_SERIALIZED float _spearInterval = 2.0f;
  ZIN_SERIALIZED float _spearAnimDuration = 0.3f;  ///< seconds a spear stands before it flies
  ZIN_SERIALIZED float _bottomOffsetY = 0.5f;      ///< world units above the column's bottom cell
  ZIN_SERIALIZED float _fistFlyDuration = 0.5f;
  ZIN_SERIALIZED float _elementEliminateDelay = 0.5f;
  ZIN_SERIALIZED engine::Ease _spearFlyEase = engine::Ease::Linear;
  ZIN_SERIALIZED float _itemEliminateDelay = 2.0f;
  /// Seconds after the columns are drawn before the back animation goes.
  float _fightStartDuration = 2.5f;
  engine::List<engine::Ref<engine::ClipPlayer>> _fxLights =
      engine::List<engine::Ref<engine::ClipPlayer>>::New();
  engine::List<engine::Ref<engine::ClipPlayer>> _spearAnims =
      engine::List<engine::Ref<engine::ClipPlayer>>::New();
  /// The pending light creations.
  engine::List<engine::Ref<engine::Tween>> _animTweeners = engine::List<engine::Ref<engine::Tween>>::New();

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void CancelCard() override;
  void FinishCard() override;
  void QuitCard() override;
  engine::Routine IEExecuteCard();
  engine::Routine IEShowBalloons();
  /// The struck columns in draw order, one per spear (never more than the board has).
  engine::List<std::int32_t> DrawColumns();
  engine::Routine IELateShowBackColor(engine::List<std::int32_t> columns);
  engine::Routine IELateShowSpear(engine::List<std::int32_t> columns);
  engine::Routine IELateExplodeCells(engine::List<std::int32_t> columns);

 private:
  void LateHideBack(float delay);
  void ShowLight(const CellRef& cell);
  void FlySpear(std::int32_t index, const CellRef& bottom);
  /// Every light of the use goes, those still to come included.
  void RemoveLights(bool now);
  void HideSpears();
  /// Gives back the locks of cells collected but not yet exploded.
  void ReleasePendingLocks();
  CellList _pendingLocks = CellList::New();
  /// The explosion has come: no further light is made for this use.
  bool _lightsClosed = false;
};

}  // namespace Pelorin::Match3::Views
