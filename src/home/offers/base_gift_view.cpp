/*
 * Runs the home page's gift popups, from filling the window to buying and granting the goods. The
 * select-card and skin offers start in Init, which calls the script side by name; their
 * InitGiftData sets the gift type and hands over to the base, which wires the buttons, loads the
 * art, starts the countdown and opens. A tap on buy goes through OnClickBuy to SendReward, then
 * FinishFly closes the popup once the reward flight is done. These steps share _giftItemData,
 * GoodsId and GiftType, so the gift has to be set before a purchase can start.
 */
#include "home/offers/base_gift_view.h"

#include <regex>
#include <string>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "home/offers/offer_popup_kit.h"
#include "home/offers/offer_purchase.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/reward_distribution.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::AssetType;
using Services::ConfigResourceLoader;
using Tools::SignalBus;
using Types::PopupWindowType;

// Accepts null and passes it on, so callers can hand in a part that was never found.
Ref<engine::SceneObject> ObjectOf(const engine::Component* part) {
  return part ? Ref<engine::SceneObject>(&part->Owner()) : nullptr;
}

// Loads a sprite in the background. A null or empty name leaves the image with the art it already
// has.
void LoadArt(const Ref<engine::UiImage>& image, const LuaDatas::Text& name) {
  if (!image || !name || name->empty()) return;
  // The sprite may arrive after the popup is gone; the weak reference turns that late arrival into
  // a no-op.
  engine::Weak<engine::UiImage> weak(image);
  ConfigResourceLoader::Instance()->LoadAssetAsync(ObjectOf(image.Get()), AssetType::ConfigImage, *name,
                                                   [weak](Ref<engine::Sprite> sprite) {
                                                     if (auto target = weak.Lock(); target && sprite)
                                                       target->sprite = sprite;
                                                   });
}

/// The offer's goods, absent entries skipped.
std::vector<Ref<LuaDatas::BaseCommodity>> Rewards(const Ref<LuaDatas::GiftData>& gift) {
  std::vector<Ref<LuaDatas::BaseCommodity>> rewards;
  auto item = gift ? gift->gift() : nullptr;
  auto list = item ? item->rewardList() : nullptr;
  for (int i = 0; list && i < list->Count(); ++i)
    if (auto reward = list->Item(i)) rewards.push_back(reward);
  return rewards;
}

// Both containers start hidden and AddRewardItem shows one again with the first reward, so an
// offer without rewards shows neither.
void HideContainers(const Ref<engine::SceneObject>& a, const Ref<engine::SceneObject>& b) {
  HomeParts::SetActive(a, false);
  HomeParts::SetActive(b, false);
}

// The select-card offer's test grant: six copies of one hero, coins unchanged. It is
// written with bare keys, which the strict JSON reader refuses: they are quoted first.
constexpr const char* kDebugResult =
    "{hasBox:false,hasFire:false,productList:[{id:121,count:6}],unReceiveType:10,"
    "userProduct:{coin:5000,userProductList:[]}}";

// Quotes a name only when it follows a brace or comma and precedes a colon. So
// {hasBox:false,hasFire:false becomes {"hasBox":false,"hasFire":false, with the values untouched.
std::string QuoteBareKeys(const std::string& text) {
  static const std::regex bareKey(R"(([{,])\s*([A-Za-z_][A-Za-z0-9_]*)\s*:)");
  return std::regex_replace(text, bareKey, R"($1"$2":)");
}

}  // namespace

// ---- The base popup.

void BaseGiftView::Awake() {
  // Each lookup runs only for a part that is not yet set, so references assigned beforehand win
  // over these paths.
  if (!_uIItemParent) _uIItemParent = HomeParts::Object(*this, "Window/Goods");
  if (!_uIItemPrizeParent) _uIItemPrizeParent = HomeParts::Object(*this, "Window/Prizes");
  if (!_uIItemTemplateView) _uIItemTemplateView = HomeParts::Find<RewardItemView>(*this, "RewardTemplate");
  if (!_uIEndTimeTxt) _uIEndTimeTxt = HomeParts::Find<engine::UiText>(*this, "Window/TimeLeft");
  if (!_uIBuyLimitText) _uIBuyLimitText = HomeParts::Find<engine::UiText>(*this, "Window/Available");
  if (!_closeBtn) _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/CloseButton");
  if (!_buyBtn) _buyBtn = HomeParts::Find<engine::Button>(*this, "Window/BuyButton");
  if (!_imgBackground) _imgBackground = HomeParts::Find<engine::UiImage>(*this, "Window/Art");
  if (!_imgTitle) _imgTitle = HomeParts::Find<engine::UiImage>(*this, "Window/Ribbon");
  if (!_sAnim) _sAnim = Owner().GetComponent<engine::ClipPlayer>();
  // The template serves only as a source for copies, which are switched on one by one as they are
  // made.
  HomeParts::SetActive(ObjectOf(_uIItemTemplateView.Get()), false);
}

