/*
 * Holds the steps that shop cells share and leaves their order to the derived cell: the coin
 * check, passing the answer's totals to the player's records, and building fans and flying copies
 * of cards. Totals travel as signals or go straight into the session's info record, and a signal
 * without a listener is skipped. Several helpers return null or do nothing when a part, template
 * or offer is absent. The flight helper just fills a sequence given by the caller, who also has to
 * remove the copies it returns.
 */
#include "home/shop/ui_shop_product_base_view.h"

#include <algorithm>

#include "config/config_resource_loader.h"
#include "config/datas/meta_config_rows.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "home/home_parts.h"
#include "home/home_views.h"
#include "home/shop/shop_rows.h"
#include "home/shop/shop_text.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::IdType;
using engine::RectTransform;
using engine::Ref;
using Services::ConfigResourceLoader;
using Services::HttpService;
using Tools::SignalBus;
using Utilities::Match3Util;

template <class Slot, class... A>
void Raise(Slot& slot, A&&... values) {
  if (slot) slot(std::forward<A>(values)...);
}

void Show(const Ref<engine::SceneObject>& part, bool shown) {
  if (part && part->IsAlive()) part->SetActive(shown);
}

Ref<Datas::CardCommodity> CardTotal(std::int32_t id, std::int32_t count) {
  auto card = engine::MakeRef<Datas::CardCommodity>();
  card->id = id;
  card->count = count;
  return card;
}

constexpr auto kNormalSpin = static_cast<Types::SpinType>(Datas::SpinType::NormalSpin);
constexpr auto kSuperSpin = static_cast<Types::SpinType>(Datas::SpinType::SuperSpin);

// Equal ends mean a fixed value and use no random draw: {0.4, 0.4} gives 0.4, {0.4, 0.6} something
// in that range.
float Draw(glm::vec2 range) { return range.x == range.y ? range.x : engine::Random::Range(range.x, range.y); }

Ref<engine::Tween> AnchorTo(const Ref<RectTransform>& rect, glm::vec2 to, float seconds) {
  return engine::tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                  to, seconds);
}

}  // namespace

void UIShopProductBaseView::Awake() {
  struct Named {
    Ref<engine::SceneObject>& part;
    std::string_view path;
  };
  // `part` is a reference to the member itself, so the assignment in the loop fills the cell's
  // field; one that is already set is kept.
  for (const auto& [part, path] : {Named{PurchasedImg, "PurchasedImg"}, Named{MaskBuyBtn, "MaskBuyBtn"},
                                   Named{_uiBuyItemCoins, "BuyBtn/Coin"}})
    if (!part) part = HomeParts::Object(*this, path);
  if (!NotCardImg) NotCardImg = HomeParts::Find<engine::UiImage>(*this, "NotCardImg");
  if (!AvailableText) AvailableText = HomeParts::Find<engine::UiText>(*this, "AvailableText");
  if (!BuyBtn) BuyBtn = HomeParts::Find<engine::Button>(*this, "BuyBtn");
  if (!PriceText) PriceText = HomeParts::Find<engine::UiText>(*this, "BuyBtn/Price");
  if (!_titleText) _titleText = HomeParts::Find<engine::UiText>(*this, "Title");
}

void UIShopProductBaseView::Init(Ref<LuaDatas::ShopCommodity> shopCommodity) {
  PATCHABLE(Init, shopCommodity);
}

// The count goes up first because both refreshes read it. `RefreshBuyBtn` is virtual, so the
// derived cell decides what a used-up limit looks like.
void UIShopProductBaseView::AddBuyCount() {
  PATCHABLE(AddBuyCount);
  if (!ShopCommodity) return;
  ShopCommodity->buyCount(ShopCommodity->buyCount() + 1);
  RefreshAvailableText();
  RefreshBuyBtn();
}

void UIShopProductBaseView::BuySuccess(Ref<Datas::SPurchaseCommodityResult> sPurchaseCommodityResult) {
  PATCHABLE(BuySuccess, sPurchaseCommodityResult);
}

void UIShopProductBaseView::FinishOpenBox(engine::List<Ref<Datas::Commodity>> commodities) {
  PATCHABLE(FinishOpenBox, commodities);
}

void UIShopProductBaseView::RefreshBuyBtn() { PATCHABLE(RefreshBuyBtn); }

