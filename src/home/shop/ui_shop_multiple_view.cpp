/*
 * Draws a shop cell that sells several goods at once and plays the flight of what was bought. Init
 * fills the slots, a card as a fan and other goods as an icon, and a click that can be afforded
 * raises the mask and calls OnClickBuy. The outcome comes back through BuySuccess or, for a box,
 * FinishOpenBox, and both send the goods through FlyProduct. Copies in flight gather in
 * uIFlyCardList, while _cardsFlying and FlySpin tell what took off and so how the purchase ends.
 */
#include "home/shop/ui_shop_multiple_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/config_resource_loader.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "home/home_parts.h"
#include "home/shop/shop_rows.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::IdType;
using engine::RectTransform;
using engine::Ref;
using Utilities::Match3Util;

// A purchase's copies share one sequence; a box's copies each fly on their own and a
// little longer, the shrink ending before the flight.
const UIShopProductBaseView::CardFlight kBuyFlight{.scatter = 30.0f,
                                                   .scatterSeconds = {0.1f, 0.1f},
                                                   .target = {-350.0f, 1500.0f},
                                                   .flyAt = 0.5f,
                                                   .flySeconds = {0.6f, 0.6f},
                                                   .shrinkSeconds = 0.6f,
                                                   .eased = false};
const UIShopProductBaseView::CardFlight kBoxFlight{.scatter = 30.0f,
                                                   .scatterSeconds = {0.1f, 0.1f},
                                                   .target = {-350.0f, 1500.0f},
                                                   .flyAt = 0.5f,
                                                   .flySeconds = {1.0f, 1.0f},
                                                   .shrinkSeconds = 0.8f,
                                                   .eased = false};
constexpr float kFanTipScale = 1.8f;
constexpr float kTipScale = 1.0f;
// Height of the tooltip over a slot, in the cell's anchored units.
constexpr float kTipY = 130.0f;
constexpr glm::vec2 kIconTarget{-450.0f, 1000.0f};

Ref<engine::Tween> AnchorTo(const Ref<RectTransform>& rect, glm::vec2 to, float seconds) {
  return engine::tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                  to, seconds);
}

float AnchoredX(const engine::Component& part) {
  auto rect = engine::RefCast<RectTransform>(part.Owner().GetTransform());
  return rect ? rect->AnchoredPosition().x : 0.0f;
}

// Firecount shares the spins' flight but is left out here, so it does not lead to
// OnSpinBuySuccess.
bool IsSpin(IdType type) { return type == IdType::Spin || type == IdType::SuperSpin; }

}  // namespace

void UIShopMultipleView::Awake() {
  UIShopProductBaseView::Awake();
  // Icons and counts are pushed in pairs, missing parts as null, so one index names the same slot
  // in both lists: index 0 is Slots/Slot1. If the icons are already set, neither list is touched,
  // so ShowSlot checks the size of the count list too.
  if (_notCardImgs.empty())
    for (std::size_t i = 0; i < kSlots; ++i) {
      const auto slot = fmt::format("Slots/Slot{}", i + 1);
      _notCardImgs.push_back(HomeParts::Find<engine::UiImage>(*this, slot + "/Icon"));
      _notCardCount.push_back(HomeParts::Find<engine::UiText>(*this, slot + "/Count"));
    }
  if (!_buyTimesBtn) _buyTimesBtn = HomeParts::Find<engine::Button>(*this, "BuyTimesBtn");
  if (!_priceText2) _priceText2 = HomeParts::Find<engine::UiText>(*this, "BuyTimesBtn/Price");
}

void UIShopMultipleView::OnDestroy() {
  for (auto& sequence : {FlyCoinSequence, FlySpin})
    if (sequence) sequence->Kill(false);
}

