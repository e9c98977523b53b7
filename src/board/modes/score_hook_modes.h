// The play modes whose rule object holds nothing but its score hook (or, for free
// moves, one flag of the battle driver): the battle scripts drive their scoring and
// effects. A set hook slot also tells other rules that its mode runs.
#pragma once

#include "board/modes/base_mode_element.h"
#include "board/swap_records.h"
#include "engine/core/event.h"

namespace Pelorin::Match3::Tools {

/// A mode that sets its hub score slot while it runs; its hook rates every swap 0.
class ScoreHookMode : public BaseModeElement {
 public:
  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
  /// The robot's rating of a swap under this mode.
  virtual int OnScoreHook(engine::Ref<Datas::Combo> combo);

 protected:
  using ScoreSlot = engine::Event<int(engine::Ref<Datas::Combo>)>;
  virtual ScoreSlot& HookSlot() const = 0;
};

#define ZIN_SCORE_HOOK_MODE(Name)         \
  class Name : public ScoreHookMode {     \
   protected:                             \
    ScoreSlot& HookSlot() const override; \
  };
ZIN_SCORE_HOOK_MODE(ModeColorBoom)
ZIN_SCORE_HOOK_MODE(ModeShareEnergy)
/// While it runs, every match makes a lightning.
ZIN_SCORE_HOOK_MODE(ModeLightningRounds)
ZIN_SCORE_HOOK_MODE(ModeArcadeSlash)
ZIN_SCORE_HOOK_MODE(ModeScoreLadder)
ZIN_SCORE_HOOK_MODE(ModeVerticalMultiple)
ZIN_SCORE_HOOK_MODE(ModeBoosted)
ZIN_SCORE_HOOK_MODE(ModeRampUp)
ZIN_SCORE_HOOK_MODE(ModeLaserMatches)
ZIN_SCORE_HOOK_MODE(ModeCrushDown)
#undef ZIN_SCORE_HOOK_MODE

/// Lets the battle's moves go anywhere while it runs (the scripts read the driver's flag).
class ModeFreelyMove : public BaseModeElement {
 public:
  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
};

}  // namespace Pelorin::Match3::Tools
