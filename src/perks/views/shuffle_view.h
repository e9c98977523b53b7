// The free shuffle perk: every item of the board is given a new place at once, drawn
// from the battle's seeded generator so both clients end with the same board. It
// needs no target and cannot be cancelled. A press while the shuffle lesson is still
// due ends the lesson and lets the battle it paused go on before the shuffle runs.
#pragma once

#include "engine/anim/clip_player.h"
#include "perks/base_perks_view.h"

namespace Pelorin::Match3::Views {

class ShuffleView : public BasePerksView {
 public:
  /// The symbol shown over the board while the items move; it has a clip "Hide".
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _perksSymbol;
  /// Seconds from the effect start to the symbol, from the symbol to the shuffle, and
  /// from the shuffle to the symbol's hide.
  ZIN_SERIALIZED float _tipShowupDelay = 0.5f;
  ZIN_SERIALIZED float _shuffleDelay = 0.5f;
  ZIN_SERIALIZED float _tipHideDelay = 0.5f;

  void Init(bool isSelf) override;
  void ExecutePerks() override;
  void FinishPerks() override;
  void OnDestroy() override;

 protected:
  void OnClickPerks() override;
  ZIN_HIDDEN engine::Routine IEShuffle();

 private:
  /// The lesson is stored as seen, its tip hidden, and the battle resumed.
  void EndPendingLesson();
};

}  // namespace Pelorin::Match3::Views
