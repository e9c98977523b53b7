/*
 * Offers a gift of one hero card in several copies, shown as a fan, and flies the fan away once
 * bought. `Init` wires the buttons and fetches the config loader, so it must run before
 * `OpenView`, which stops early without the loader. `OpenView` picks the card and its count, and
 * `ShowFan` builds the copies into `_uICardViews`, the list that the flight moves and `CleanCard`
 * empties. A purchase runs through `SendReward` and `FlyCardNew` to `OnTweenBack`, which closes
 * the popup. The count panel is a single object that travels between the art and the last card.
 */
#include "home/offers/ui_card_selecct_gift_view.h"

#include <fmt/format.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/offers/offer_popup_kit.h"
#include "home/offers/offer_purchase.h"
#include "records/goods_request_records.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using LuaDatas::ActivityType;
using Tools::SignalBus;
using LurvikTools = ::Pelorin::Tools::LurvikTools;
using PLDebug = ::Pelorin::Tools::PLDebug;
namespace tw = engine::tweens;

/// Where the flown cards go: the home page's cards button, in the container's space.
constexpr glm::vec3 kFlyTarget{-426.0f, 857.0f, 0.0f};
constexpr float kCardScale = 1.3f;

// Switched off before a flight and on again in `OnTweenBack`, so the back key does not close the
// popup while the cards are flying.
void BackKey(bool enable) { Managers::MobileTaskManager::Instance().SetEnable(enable); }

// `SendReward` raises `buyCount` on this record and `OnTweenBack` reads it back through here. It
// may be null, and so may its `activityInfo`.
Ref<LuaDatas::RewardActivityResult> CachedActivity() {
  return Managers::ActivityManager::Instance()->GetActivityInfoResult(
      static_cast<std::int32_t>(ActivityType::NEW_CHOICE_CARD));
}

// An id without a config row gives an empty name.
std::string LocalizedName(std::int32_t id) {
  auto loader = Services::ConfigResourceLoader::Instance();
  auto row = loader->IdConfigs ? loader->GetIdConfig(id) : nullptr;
  return row ? LurvikTools::Instance()->GetLocalizedString(row->localizeKey.value_or("")) : std::string();
}

// Hands the tween back so that an ease can be set inside an `Insert` call. The tween must not be
// null.
Ref<engine::Tween> Eased(Ref<engine::Tween> tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

}  // namespace

// ---- The popup.

void UICardSelecctGiftView::Awake() {
  // As with all the parts below, a field that is already set is kept and only an empty one is
  // looked up.
  if (!_cardViewTemplate) _cardViewTemplate = HomeParts::Find<UICardView>(*this, "CardTemplate");
  if (!uIClickInfoView) uIClickInfoView = HomeParts::Find<UIClickInfoView>(*this, "ClickInfo");
  if (!_cardSelecctGiftBGImage)
    _cardSelecctGiftBGImage = HomeParts::Find<engine::UiImage>(*this, "Window/Art");
  if (!_cardSelecctGiftTitleImage)
    _cardSelecctGiftTitleImage = HomeParts::Find<engine::UiImage>(*this, "Window/NameArt");
  if (!_cardSelecctGiftDesText)
    _cardSelecctGiftDesText = HomeParts::Find<engine::UiText>(*this, "Window/Description");
  if (!_cardSelecctGiftCadNameText)
    _cardSelecctGiftCadNameText = HomeParts::Find<engine::UiText>(*this, "Window/CardName");
  if (!_cardSelecctGiftLimiitText)
    _cardSelecctGiftLimiitText = HomeParts::Find<engine::UiText>(*this, "Window/Available");
  if (!_CloseBtn) _CloseBtn = HomeParts::Find<engine::Button>(*this, "Window/CloseButton");
  if (!_BuyBtn) _BuyBtn = HomeParts::Find<engine::Button>(*this, "Window/BuyButton");
  if (!_InsTrans)
    if (auto fan = HomeParts::Object(*this, "Window/Fan")) _InsTrans = fan->GetTransform();
  if (!_clickMask) _clickMask = HomeParts::Find<engine::UiImage>(*this, "ClickMask");
  if (!_countTextPanel)
    if (auto panel = HomeParts::Object(*this, "Window/Art/CountPanel"))
      _countTextPanel = engine::RefCast<engine::RectTransform>(panel->GetTransform());
  if (!_countText) _countText = HomeParts::Find<engine::UiText>(*this, "Window/Art/CountPanel/Count");
  if (!_sAnim) _sAnim = Owner().GetComponent<engine::ClipPlayer>();
  // The template is only copied, never shown. `GenerateCard` switches each copy on.
  if (_cardViewTemplate) _cardViewTemplate->Owner().SetActive(false);
}

