/*
 * Fills the perks popup with one cell per reward and turns a purchase into stock updates and
 * flying icons. AddRewardItem builds the cells in reward order; SendReward walks the granted
 * products by the same index, raises each new stock on the signal bus and adds the icons' tweens
 * to one sequence, whose completion closes the popup. The cell list is therefore shared state: its
 * order must match the grant, and it has to last until the flight has been set up. A purchase also
 * ends the offer, both in the local gift manager and on the held record.
 */
#include "home/offers/ui_perks_gift_view.h"

#include <algorithm>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/offers/offer_purchase.h"
#include "home/perks/perks_stock.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/prize_flight.h"
#include "ui/rewards/ui_prop_prize_view.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::AssetType;
using Services::ConfigResourceLoader;
using Tools::SignalBus;
using Types::PopupWindowType;
namespace tw = engine::tweens;

constexpr std::size_t kPerksPerRow = 3;
/// A local offer's ten minutes and one more: a start this long ago counts as over.
constexpr std::int64_t kOfferOverMs = 660000;
/// Flying icons scatter this far around their cell: one unit of the art's scale.
constexpr float kScatter = 100.0f;

// An id without a config row gives an empty name.
std::string LocalizedName(std::int32_t id) {
  auto row = ConfigResourceLoader::Instance()->GetIdConfig(id);
  return row ? ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(row->localizeKey.value_or(""))
             : std::string();
}

}  // namespace

// ---- One perk cell.

void UIPerksGiftItem::Awake() {
  if (!_perkCountTxt) _perkCountTxt = HomeParts::Find<engine::UiText>(*this, "CountPill/Count");
  if (!_perkNameTxt) _perkNameTxt = HomeParts::Find<engine::UiText>(*this, "Name");
  if (!_iconImage) _iconImage = HomeParts::Find<engine::UiImage>(*this, "Icon");
}

void UIPerksGiftItem::Init(Ref<Datas::PropConfig> config, std::int32_t count) {
  PATCHABLE(Init, config, count);
  // Without a config row the cell keeps the texts and icon it was cloned with.
  if (!config) return;
  if (_iconImage && config->icon) {
    // The sprite arrives later, when the cell may be gone, so the callback holds the image weakly.
    // A load that yields no sprite leaves the current picture.
    engine::Weak<engine::UiImage> weak(_iconImage);
    ConfigResourceLoader::Instance()->LoadAssetAsync(Ref<engine::SceneObject>(&_iconImage->Owner()),
                                                     AssetType::ConfigImage, *config->icon,
                                                     [weak](Ref<engine::Sprite> sprite) {
                                                       if (auto image = weak.Lock(); image && sprite)
                                                         image->sprite = sprite;
                                                     });
  }
  if (_perkCountTxt) _perkCountTxt->SetText(std::to_string(count));
  if (_perkNameTxt) _perkNameTxt->SetText(LocalizedName(config->id));
}

// ---- The pack.

void UIPerksGiftView::Awake() {
  BaseGiftView::Awake();
  if (!_perksGiftItem) _perksGiftItem = HomeParts::Find<UIPerksGiftItem>(*this, "PerkTemplate");
  // Rows are looked up only when none were assigned. A row that isn't found is left out and those
  // after it move up: with Row2 missing there are two entries and room for 6 cells.
  if (_contentTransforms.empty())
    for (const char* row : {"Window/Goods/Row1", "Window/Goods/Row2", "Window/Goods/Row3"})
      if (auto object = HomeParts::Object(*this, row)) _contentTransforms.push_back(object->GetTransform());
  if (!_flyParent)
    if (auto object = HomeParts::Object(*this, "FlyLayer")) _flyParent = object->GetTransform();
  if (!_prizePropObj) _prizePropObj = HomeParts::Object(*this, "FlyTemplate");
  if (!_endTransform)
    if (auto object = HomeParts::Object(*this, "FlyTarget")) _endTransform = object->GetTransform();
  // Both templates stay hidden and serve only as sources for clones, which is why each clone is
  // switched on after it is made.
  if (_perksGiftItem) _perksGiftItem->Owner().SetActive(false);
  HomeParts::SetActive(_prizePropObj, false);
}