// Can fill the same cell again, so it hides old counts, destroys old fans and replaces listeners.
// ShopCommodity is set before RefreshBuyBtn, which reads the limit from it.
void UIShopMultipleView::Init(Ref<LuaDatas::ShopCommodity> shopCommodity) {
  PATCHABLE(Init, shopCommodity);
  UIShopProductBaseView::Init(shopCommodity);
  for (auto& count : _notCardCount)
    if (count) count->Owner().SetActive(false);
  ShopCommodity = shopCommodity;
  ShowMask(false);
  RefreshBuyBtn();
  RefreshPriceText(nullptr);
  RefreshPriceText(_priceText2);
  for (auto& fan : _fans)
    if (fan) fan->Owner().DestroyNow();
  _fans.clear();
  auto products = shopCommodity ? shopCommodity->productList() : nullptr;
  // The smallest bound wins, so no index runs past the products, the slots or the icons. A null
  // product list fills no slot.
  const auto shown = std::min<std::size_t>(
      {products ? static_cast<std::size_t>(products->Count()) : 0u, kSlots, _notCardImgs.size()});
  for (std::size_t i = 0; i < shown; ++i)
    if (auto product = products->Item(static_cast<int>(i))) ShowSlot(i, product->id(), product->count());
  engine::Weak<UIShopMultipleView> weak(this);
  if (BuyBtn) {
    // Without the clear, a second Init would add a second listener and one click would buy twice.
    BuyBtn->onClick.Clear();
    BuyBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickBuyBtn();
    });
  }
  if (_buyTimesBtn) {
    _buyTimesBtn->onClick.Clear();
    _buyTimesBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickBuyTimesBtn();
    });
  }
}

void UIShopMultipleView::ShowSlot(std::size_t slot, std::int32_t id, std::int32_t count) {
  auto image = _notCardImgs[slot];
  if (!image) return;
  engine::Weak<UIShopMultipleView> weak(this);
  if (Match3Util::GetIdType(id) == IdType::Card) {
    image->Owner().SetActive(false);
    auto fan = MakeCardFan(id, count, image, kFanTipScale, _uIClickInfoView);
    if (!fan) return;
    fan->GetTransform()->SetLocalScale(image->GetTransform()->LocalScale());
    // The fan stores this callback, so the callback holds the fan weakly; a strong reference would
    // keep the fan alive through its own member.
    fan->OnClickInfo = [weak, fan = engine::Weak<UIMultipleCardView>(fan)](std::int32_t cardId,
                                                                           std::int32_t n) {
      auto self = weak.Lock();
      auto shown = fan.Lock();
      if (self && shown) self->OpenTip(cardId, n, AnchoredX(*shown));
    };
    _fans.push_back(fan);
    return;
  }
  image->Owner().SetActive(true);
  if (slot < _notCardCount.size() && _notCardCount[slot] && count > 1) {
    _notCardCount[slot]->Owner().SetActive(true);
    _notCardCount[slot]->SetText(fmt::format("{0}{1}", "X", count));
  }
  // The old listener goes at once, so while the new icon loads a click cannot open the tip of the
  // slot's former good.
  auto button = image->Owner().GetComponent<engine::Button>();
  if (button) button->onClick.Clear();
  LoadGoodsIcon(id, image, [weak, button, id, image = engine::Weak<engine::UiImage>(image)] {
    if (!button) return;
    // One listener a slot, however often the icon arrives.
    button->onClick.Clear();
    button->onClick.Add([weak, id, image] {
      auto self = weak.Lock();
      auto shown = image.Lock();
      if (self && shown) self->OpenTip(id, 0, AnchoredX(*shown));
    });
  });
}

void UIShopMultipleView::OpenTip(std::int32_t id, std::int32_t count, float x) {
  if (!_uIClickInfoView) return;
  if (auto rect = engine::RefCast<RectTransform>(_uIClickInfoView->GetTransform()))
    rect->SetAnchoredPosition({x, kTipY});
  _uIClickInfoView->showClickInfo(id, count, kTipScale);
}