void UICardSelecctGiftView::OnDestroy() {
  // The late close and the flight both act on this popup or its cards, so they are stopped before
  // the base takes it down.
  OfferPopupKit::Kill(_closeTween);
  if (_flight) _flight->Kill(false);
  PopupWindow::OnDestroy();
}

void UICardSelecctGiftView::Init() {
  PATCHABLE(Init);
  PopupWindow::Init(Types::PopupWindowType::CardSelectGift, false);
  _configResourceLoader = Services::ConfigResourceLoader::Instance();
  engine::Weak<UICardSelecctGiftView> weak(this);
  OfferPopupKit::OnClick(_CloseBtn, [weak] {
    if (auto self = weak.Lock()) self->Close();
  });
  OfferPopupKit::OnClick(_BuyBtn, [weak] {
    if (auto self = weak.Lock()) self->OnClickBuy();
  });
}

// Buys whatever `GoodsId` the last `OpenView` stored.
void UICardSelecctGiftView::OnClickBuy() {
  engine::Weak<UICardSelecctGiftView> weak(this);
  OfferPurchase::Buy(
      LuaDatas::CommodityType::NEW_CHOICE_CARD, GoodsId, _BuyBtn,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        // The price has left the coins: the bar shows the server's total
        // before the cards fly.
        if (result && result->userProduct && result->userProduct->coin != -1 && SignalBus::OnCoinFromServer)
          SignalBus::OnCoinFromServer(std::int64_t{result->userProduct->coin});
        // The coin total above is passed on even if the popup has gone, since the bar does not
        // depend on it. Only the flight needs the popup. A total of -1 is not passed on.
        if (auto self = weak.Lock()) self->SendReward(result);
      });
}

void UICardSelecctGiftView::OpenView(Ref<LuaDatas::RewardActivityResult> result, bool isPositive) {
  PATCHABLE(OpenView, result, isPositive);
  if (uIClickInfoView) uIClickInfoView->Cleaninfo();
  auto info = result ? result->activityInfo() : nullptr;
  // Without activity info nothing is changed further and the popup stays unopened.
  if (!info) return;
  GoodsId = info->giftId();
  // With a limit of 3 and 1 bought, the text is made from 2 left of 3.
  if (_cardSelecctGiftLimiitText)
    _cardSelecctGiftLimiitText->SetText(
        OfferPopupKit::AvailableText(info->limit() - info->buyCount(), info->limit()));
  // The loader is set in `Init`, so it is null if that has not run.
  if (!_configResourceLoader) return;
  auto rewards = info->rewardList();
  auto first = rewards && rewards->Count() > 0 ? rewards->Item(0) : nullptr;
  // Only the first reward decides the card, its texts and the count. If it has no card config, the
  // popup does not open.
  _cardConfig = first && _configResourceLoader->CardConfigs
                    ? _configResourceLoader->GetCardConfig(first->id())
                    : nullptr;
  if (!_cardConfig) {
    PLDebug::LogWarning("card-select gift: the activity's first reward is no hero card");
    return;
  }
  engine::Weak<UICardSelecctGiftView> weak(this);
  // The picture may arrive after the popup or its image is gone, so the callback checks both. The
  // art's sprite is also kept in `_roleBackSprite` until `Close`.
  if (_cardSelecctGiftBGImage && _cardConfig->unlock_background)
    _configResourceLoader->LoadAssetAsync(
        Ref<engine::SceneObject>(&_cardSelecctGiftBGImage->Owner()), Services::AssetType::RoleBackSprite,
        *_cardConfig->unlock_background, [weak](Ref<engine::Sprite> sprite) {
          auto self = weak.Lock();
          if (!self || !sprite || !self->_cardSelecctGiftBGImage) return;
          self->_roleBackSprite = sprite;
          self->_cardSelecctGiftBGImage->sprite = sprite;
        });
  if (_cardSelecctGiftTitleImage && _cardConfig->unlock_name)
    _configResourceLoader->LoadAssetAsync(Ref<engine::SceneObject>(&_cardSelecctGiftTitleImage->Owner()),
                                          Services::AssetType::ConfigImage, *_cardConfig->unlock_name,
                                          [weak](Ref<engine::Sprite> sprite) {
                                            auto self = weak.Lock();
                                            if (self && sprite && self->_cardSelecctGiftTitleImage)
                                              self->_cardSelecctGiftTitleImage->sprite = sprite;
                                          });
  if (_cardSelecctGiftDesText)
    _cardSelecctGiftDesText->SetText(
        LurvikTools::Instance()->GetLocalizedString(_cardConfig->purchase_desc.value_or("")));
  if (_cardSelecctGiftCadNameText)
    _cardSelecctGiftCadNameText->SetText(fmt::format("{} {}", first->count(), LocalizedName(first->id())));
  // `first` cannot be null here, because `_cardConfig` is found only through it.
  CardCount = first->count();
  // The fan is built before `Open`, so the window appears with its cards in place.
  ShowFan();
  OfferPopupKit::PlayAudio("AL_switch");
  Open(isPositive);
  AddPopupOpenedRecord();
}

