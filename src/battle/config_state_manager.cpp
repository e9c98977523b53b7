#include "battle/config_state_manager.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

void ConfigStateManager::UsePerks(Datas::PerksType perksType) {
  PATCHABLE(UsePerks, perksType);
  ++PerksUseCounter[perksType];
}

void ConfigStateManager::FinishPerks() {
  PATCHABLE(FinishPerks);
  std::vector<Datas::PerksType> keys;
  for (const auto& [key, count] : PerksUseCounter) keys.push_back(key);
  for (const auto key : keys) PerksUseCounter.Set(key, 0);
}

bool ConfigStateManager::IsPerksUsing(Datas::PerksType perksType) {
  PATCHABLE(IsPerksUsing, perksType);
  const auto* count = PerksUseCounter.Find(perksType);
  return count && *count > 0;
}

bool ConfigStateManager::IsPerksUsing() {
  PATCHABLE(IsPerksUsing);
  for (const auto& [key, count] : PerksUseCounter)
    if (count > 0) return true;
  return false;
}

}  // namespace Pelorin::Match3::Managers
