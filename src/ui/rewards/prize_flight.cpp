/*
 * Composes reward animations by inserting tweens at fixed or random times into a sequence that the
 * caller owns; nothing here starts it. ScatterAround supplies a point that can serve as the first
 * stop, and the Dress functions fill a piece with its picture. Both coin flights share CoinLegs,
 * whose returned durations let the fade be placed against the randomly timed way home. Late
 * callbacks hold weak references, so a piece may be destroyed while an icon loads or a fade runs.
 */
#include "ui/rewards/prize_flight.h"

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "engine/platform/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "home/cards/ui_card_view.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views::PrizeFlight {
namespace {

namespace tw = engine::tweens;

// Hands the tween back so that it can be eased inside the Insert call.
engine::Ref<engine::Tween> Eased(engine::Ref<engine::Tween> tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

struct Legs {
  float out, home;
};

/// Out to the scatter point, then home while shrinking to `endScale`; the two legs' lengths.
Legs CoinLegs(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
              glm::vec3 scatter, glm::vec3 target, float endScale) {
  // Drawn anew for each coin, so coins launched together spread out and land apart. A whole flight
  // takes between 0.4 + 0.8 = 1.2 and 0.6 + 1.2 = 1.8 seconds before the sequence's own ease.
  const Legs legs{engine::Random::Range(0.4f, 0.6f), engine::Random::Range(0.8f, 1.2f)};
  sequence->Insert(0.0f, tw::Move(piece, scatter, legs.out));
  // This ease belongs to the sequence, not to the outward leg, so it also bends the timing of
  // whatever else the caller puts on the same sequence.
  sequence->SetEase(engine::Ease::InOutSine);
  sequence->Insert(legs.out, Eased(tw::Move(piece, target, legs.home), engine::Ease::InOutSine));
  sequence->Insert(legs.out, Eased(tw::Scale(piece, endScale, legs.home), engine::Ease::InOutSine));
  return legs;
}

}  // namespace

// The offsets in x and y are drawn separately, so the points fill a square, not a circle: an
// origin at x 300 gives 200 to 400, and a corner lies about 141 away.
glm::vec3 ScatterAround(glm::vec3 origin) {
  return {engine::Random::Range(origin.x - kScatter, origin.x + kScatter),
          engine::Random::Range(origin.y - kScatter, origin.y + kScatter), origin.z};
}

void DressCard(const engine::Ref<engine::SceneObject>& piece, std::int32_t id, glm::vec3 scale) {
  piece->GetTransform()->SetLocalScale(scale);
  auto loader = Services::ConfigResourceLoader::Instance();
  // The card tables may not be loaded yet, so they are tested before the lookup. Without a row the
  // piece keeps its new scale but its card is left as it was.
  auto row = loader->CardConfigs ? loader->GetCardConfig(id) : nullptr;
  auto card = piece->GetComponent<UICardView>();
  if (!card || !row) return;
  card->MonoBase::Init();
  card->Init(row, 0, true, nullptr, nullptr);
}

void DressPerk(const engine::Ref<engine::SceneObject>& piece, const engine::Ref<Datas::IdConfig>& row,
               bool click) {
  if (auto perk = piece->GetComponent<UIPropPrizeView>(); perk && row) perk->Init(row, 1, click);
}

void DressIcon(const engine::Ref<engine::SceneObject>& piece, const engine::Ref<Datas::IdConfig>& row) {
  auto image = piece->GetComponentInChildren<engine::UiImage>(true);
  if (!image) return;
  // The old picture goes first, so a reused piece doesn't show its former icon while the new one
  // loads, or for good when the row has no icon.
  image->sprite = nullptr;
  image->SetEnabled(false);
  if (!row || !row->icon || row->icon->empty()) return;
  // The piece can be gone before the load ends; the callback then finds nothing to lock and stops.
  engine::Weak<engine::UiImage> weak(image);
  Services::ConfigResourceLoader::Instance()->LoadAssetAsync(
      piece, Services::AssetType::ConfigImage, *row->icon, [weak](engine::Ref<engine::Sprite> sprite) {
        auto target = weak.Lock();
        if (!target || !sprite) return;
        target->SetEnabled(true);
        ::Pelorin::Tools::LurvikTools::Instance()->ApplyImgByConstantVal(sprite, target, kIconBox, kIconBox);
      });
}

void Coin(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target) {
  CoinLegs(sequence, piece, scatter, target, 0.0f);
}

void FadingCoin(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
                const engine::Ref<engine::Graphic>& picture, glm::vec3 scatter, glm::vec3 target) {
  const Legs legs = CoinLegs(sequence, piece, scatter, target, 0.25f);
  if (!picture) return;
  engine::Weak<engine::Graphic> weak(picture);
  auto fade = tw::To([weak] { return weak ? weak.Lock()->color.a : 0.0f; },
                     [weak](float alpha) {
                       if (auto graphic = weak.Lock()) graphic->color.a = alpha;
                     },
                     0.0f, 0.2f * legs.home);
  // With legs of 0.5 s out and 1 s home, the coin lands at 1.5 s. The fade starts at 0.5 + 0.8 =
  // 1.3 s and lasts 0.2 s, so both end together.
  sequence->Insert(legs.out + 0.8f * legs.home, Eased(fade, engine::Ease::InOutSine));
}

void Good(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target, bool shrink) {
  sequence->Insert(0.0f, tw::LocalRotate(piece, {0.0f, 0.0f, -5.0f}, 1.0f));
  // The shake ends at 0.4 s, before the outward move begins at 0.5 s; both drive the position and
  // must not overlap.
  sequence->Insert(0.2f, tw::ShakePosition(piece, 0.2f, glm::vec3(5.0f), 50, false));
  sequence->Insert(0.5f, Eased(tw::Move(piece, scatter, 0.3f), engine::Ease::OutExpo));
  sequence->Insert(0.5f, Eased(tw::LocalRotate(piece, glm::vec3(0.0f), 0.3f), engine::Ease::OutExpo));
  if (shrink) sequence->Insert(0.8f, Eased(tw::Scale(piece, 0.0f, 0.8f), engine::Ease::InOutSine));
  // Starts just as the outward move ends, 0.5 + 0.3 = 0.8 s, and lands at 1.6 s. The optional
  // shrink covers the same span, so changing one time means changing the other.
  sequence->Insert(0.8f, tw::Move(piece, target, 0.8f));
}

void FadingGood(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::SceneObject>& piece,
                glm::vec3 scatter, glm::vec3 target) {
  const auto t = piece->GetTransform();
  sequence->Insert(0.0f, Eased(tw::LocalRotate(t, {0.0f, 0.0f, -5.0f}, 1.0f), engine::Ease::OutQuart));
  sequence->Insert(0.2f, tw::ShakePosition(t, 0.2f, glm::vec3(5.0f), 50, false));
  sequence->Insert(0.5f, Eased(tw::Move(t, scatter, 1.0f), engine::Ease::OutQuart));
  sequence->Insert(1.0f, Eased(tw::LocalRotate(t, glm::vec3(0.0f), 1.0f), engine::Ease::InOutQuart));
  sequence->Insert(1.0f, Eased(tw::Move(t, target, 1.0f), engine::Ease::InOutQuart));
  // Shrink and fades run from 1.5 to 2 s and so finish together with the flight home, which lasts
  // from 1 to 2 s.
  sequence->Insert(1.5f, tw::Scale(t, 0.25f, 0.5f));
  // Pictures switched on after the start fade too: they are taken now, hidden or not.
  for (const auto& image : piece->GetComponentsInChildren<engine::UiImage>(true)) {
    engine::Weak<engine::UiImage> weak(image);
    // Each picture has its own tween and weak reference, so losing one picture leaves the fades of
    // the others running.
    sequence->Insert(1.5f, tw::To(
                               [weak] {
                                 auto shown = weak.Lock();
                                 return shown ? shown->color.a : 0.0f;
                               },
                               [weak](float alpha) {
                                 if (auto shown = weak.Lock()) shown->color.a = alpha;
                               },
                               0.0f, 0.5f));
  }
}

}  // namespace Pelorin::Match3::Views::PrizeFlight
