/*
 * Turns a purchase result into account changes and prize flights. RewardPrize first records the
 * fire time, then either hands a box result on whole or walks the goods, starting a flight for the
 * kinds that fly and applying each good through the SignalBus slots or RewardDistribution. Cards
 * are announced afterwards from the account's product list. A shared counter joins the flights, so
 * the caller's callback runs only when the last one has landed.
 */
#include "ui/rewards/reward_manager.h"

#include <memory>

#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "records/goods_request_records.h"
#include "ui/rewards/reward_distribution.h"

namespace Pelorin::Match3::Managers {

namespace {

using Datas::IdType;
using engine::Ref;
using Services::HttpService;
using Tools::SignalBus;
using Utilities::Match3Util;

// Calls a slot only if something is connected; invoking an empty std::function would throw.
template <class Slot, class... A>
void Raise(Slot& slot, A&&... values) {
  if (slot) slot(std::forward<A>(values)...);
}

Types::SpinType SpinOf(IdType kind) {
  return static_cast<Types::SpinType>(kind == IdType::SuperSpin ? Datas::SpinType::SuperSpin
                                                                : Datas::SpinType::NormalSpin);
}

/// A good's flight kind and what it does to the account, by the good's own kind.
struct Grant {
  IdType flight;
  bool flies;
};

// Both fire kinds fly as Firecount, while Apply still gets the good's own kind. Kinds outside the
// list do not fly and do not delay the landing callback.
Grant GrantOf(IdType kind) {
  switch (kind) {
    case IdType::coin:
    case IdType::Perks:
    case IdType::Spin:
    case IdType::SuperSpin:
    case IdType::Card: return {kind, true};
    case IdType::Firecount:
    case IdType::Firetime: return {IdType::Firecount, true};
    default: return {kind, false};
  }
}

/// What a granted good changes in the account; `granted` is the count the server gave,
/// read before the flight rewrites the record to its number of pieces.
void Apply(const Datas::SPurchaseCommodityResult& result, const Datas::Commodity& item, IdType kind,
           std::int32_t granted) {
  switch (kind) {
    case IdType::coin:
      // The slot receives the account's coin balance from the result, not the granted amount; a
      // value of -1 is not passed on.
      if (result.userProduct && result.userProduct->coin != -1)
        Raise(SignalBus::OnCoinFromServer, std::int64_t{result.userProduct->coin});
      break;
    case IdType::Spin:
    case IdType::SuperSpin:
      Raise(SignalBus::OnSpinFromServer, true, granted, SpinOf(kind), nullptr, nullptr);
      break;
    case IdType::Firecount:
    case IdType::Firetime: Views::RewardDistribution::AddFireGames(item.id, granted); break;
    default: break;
  }
}

// Walks the product list of the account, not the goods granted, and sends each card there with the
// count held. This is why Apply does nothing for a card.
void AnnounceCards(const Datas::SPurchaseCommodityResult& result) {
  if (!result.userProduct) return;
  for (const auto& held : result.userProduct->userProductList) {
    if (!held || Match3Util::GetIdType(held->id) != IdType::Card) continue;
    auto card = engine::MakeRef<Datas::CardCommodity>();
    card->id = held->id;
    card->count = held->count;
    Raise(SignalBus::OnCommodityFromServer, card);
  }
}

}  // namespace

void RewardManager::RewardPrize(Ref<AnimationManager::PrizeObjectParam> templates,
                                Ref<engine::Transform> start, glm::vec3 end,
                                Ref<Datas::SPurchaseCommodityResult> result, std::int32_t commodityType,
                                AnimationManager::Landed landed) {
  PATCHABLE_STATIC(RewardManager, RewardPrize, templates, start, end, result, commodityType, landed);
  if (!result) {
    // With no result there is nothing to wait for, but the caller still gets its callback.
    if (landed) landed();
    return;
  }
  // Done before the box branch, so a result with a box updates the session's fire time as well.
  if (auto login = HttpService::Instance()->LoginResult; result->hasFire && login)
    login->fireTime(result->fireTime);
  if (result->hasBox) {
    Raise(SignalBus::OnOpenBox, result, static_cast<Types::CommodityType>(commodityType));
    if (landed) landed();
    // Returning here keeps the goods of a box result from being applied or flown by this method.
    return;
  }
  // The grant itself holds one count until every good is applied: a flight that lands
  // at once cannot end the grant before the goods after it.
  auto left = std::make_shared<std::size_t>(1);
  // Shared because onLanded is copied into each flight: all copies must count down the same number
  // and see the same callback. The callback is moved out before it is called, so it cannot run
  // twice.
  auto done = std::make_shared<AnimationManager::Landed>(std::move(landed));
  auto onLanded = [left, done] {
    if (--*left == 0)
      if (auto call = std::exchange(*done, nullptr)) call();
  };
  const auto goods = result->productList;
  for (const auto& item : goods) {
    if (!item) continue;
    const auto kind = Match3Util::GetIdType(item->id);
    const auto grant = GrantOf(kind);
    const std::int32_t granted = item->count;
    if (grant.flies) {
      // Raised before the flight starts, since a flight may land inside the call. With two flying
      // goods the count goes from 1 to 3; two landings and the closing onLanded bring it to 0.
      ++*left;
      AnimationManager::FlyPrize(templates, start, end, static_cast<std::int32_t>(grant.flight), item,
                                 onLanded);
    }
    Apply(*result, *item, kind, granted);
  }
  AnnounceCards(*result);
  // Gives back the grant's own count. If nothing flew, the count drops from 1 to 0 here and landed
  // runs at once.
  onLanded();
}

}  // namespace Pelorin::Match3::Managers
