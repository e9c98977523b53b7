// Flights of granted goods for screens that fly them on their own rather than through
// the home page's reward distributor: each good flies as small pieces from the button
// or box that granted it to the counter it adds to, and the caller hears once when the
// last piece has landed. The piece templates come from the caller; a kind without one
// flies nothing. No state: every flight keeps its own pieces until it lands.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "core/match3_util.h"
#include "engine/core/list.h"
#include "engine/scene/scene_object.h"
#include "records/purchase_records.h"

namespace Pelorin::Match3::Managers {

class AnimationManager {
 public:
  using Landed = std::function<void()>;

  /// Templates of the flying pieces; any may be absent.
  class PrizeObjectParam : public engine::Object {
   public:
    /// A coin with a picture that fades as it arrives.
    engine::Ref<engine::SceneObject> coinsObject;
    /// A card widget, shown as the granted hero's card.
    engine::Ref<engine::SceneObject> cardObject;
    /// A piece with an image, which receives the good's icon.
    engine::Ref<engine::SceneObject> otherObject;
    /// A perk prize icon.
    engine::Ref<engine::SceneObject> perkObject;
  };

  /// Coin pieces for a coin amount: 10 up to 100 coins, else 20.
  static std::int32_t PrizeCount(std::int32_t count);

  /// Flies one good from `start` (whose child the pieces are) to the world point `end`.
  /// The record's count becomes its number of pieces (coins 10 or 20, fire one); at
  /// most `kMaxPieces` fly. `landed` runs once, at once when nothing flies.
  static void FlyPrize(engine::Ref<PrizeObjectParam> templates, engine::Ref<engine::Transform> start,
                       glm::vec3 end, std::int32_t idType, engine::Ref<Datas::Commodity> item, Landed landed);
  /// Flies a coin good only; any other good lands at once.
  static void FlyCoins(engine::Ref<engine::SceneObject> coinTemplate, engine::Ref<engine::Transform> start,
                       glm::vec3 end, engine::Ref<Datas::Commodity> item, Landed landed);
  /// Flies every good of `items` that flies; `landed` runs once after the last landing,
  /// at once when none flies.
  static void RewardItemsAnimation(engine::Ref<PrizeObjectParam> templates,
                                   engine::Ref<engine::Transform> start, glm::vec3 end,
                                   engine::List<engine::Ref<Datas::Commodity>> items, Landed landed);

  /// Most pieces one good flies; a larger count still counts in full where it applies.
  ZIN_HIDDEN static constexpr std::int32_t kMaxPieces = 20;
  /// Seconds before a good's pieces set off.
  ZIN_HIDDEN static constexpr float kStartDelay = 0.5f;
  /// Whether a good of `kind` flies in a list (a fire time flies as fire games).
  ZIN_HIDDEN static bool Flies(Datas::IdType kind);
};

}  // namespace Pelorin::Match3::Managers