// Places cards on an arc around a point `distance` below `anchor`, leftmost first. `maxDegree`
// limits the angle of the whole fan and `minDegree` the angle between neighbours, so the smaller
// resulting step wins. With 40 and 15, five cards get min(15, 40 / 4) = 10 degrees a step, while
// three get min(15, 40 / 2) = 15.
std::vector<UICardSelecctGiftView::FanCard> UICardSelecctGiftView::Fan(std::int32_t count, glm::vec3 anchor,
                                                                       float distance, float maxDegree,
                                                                       float minDegree,
                                                                       std::int32_t maxCount) {
  std::vector<FanCard> fan;
  // Fewer than two cards give an empty fan. The check also keeps `spread` at 1 or more, so the
  // division below is never by zero.
  if (count < 2 || maxCount < 2) return fan;
  const glm::vec3 pivot = anchor - glm::vec3(0.0f, distance, 0.0f);
  const glm::vec3 arm = anchor - pivot;
  // Counts the gaps, not the cards, and stops growing at `maxCount`. Eight cards with a `maxCount`
  // of 5 are drawn as five with four gaps.
  const auto spread = static_cast<float>(std::min(maxCount - 1, count - 1));
  const float step = std::min(minDegree, maxDegree / spread);
  const auto cards = std::min(count, maxCount);
  for (std::int32_t i = 0; i < cards; ++i) {
    // Starts half the fan to the left and steps right. Four gaps of 10 degrees give 20, 10, 0, -10
    // and -20, so the middle card of an odd fan sits exactly on `anchor`.
    const float degrees = spread * 0.5f * step - step * static_cast<float>(i);
    const glm::quat rotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    fan.push_back({rotation * arm + pivot, degrees});
  }
  return fan;
}

void UICardSelecctGiftView::ShowFan() {
  // Clears the old fan first, which also takes the count panel off the card about to be destroyed.
  CleanCard();
  const auto fan = Fan(CardCount, _pos, _distance, _maxDegree, _minDegree, _maxCount);
  // Ends as the card made last, which carries the count panel. It is null when the fan is empty or
  // the last copy failed, and the panel is then hidden.
  Ref<UICardView> last;
  for (const auto& card : fan) {
    last =
        GenerateCard(card.position, glm::angleAxis(glm::radians(card.degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    // Each card is given the full count, not its share of it. The number drawn may be smaller than
    // `CardCount` because of `_maxCount`.
    if (last) last->Init(_cardConfig, CardCount, true, nullptr, nullptr);
  }
  if (!_countTextPanel) return;
  _countTextPanel->Owner().SetActive(last != nullptr);
  if (!last) return;
  if (_countText) _countText->SetText(std::to_string(CardCount));
  // The parent is changed first, because the position, rotation and scale below are meant for the
  // new parent.
  _countTextPanel->SetParent(last->GetTransform(), false);
  _countTextPanel->SetAnchoredPosition(_cardCountPos);
  // The identity rotation is set through `SetRotation` and not `SetLocalRotation`, so the number
  // stays upright on a tilted card.
  _countTextPanel->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _countTextPanel->SetLocalScale(glm::vec3(1.0f));
  // Last among the card's children, so the panel is drawn over the card's own parts.
  _countTextPanel->SetAsLastSibling();
}

Ref<UICardView> UICardSelecctGiftView::GenerateCard(glm::vec3 pos, glm::quat rotation) {
  PATCHABLE(GenerateCard, pos, rotation);
  if (!_cardViewTemplate || !_InsTrans) return nullptr;
  auto object =
      engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_cardViewTemplate->Owner()), _InsTrans);
  object->SetActive(true);
  auto rect = engine::RefCast<engine::RectTransform>(object->GetTransform());
  object->GetTransform()->SetLocalPosition(pos);
  object->GetTransform()->SetLocalRotation(rotation);
  // Listed before the card component is checked, so a copy without one is still destroyed by
  // `CleanCard`.
  if (rect) _uICardViews.push_back(rect);
  auto card = object->GetComponent<UICardView>();
  if (!card) return nullptr;
  card->MonoBase::Init();
  engine::Weak<UICardSelecctGiftView> weak(this);
  card->OnClickCard = [weak](std::int32_t cardId, std::int32_t count) {
    auto self = weak.Lock();
    if (self && self->uIClickInfoView) self->uIClickInfoView->showClickInfo(cardId, count, 1.0f);
  };
  object->GetTransform()->SetLocalScale(glm::vec3(kCardScale));
  return card;
}

void UICardSelecctGiftView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  PopupWindow::Open(isPositive);
}