// Picks one of the two buttons by the limit, then hides that one too when nothing is left. With
// limit 3 and 1 bought the times button shows; with 3 bought both are hidden and PurchasedImg
// shows. A limit of 0 also shows as purchased.
void UIShopMultipleView::RefreshBuyBtn() {
  PATCHABLE(RefreshBuyBtn);
  if (!ShopCommodity) return;
  const bool several = ShopCommodity->limit() > 1;
  if (_buyTimesBtn) _buyTimesBtn->Owner().SetActive(several);
  if (BuyBtn) BuyBtn->Owner().SetActive(!several);
  if (several) RefreshAvailableText();
  const auto& active = several ? _buyTimesBtn : BuyBtn;
  const bool left = ShopCommodity->buyCount() < ShopCommodity->limit();
  if (active) active->Owner().SetActive(left);
  if (PurchasedImg) PurchasedImg->SetActive(!left);
}

void UIShopMultipleView::OnClickBuyBtn() {
  PATCHABLE(OnClickBuyBtn);
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
  if (!CanAfford()) return;
  // FinishCardFly reads this flag to report spins, so the mark of an earlier purchase is cleared
  // here.
  _hasSpin = false;
  Buy();
}

void UIShopMultipleView::OnClickBuyTimesBtn() {
  PATCHABLE(OnClickBuyTimesBtn);
  if (!CanAfford()) return;
  Buy();
}

void UIShopMultipleView::Buy() {
  // The mask goes up before the handler is called, so a handler that ends the purchase at once can
  // still lower it.
  ShowMask(true);
  if (OnClickBuy) OnClickBuy();
}

void UIShopMultipleView::BuySuccess(Ref<Datas::SPurchaseCommodityResult> sPurchaseCommodityResult) {
  PATCHABLE(BuySuccess, sPurchaseCommodityResult);
  RefreshBuyBtn();
  _sPurchaseCommodityResult = sPurchaseCommodityResult;
  if (!sPurchaseCommodityResult) return;
  FlyCoinSequence = engine::tweens::MakeSequence();
  // Both marks are reset here, because after the loop they tell whether cards, an icon or nothing
  // took off.
  _cardsFlying = false;
  FlySpin = nullptr;
  const auto& products = sPurchaseCommodityResult->productList;
  for (std::size_t i = 0; i < std::min(products.size(), kSlots); ++i) FlyProduct(i, products[i], false);
  engine::Weak<UIShopMultipleView> weak(this);
  if (_cardsFlying) {
    // The card copies share this sequence, so FinishCardFly runs once, after the last step has
    // ended.
    FlyCoinSequence->OnComplete([weak] {
      if (auto self = weak.Lock()) self->FinishCardFly();
    });
  } else if (FlySpin) {
    // Without cards the icon's landing ends the purchase, spins reported and all.
    FlySpin->OnComplete([weak] {
      if (auto self = weak.Lock()) self->FinishCardFly();
    });
  } else {
    // Nothing took off, for example when the result holds coins alone, so the purchase ends at
    // once.
    FinishCardFly();
  }
  ApplyPurchaseResult(*sPurchaseCommodityResult);
}

// A box has no shared sequence to wait for: FlyProduct gives each card copy its own sequence and
// completion, and a flying icon ends in FinishSpinFly.
void UIShopMultipleView::FinishOpenBox(engine::List<Ref<Datas::Commodity>> commodities) {
  PATCHABLE(FinishOpenBox, commodities);
  RefreshBuyBtn();
  if (!commodities || commodities.IsEmpty()) return;
  _cardsFlying = false;
  FlySpin = nullptr;
  const auto count = std::min(static_cast<std::size_t>(commodities.Count()), kSlots);
  for (std::size_t i = 0; i < count; ++i) FlyProduct(i, commodities[static_cast<int>(i)], true);
  // A box of goods that do not fly still ends its purchase.
  if (!_cardsFlying && !FlySpin) FinishCardFly();
}