// The popup can be destroyed without passing through Close, so the countdown is stopped here as
// well.
void BaseGiftView::OnDestroy() {
  OfferPopupKit::Kill(_giftTimeDown);
  PopupWindow::OnDestroy();
}

void BaseGiftView::InitGiftData(bool isPositive, PopupWindowType winType, Ref<LuaDatas::GiftData> gift) {
  PATCHABLE(InitGiftData, isPositive, winType, gift);
  PopupWindow::Init(winType, false);
  PrizeList.clear();
  _giftItemData = gift;
  auto item = gift ? gift->gift() : nullptr;
  // Without a gift there is nothing to sell, so the popup closes before any button is wired.
  if (!item) return Close();
  GoodsId = item->id();
  // The popup's own buttons hold these handlers; a strong reference in them would keep the popup
  // alive.
  engine::Weak<BaseGiftView> weak(this);
  OfferPopupKit::OnClick(_closeBtn, [weak] {
    if (auto self = weak.Lock()) self->Close();
  });
  OfferPopupKit::OnClick(_buyBtn, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    // Disabled before the purchase starts, so a second tap cannot start another one while the
    // first is running.
    OfferPopupKit::SetInteractable(self->_buyBtn, false);
    self->OnClickBuy();
  });
  LoadArt(_imgBackground, item->bkg());
  LoadArt(_imgTitle, item->title());
  OfferPopupKit::LogPackage(GoodsId, OfferPopupKit::PackageEventType(isPositive));
  // Times are in milliseconds: an end of 1000 at a time of 1500 gives -500 and closes, while an
  // end equal to the present still passes. An end time of 0, set by SendReward at the buy limit,
  // closes here too.
  if (gift->endTime() - engine::Time::NowMs() < 0) return Close();
  engine::Weak<engine::UiText> label(_uIEndTimeTxt);
  OfferPopupKit::StartCountdown(
      _giftTimeDown, _uIEndTimeTxt,
      [weak] {
        // The end time is read from the gift on each call, so a change made after the countdown
        // began is picked up.
        auto self = weak.Lock();
        return self && self->_giftItemData ? self->_giftItemData->endTime() : std::int64_t{0};
      },
      OfferPopupKit::Clock::DaysOrHours,
      // The offer is over, yet the popup stays open: only its countdown goes.
      [label] {
        if (auto text = label.Lock()) text->Owner().SetActive(false);
      });
  // Placed after the early closes, so a popup that is refused is not recorded as opened.
  AddPopupOpenedRecord();
  Open(isPositive);
}

void BaseGiftView::AddRewardItem(Ref<LuaDatas::GiftData> gift) { PATCHABLE(AddRewardItem, gift); }

void BaseGiftView::OnClickBuy() {
  PATCHABLE(OnClickBuy);
  engine::Weak<BaseGiftView> weak(this);
  OfferPurchase::Buy(GiftType, GoodsId, _buyBtn, [weak](Ref<Datas::SPurchaseCommodityResult> result) {
    if (auto self = weak.Lock()) self->SendReward(result);
  });
}

void BaseGiftView::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  // The count is raised on the shared gift itself. With a limit of 3, the buy that takes it from 2
  // to 3 sets the end time to 0.
  if (auto item = _giftItemData ? _giftItemData->gift() : nullptr) {
    item->buyTimes(item->buyTimes() + 1);
    // Only the buy that reaches the limit ends the offer.
    if (item->buyTimes() == item->limit()) _giftItemData->endTime(0);
  }
  engine::Weak<BaseGiftView> weak(this);
  auto finish = [weak] {
    if (auto self = weak.Lock()) self->FinishFly();
  };
  auto home = ::MainPageController::Instance();
  auto flight = home ? home->uiRewardDistribution : nullptr;
  // Without the flight nobody would call finish, so it is called directly; the popup still closes
  // and the task manager is enabled.
  if (!flight) {
    ::Pelorin::Tools::PLDebug::LogWarning("gift grant without the home's reward flight");
    return finish();
  }
  flight->SendReward(result, GiftType, finish, nullptr, nullptr, nullptr);
}

void BaseGiftView::FinishFly() {
  PATCHABLE(FinishFly);
  Close();
  Managers::MobileTaskManager::Instance().SetEnable(true);
}

void BaseGiftView::Close() {
  PATCHABLE(Close);
  // Closing can be asked for by the button, the back key and FinishFly; the flag lets the teardown
  // run once, as DestroyLater leaves the object in place for a while.
  if (_closed) return;
  _closed = true;
  OfferPopupKit::Kill(_giftTimeDown);
  PopupWindow::Close();
  Owner().DestroyLater();
}

bool BaseGiftView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return MonoBase::MobileBackDismiss();
}

// ---- The select-card offer.

