// The battle's score rule of the utility lookups.
#include "battle/battle_records.h"
#include "core/match3_util.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

void Match3Util::AddScore(engine::Ref<Datas::PlayerData> info, engine::Ref<Datas::PlayerSavedData> savedInfo,
                          std::int32_t addition) {
  PATCHABLE_STATIC(Match3Util, AddScore, info, savedInfo, addition);
  if (info) info->SetScore(info->GetScore() + addition);
}

}  // namespace Pelorin::Match3::Utilities