void UIPerksGiftView::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object>) {
  Init(isPositive);
}

void UIPerksGiftView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

void UIPerksGiftView::InitGiftData(bool isPositive, PopupWindowType winType, Ref<LuaDatas::GiftData> gift) {
  PATCHABLE(InitGiftData, isPositive, winType, gift);
  // OnClickBuy buys under this type, so it has to be set before the buy button can be used.
  GiftType = LuaDatas::CommodityType::PerksPkg;
  BaseGiftView::InitGiftData(isPositive, winType, gift);
  Managers::MobileTaskManager::Instance().SetEnable(true);
}

void UIPerksGiftView::AddRewardItem(Ref<LuaDatas::GiftData> gift) {
  PATCHABLE(AddRewardItem, gift);
  auto item = gift ? gift->gift() : nullptr;
  auto list = item ? item->rewardList() : nullptr;
  if (!list || !_perksGiftItem) return;
  // Three rows give room for 9 cells, so a list of 11 shows its first 9. With no rows the limit is
  // 0 and the loop does not run, which also keeps the row index below in range.
  const auto shown =
      std::min(static_cast<std::size_t>(list->Count()), kPerksPerRow * _contentTransforms.size());
  for (std::size_t i = 0; i < shown; ++i) {
    auto reward = list->Item(static_cast<int>(i));
    if (!reward) continue;
    // Integer division picks the row: rewards 0 to 2 go to the first, and reward 4 gives 4 / 3 =
    // 1, the second.
    auto row = _contentTransforms[i / kPerksPerRow];
    auto object = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_perksGiftItem->Owner()), row);
    object->SetActive(true);
    auto cell = object->GetComponent<UIPerksGiftItem>();
    // A reward with no perk row shows its count under an empty icon.
    cell->Init(Tools::PerksStock::Row(reward->id()), reward->count());
    // The position in this list is what SendReward uses to find the cell a granted product flies
    // from.
    _perksGiftItems.push_back(cell);
  }
}

void UIPerksGiftView::OnClickBuy() {
  PATCHABLE(OnClickBuy);
  engine::Weak<UIPerksGiftView> weak(this);
  OfferPurchase::Buy(GiftType, GoodsId, _buyBtn, [weak](Ref<Datas::SPurchaseCommodityResult> result) {
    if (auto self = weak.Lock()) self->SendReward(result);
  });
}

void UIPerksGiftView::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  auto item = _giftItemData ? _giftItemData->gift() : nullptr;
  // Counted before the grant is looked at, so the buy is kept even when the result carries no
  // products.
  if (item) item->buyTimes(item->buyTimes() + 1);
  auto products = result ? result->userProduct : nullptr;
  if (!products) return;
  // The coins the pack cost: the balance shows the server's total.
  if (products->coin >= 0 && SignalBus::OnCoinFromServer) SignalBus::OnCoinFromServer(products->coin);
  // Kept in a field so that OnDestroy can stop a flight still under way.
  _flight = tw::MakeSequence();
  for (std::size_t i = 0; i < products->userProductList.size(); ++i) {
    const auto& product = products->userProductList[i];
    if (!product) continue;
    // Raised ahead of the cell check, so a product without a cell still updates its stock and
    // loses only its animation.
    if (SignalBus::OnRefreshPerksFromServer)
      SignalBus::OnRefreshPerksFromServer(Datas::BaseCommodity::Make(product->id, product->count));
    // The grant lists the pack's perks in the order of its cells; a longer list has no cells to fly from.
    if (i >= _perksGiftItems.size() || !_perksGiftItems[i]) continue;
    auto& cell = _perksGiftItems[i]->Owner();
    // A count of 3 flies 3 icons and a count of 12 flies 5; zero or a negative count flies none.
    // The number of icons does not affect the stock raised above.
    const auto pieces = std::clamp(product->count, 0, kMaxFlyingIcons);
    for (std::int32_t n = 0; n < pieces; ++n)
      SpawnPerksItem(product, cell.GetTransform()->Position(), _flight);
    // Hidden only after its position has been read for the icons, which now stand in for it.
    cell.SetActive(false);
  }
  engine::Weak<UIPerksGiftView> weak(this);
  _flight->OnComplete([weak] {
    if (auto self = weak.Lock()) self->Close();
  });
  // Moves the local offer's start 660000 ms, or 11 minutes, into the past. A ten-minute offer is
  // then over by a full minute, so a small clock difference does not bring it back.
  Managers::UserGiftLocalManager::Instance()->SetPerksGiftViewTime(engine::Time::NowMs() - kOfferOverMs,
                                                                   true);
  if (_giftItemData) _giftItemData->endTime(0);
}