bool UICardSelecctGiftView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  OfferPopupKit::PlayAudio("AL_Normal_Click");
  Close();
  return true;
}

void UICardSelecctGiftView::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  // Counted on the cached record before the flight, because `OnTweenBack` compares it with the
  // limit to see whether the gift is sold out.
  if (auto activity = CachedActivity(); activity && activity->activityInfo())
    activity->activityInfo()->buyCount(activity->activityInfo()->buyCount() + 1);
  auto user = result ? result->userProduct : nullptr;
  // A missing result or user gives an empty list, so no card is announced, but the flight below
  // still runs and closes the popup.
  for (const auto& product : user ? user->userProductList : std::vector<Ref<Datas::Commodity>>{}) {
    // Only goods whose id is a card's are announced here. Others are passed over.
    if (!product || Utilities::Match3Util::GetIdType(product->id) != Datas::IdType::Card) continue;
    auto card = engine::MakeRef<Datas::CardCommodity>();
    card->id = product->id;
    card->count = product->count;
    if (SignalBus::OnCommodityFromServer) SignalBus::OnCommodityFromServer(card);
  }
  // One flight a grant, however many goods it holds: the fan flies once and closes once.
  BackKey(false);
  FlyCardNew();
}

// Scatters the fan for half a second, then sends all the cards to the home button. The last tween
// ends at 1.5 on the sequence's own time, and `OnTweenBack` follows.
void UICardSelecctGiftView::FlyCardNew() {
  PATCHABLE(FlyCardNew);
  // The panel is a child of the last card and would fly along with it.
  if (_countTextPanel) _countTextPanel->Owner().SetActive(false);
  // An earlier flight would go on moving the same cards against this one.
  if (_flight) _flight->Kill(false);
  _flight = tw::MakeSequence();
  for (const auto& rect : _uICardViews) {
    if (!rect) continue;
    // The card's place in the fan is read before anything moves, so the offsets below are relative
    // to it.
    const auto p = rect->LocalPosition();
    const auto s = rect->LocalScale();
    const float a = rect->LocalEulerAngles().z;
    // Relative to the present size, so a card at 1.3 shrinks to 1.17.
    _flight->Insert(0.0f, tw::Scale(rect, s * 0.9f, 0.25f));
    _flight->Insert(0.0f,
                    Eased(tw::LocalRotate(rect, {0.0f, 0.0f, a + engine::Random::Range(-2.0f, 2.0f)}, 0.25f),
                          engine::Ease::OutQuart));
    // A card at x 100 lands anywhere from -100 to 300, and y varies by the same 200 either way.
    // Depth is kept.
    _flight->Insert(0.0f, Eased(tw::LocalMove(rect,
                                              {engine::Random::Range(p.x - 200.0f, p.x + 200.0f),
                                               engine::Random::Range(p.y - 200.0f, p.y + 200.0f), p.z},
                                              0.5f),
                                engine::Ease::OutQuart));
    // Begins where the scatter ends. Turning and moving both run from 0.5 to 1.5.
    _flight->Insert(0.5f, Eased(tw::LocalRotate(rect, glm::vec3(0.0f), 1.0f), engine::Ease::InOutQuart));
    _flight->Insert(0.5f, tw::LocalMove(rect, kFlyTarget, 1.0f));
    // The whole flight runs through this ease.
    _flight->SetEase(engine::Ease::InOutQuart);
    // The size reaches zero at 1.2, before the move ends at 1.5, so the cards vanish shortly
    // before the button.
    _flight->Insert(0.7f, tw::Scale(rect, 0.0f, 0.5f));
  }
  engine::Weak<UICardSelecctGiftView> weak(this);
  _flight->OnComplete([weak] {
    if (auto self = weak.Lock()) self->OnTweenBack();
  });
}

