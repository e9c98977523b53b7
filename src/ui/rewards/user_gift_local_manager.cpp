#include "ui/rewards/user_gift_local_manager.h"

#include "engine/platform/preferences.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

void UserGiftLocalManager::SetUserGamePlayed() {
  PATCHABLE(SetUserGamePlayed);
  engine::Preferences::SetInt(kGamePlayedKey, GetUserGamePlayed() + 1);
}

std::int32_t UserGiftLocalManager::GetUserGamePlayed() {
  PATCHABLE(GetUserGamePlayed);
  return engine::Preferences::GetInt(kGamePlayedKey, 0);
}

}  // namespace Pelorin::Match3::Managers
