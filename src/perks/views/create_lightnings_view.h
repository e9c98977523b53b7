// The lightning perk: marks fly from the button to a couple of ordinary items drawn
// from the battle's seeded generator, and each becomes a lightning of its colour for
// one turn. It takes no target; a board with nothing to charge cancels.
#pragma once

#include "engine/anim/clip_player.h"
#include "engine/tween/ease.h"
#include "perks/views/effect_perks_view.h"

namespace Pelorin::Match3::Views {

class CreateLightningsView : public EffectPerksView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _markFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _explodeFXTemplate;
  /// The glow kept behind each new lightning.
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _backFXTemplate;
  /// How many items to charge; a use lowers it to the number of candidates.
  ZIN_SERIALIZED float _lightningCount = 2.0f;
  ZIN_SERIALIZED float _markFlyDuration = 0.5f;
  ZIN_SERIALIZED engine::Ease _markFlyEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _markHideDelay = 0.0f;
  ZIN_SERIALIZED float _backShowupDelay = 0.0f;
  /// Seconds from the glow to the finish.
  ZIN_SERIALIZED float _backIdleDelay = 1.0f;

  void ExecutePerks() override;

  /// The items a use may charge, in the item presenter's order.
  engine::List<engine::Ref<ItemView>> Candidates();
  /// The items chosen by the last use.
  engine::List<engine::Ref<ItemView>> SelectedItems() const { return _selectedItems; }

 protected:
  void TakeTemplates() override;
  ZIN_HIDDEN engine::Routine IEContinueCreateLightnings();

 private:
  void OnMarkArrived(const engine::Ref<ItemView>& item, const engine::Ref<engine::SceneObject>& mark,
                     bool isLast);
  engine::List<engine::Ref<ItemView>> _selectedItems = engine::List<engine::Ref<ItemView>>::New();
};

}  // namespace Pelorin::Match3::Views