void UICardSelecctGiftView::FlyCard() {
  PATCHABLE(FlyCard);
  // The five moves below need five cards; a smaller fan takes the newer flight.
  if (_uICardViews.size() < 5) return FlyCardNew();
  BackKey(false);
  if (_countTextPanel) _countTextPanel->Owner().SetActive(false);
  if (_flight) _flight->Kill(false);
  _flight = tw::MakeSequence();
  const auto& first = _uICardViews[0];
  _flight->Insert(0.0f, tw::Scale(first, 0.7f, 1.0f));
  _flight->Insert(0.0f, Eased(tw::LocalMove(first, glm::vec3(0.0f), 1.0f), engine::Ease::OutQuart));
  _flight->Insert(1.5f, tw::LocalRotate(first, glm::vec3(0.0f), 0.5f));
  constexpr glm::vec3 kSpots[] = {{4, 152, 0}, {151, 48, 0}, {99, -177, 0}, {-123, -177, 0}, {-152, 48, 0}};
  // Index 0 is the first card again, so it leaves the centre for the top of the ring.
  for (std::size_t i = 0; i < std::size(kSpots); ++i)
    if (_uICardViews[i]) _flight->Insert(1.5f, tw::LocalMove(_uICardViews[i], kSpots[i], 0.1f));
  _flight->Insert(3.0f, tw::LocalMove(first, kFlyTarget, 0.3f));
  _flight->Insert(3.0f, tw::Scale(first, 0.0f, 0.3f));
  engine::Weak<UICardSelecctGiftView> weak(this);
  _flight->OnComplete([weak] {
    if (auto self = weak.Lock()) self->OnTweenBack();
  });
}

void UICardSelecctGiftView::OnTweenBack() {
  PATCHABLE(OnTweenBack);
  BackKey(true);
  if (auto activity = CachedActivity(); activity && activity->activityInfo()) {
    const auto info = activity->activityInfo();
    PLDebug::Log(fmt::format("bk{0}{1}", info->buyCount(), info->limit()));
    // With a limit of 3, the third purchase makes the two equal and the gift is reported as bought
    // out. Earlier purchases only close the popup.
    if (info->buyCount() == info->limit()) {
      PLDebug::Log(fmt::format("bk+{0}{1}", info->buyCount(), info->limit()));
      if (SignalBus::OnBuyCardGiftSuccess) SignalBus::OnBuyCardGiftSuccess();
    }
  }
  // The flown cards go at once instead of waiting for the delayed step in `Close`, whose own
  // `CleanCard` then finds an empty list.
  CleanCard();
  Close();
}

void UICardSelecctGiftView::CleanCard() {
  PATCHABLE(CleanCard);
  // The panel goes back to the art before the cards are destroyed, otherwise it would be destroyed
  // together with the card that holds it. Its tilt and scale are reset for the next fan.
  if (_countTextPanel) {
    _countTextPanel->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _countTextPanel->SetLocalScale(glm::vec3(1.0f));
    if (_cardSelecctGiftBGImage) _countTextPanel->SetParent(_cardSelecctGiftBGImage->GetTransform(), false);
  }
  for (auto& rect : _uICardViews)
    if (rect) rect->Owner().DestroyNow();
  // Emptied so that a repeated call or a later flight finds no destroyed cards.
  _uICardViews.clear();
}

void UICardSelecctGiftView::SetBuyMask(bool state) {
  PATCHABLE(SetBuyMask, state);
  if (_clickMask) _clickMask->Owner().SetActive(state);
}

// Plays the closing clip and leaves the real close to a delayed step, so the window is still there
// while the clip runs.
void UICardSelecctGiftView::Close() {
  PATCHABLE(Close);
  if (_sAnim) _sAnim->Play("Close");
  engine::Weak<UICardSelecctGiftView> weak(this);
  // A second call restarts the wait, so the base close is not run twice by two pending steps.
  OfferPopupKit::Kill(_closeTween);
  _closeTween = LurvikTools::Instance()->DOLateExec(kCloseSeconds, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    self->CleanCard();
    self->SetBuyMask(false);
    self->PopupWindow::Close();
  });
  // The opened record is removed now and not after the delay.
  OnRemovePopupOpenedRecord();
  // The loader keeps no handle of a loaded picture: letting go of it releases it.
  _roleBackSprite = nullptr;
}

// ---- The entry button.

void UICardSelecctGiftButton::UpdateState() { PATCHABLE(UpdateState); }

void UICardSelecctGiftButton::ShowGiftButton() { PATCHABLE(ShowGiftButton); }

void UICardSelecctGiftButton::OnDestroy() {
  OfferPopupKit::Kill(_csGiftTimeDown);
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
