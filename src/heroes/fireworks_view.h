// Fireworks: a bull's-eye flies from the hero's side of the screen to a cell drawn by
// the battle generator in the board's interior, a shot lands there and the cell
// explodes with its side neighbours. No target and no cancel; the draw is the same on
// both clients.
#pragma once

#include "engine/anim/clip_player.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class FireworksView : public BaseSkillView {
 public:
  ZIN_SERIALIZED float _bullsEyeDelay = 0.5f;  ///< seconds between its showing and its flight
  ZIN_SERIALIZED float _bullsEyeStartScale = 2.0f;
  ZIN_SERIALIZED float _bullsEyeFlyDuration = 2.0f;  ///< seconds
  ZIN_SERIALIZED engine::Ease _bullsEyeFlyEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED engine::Ease _bullsEyeScaleEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _shakeMultiplier = 0.25f;
  ZIN_SERIALIZED float _shakeMoveRate = -0.5f;
  ZIN_SERIALIZED float _bulletAndShakeDelay = 0.38f;  ///< seconds between the landing and the shot
  ZIN_SERIALIZED float _strikeDelay = 0.0f;           ///< seconds between the shot and the blast
  ZIN_SERIALIZED float _backAnimHideDelay = 0.5f;     ///< seconds between the blast and the end
  /// The marker: "Default", "Idle", "Hide".
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _bullsEyeSAnim;
  /// The shot, shown on the target for 1.2 s.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _bulletAnim;

  /// Also "BullsEye" and "Bullet" by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended mid-flight: the marker and the shot go with it.
  void QuitCard() override;

  engine::Routine IEExecuteCard();
  /// The target: a cell off the outer rows and columns, X drawn first.
  CellRef FindCrossCenter();
  /// Explodes the cell and its side neighbours, then raises "Finish".
  void StrikeCrossCell(CellRef cellView);

 private:
  void HideParts();
};

}  // namespace Pelorin::Match3::Views
