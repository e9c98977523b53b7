/*
 * Flies copies of prize templates from a start point to a counter and tells the caller when they
 * have landed. Each good gets one Flight, which owns a tween sequence and the pieces moving on it;
 * FlyPrize and FlyCoins fill it and Launch sets it going. RewardItemsAnimation starts a flight for
 * each good that can fly and reports once, after the last has landed. Missing templates or goods
 * lead to an empty flight, which still reports its landing.
 */
#include "ui/rewards/animation_manager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/config_resource_loader.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "ui/rewards/prize_flight.h"

namespace Pelorin::Match3::Managers {

namespace {

using Datas::IdType;
using engine::Ref;
using Utilities::Match3Util;
namespace PrizeFlight = Views::PrizeFlight;

constexpr glm::vec3 kCardScale{0.7f};

/// Icons fly for spin tickets and the fire goods, whatever kind the caller names.
bool FliesAsIcon(IdType asked, IdType own) {
  // The asked kind matters only for Spin, which makes any good an icon; otherwise the good's own
  // kind decides.
  return asked == IdType::Spin || own == IdType::Firecount || own == IdType::Firetime ||
         own == IdType::Spin || own == IdType::SuperSpin;
}

Ref<engine::SceneObject> CopyUnder(const Ref<engine::SceneObject>& original,
                                   const Ref<engine::Transform>& start) {
  auto piece = engine::SceneObject::Instantiate(original, start);
  piece->SetActive(true);
  // The copy is moved onto the start point itself, so an offset carried by the template does not
  // shift it.
  piece->GetTransform()->SetPosition(start->Position());
  return piece;
}

/// The piece one unit of a good flies as; none when the caller gave no template for it.
Ref<engine::SceneObject> MakeGoodPiece(const AnimationManager::PrizeObjectParam& templates,
                                       const Ref<engine::Transform>& start, IdType asked,
                                       const Datas::Commodity& item) {
  const auto own = Match3Util::GetIdType(item.id);
  auto loader = Services::ConfigResourceLoader::Instance();
  // The row is null while the id table is not loaded, and the dressing calls below then receive
  // that null.
  auto row = loader->IdConfigs ? loader->GetIdConfig(item.id) : nullptr;
  // In the order the kinds are tried: a later match replaces an earlier one.
  Ref<engine::SceneObject> piece;
  if (FliesAsIcon(asked, own) && templates.otherObject) {
    piece = CopyUnder(templates.otherObject, start);
    PrizeFlight::DressIcon(piece, row);
  }
  if (own == IdType::Perks && templates.perkObject) {
    // Only one piece may be left, so the earlier copy is destroyed before it is replaced. A perk
    // asked for as Spin with both templates given is first built as an icon, then thrown away and
    // built as a perk.
    if (piece) piece->Destroy();
    piece = CopyUnder(templates.perkObject, start);
    PrizeFlight::DressPerk(piece, row, true);
  }
  if (asked == IdType::Card && templates.cardObject) {
    if (piece) piece->Destroy();
    piece = CopyUnder(templates.cardObject, start);
    PrizeFlight::DressCard(piece, item.id, kCardScale);
  }
  return piece;
}

/// One good's pieces on one sequence; the caller hears once, when the sequence is done.
class Flight {
 public:
  explicit Flight(AnimationManager::Landed landed) : _landed(std::move(landed)) {}

  Ref<engine::Sequence> sequence = engine::tweens::MakeSequence();
  std::vector<Ref<engine::SceneObject>> pieces;

  /// Starts the flight, or lands at once when no piece was made.
  static void Launch(const std::shared_ptr<Flight>& flight, float delay) {
    // An empty flight skips the delay and calls the caller's function before Launch returns, so
    // callers must be ready for it to run inside their own call.
    if (flight->pieces.empty()) {
      flight->sequence->Kill(false);
      return flight->Land();
    }
    flight->sequence->SetDelay(delay);
    // The callback holds its own shared pointer, which keeps the flight and its pieces alive after
    // the function that built them has returned.
    flight->sequence->OnComplete([flight] { flight->Land(); });
  }

 private:
  void Land() {
    sequence->Kill(false);
    for (auto& piece : pieces)
      if (piece) piece->Destroy();
    pieces.clear();
    // The function is moved out before it is called, so a second landing finds nothing to call.
    // The pieces are already gone by the time the caller hears.
    if (auto landed = std::exchange(_landed, nullptr)) landed();
  }

