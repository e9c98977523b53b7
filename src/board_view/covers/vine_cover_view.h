// The vine wrapped around a bomb, rocket or lightning: it takes the first hit in the
// item's place and then frees the item, which explodes as usual the next time.
#pragma once

#include <cstdint>

#include "board_view/cover_views.h"
#include "engine/anim/clip_player.h"

namespace Pelorin::Match3::Views {

class VineCoverView : public CoverView {
 public:
  /// Hits the vine still takes.
  std::int32_t Deduction = 1;

  void Awake() override;
  /// Wraps `item`; the vine's kind follows the item's type.
  void Init(const engine::Ref<ItemView>& item) override;
  bool CanCoverExplode() override;
  /// Takes the hit: the item stays and is free once the vine is spent.
  void Explode(Action onComplete) override;

 protected:
  engine::Ref<engine::ClipPlayer> _anim;
};

}  // namespace Pelorin::Match3::Views