void UIPerksGiftView::SpawnPerksItem(Ref<Datas::Commodity> product, glm::vec3 startPos,
                                     Ref<engine::Sequence> flySequence) {
  PATCHABLE(SpawnPerksItem, product, startPos, flySequence);
  // A missing template, fly layer or sequence costs only the icon; SendReward has already raised
  // the new stock by then.
  if (!product || !_prizePropObj || !_flyParent || !flySequence) return;
  // Each icon draws its own point, so icons from one cell spread out. For a cell at x = 300 the
  // point lies between 200 and 400; z is set to 0.
  const glm::vec3 scatter{engine::Random::Range(startPos.x - kScatter, startPos.x + kScatter),
                          engine::Random::Range(startPos.y - kScatter, startPos.y + kScatter), 0.0f};
  auto icon = engine::SceneObject::Instantiate(_prizePropObj, _flyParent);
  icon->SetActive(true);
  // Remembered because Close is what destroys the icons.
  _perksObjs.push_back(icon);
  if (auto prize = icon->GetComponent<UIPropPrizeView>())
    prize->Init(ConfigResourceLoader::Instance()->GetIdConfig(product->id), 1, false);
  // startPos is a world position, while the icon is placed in the fly layer's local space, so it
  // must be converted first. Without a fly target the flight ends where it began.
  icon->GetTransform()->SetLocalPosition(_flyParent->InverseTransformPoint(startPos));
  PrizeFlight::FadingGood(flySequence, icon, scatter, _endTransform ? _endTransform->Position() : startPos);
}

void UIPerksGiftView::Close() {
  PATCHABLE(Close);
  // The close button and the end of the flight can both ask for a close; the second request stops
  // here.
  if (_closing) return;
  _closing = true;
  // The icons hang under the fly layer and not under their cells, so they are removed one by one.
  // For the cells only the references are dropped here.
  for (auto& object : _perksObjs)
    if (object) object->DestroyLater();
  _perksObjs.clear();
  _perksGiftItems.clear();
  BaseGiftView::Close();
}

Ref<Datas::SPurchaseCommodityResult> UIPerksGiftView::GetTestResult() {
  PATCHABLE(GetTestResult);
  auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
  result->userProduct = engine::MakeRef<Datas::UserCommodity>();
  auto offer = Managers::UserGiftLocalManager::Instance()->GetPerksGiftData();
  auto item = offer ? offer->gift() : nullptr;
  auto list = item ? item->rewardList() : nullptr;
  // Null rewards are skipped just as in AddRewardItem, so product i of this grant still belongs to
  // cell i. With no local offer the product list is empty, but userProduct is still set.
  for (int i = 0; list && i < list->Count(); ++i)
    if (auto reward = list->Item(i)) {
      auto product = engine::MakeRef<Datas::Commodity>();
      product->id = reward->id();
      product->count = reward->count();
      result->userProduct->userProductList.push_back(product);
    }
  return result;
}

void UIPerksGiftView::OnDestroy() {
  // A popup destroyed in mid-flight must stop the sequence before the base tears down, since its
  // tweens act on the popup's icons.
  if (_flight) _flight->Kill(false);
  BaseGiftView::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