void UIShopProductBaseView::Close() {
  PATCHABLE(Close);
  Owner().SetActive(false);
}

void UIShopProductBaseView::SetLockTitle(std::int32_t idx) { PATCHABLE(SetLockTitle, idx); }

void UIShopProductBaseView::RefreshPriceText(Ref<engine::UiText> priceText) {
  PATCHABLE(RefreshPriceText, priceText);
  auto text = priceText ? priceText : PriceText;
  if (!text || !ShopCommodity) return;
  const auto money = ShopCommodity->money();
  // A price of 0 or less takes the free text instead, and the coin icon goes because there is no
  // amount to stand beside.
  if (money > 0) return text->SetText(std::to_string(money));
  text->SetText(ShopText::Localised("win.buy.card.free"));
  Show(_uiBuyItemCoins, false);
}

void UIShopProductBaseView::RefreshAvailableText() {
  PATCHABLE(RefreshAvailableText);
  if (!AvailableText || !ShopCommodity) return;
  const auto limit = ShopCommodity->limit();
  // With a limit of 5 and 2 bought, the text gets 3 and 5.
  AvailableText->SetText(
      ShopText::Format("win.gift.dialy.deal.available", {limit - ShopCommodity->buyCount(), limit}));
}

void UIShopProductBaseView::ApplyPurchaseResult(const Datas::SPurchaseCommodityResult& result) {
  auto info = HttpService::Instance()->InitInfo;
  // On-fire time is written before the check for the product record, so an answer that carries
  // just the time still grants it.
  if (result.hasFire && info) info->fireTime(result.fireTime);
  if (!result.userProduct) return;
  // The list holds the player's new totals, not what was added.
  for (const auto& held : result.userProduct->userProductList) {
    if (!held) continue;
    // The id alone decides the kind, and a kind without a case here changes nothing. Both spin
    // kinds share one signal and differ in the type passed.
    switch (Match3Util::GetIdType(held->id)) {
      case IdType::Card: Raise(SignalBus::OnCommodityFromServer, CardTotal(held->id, held->count)); break;
      case IdType::Spin:
        Raise(SignalBus::OnSpinFromServer, false, held->count, kNormalSpin, nullptr, nullptr);
        break;
      case IdType::SuperSpin:
        Raise(SignalBus::OnSpinFromServer, false, held->count, kSuperSpin, nullptr, nullptr);
        break;
      case IdType::Firecount:
        if (info) info->fireCount(held->count);
        break;
      // Perks bought in the shop reach the loadout's stock at once, not at the next sync.
      case IdType::Perks:
        Raise(SignalBus::OnRefreshPerksFromServer, Datas::BaseCommodity::Make(held->id, held->count));
        break;
      default: break;
    }
  }
}

bool UIShopProductBaseView::CanAfford() {
  auto login = HttpService::Instance()->LoginResult;
  auto team = login ? login->team() : nullptr;
  // Without a login result or team the player counts as having 0 coins, so just a free offer
  // passes. An absent offer ends in the prompt too.
  const std::int64_t coins = team ? team->coin() : 0;
  if (ShopCommodity && coins >= ShopCommodity->money()) return true;
  if (auto loading = UILoadingView::Instance()) loading->OpenPromp(ShopText::Localised("prop.buy.no.Epic"));
  return false;
}

Ref<UIMultipleCardView> UIShopProductBaseView::MakeCardFan(std::int32_t cardId, std::int32_t count,
                                                           const Ref<engine::UiImage>& anchor, float tipScale,
                                                           const Ref<UIClickInfoView>& tooltip) {
  if (!_uIMultipleCardView || !anchor) return nullptr;
  // The fan becomes a child of the cell, not of the anchor: the anchor gives just its position and
  // may itself be hidden without hiding the fan.
  auto copy = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_uIMultipleCardView->Owner()),
                                               GetTransform());
  copy->SetActive(true);
  auto fan = copy->GetComponent<UIMultipleCardView>();
  if (!fan) return nullptr;
  fan->_clickInfoView = tooltip;
  const auto at = anchor->Owner().GetTransform()->Position();
  copy->GetTransform()->SetPosition(at);
  fan->Init(ShopRows::Card(cardId), at, count, true, tipScale, false, 8);
  return fan;
}

