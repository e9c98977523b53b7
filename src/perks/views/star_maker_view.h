// The gem-maker perk: marks fly from the button to a handful of ordinary items of
// other colours, and each turns into the user's colour. The cells come from lists
// dealt once at battle start from the seeded generator, so both clients change the
// same ones. A use with nothing to change shows its hint and cancels.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/tween/ease.h"
#include "perks/views/effect_perks_view.h"

namespace Pelorin::Match3::Views {

class StarMakerView : public EffectPerksView {
 public:
  using IntList = engine::List<std::int32_t>;

  /// The mark that flies to a cell (with a clip "Hide"), and the burst on a changed cell.
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _markFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _explodeFXTemplate;
  /// Seconds from the effect start to the first mark, and each mark's flight.
  ZIN_SERIALIZED float _fxFlyDelay = 0.1f;
  ZIN_SERIALIZED float _fxFlyDuration = 0.4f;
  ZIN_SERIALIZED engine::Ease _fxFlyEase = engine::Ease::OutQuad;
  /// Lower (inclusive) and upper (exclusive) bound of the number of cells changed.
  ZIN_SERIALIZED std::int32_t _minBlueCount = 5;
  ZIN_SERIALIZED std::int32_t _maxBlueCount = 9;

  void ExecutePerks() override;
  void OnDestroy() override;

  /// The dealt lists, shared by every gem-maker view of the battle.
  void SetRandomIdxList(IntList list);
  void SetRandomCountList(IntList list);
  ZIN_HIDDEN std::pair<std::int32_t, std::int32_t> GetExplodeCellCountRange();
  /// The colour of the player whose turn it is: Color1 for the leader's use.
  Types::ColorType FindTargetColorType();
  /// The cells a use changes, in the order the marks fly; the lists' entries it reads
  /// are consumed. Empty when no item can change.
  CellList PickCells(Types::ColorType target);

 protected:
  void TakeTemplates() override;
  ZIN_HIDDEN engine::Routine IEContinueStarMaker();
  IntList _randomCellIdxList;
  IntList _randomCellCountList;
};

}  // namespace Pelorin::Match3::Views
