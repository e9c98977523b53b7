// The mini-wand perk: it picks one colour present on the board (never a player's
// own colour), sends a mark from the button to every item of that colour and
// explodes them together. The colour comes from a list dealt once at battle start
// from the seeded generator, so both clients pick the same one. A board with no
// colour to pick shows the hint and cancels.
#pragma once

#include <cstdint>

#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/tween/ease.h"
#include "perks/views/effect_perks_view.h"

namespace Pelorin::Match3::Views {

class MiniWandView : public EffectPerksView {
 public:
  using IntList = engine::List<std::int32_t>;

  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _markFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _explodeFXTemplate;
  ZIN_SERIALIZED float _fxFlyDelay = 0.1f;
  ZIN_SERIALIZED float _fxFlyDuration = 0.4f;
  ZIN_SERIALIZED engine::Ease _fxFlyEase = engine::Ease::OutQuad;
  /// Seconds from the last mark's arrival to the explosion.
  ZIN_SERIALIZED float _explodeDelay = 0.6f;

  void ExecutePerks() override;
  void OnDestroy() override;

  /// The dealt list, shared by every mini-wand view of the battle.
  void SetRandomIdxList(IntList list);
  /// The colours on the board a wand may pick, in the order of the grid scan.
  std::vector<Types::ColorType> BoardColors();
  /// The cells holding `color`, in grid order, that the explosion reaches.
  CellList ColorCells(Types::ColorType color);

 protected:
  void TakeTemplates() override;
  ZIN_HIDDEN engine::Routine IEContinueMiniWand();

  IntList _randomColorIdxList;
};

}  // namespace Pelorin::Match3::Views
