/*
 * Shows the first product of an offer, a card as a fan of copies and another good as an icon, and
 * carries its purchase through. `Init` can run again on the same cell, so it replaces the old fan
 * and click handlers. A click that passes the coin check covers the button and calls the page; the
 * answer comes back through `BuySuccess`, or `FinishOpenBox` for an opened box, and both lead to
 * `FlyFirstProduct`. That method tells the page the purchase is over when the flight starts, not
 * when it lands.
 */
#include "home/shop/ui_shop_single_view.h"

#include "config/config_resource_loader.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/shop/shop_rows.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::IdType;
using engine::Ref;
using Utilities::Match3Util;

// Copies scatter, then fly to the counter bar's corner while shrinking; both legs are
// drawn per copy.
const UIShopProductBaseView::CardFlight kSingleFlight{
    .scatter = 50.0f,
    .scatterSeconds = {0.2f, 0.3f},
    .target = {-600.0f, 1000.0f},
    .flyAt = std::nullopt,
    .flySeconds = {0.4f, 0.6f},
    .shrinkSeconds = 0.0f,
    .eased = true,
};
constexpr float kTipScale = 1.0f;

}  // namespace

void UIShopSingleView::Awake() {
  UIShopProductBaseView::Awake();
  if (!selfAnima) selfAnima = Owner().GetComponent<engine::ClipPlayer>();
}

void UIShopSingleView::OnDestroy() {
  if (FlyCardSequence) FlyCardSequence->Kill(false);
}

void UIShopSingleView::Init(Ref<LuaDatas::ShopCommodity> shopCommodity) {
  PATCHABLE(Init, shopCommodity);
  UIShopProductBaseView::Init(shopCommodity);
  ShopCommodity = shopCommodity;
  // A purchase that failed or ended elsewhere leaves no cover behind a fresh start.
  ShowMask(false);
  RefreshPriceText(nullptr);
  RefreshBuyBtn();
  if (selfAnima) selfAnima->Play("Default");
  auto products = shopCommodity ? shopCommodity->productList() : nullptr;
  if (products && products->Count() > 0)
    if (auto first = products->Item(0)) ShowFirstProduct(first->id(), first->count());
  // A new fan has just joined the cell as a later child, so the count text moves to the end to be
  // drawn over it.
  if (AvailableText) AvailableText->Owner().GetTransform()->SetAsLastSibling();
  if (!BuyBtn) return;
  // Cleared first because handlers add up: after two `Init` calls one tap would otherwise buy
  // twice.
  BuyBtn->onClick.Clear();
  engine::Weak<UIShopSingleView> weak(this);
  BuyBtn->onClick.Add([weak] {
    if (auto self = weak.Lock()) self->OnClickBuyBtn();
  });
}

void UIShopSingleView::ShowFirstProduct(std::int32_t id, std::int32_t count) {
  if (_multipleCard) _multipleCard->Owner().DestroyNow();
  _multipleCard = nullptr;
  engine::Weak<UIShopSingleView> weak(this);
  if (Match3Util::GetIdType(id) == IdType::Card) {
    // The image is hidden but stays in use: it marks where the fan stands and where the flying
    // copies start.
    if (NotCardImg) NotCardImg->Owner().SetActive(false);
    _multipleCard = MakeCardFan(id, count, NotCardImg, kTipScale, _uIClickInfoView);
    if (_multipleCard)
      _multipleCard->OnClickInfo = [weak](std::int32_t cardId, std::int32_t copies) {
        auto self = weak.Lock();
        if (self && self->_uIClickInfoView) self->_uIClickInfoView->showClickInfo(cardId, copies, kTipScale);
      };
    return;
  }
  if (!NotCardImg) return;
  NotCardImg->Owner().SetActive(true);
  auto button = NotCardImg->Owner().GetComponent<engine::Button>();
  if (button) button->onClick.Clear();
  // The tap handler is added once the icon has loaded; until then a tap opens nothing. It passes 0
  // as the count, unlike the fan's handler, which hands on its copies.
  LoadGoodsIcon(id, NotCardImg, [weak, button, id] {
    if (!button) return;
    button->onClick.Add([weak, id] {
      auto self = weak.Lock();
      if (self && self->_uIClickInfoView) self->_uIClickInfoView->showClickInfo(id, 0, kTipScale);
    });
  });
}

void UIShopSingleView::RefreshBuyBtn() {
  PATCHABLE(RefreshBuyBtn);
  if (!ShopCommodity) return;
  const bool several = ShopCommodity->limit() > 1;
  if (AvailableText) AvailableText->Owner().SetActive(several);
  if (several) RefreshAvailableText();
  // A limit of 3 with 2 bought keeps the button and the count text; the third purchase swaps the
  // button for the purchased mark. A limit of 1 shows no count.
  const bool left = ShopCommodity->buyCount() < ShopCommodity->limit();
  if (BuyBtn) BuyBtn->Owner().SetActive(left);
  if (PurchasedImg) PurchasedImg->SetActive(!left);
}

void UIShopSingleView::OnClickBuyBtn() {
  PATCHABLE(OnClickBuyBtn);
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
  if (!CanAfford()) return;
  ShowMask(true);
  if (OnClickBuy) OnClickBuy();
}

void UIShopSingleView::BuySuccess(Ref<Datas::SPurchaseCommodityResult> sPurchaseCommodityResult) {
  PATCHABLE(BuySuccess, sPurchaseCommodityResult);
  RefreshBuyBtn();
  if (!sPurchaseCommodityResult) return;
  // Totals are applied before anything flies, so the grant does not depend on the animation
  // finishing.
  ApplyPurchaseResult(*sPurchaseCommodityResult);
  const auto& products = sPurchaseCommodityResult->productList;
  FlyFirstProduct(products.empty() ? nullptr : products.front());
}

void UIShopSingleView::FinishOpenBox(engine::List<Ref<Datas::Commodity>> commodities) {
  PATCHABLE(FinishOpenBox, commodities);
  if (!commodities || commodities.IsEmpty()) return;
  FlyFirstProduct(commodities[0]);
}

void UIShopSingleView::FlyFirstProduct(const Ref<Datas::Commodity>& first) {
  if (!first || Match3Util::GetIdType(first->id) != IdType::Card) {
    // Nothing flies for another good, so its purchase ends here.
    ShowMask(false);
    return RunFinishBuy();
  }
  FlyCardSequence = engine::tweens::MakeSequence();
  _flyCardConfig = ShopRows::Card(first->id);
  FlyTransform = FindFlyTransform();
  auto flying = FlyCardCopies(first->id, first->count, NotCardImg, kSingleFlight, FlyCardSequence);
  // Added to the list rather than replacing it, since the button is free again during a flight and
  // an earlier flight's copies may still be listed.
  uIFlyCardList.insert(uIFlyCardList.end(), flying.begin(), flying.end());
  engine::Weak<UIShopSingleView> weak(this);
  FlyCardSequence->OnComplete([weak] {
    if (auto self = weak.Lock()) self->FinishCardFly();
  });
  // The page may go on while the copies are still in the air.
  RunFinishBuy();
  ShowMask(false);
}

void UIShopSingleView::FinishCardFly() {
  PATCHABLE(FinishCardFly);
  for (auto& card : uIFlyCardList)
    if (card) card->Owner().DestroyNow();
  // Emptied so that no reference to a destroyed card is left for the next flight.
  uIFlyCardList.clear();
  ShowMask(false);
}

}  // namespace Pelorin::Match3::Views
