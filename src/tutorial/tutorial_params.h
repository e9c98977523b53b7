// The stored progress of the feature tutorials: one value per track and three
// one-shot tip flags. Kept as one JSON object (field order is key order) by the
// preference store; the tutorial manager changes the fields of the object it
// loaded and hands that same object back to be saved.
#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class TutorialParams : public engine::Object {
 public:
  std::int32_t Ladder = 0;
  std::int32_t SeasonPass = 0;
  std::int32_t Sticker = 0;
  std::int32_t StickerTask = 0;
  std::int32_t Team = 0;
  std::int32_t Perks = 0;
  std::int32_t Hammer = 0;  // > 0: the battle hammer tip was shown
  std::int32_t Shuffle = 0;
  std::int32_t SpecialExchange = 0;
  std::int32_t Shop = 0;
  std::int32_t ForceChangePerkes = 0;
  std::int32_t ChangePerkes = 0;
  std::int32_t ForceBuyPerkes = 0;
  std::int32_t AdvanceRank = 0;  // stored and loaded, read by no one
};

}  // namespace Pelorin::Match3::Datas
