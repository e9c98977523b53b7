// State that outlives the battle scene: the kind of battle being played and how
// often each perk has been used in the current battle, which play modes and special
// elements ask. One per program run.
#pragma once

#include <cstdint>

#include "core/match3_util.h"
#include "core/singleton.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Managers {

class ConfigStateManager : public Pelorin::Tools::Singleton<ConfigStateManager> {
 public:
  /// Uses of each perk in the current battle; keys stay once used.
  engine::Map<Datas::PerksType, std::int32_t> PerksUseCounter =
      engine::Map<Datas::PerksType, std::int32_t>::New();

  void UsePerks(Datas::PerksType perksType);
  /// Every count back to 0, keeping the keys.
  void FinishPerks();
  bool IsPerksUsing(Datas::PerksType perksType);
  /// Whether any perk is in use.
  bool IsPerksUsing();
};

}  // namespace Pelorin::Match3::Managers
