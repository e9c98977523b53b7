// The bomb-delivery perk: a mark flies from the button to the board's centre (or the
// nearest cell that can take it), the item there becomes a bomb of its colour, and
// the bomb goes off. It takes no target; a board with no cell for the bomb cancels.
#pragma once

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "perks/views/effect_perks_view.h"

namespace Pelorin::Match3::Views {

class BombDeliveryView : public EffectPerksView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _markFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _explodeFXTemplate;
  /// The glow behind the new bomb ("Default", "Hide").
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _backFXTemplate;
  ZIN_SERIALIZED float _markFlyDuration = 0.5f;
  ZIN_SERIALIZED engine::Ease _markFlyEase = engine::Ease::OutQuad;
  /// Seconds from the mark's arrival to its hiding, to the glow, and to the explosion;
  /// the glow's stay.
  ZIN_SERIALIZED float _markHideDelay = 0.0f;
  ZIN_SERIALIZED float _backShowupDelay = 0.0f;
  ZIN_SERIALIZED float _bombExplodeDelay = 1.0f;
  ZIN_SERIALIZED float _backHideDelay = 1.0f;

  void ExecutePerks() override;

  /// The cell the bomb goes to: the centre, its surrounding cells, the board, then a
  /// special already there; null when no cell qualifies.
  CellRef FindTarget();

 protected:
  void TakeTemplates() override;
  ZIN_HIDDEN engine::Routine IEContinueBombDelivery();

 private:
  void OnMarkArrived(const CellRef& cell, const engine::Ref<engine::SceneObject>& mark);
};

}  // namespace Pelorin::Match3::Views