  AnimationManager::Landed _landed;
};

/// The number of pieces a good flies as; the record is rewritten to it, as callers read.
std::int32_t CountPieces(IdType asked, Datas::Commodity& item) {
  // The amount in the caller's record is overwritten: 500 coins become 20, and flying the same
  // record again turns that 20 into 10. Read the real amount before the flight.
  if (asked == IdType::coin) item.count = AnimationManager::PrizeCount(item.count);
  if (asked == IdType::Firecount || asked == IdType::Firetime) item.count = 1;
  // Only the returned number is clamped, not the record. A zero or negative count gives no pieces,
  // and the flight lands at once.
  return std::clamp(item.count, 0, AnimationManager::kMaxPieces);
}

Ref<engine::Graphic> PictureOf(const Ref<engine::SceneObject>& piece) {
  return piece->GetComponentInChildren<engine::Graphic>(true);
}

}  // namespace

std::int32_t AnimationManager::PrizeCount(std::int32_t count) {
  PATCHABLE_STATIC(AnimationManager, PrizeCount, count);
  // 100 coins still fly as 10 pieces; 101 fly as 20.
  return count <= 100 ? 10 : 20;
}

// RewardItemsAnimation uses this to pick its goods, while FlyPrize does not ask. A new flying kind
// has to be added here, or lists will pass over it.
bool AnimationManager::Flies(IdType kind) {
  switch (kind) {
    case IdType::Card:
    case IdType::Perks:
    case IdType::Firecount:
    case IdType::Firetime:
    case IdType::Spin:
    case IdType::SuperSpin:
    case IdType::coin: return true;
    default: return false;
  }
}

void AnimationManager::FlyPrize(Ref<PrizeObjectParam> templates, Ref<engine::Transform> start, glm::vec3 end,
                                std::int32_t idType, Ref<Datas::Commodity> item, Landed landed) {
  PATCHABLE_STATIC(AnimationManager, FlyPrize, templates, start, end, idType, item, landed);
  auto flight = std::make_shared<Flight>(std::move(landed));
  const auto asked = static_cast<IdType>(idType);
  if (templates && start && item) {
    const std::int32_t pieces = CountPieces(asked, *item);
    // Goods other than coins end on the counter's line, at the canvas's middle.
    const glm::vec3 goodsEnd{0.0f, end.y, end.z};
    for (std::int32_t n = 0; n < pieces; ++n) {
      // Drawn anew for each piece, so that the pieces spread out around the start.
      const auto scatter = PrizeFlight::ScatterAround(start->Position());
      if (asked == IdType::coin && templates->coinsObject) {
        auto coin = CopyUnder(templates->coinsObject, start);
        PrizeFlight::FadingCoin(flight->sequence, coin->GetTransform(), PictureOf(coin), scatter, end);
        flight->pieces.push_back(coin);
        continue;
      }
      // A coin good without a coin template also gets here; no template fits it, so it yields no
      // piece and is skipped.
      auto piece = MakeGoodPiece(*templates, start, asked, *item);
      if (!piece) continue;
      PrizeFlight::Good(flight->sequence, piece->GetTransform(), scatter, goodsEnd, false);
      flight->pieces.push_back(piece);
    }
  }
  Flight::Launch(flight, kStartDelay);
}

void AnimationManager::FlyCoins(Ref<engine::SceneObject> coinTemplate, Ref<engine::Transform> start,
                                glm::vec3 end, Ref<Datas::Commodity> item, Landed landed) {
  PATCHABLE_STATIC(AnimationManager, FlyCoins, coinTemplate, start, end, item, landed);
  auto flight = std::make_shared<Flight>(std::move(landed));
  // The good's own id has to be a coin here, whereas FlyPrize goes by the kind its caller names.
  if (coinTemplate && start && item && Match3Util::GetIdType(item->id) == IdType::coin) {
    const std::int32_t pieces = CountPieces(IdType::coin, *item);
    for (std::int32_t n = 0; n < pieces; ++n) {
      auto coin = CopyUnder(coinTemplate, start);
      PrizeFlight::FadingCoin(flight->sequence, coin->GetTransform(), PictureOf(coin),
                              PrizeFlight::ScatterAround(start->Position()), end);
      flight->pieces.push_back(coin);
    }
  }
  Flight::Launch(flight, 0.0f);
}

void AnimationManager::RewardItemsAnimation(Ref<PrizeObjectParam> templates, Ref<engine::Transform> start,
                                            glm::vec3 end, engine::List<Ref<Datas::Commodity>> items,
                                            Landed landed) {
  PATCHABLE_STATIC(AnimationManager, RewardItemsAnimation, templates, start, end, items, landed);
  // Counted before any flight starts, so that a flight landing at once cannot end the list.
  std::vector<std::pair<IdType, Ref<Datas::Commodity>>> flying;
  for (int i = 0; items && i < items.Count(); ++i) {
    const auto& item = items[i];
    // A null entry counts as None, which does not fly, so gaps in the list are passed over.
    const auto kind = item ? Match3Util::GetIdType(item->id) : IdType::None;
    // Fire time is flown as fire count; CountPieces sets either of them to a single piece.
    if (Flies(kind)) flying.emplace_back(kind == IdType::Firetime ? IdType::Firecount : kind, item);
  }
  // With nothing to fly the caller is still told, at once, so code waiting for the landing does
  // not hang.
  if (flying.empty()) {
    if (landed) landed();
    return;
  }
  // All flights share this counter and the function below it. With three goods it goes 3, 2, 1, 0,
  // and only the landing that reaches 0 calls the caller.
  auto left = std::make_shared<std::size_t>(flying.size());
  auto done = std::make_shared<Landed>(std::move(landed));
  for (const auto& [kind, item] : flying)
    FlyPrize(templates, start, end, static_cast<std::int32_t>(kind), item, [left, done] {
      if (--*left == 0)
        if (auto call = std::exchange(*done, nullptr)) call();
    });
}

}  // namespace Pelorin::Match3::Managers