void UIShopProductBaseView::LoadGoodsIcon(std::int32_t id, const Ref<engine::UiImage>& image,
                                          std::function<void()> onLoaded) {
  if (!image) return;
  auto row = ShopRows::Goods(id);
  const auto icon = row && row->icon ? *row->icon : std::string();
  ConfigResourceLoader::Instance()->LoadAssetAsync(
      Ref<engine::SceneObject>(&image->Owner()), Services::AssetType::ConfigImage, icon,
      [image, onLoaded = std::move(onLoaded)](Ref<engine::Sprite> sprite) {
        // An answer without a sprite leaves the old picture in place and `onLoaded` unrun. The
        // sprite is set before `SetNativeSize`, which takes the size from it.
        if (!image || !sprite) return;
        image->sprite = sprite;
        image->SetNativeSize();
        if (onLoaded) onLoaded();
      });
}

std::vector<Ref<UICardView>> UIShopProductBaseView::FlyCardCopies(std::int32_t cardId, std::int32_t copies,
                                                                  const Ref<engine::UiImage>& source,
                                                                  const CardFlight& flight,
                                                                  const Ref<engine::Sequence>& sequence) {
  std::vector<Ref<UICardView>> flying;
  if (!_uICardView || !source) return flying;
  auto config = ShopRows::Card(cardId);
  auto bar = FindFlyTransform();
  // 25 bought copies fly as 10, and zero or a negative count as none, which leaves the sequence
  // without tweens.
  const auto shown = std::clamp(copies, 0, kMaxFlyCards);
  for (std::int32_t i = 0; i < shown; ++i) {
    auto copy = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_uICardView->Owner()),
                                                 source->Owner().GetTransform());
    // Under the bar first: the source of a card offer is hidden, and the card's script
    // draws it once it is on show.
    if (bar) copy->GetTransform()->SetParent(bar, true);
    copy->SetActive(true);
    auto card = copy->GetComponent<UICardView>();
    if (card) card->Init(config, 0, true, nullptr, nullptr);
    auto rect = engine::RefCast<RectTransform>(copy->GetTransform());
    if (!rect) continue;
    // Read after the move under the bar, since an anchored position is relative to the parent; the
    // flight's target is applied in that same space.
    const auto from = rect->AnchoredPosition();
    // Each axis is drawn on its own, so copies spread over a square: with a scatter of 50, a card
    // at (100, 0) lands between 50 and 150 in x and between -50 and 50 in y.
    const glm::vec2 scatter{engine::Random::Range(from.x - flight.scatter, from.x + flight.scatter),
                            engine::Random::Range(from.y - flight.scatter, from.y + flight.scatter)};
    const float out = Draw(flight.scatterSeconds);
    const float home = Draw(flight.flySeconds);
    // With no `flyAt`, a copy whose scatter takes 0.25 s leaves at 0.25 and, with 0.5 s of flight,
    // arrives at 0.75. A given `flyAt` is the same start for all copies, whatever their scatter
    // time.
    const float at = flight.flyAt.value_or(out);
    auto fly = AnchorTo(rect, flight.target, home);
    auto shrink = engine::tweens::Scale(rect, 0.0f, flight.shrinkSeconds > 0 ? flight.shrinkSeconds : home);
    if (flight.eased) {
      fly->SetEase(engine::Ease::InOutSine);
      shrink->SetEase(engine::Ease::InOutSine);
    }
    // Times are absolute in the sequence, so the copies move side by side; appending would send
    // them one after another. Flight and shrink start at the same moment.
    sequence->Insert(0.0f, AnchorTo(rect, scatter, out));
    sequence->Insert(at, fly);
    sequence->Insert(at, shrink);
    if (card) flying.push_back(card);
  }
  if (flight.eased) sequence->SetEase(engine::Ease::InOutSine);
  return flying;
}

// Null when no object carries the tag; `FlyCardCopies` then leaves the copies under their source.
Ref<engine::Transform> UIShopProductBaseView::FindFlyTransform() {
  auto bar = engine::SceneObject::FindWithTag("FlyTransform");
  return bar ? bar->GetTransform() : nullptr;
}

void UIShopProductBaseView::ShowMask(bool shown) { Show(MaskBuyBtn, shown); }

void UIShopProductBaseView::RunFinishBuy() {
  if (OnfinishBuy) OnfinishBuy();
}

}  // namespace Pelorin::Match3::Views