void UISelectGiftView::Awake() {
  // The base runs first and finds the shared parts; only the card fan and the name label are added
  // here.
  BaseGiftView::Awake();
  if (!cardTemplate) cardTemplate = HomeParts::Find<UIMultipleCardView>(*this, "CardFan");
  if (!cardName) cardName = HomeParts::Find<engine::UiText>(*this, "Window/CardName");
  HomeParts::SetActive(ObjectOf(cardTemplate.Get()), false);
}

void UISelectGiftView::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object> param) {
  Init(engine::RefCast<LuaDatas::GiftData>(param), isPositive);
}

void UISelectGiftView::Init(Ref<LuaDatas::GiftData> data, bool isPositive) {
  PATCHABLE(Init, data, isPositive);
  // The script takes the flag first and the gift second, the reverse of this method's own order.
  CallLua("Init", isPositive, data);
}

void UISelectGiftView::InitGiftData(bool isPositive, PopupWindowType winType, Ref<LuaDatas::GiftData> gift) {
  PATCHABLE(InitGiftData, isPositive, winType, gift);
  // Set before the base runs, since the purchase and the reward flight both use GiftType. With a
  // null gift it stays as it was and the base closes the popup.
  if (gift) GiftType = static_cast<LuaDatas::CommodityType>(gift->triggerType());
  BaseGiftView::InitGiftData(isPositive, winType, gift);
}

void UISelectGiftView::AddRewardItem(Ref<LuaDatas::GiftData> gift) {
  PATCHABLE(AddRewardItem, gift);
  HideContainers(_uIItemParent, _uIItemPrizeParent);
  if (!cardTemplate || !_uIItemParent) return;
  auto loader = ConfigResourceLoader::Instance();
  for (const auto& reward : Rewards(gift)) {
    _uIItemParent->SetActive(true);
    auto object =
        engine::SceneObject::Instantiate(ObjectOf(cardTemplate.Get()), _uIItemParent->GetTransform());
    object->SetActive(true);
    object->GetComponent<UIMultipleCardView>()->Init(loader->GetCardConfig(reward->id()),
                                                     _uIItemParent->GetTransform()->Position(),
                                                     reward->count(), false, 1.0f, false, 8);
    // The cards are kept in PrizeList, which InitGiftData empties when the popup is filled again.
    PrizeList.push_back(object);
    // With several rewards the name ends on the last one's.
    auto row = loader->GetIdConfig(reward->id());
    if (cardName && row)
      cardName->SetText(
          ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(row->localizeKey.value_or("")));
  }
}

void UISelectGiftView::Close() {
  PATCHABLE(Close);
  // Sent ahead of the base close, so listeners hear of it before the popup is torn down.
  if (SignalBus::OnCloseSelectGift) SignalBus::OnCloseSelectGift();
  BaseGiftView::Close();
}

// Feeds the fixed result through the ordinary SendReward, so it also raises the buy count and ends
// by closing the popup.
void UISelectGiftView::Debug() {
  PATCHABLE(Debug);
  SendReward(engine::FromJson<Datas::SPurchaseCommodityResult>(QuoteBareKeys(kDebugResult)));
}

// ---- The skin offer.

void SkinGiftView::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object>) { Init(isPositive); }

void SkinGiftView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

void SkinGiftView::InitGiftData(bool isPositive, PopupWindowType winType, Ref<LuaDatas::GiftData> gift) {
  PATCHABLE(InitGiftData, isPositive, winType, gift);
  // Plays the same part as in the select-card offer: the type must be known before the base opens
  // the popup for buying.
  if (gift) GiftType = static_cast<LuaDatas::CommodityType>(gift->triggerType());
  BaseGiftView::InitGiftData(isPositive, winType, gift);
}

void SkinGiftView::AddRewardItem(Ref<LuaDatas::GiftData> gift) {
  PATCHABLE(AddRewardItem, gift);
  HideContainers(_uIItemParent, _uIItemPrizeParent);
  if (!_uIItemTemplateView || !_uIItemParent) return;
  for (const auto& reward : Rewards(gift)) {
    // Done inside the loop, so the container appears only when there is a reward to put in it.
    _uIItemParent->SetActive(true);
    auto object =
        engine::SceneObject::Instantiate(ObjectOf(_uIItemTemplateView.Get()), _uIItemParent->GetTransform());
    object->SetActive(true);
    // These cells stay out of `PrizeList`: they go with the popup.
    object->GetComponent<RewardItemView>()->SetData(Datas::BaseCommodity::Make(reward->id(), reward->count()),
                                                    nullptr, 0.8f, true, true, false, nullptr);
  }
}

// ---- The local ice-break offer.

void UILocalIceGiftView::StartFromQueue(PopupWindowType, bool isPositive, Ref<engine::Object>) {
  Init(isPositive);
}

// Reached both from the popup queue and from the home controller's OpenLocalIceGift; the setup
// itself is left to the script's Init.
void UILocalIceGiftView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

}  // namespace Pelorin::Match3::Views
