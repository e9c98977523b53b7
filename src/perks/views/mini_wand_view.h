// The mini-wand perk: the colours it acts on come from a list dealt once at battle
// start from the seeded generator, so both clients pick the same ones.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "perks/base_perks_view.h"

namespace Pelorin::Match3::Views {

class MiniWandView : public BasePerksView {
 public:
  using IntList = engine::List<std::int32_t>;

  /// The dealt list, shared by every mini-wand view of the battle.
  void SetRandomIdxList(IntList list);

  void OnDestroy() override;

 protected:
  IntList _randomColorIdxList;
};

}  // namespace Pelorin::Match3::Views