void UIShopMultipleView::FlyProduct(std::size_t slot, const Ref<Datas::Commodity>& product,
                                    bool sequencePerCopy) {
  if (!product) return;
  const auto type = Match3Util::GetIdType(product->id);
  // These goods fly the cell's own picture, not a slot's. The mask drops and RunFinishBuy runs
  // right away, while the icon is still in the air.
  if (IsSpin(type) || type == IdType::Firecount) {
    _hasSpin = IsSpin(type);
    FlySpinIcon();
    ShowMask(false);
    return RunFinishBuy();
  }
  // Goods of other kinds do not fly, and neither does a card whose index has no slot image.
  if (type != IdType::Card || slot >= _notCardImgs.size()) return;
  _flyCardConfig = ShopRows::Card(product->id);
  FlyTransform = FindFlyTransform();
  _cardsFlying = true;
  auto keep = [this](const std::vector<Ref<UICardView>>& cards) {
    for (const auto& card : cards) uIFlyCardList.push_back(Ref<engine::SceneObject>(&card->Owner()));
  };
  if (!sequencePerCopy)
    return keep(FlyCardCopies(product->id, product->count, _notCardImgs[slot], kBuyFlight, FlyCoinSequence));
  engine::Weak<UIShopMultipleView> weak(this);
  for (std::int32_t copy = 0; copy < std::min(product->count, kMaxFlyCards); ++copy) {
    FlyCoinSequence = engine::tweens::MakeSequence();
    keep(FlyCardCopies(product->id, 1, _notCardImgs[slot], kBoxFlight, FlyCoinSequence));
    FlyCoinSequence->OnComplete([weak] {
      if (auto self = weak.Lock()) self->FinishCardFly();
    });
  }
}

void UIShopMultipleView::FlySpinIcon() {
  // Without a picture FlySpin stays null, and the callers then end the purchase as if no icon had
  // flown.
  if (!NotCardImg) return;
  FlySpin = engine::tweens::MakeSequence();
  FlyTransform = FindFlyTransform();
  auto source = Ref<engine::SceneObject>(&NotCardImg->Owner());
  auto copy = engine::SceneObject::Instantiate(source, source->GetTransform()->Parent());
  copy->SetActive(true);
  auto rect = engine::RefCast<RectTransform>(copy->GetTransform());
  if (rect) rect->SetAnchoredPosition({0.0f, 0.0f});
  if (FlyTransform) copy->GetTransform()->SetParent(FlyTransform, true);
  uIFlyCardList.push_back(copy);
  if (!rect) return;
  // The icon grows in the first 0.2 seconds, rests until 0.5, then moves and shrinks to nothing
  // together, ending at 0.9.
  FlySpin->Insert(0.0f, engine::tweens::Scale(rect, 1.5f, 0.2f));
  FlySpin->Insert(0.5f, AnchorTo(rect, kIconTarget, 0.4f));
  FlySpin->Insert(0.5f, engine::tweens::Scale(rect, 0.0f, 0.4f));
  engine::Weak<UIShopMultipleView> weak(this);
  FlySpin->OnComplete([weak] {
    if (auto self = weak.Lock()) self->FinishSpinFly();
  });
}

void UIShopMultipleView::FinishCardFly() {
  PATCHABLE(FinishCardFly);
  // The flown copies are destroyed and the mask is lowered before RunFinishBuy, so code called
  // from there finds the cell cleared.
  for (auto& flown : uIFlyCardList)
    if (flown) flown->DestroyNow();
  uIFlyCardList.clear();
  ShowMask(false);
  RunFinishBuy();
  if (_hasSpin && OnSpinBuySuccess) OnSpinBuySuccess();
}

// Does not call RunFinishBuy, since FlyProduct already did so when the icon took off.
void UIShopMultipleView::FinishSpinFly() {
  PATCHABLE(FinishSpinFly);
  for (auto& flown : uIFlyCardList)
    if (flown) flown->DestroyNow();
  uIFlyCardList.clear();
  ShowMask(false);
}

}  // namespace Pelorin::Match3::Views
