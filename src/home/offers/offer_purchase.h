// The one buy action of every offer popup: the offer's goods are bought from the
// server, which charges coins for them. Input and the back key are off while the
// request runs. A grant goes to the popup's grant step (the coins it left show at once
// when none fly); a refusal takes nothing, says why, and gives the popup its input, its
// back key and its buy button back.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/widgets/button.h"
#include "records/purchase_records.h"

namespace Pelorin::Match3::Views {

class OfferPurchase {
 public:
  OfferPurchase() = delete;

  using Granted = std::function<void(engine::Ref<Datas::SPurchaseCommodityResult>)>;

  /// The server's refusal code for a purchase the coins do not cover.
  static constexpr std::int32_t kTooFewCoins = 4103;
  /// The server's refusal code for an offer that has no buys left.
  static constexpr std::int32_t kSoldOut = 4107;
  /// The server's refusal code for goods not yet earned (a piggy bank not yet full).
  static constexpr std::int32_t kNotReached = 4106;

  /// Buys offer `goodsId` of commodity `type`; `buyButton` is made interactable again
  /// when the purchase is refused.
  static void Buy(LuaDatas::CommodityType type, std::int32_t goodsId, engine::Ref<engine::Button> buyButton,
                  Granted onGranted);
  /// The same; `onRefused` also runs when the purchase is refused.
  static void Buy(LuaDatas::CommodityType type, std::int32_t goodsId, engine::Ref<engine::Button> buyButton,
                  Granted onGranted, std::function<void()> onRefused);
  /// The tip of a refused purchase.
  static void ShowRefusal(std::int32_t code);
};

}  // namespace Pelorin::Match3::Views
