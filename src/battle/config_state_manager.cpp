/*
 * Keeps the perk use counts and the copied players that are read after or outside the battle
 * scene. A perk counts as in use from its first use until the counts are set back to zero, so the
 * queries test values and not the presence of keys.
 */
#include "battle/config_state_manager.h"

#include <stdexcept>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

void ConfigStateManager::UsePerks(Datas::PerksType perksType) {
  PATCHABLE(UsePerks, perksType);
  ++PerksUseCounter[perksType];
}

void ConfigStateManager::FinishPerks() {
  PATCHABLE(FinishPerks);
  if (PerksUseCounter.Count() == 0) return;
  // The keys are gathered first so that the map is not written to while it is being walked.
  perksCachekeys.clear();
  for (const auto& [key, count] : PerksUseCounter) perksCachekeys.push_back(key);
  for (const auto key : perksCachekeys) PerksUseCounter.Set(key, 0);
}

bool ConfigStateManager::IsPerksUsing(Datas::PerksType perksType) {
  PATCHABLE(IsPerksUsing, perksType);
  const auto* count = PerksUseCounter.Find(perksType);
  // A key left at 0 by FinishPerks reads as not in use, the same as a perk never used.
  return count && *count > 0;
}

bool ConfigStateManager::IsPerksUsing() {
  PATCHABLE(IsPerksUsing);
  for (const auto& [key, count] : PerksUseCounter)
    if (count > 0) return true;
  return false;
}

namespace {
void CopyPlayer(Datas::PlayerData& copy, const Datas::PlayerData& player) {
  copy.UserId = player.UserId;
  copy.SetScore(player.GetScore());
  copy.NickName = player.NickName;
  copy.Icon = player.Icon;
}
}  // namespace

void ConfigStateManager::RecordPlayersResult(const engine::Ref<Datas::PlayerData>& user,
                                             const engine::Ref<Datas::PlayerData>& other) {
  PATCHABLE(RecordPlayersResult, user, other);
  // Both are checked before either is copied, so a missing player leaves the previous result
  // whole.
  if (!user || !other) throw std::invalid_argument("RecordPlayersResult needs both players");
  CopyPlayer(*User, *user);
  CopyPlayer(*Other, *other);
}

}  // namespace Pelorin::Match3::Managers
