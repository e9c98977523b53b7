/*
 * Shows one hero card for purchase, for coins or as a paid offer, beside a carousel of its skins
 * that can be equipped or bought. Open fills the card side at once and the skin side a moment
 * later; Close undoes the subscriptions, the countdown and the generated cards. A purchase stores
 * BuyIndex (1 for five cards, 2 for one) before it starts, and FlyCard reads it when the cards are
 * sent off, after which the view closes itself. Skin actions work on Index and selectSkiinConfig,
 * both set by SelectSkin. Callbacks that outlive a call hold the view weakly.
 */
#include "home/cards/ui_add_diamonds_card_view.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/localized_format.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "home/card_pictures.h"
#include "home/cards/ui_multiple_card_view.h"
#include "home/home_parts.h"
#include "home/offers/offer_purchase.h"
#include "home/skins/skin_rows.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {
using ::Pelorin::Tools::LurvikTools;
using ::Pelorin::Tools::PLDebug;
using Services::HttpService;
using ColorVal = Datas::Defines::ColorVal;

constexpr float kDefaultPortraitY = 89.0f;
// Person numbers start here: this is subtracted from one to get an index into _personPosY.
constexpr std::int32_t kPersonBase = 80000;
constexpr float kSkinListDelay = 0.25f;
constexpr float kCloseDelay = 0.5f;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// The commodity type of a skin bought with coins, and of an offer's goods.
constexpr std::int32_t kSkinPurchase = 39;
constexpr std::int32_t kOfferPurchase = 2;

/// An optional part (lights, effects): none, without a warning, when the layout has none.
engine::Ref<engine::SceneObject> Optional(const engine::Component& view, std::string_view path) {
  auto found = view.Owner().GetTransform()->Find(path);
  return found ? engine::Ref<engine::SceneObject>(&found->Owner()) : nullptr;
}
// Null covers both a missing object and an object without the component, so callers need only one
// check.
template <class T>
engine::Ref<T> OptionalPart(const engine::Component& view, std::string_view path) {
  auto object = Optional(view, path);
  return object ? object->GetComponent<T>() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) { HomeParts::SetActive(part, shown); }
// For a component the whole owning object is switched on or off, not just the component. Null is
// accepted, so optional parts need no check at the call.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}
void Click(const char* clip = "AL_Normal_Click") {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(clip);
}
std::string Localized(const Datas::ConfigText& key) {
  return LurvikTools::Instance()->GetLocalizedString(key.value_or(""));
}
void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

/// The grade looks: the title colour of texts 0 and 1, and the colour of text 2 and the description.
struct GradeLook {
  glm::vec4 title;
  glm::vec4 text;
};
// A grade outside the four named ones gets white for both colours.
GradeLook LookOf(std::int32_t grade) {
  switch (static_cast<Types::CardGradeType>(grade)) {
    case Types::CardGradeType::Copper:
      return {ColorVal::SelectCardGreenTitleColor, ColorVal::SelectCardGreenTextColor};
    case Types::CardGradeType::Silver:
      return {ColorVal::SelectCardBlurTitleColor, ColorVal::SelectCardBlurTextColor};
    case Types::CardGradeType::Gold:
      return {ColorVal::SelectCardOrangeTitleColor, ColorVal::SelectCardOrangeTextColor};
    case Types::CardGradeType::Diamonds:
      return {ColorVal::SelectCardPurpleTitleColor, ColorVal::SelectCardPurpleTextColor};
    default: return {glm::vec4(1.0f), glm::vec4(1.0f)};
  }
}
}  // namespace

void UIAddDiamondsCardView::Awake() { FindParts(); }

void UIAddDiamondsCardView::FindParts() {
  // The close button doubles as the mark that the search has been done, so Awake and Init may both
  // call this in either order.
  if (_closeBtn) return;
  auto text = [this](std::string_view path) { return HomeParts::Find<engine::UiText>(*this, path); };
  auto button = [this](std::string_view path) { return HomeParts::Find<engine::Button>(*this, path); };
  auto part = [this](std::string_view path) { return HomeParts::Object(*this, path); };
  _background = HomeParts::Find<engine::RectTransform>(*this, "Window");
  _bgview = OptionalPart<engine::ClipPlayer>(*this, "Window");
  _closeBtn = button("Window/CloseButton");
  _clickMask = part("ClickMask");
  _buyCardView = part("Window/Card");
  _personImage = HomeParts::Find<engine::UiImage>(*this, "Window/Card/PersonArea/Person/Portrait");
  _cardNameText = text("Window/Card/Name");
  _cardDesText = text("Window/Card/Desc");
  _rarityImage = HomeParts::Find<engine::UiImage>(*this, "Window/Card/Rarity");
  _rarityText = text("Window/Card/Rarity/Text");
  _chargingImage = HomeParts::Find<engine::UiImage>(*this, "Window/Card/Charging");
  _chargingText = text("Window/Card/Charging/Text");
  // The order matters: ShowGradeLook gives entries 0 and 1 the title colour, and entry 2, the
  // name, the text colour.
  _ColorTexts = {text("Window/Card/Rarity/Text"), text("Window/Card/Charging/Text"),
                 text("Window/Card/Name")};
  _lightObj = Optional(*this, "Window/Card/Light");
  _lightBg = {Optional(*this, "Window/Card/LightBg"), Optional(*this, "Window/Card/LightBg2")};
  _content = part("Window/Card/Fan");
  insParent = part("Window/Card/Fan/Cards");
  _defPos = part("Window/Card/Fan/OneRest");
  _oneCardNode = part("Window/Card/Fan/OneRest/One");
  _cardTemplate = part("Window/Card/Fan/CardTemplate");
  _countTextPanel = HomeParts::Find<engine::RectTransform>(*this, "Window/Card/Count");
  _countText = text("Window/Card/Count/Value");
  _rightCardGradle = OptionalPart<engine::UiImage>(*this, "Window/Card/Count/Grade");
  _onePnl = part("Window/Card/Buy/One");
  _buyOneBtn = button("Window/Card/Buy/One/OneButton");
  _onCardMoney = text("Window/Card/Buy/One/OneButton/Face/Caption");
  _fivePnl = part("Window/Card/Buy/Five");
  _buyBtn = button("Window/Card/Buy/Five/FiveButton");
  _coinText = text("Window/Card/Buy/Five/FiveButton/Face/Caption");
  _buyConfigCoins = text("Window/Card/Buy/Was");
  _adCardPnl = part("Window/Card/Buy/Ad");
  _oneCardNoBuy = part("Window/Card/Buy/NoBuyOne");
  _FiveCardNoBuy = part("Window/Card/Buy/NoBuyFive");
  _FiveCardNoText = text("Window/Card/Buy/NoBuyFive/Text");
  _moneyBuyOneBtn = button("Window/Card/Buy/OfferOne");
  _moneyBuyOneText = part("Window/Card/Buy/OfferOne/Face/Regular");
  _moneyBuyOne = part("Window/Card/Buy/OfferOne/Face/Sale");
  _moneyBuyFiveBtn = button("Window/Card/Buy/OfferFive");
  _moneyBuyFiveText = part("Window/Card/Buy/OfferFive/Face/Regular");
  _moneyBuyFive = part("Window/Card/Buy/OfferFive/Face/Sale");
  _saleparticalPnl = Optional(*this, "Window/Card/Buy/SaleFx");
  _timedownPnl = part("Window/Card/Buy/Countdown");
  _timedownText = text("Window/Card/Buy/Countdown/Text");
  _selectSkinView = part("Window/Skins");
  scrollView = HomeParts::Find<ScrollView>(*this, "Window/Skins/Carousel");
  _leftSkinBtn = button("Window/Skins/SkinLeftButton");
  _rightSkinBtn = button("Window/Skins/SkinRightButton");
  _uISkinBtnController = HomeParts::Find<UISkinBtnController>(*this, "Window/Skins/SkinButton");
  _uiSelectSkinBtn = button("Window/Skins/SkinButton/SelectButton");
  _uiSkinInfoBtn = button("Window/Skins/SkinButton/BuyButton");
  _uiGetSkinBtnText = text("Window/Skins/SkinButton/BuyButton/Face/Caption");
  _uISkinSkillView = HomeParts::Find<UISkinSkillView>(*this, "Window/Skins/Skill");
  _uiSkillText = text("Window/Skins/Skill");
  _uiSkinName = text("Window/Skins/SkinName");
  _uiIsSelectNode = part("Window/Skins/Equipped");
  _uiLockNode = part("Window/Skins/Lock");
  _skinMask = part("Window/Skins/Mask");
}

// Call this once for a view: each call adds the button handlers again and appends to _particles
// again.
void UIAddDiamondsCardView::Init() {
  PATCHABLE(Init);
  FindParts();
  engine::Weak<UIAddDiamondsCardView> weak(this);
  if (scrollView)
    scrollView->OnSelectionChanged([weak](std::int32_t index) {
      if (auto self = weak.Lock()) self->OnSelectionChanged(index);
    });
  if (insParent) saveV3 = insParent->GetTransform()->Position();
  SetBuyMask(false);
  Show(_buyCardView, true);
  Show(_selectSkinView, true);
  // The view starts out closed. Close also calls OnWindowsClose, so a listener set before Init is
  // told of this first closing too.
  Close();
  WireButtons();
  for (const auto& light : {_lightParticle1, _lightParticle2, _lightParticle3})
    if (light) _particles.push_back(engine::Ref<engine::SceneObject>(&light->Owner()));
}

void UIAddDiamondsCardView::WireButtons() {
  engine::Weak<UIAddDiamondsCardView> weak(this);
  // Builds each handler in one way: a missing button is skipped, and a press does nothing once the
  // view is gone.
  auto wire = [weak](const engine::Ref<engine::Button>& button, auto action) {
    if (!button) return;
    button->onClick.Add([weak, action] {
      if (auto self = weak.Lock()) action(*self);
    });
  };
  wire(_leftSkinBtn, [](UIAddDiamondsCardView& v) {
    if (v.scrollView) v.scrollView->SelectPrevCell();
  });
  wire(_rightSkinBtn, [](UIAddDiamondsCardView& v) {
    if (v.scrollView) v.scrollView->SelectNextCell();
  });
  // Before a skin has been selected there is no config to take the card id from, so the press is
  // ignored.
  wire(_uiSelectSkinBtn, [](UIAddDiamondsCardView& v) {
    if (v.selectSkiinConfig) v.OnClickSelect(v.selectSkiinConfig->card_id);
  });
  wire(_uiSkinInfoBtn, [](UIAddDiamondsCardView& v) {
    Click();
    v.GetSelectedSkin();
  });
  wire(_closeBtn, [](UIAddDiamondsCardView& v) {
    Click();
    v.AnimatedClose();
  });
  // Makes the handler for a coin purchase. BuyIndex is stored before OnBuyCard runs, because the
  // listener may send the cards off, and FlyCard picks the set of cards by it.
  auto buyCoins = [](std::int32_t index) {
    return [index](UIAddDiamondsCardView& v) {
      Click();
      v.BuyIndex = index;
      if (v.OnBuyCard) v.OnBuyCard(v._cardConfig);
    };
  };
  wire(_buyBtn, buyCoins(1));
  wire(_buyOneBtn, buyCoins(2));
  // The offer buttons use the same numbers as the coin buttons: 2 for one card, 1 for five.
  wire(_moneyBuyOneBtn, [](UIAddDiamondsCardView& v) { v.BuyOffer(v._moneyBuyOneBtn, 2); });
  wire(_moneyBuyFiveBtn, [](UIAddDiamondsCardView& v) { v.BuyOffer(v._moneyBuyFiveBtn, 1); });
}

// Safe to repeat: _subscribed makes a second add or a second remove do nothing. Open adds the
// handlers, and both Close and OnDestroy remove them, so a closed view does not react to skin
// signals.
void UIAddDiamondsCardView::Subscribe(bool on) {
  auto& bus = Tools::SignalBus::OnSelectSkin;
  if (on && !_subscribed) {
    bus.Add(this, &UIAddDiamondsCardView::OnClickSelect);
    Tools::SignalBus::OnCloseRoleInfoView.Add(this, &UIAddDiamondsCardView::Close);
    Tools::SignalBus::ChangeAddDiamoudSkinBtnState.Add(this, &UIAddDiamondsCardView::ChangeSkinBtnState);
  } else if (!on && _subscribed) {
    bus.Remove(this, &UIAddDiamondsCardView::OnClickSelect);
    Tools::SignalBus::OnCloseRoleInfoView.Remove(this, &UIAddDiamondsCardView::Close);
    Tools::SignalBus::ChangeAddDiamoudSkinBtnState.Remove(this, &UIAddDiamondsCardView::ChangeSkinBtnState);
  }
  _subscribed = on;
}

void UIAddDiamondsCardView::Open(engine::Ref<UICardDisplayView> cardDisplayView, std::int32_t cardCount,
                                 engine::Ref<Datas::SaleCardConfig> buyOne,
                                 engine::Ref<Datas::SaleCardConfig> buyFive, bool IsSale) {
  PATCHABLE(Open, cardDisplayView, cardCount, buyOne, buyFive, IsSale);
  // These parts depend on the card or the offer; they are hidden first and shown again below only
  // where they apply.
  for (const auto& part : {_skinMask, _saleparticalPnl, _timedownPnl, _oneCardNoBuy, _FiveCardNoBuy})
    Show(part, false);
  // FlyCard moves this node under _content for the flight, so it is put back at its rest place
  // with its local placement kept.
  if (_oneCardNode && _defPos) _oneCardNode->GetTransform()->SetParent(_defPos->GetTransform(), false);
  // A skin request left unanswered when the view was last closed must not block the select button
  // now.
  _selectskin = false;
  Subscribe(true);
  _uICardDisplayView = cardDisplayView;
  _cardConfig = cardDisplayView ? cardDisplayView->CardConfig : nullptr;
  if (!_cardConfig) return;
  // The buy buttons are set before AddCardToCardView and the locked check, because both may call
  // ShowNoBuy, which hides them again. In the reverse order the buttons would reappear on a card
  // that cannot be bought.
  ResetBuyCardView(buyOne, buyFive);
  ResetRoleImage(cardDisplayView);
  Click("AL_switch");
  // All grade lights go off before AddCardToCardView turns on those of this card's grade; after
  // it, this call would put them out.
  ResetLight();
  AddCardToCardView(_cardConfig, cardCount);
  // A card that is not open for purchase shows its unlock text in place of the buy buttons.
  if (_cardConfig->unlock_buy == 0) {
    SetText(_FiveCardNoText, Localized(_cardConfig->unlock_key));
    ShowNoBuy();
  }
  MonoBase::Open();
  engine::Weak<UIAddDiamondsCardView> weak(this);
  auto card = _cardConfig;
  // The skins are filled in 0.25 s after opening. The card is captured here, so the call uses the
  // card of this opening even if _cardConfig changes meanwhile.
  LurvikTools::Instance()->DOLateExec(kSkinListDelay, engine::Ref<engine::SceneObject>(&Owner()),
                                      [weak, card] {
                                        if (auto self = weak.Lock()) self->ResetSkinView(card);
                                      });
  AddPopupOpenedRecord();
}

// Replaces all four buy buttons, coin and offer alike, with the two notices. Used for locked cards
// and for cards whose display view has the advert price.
void UIAddDiamondsCardView::ShowNoBuy() {
  for (const auto& button : {_buyBtn, _buyOneBtn, _moneyBuyOneBtn, _moneyBuyFiveBtn}) Show(button, false);
  Show(_timedownPnl, false);
  Show(_oneCardNoBuy, true);
  Show(_FiveCardNoBuy, true);
}

void UIAddDiamondsCardView::ResetBuyCardView(engine::Ref<Datas::SaleCardConfig> buyOne,
                                             engine::Ref<Datas::SaleCardConfig> buyFive) {
  PATCHABLE(ResetBuyCardView, buyOne, buyFive);
  // Only the offer for one card decides between offer and coin buttons. The offer for five may be
  // missing; it then counts as not on sale.
  const bool offers = static_cast<bool>(buyOne);
  if (offers) {
    _buyOne = buyOne;
    _buyFive = buyFive;
    // Each offer button has two faces, regular and sale, of which exactly one is shown.
    Show(_moneyBuyOneText, !buyOne->isSale);
    Show(_moneyBuyOne, buyOne->isSale);
    const bool fiveOnSale = buyFive && buyFive->isSale;
    Show(_moneyBuyFiveText, !fiveOnSale);
    Show(_moneyBuyFive, fiveOnSale);
    // The countdown follows the offer for five cards alone; a sale on the single card does not
    // start it.
    if (fiveOnSale) {
      Show(_saleparticalPnl, true);
      Show(_timedownPnl, true);
      // The ticker of an earlier opening is stopped first, so that one countdown at most is
      // running.
      if (_saleTimeDown) _saleTimeDown->Kill();
      engine::Weak<UIAddDiamondsCardView> weak(this);
      _saleTimeDown = LurvikTools::Instance()->DOLoopExec(
          1.0f,
          [weak] {
            if (auto self = weak.Lock()) self->SaleTick();
          },
          false);
    }
  }
  // From here on `offers` chooses one pair of buttons and hides the other.
  Show(_buyBtn, !offers);
  Show(_buyOneBtn, !offers);
  Show(_moneyBuyOneBtn, offers);
  Show(_moneyBuyFiveBtn, offers);
  Show(_lightObj, true);
}

// Runs once a second during a sale. It compares the end of the offer for five with the current
// time, and after the end it turns both offers back to their regular form.
void UIAddDiamondsCardView::SaleTick() {
  // Without a label or an offer there is nothing to count, so the ticker ends itself.
  if (!_timedownText || !_buyFive) {
    if (_saleTimeDown) _saleTimeDown->Kill();
    return;
  }
  const std::int64_t remaining = _buyFive->endTime - LurvikTools::Instance()->GetTimeStamp(false);
  // At exactly zero the sale still holds. Past it, this branch runs again on each later tick until
  // Close stops the ticker; the repeats set the same values and change nothing.
  if (remaining < 0) {
    Show(_saleparticalPnl, false);
    Show(_timedownPnl, false);
    Show(_moneyBuyOneText, true);
    Show(_moneyBuyFiveText, true);
    Show(_moneyBuyOne, false);
    Show(_moneyBuyFive, false);
    // Only an offer on sale has a regular goods id to fall back to.
    for (const auto& offer : {_buyOne, _buyFive})
      if (offer && offer->isSale) offer->goodId = offer->realgoodId;
  }
  // The label is written after the sale has ended too; SaleTimeText turns a negative time into
  // zeros.
  _timedownText->SetText(SaleTimeText(remaining));
}

std::string UIAddDiamondsCardView::SaleTimeText(std::int64_t remainingMs) {
  // Negative times become 0 and fractions of a second are dropped. For example, 3,723,000 ms fills
  // the short form with 1, 2 and 3, and 93,784,000 ms, which is over a day, fills the long form
  // with 1 and 2.
  const std::int64_t seconds = std::max<std::int64_t>(0, remainingMs) / 1000;
  if (remainingMs < kDayMs)
    return ::Pelorin::Tools::LocalizedFormat("offer.time.hms", "{0}H {1}M {2}S",
                                             {seconds / 3600, seconds / 60 % 60, seconds % 60});
  return ::Pelorin::Tools::LocalizedFormat("offer.time.dh", "{0}D {1}H",
                                           {seconds / 86400, seconds / 3600 % 24});
}

// Finds the portrait's height from the person's number. "80003_f" loses its "_f", becomes 80003
// and gives index 3 of _personPosY. Anything that is not such a number falls back to
// kDefaultPortraitY.
float UIAddDiamondsCardView::PortraitY(const std::string& person) const {
  std::string digits = person;
  if (const auto at = digits.find("_f"); at != std::string::npos) digits.erase(at, 2);
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must use up the whole string: "80003x" is refused, as are an empty string and a
  // value too large for 32 bits.
  if (error != std::errc() || end != digits.data() + digits.size()) return kDefaultPortraitY;
  // The subtraction is done in 64 bits, since a large negative number minus the base would
  // overflow 32.
  const std::int64_t index = static_cast<std::int64_t>(number) - kPersonBase;
  // Below the table as well as past it: a smaller number must not index before it.
  if (index < 0 || index >= static_cast<std::int64_t>(_personPosY.size())) return kDefaultPortraitY;
  return _personPosY[static_cast<std::size_t>(index)];
}

// If the picture cannot be had, the portrait shown before stays, so the area does not go blank.
void UIAddDiamondsCardView::ShowPortrait(const std::string& name) {
  if (!_personImage) return;
  if (auto sprite = Tools::CardPictures::CardImage(name)) {
    _personImage->sprite = sprite;
    _personSprite = sprite;
  }
}

// Sets the badges, the portrait and its height. `cell` and its CardConfig must not be null; Open
// has checked both before this call.
void UIAddDiamondsCardView::ResetRoleImage(engine::Ref<UICardDisplayView> cell) {
  PATCHABLE(ResetRoleImage, cell);
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto& card = *cell->CardConfig;
  for (const auto& image : {_rarityImage, _chargingImage})
    if (image)
      if (auto title = loader->GetCardTitleImage(card.grade)) image->sprite = title;
  std::string portrait = card.person.value_or("");
  // An equipped skin replaces the card's own portrait. If the skin's config is missing or names no
  // portrait, the card's own one stays.
  if (cell->_useSkin)
    if (auto skin = loader->GetSkinConfig(SkinRows::EquippedSkinId(cell->CardCommodity)))
      portrait = skin->skin_portrait.value_or(portrait);
  ShowPortrait(portrait);
  // The parent of the image is moved, not the image. The height comes from the card's person even
  // when a skin is shown, so a skin does not shift the figure.
  if (_personImage)
    if (auto parent = engine::RefCast<engine::RectTransform>(_personImage->GetTransform()->Parent()))
      parent->SetLocalPosition({0.0f, PortraitY(card.person.value_or("")), 0.0f});
}

void UIAddDiamondsCardView::ResetLight() {
  PATCHABLE(ResetLight);
  for (const auto& light :
       {_lightParticle0, _lightParticle1, _lightParticle2, _lightParticle3, _lightParticle4})
    Show(light, false);
  for (const auto& part : {_lightParticle01, _lightParticle21, _lighParticle22, _lightParticle23,
                           _lightParticle24, _showBuyLight, _showBuyOneLight})
    Show(part, false);
}

void UIAddDiamondsCardView::SetOpacity(const engine::Ref<engine::SceneObject>& part, float alpha) {
  if (!part) return;
  // The CanvasGroup is added the first time it is needed. The part stays active and only turns
  // transparent, together with its children.
  auto group = part->GetComponent<engine::CanvasGroup>();
  if (!group) group = part->AddComponent<engine::CanvasGroup>();
  group->alpha = alpha;
}

void UIAddDiamondsCardView::AddCardToCardView(engine::Ref<Datas::CardConfig> card, std::int32_t cardCount) {
  PATCHABLE(AddCardToCardView, card, cardCount);
  // The anchor is read at each opening, since the fan is laid out in world positions around it.
  if (insParent) _pos = insParent->GetTransform()->Position();
  CardCount = cardCount;
  _cardConfig = card;
  // FlyCard and AnimatedClose leave these groups transparent, so each opening makes them opaque
  // again before cards are added.
  for (const auto& part : {_content, insParent, _oneCardNode}) SetOpacity(part, 1.0f);
  for (const auto& light : _lightBg) Show(light, true);
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto goods = loader->GetIdConfig(card->id);
  // Goods without an id config get an empty name and do not stop the opening.
  const std::string name = goods ? Localized(goods->localizeKey) : std::string();
  SetText(_cardNameText, name);
  SetText(_uiSkinName, name);
  SetText(_cardDesText, Localized(card->purchase_desc));
  SetText(_rarityText, Localized(card->grade_name));
  SetText(_chargingText, std::to_string(card->charge));
  // Five cards cost the price of four, next to the full price of five: at a price of 100 the
  // button says 400 and the other label 500. These are only labels; no coins are taken here.
  SetText(_coinText, std::to_string(4 * card->price));
  SetText(_buyConfigCoins, std::to_string(5 * card->price));
  SetText(_onCardMoney, std::to_string(card->price));
  // From two cards on, a fan is laid out around the anchor, and each card made gets the card's
  // data. A failed GenerateCard is skipped and the rest are still made.
  if (cardCount >= 2) {
    for (const auto& place : CardFan::Layout(_pos, _distance, cardCount, _maxCount, _minDegree, _maxDegree))
      if (auto made = GenerateCard(place.position,
                                   glm::angleAxis(glm::radians(place.degrees), glm::vec3(0, 0, 1)), false))
        made->Init(card, CardCount, true, nullptr, nullptr);
    Show(_countTextPanel, true);
    SetText(_countText, std::to_string(CardCount));
    // A negative grade turns into a huge unsigned number here, so the single size check below
    // refuses it as well.
    const auto grade = static_cast<std::size_t>(card->grade);
    if (_rightCardGradle && grade < _rightCardGradleSprite.size())
      _rightCardGradle->sprite = _rightCardGradleSprite[grade];
    ShowGradeLook(card->grade);
  } else {
    // One card at the anchor, as it stands: no data, light or colours.
    GenerateCard(_pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false);
    Show(_countTextPanel, false);
  }
  // Cards with the advert price show the advert panel in place of the panels for one and for five.
  const bool adPriced = static_cast<Types::PriceType>(card->price_type) == Types::PriceType::Ad;
  Show(_onePnl, !adPriced);
  Show(_fivePnl, !adPriced);
  Show(_adCardPnl, adPriced);
  // This asks the display view and not the config for the price, so it comes after the panels and
  // has the last word on the buttons.
  if (_uICardDisplayView && _uICardDisplayView->Price() == Types::PriceType::Ad) ShowNoBuy();
}

// Turns on one light and one object and colours the texts by grade. ResetLight must have run
// before, because the lights of other grades are not put out here.
void UIAddDiamondsCardView::ShowGradeLook(std::int32_t grade) {
  const std::array lights{_lightParticle0, _lightParticle1, _lightParticle2, _lightParticle3,
                          _lightParticle4};
  const std::array objects{_lightParticle01, _lightParticle21, _lighParticle22, _lightParticle23,
                           _lightParticle24};
  // The clamp keeps the index inside both arrays of five. The colours below use the grade as it
  // came: a grade of 7 gets the lights of 4 but white texts.
  const auto at = static_cast<std::size_t>(std::clamp(grade, 0, 4));
  Show(lights[at], true);
  Show(objects[at], true);
  const auto look = LookOf(grade);
  for (std::size_t i = 0; i < _ColorTexts.size(); ++i)
    if (_ColorTexts[i]) _ColorTexts[i]->color = i < 2 ? look.title : look.text;
  if (_cardDesText) _cardDesText->color = look.text;
}

// Makes one card from the template. `scene` picks both the parent and the list it is kept in: the
// single card's node with _oneCardViews, or the fan with _uICardViews.
engine::Ref<UICardView> UIAddDiamondsCardView::GenerateCard(glm::vec3 position, glm::quat rotation,
                                                            bool scene) {
  PATCHABLE(GenerateCard, position, rotation, scene);
  const auto& parent = scene ? _oneCardNode : insParent;
  if (!_cardTemplate || !parent) return nullptr;
  auto object = engine::SceneObject::Instantiate(_cardTemplate, parent->GetTransform(), false);
  object->SetActive(true);
  // Position and rotation are set after parenting and in world space, so they do not depend on
  // where the parent stands.
  object->GetTransform()->SetPosition(position);
  object->GetTransform()->SetRotation(rotation);
  // Only cards in these lists are moved by FlyCard and destroyed by CleanCard.
  if (auto rect = engine::RefCast<engine::RectTransform>(object->GetTransform()))
    (scene ? _oneCardViews : _uICardViews).push_back(rect);
  auto card = object->GetComponent<UICardView>();
  // The qualified name runs the base's own Init without arguments; the card data comes from a
  // separate Init call in AddCardToCardView.
  if (card) card->MonoBase::Init();
  object->GetTransform()->SetLocalScale(glm::vec3(_instantiateScale));
  return card;
}

// Plays the bought cards flying to `cell` and then closes the view. The tweens of all the cards
// sit in one sequence at the same times, so the cards move together and the end is reported once,
// about 2.3 s after the start.
void UIAddDiamondsCardView::FlyCard(engine::Ref<UICardDisplayView> cell) {
  PATCHABLE(FlyCard, cell);
  // BuyIndex comes from the button that started the purchase: 1 sends the fan, any other value the
  // single card.
  const bool fan = BuyIndex == 1;
  const auto& cards = fan ? _uICardViews : _oneCardViews;
  // Nothing to fly: the purchase still ends the view.
  if (cards.empty()) return OnTweenBack();
  // Without a cell to fly to, the cards go to the world origin.
  const glm::vec3 target = cell ? cell->GetTransform()->Position() : glm::vec3(0.0f);
  auto sequence = engine::tweens::MakeSequence();
  engine::Weak<UIAddDiamondsCardView> weak(this);
  for (const auto& rect : cards) {
    const engine::Ref<engine::Transform> card = rect;
    const glm::vec3 at = card->Position();
    // Each card gets its own nearby point, up to 1 unit away in x and y, so the cards spread apart
    // before they leave.
    const glm::vec3 near{at.x + engine::Random::Range(-1.0f, 1.0f), at.y + engine::Random::Range(-1.0f, 1.0f),
                         at.z};
    // During the first second a card shrinks to 0.8 and tilts by 5 degrees; two short shakes, at
    // 0.2 s and 0.7 s, overlap with this.
    sequence->Insert(0.0f, engine::tweens::Scale(card, glm::vec3(0.8f, 0.8f, 0.0f), 1.0f));
    sequence->Insert(0.0f, engine::tweens::LocalRotate(card, {0.0f, 0.0f, -5.0f}, 1.0f));
    for (const float at : {0.2f, 0.7f})
      sequence->Insert(at, engine::tweens::ShakePosition(card, 0.2f, glm::vec3(20.0f), 50, false));
    // Added once for each card, so with five cards it runs five times at 0.9 s. That is harmless
    // because each step only sets a state that the first run has already set.
    sequence->InsertCallback(0.9f, [weak, fan] {
      auto self = weak.Lock();
      if (!self) return;
      const auto& moved = fan ? self->insParent : self->_oneCardNode;
      // The moved node keeps its world position under the new parent, so the cards do not jump.
      // Open puts the single card's node back later.
      if (moved && self->_content) moved->GetTransform()->SetParent(self->_content->GetTransform(), true);
      Show(fan ? self->_showBuyLight : self->_showBuyOneLight, true);
      // The set of cards that was not bought turns transparent; AddCardToCardView restores the
      // opacity at the next opening.
      self->SetOpacity(fan ? self->_oneCardNode : self->insParent, 0.0f);
      self->SetOpacity(self->_content, 0.0f);
      for (const auto& light : self->_lightBg) Show(light, false);
    });
    // The small hop to the nearby point takes 0.3 s, from 1.0 s to 1.3 s, and ends before the
    // flight starts.
    auto move = engine::tweens::Move(card, near, 0.3f);
    move->SetEase(engine::Ease::OutExpo);
    sequence->Insert(1.0f, move);
    auto turn = engine::tweens::LocalRotate(card, glm::vec3(0.0f), 0.3f);
    turn->SetEase(engine::Ease::OutExpo);
    sequence->Insert(1.5f, turn);
    // The flight starts at 1.5 s and takes 0.8 s, while the tilt is turned back to zero in its
    // first 0.3 s.
    sequence->Insert(1.5f, engine::tweens::Move(card, target, 0.8f));
  }
  sequence->OnComplete([weak] {
    if (auto self = weak.Lock()) self->OnTweenBack();
  });
}

void UIAddDiamondsCardView::OnTweenBack() {
  PATCHABLE(OnTweenBack);
  // The cards are cleared here and again in Close; the second call finds empty lists.
  CleanCard();
  Close();
}

void UIAddDiamondsCardView::CleanCard() {
  PATCHABLE(CleanCard);
  // The count panel goes back under the window, unturned and at full size, so that it does not
  // depend on a node the flight has moved.
  if (_countTextPanel) {
    _countTextPanel->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _countTextPanel->SetLocalScale(glm::vec3(1.0f));
    if (_background) _countTextPanel->SetParent(_background, false);
  }
  for (auto* list : {&_uICardViews, &_oneCardViews}) {
    // Destruction is put off, but the lists are emptied now, so the next opening starts without
    // old cards.
    for (const auto& card : *list)
      if (card) card->Owner().DestroyLater();
    list->clear();
  }
}

// The mask goes on when an offer purchase starts and off when it is refused or the flight has
// begun. Close takes it off too, so a closed view cannot keep it.
void UIAddDiamondsCardView::SetBuyMask(bool state) {
  PATCHABLE(SetBuyMask, state);
  Show(_clickMask, state);
}

void UIAddDiamondsCardView::Close() {
  PATCHABLE(Close);
  // Close is itself a handler of OnCloseRoleInfoView, so it may remove itself while that signal is
  // being raised.
  Subscribe(false);
  if (_saleTimeDown) _saleTimeDown->Kill();
  _saleTimeDown = nullptr;
  CleanCard();
  SetBuyMask(false);
  // Closing drops the back-key record through the dismiss listener.
  MonoBase::Close();
  // Told last, when the subscriptions, the countdown and the cards are already gone, so a listener
  // may open the view again.
  if (OnWindowsClose) OnWindowsClose();
}

// Dismissal by the back key closes at once, without the half second of animation in AnimatedClose.
bool UIAddDiamondsCardView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return true;
}

void UIAddDiamondsCardView::AnimatedClose() {
  PATCHABLE(AnimatedClose);
  Show(_lightObj, false);
  // The cards vanish at once while the window plays "Close"; they are destroyed only when Close
  // runs 0.5 s later.
  SetOpacity(_oneCardNode, 0.0f);
  SetOpacity(insParent, 0.0f);
  if (_bgview) _bgview->Play("Close");
  // Only lights that are switched on play "Hide"; those of other grades are inactive.
  for (const auto& light : {_lightParticle1, _lightParticle2, _lightParticle3})
    if (light && light->Owner().ActiveSelf()) light->Play("Hide");
  engine::Weak<UIAddDiamondsCardView> weak(this);
  LurvikTools::Instance()->DOLateExec(kCloseDelay, [weak] {
    if (auto self = weak.Lock()) self->Close();
  });
}

void UIAddDiamondsCardView::BuyOffer(const engine::Ref<engine::Button>& button, std::int32_t index) {
  Click();
  // Index 2 is the offer for one card and 1 the offer for five, as wired in WireButtons.
  const auto& offer = index == 2 ? _buyOne : _buyFive;
  // This check comes before the button is locked and the mask shown, so a press without an offer
  // leaves nothing blocked.
  if (!offer || !button) return;
  // The button and the whole view are blocked while the purchase runs, so a second press cannot
  // start another one. BuyIndex is stored now because FlyCard needs it after the answer.
  button->interactable = false;
  BuyIndex = index;
  SetBuyMask(true);
  // The shared offer purchase also shows the coins left and says why a refusal came.
  engine::Weak<UIAddDiamondsCardView> weak(this);
  OfferPurchase::Buy(
      static_cast<LuaDatas::CommodityType>(kOfferPurchase), offer->goodId, button,
      [weak, button](engine::Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->OnOfferGranted(button, result);
      },
      [weak] {
        if (auto self = weak.Lock()) self->SetBuyMask(false);
      });
}

// Passes the goods on to the rest of the game, then asks OnMoneyBuy for the cell the cards should
// fly to.
void UIAddDiamondsCardView::OnOfferGranted(const engine::Ref<engine::Button>& button,
                                           const engine::Ref<Datas::SPurchaseCommodityResult>& result) {
  button->interactable = true;
  if (result && result->userProduct && Tools::SignalBus::OnCommodityFromServer)
    for (const auto& goods : result->userProduct->userProductList) {
      // Listeners get a fresh record holding only the id and the count; its other fields keep
      // their defaults.
      auto card = engine::MakeRef<Datas::CardCommodity>();
      card->id = goods->id;
      card->count = goods->count;
      Tools::SignalBus::OnCommodityFromServer(card);
    }
  // With no listener there is no target cell and so no flight; the mask is taken off and the view
  // stays open.
  if (!OnMoneyBuy) return SetBuyMask(false);
  engine::Weak<UIAddDiamondsCardView> weak(this);
  OnMoneyBuy([weak](engine::Ref<UICardDisplayView> cell) {
    auto self = weak.Lock();
    if (!self) return;
    // FlyCard may close the view at once when it has no cards. Taking the mask off afterwards is
    // harmless then, as Close has already done it.
    self->FlyCard(cell);
    self->SetBuyMask(false);
  });
}

void UIAddDiamondsCardView::ResetSkinView(engine::Ref<Datas::CardConfig> card) {
  PATCHABLE(ResetSkinView, card);
  if (!card) return;
  // A card without skins ends here after a log line, and the texts and portrait set by Open stay
  // as they are.
  auto skins = SkinRows::OfCard(card->id);
  if (skins.empty()) {
    PLDebug::LogFormat("当前卡片{0}，不存在皮肤", {std::to_string(card->id)});
    return;
  }
  PLDebug::LogFormat("当前卡片{0}，存在皮肤{1}个", {std::to_string(card->id), std::to_string(skins.size())});
  // The count is logged above because the list is moved away here.
  _skinList = std::move(skins);
  if (scrollView) scrollView->UpdateData(_skinList);
  // The carousel opens on the equipped skin if the display view uses skins, and on the first one
  // otherwise.
  std::int32_t index = 0;
  if (_uICardDisplayView && _uICardDisplayView->_useSkin)
    index = SkinRows::IndexOfEquipped(_skinList, _uICardDisplayView->CardCommodity);
  SelectSkin(index);
}

void UIAddDiamondsCardView::OnSelectionChanged(std::int32_t index) {
  PATCHABLE(OnSelectionChanged, index);
  PLDebug::LogFormat("Selected item info: index {0}", {std::to_string(index)});
  SelectSkin(index);
}

// Selects the current index again, so that the buttons and the lock are worked out from the latest
// state.
void UIAddDiamondsCardView::ChangeSkinBtnState() {
  PATCHABLE(ChangeSkinBtnState);
  SelectSkin(Index);
}

// Shows one skin: its texts, portrait, skill and the state of its button. Opening, the carousel
// and ChangeSkinBtnState all come through here, so Index and selectSkiinConfig stay in step with
// the picture for any valid index.
void UIAddDiamondsCardView::SelectSkin(std::int32_t index) {
  PATCHABLE(SelectSkin, index);
  // Both marks are hidden before the state is known; they are handed to SkinStateRule::Apply
  // further down.
  Show(_uiIsSelectNode, false);
  Show(_uiLockNode, false);
  Index = index;
  // An index outside the list is remembered in Index, but selectSkiinConfig keeps the last valid
  // skin.
  if (_skinList.empty() || index < 0 || index >= static_cast<std::int32_t>(_skinList.size())) return;
  const auto skin = _skinList[static_cast<std::size_t>(index)];
  selectSkiinConfig = skin;
  const auto card = Services::ConfigResourceLoader::Instance()->GetCardConfig(skin->card_id);
  SetText(_uiSkillText, Localized(skin->heroSkill_id));
  SetText(_cardNameText, Localized(skin->name_id));
  SetText(_uiSkinName, Localized(skin->skin_description));
  // A skin of type None stands for the card's own look, so the portrait and the description come
  // from the card config instead.
  if (skin->Gete_skin_type() != Datas::SkinType::None) {
    ShowPortrait(skin->skin_portrait.value_or(""));
    SetText(_cardDesText, Localized(skin->description_id));
  } else if (card) {
    ShowPortrait(card->person.value_or(""));
    SetText(_cardDesText, Localized(card->purchase_desc));
  }
  if (_uISkinSkillView) _uISkinSkillView->ShowSkill(skin);
  const auto state = SkinStateRule::Apply(
      *skin, _uICardDisplayView ? _uICardDisplayView->CardCommodity : nullptr, _uISkinBtnController.Get(),
      {_uiIsSelectNode, _uiLockNode}, _selectskin, _selectSkinID);
  // A buyable season skin is not sold here: its button gets the season pass caption, and
  // GetSelectedSkin opens that window.
  if (state == SkinStateRule::State::Buyable &&
      static_cast<Datas::SkinBuyType>(skin->buy_type) == Datas::SkinBuyType::Season)
    SetText(_uiGetSkinBtnText, LurvikTools::Instance()->GetLocalizedString("skin.button.seasonpass"));
  // Brings the carousel to the same skin when the selection did not come from it.
  if (scrollView) scrollView->SelectCell(index);
}

void UIAddDiamondsCardView::OnClickSelect(std::int32_t cardId) {
  PATCHABLE(OnClickSelect, cardId);
  // One request at a time: presses are ignored until the answer, good or bad, clears the flag.
  if (_selectskin) return;
  _selectskin = true;
  UseSkin(cardId, _selectSkinID);
}

// Asks the server to equip the skin. The view changes only when the answer comes, so a failed
// request leaves the shown selection as it was.
void UIAddDiamondsCardView::UseSkin(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(UseSkin, cardId, skinId);
  Show(_skinMask, true);
  LurvikTools::Instance()->OpenLoading();
  auto param = engine::MakeRef<Datas::SRequestSkinParam>();
  param->skinId = skinId;
  param->cardId = cardId;
  engine::Weak<UIAddDiamondsCardView> weak(this);
  // The part both answers share. The loading sign is closed even if the view is gone, since it
  // does not belong to the view; the result is the view, or null if it was destroyed meanwhile.
  auto settle = [weak] {
    LurvikTools::Instance()->CloseLoading();
    auto self = weak.Lock();
    if (!self) return self;
    Show(self->_skinMask, false);
    self->_selectskin = false;
    return self;
  };
  HttpService::Instance()->RequestUseSkin(
      param,
      [settle](engine::Ref<Datas::CardCommodity> card) {
        if (auto self = settle()) self->OnUseSkinAnswered(card);
      },
      [settle](std::int32_t code, const std::string&) {
        // The error tip is shown whether or not the view still exists.
        settle();
        LurvikTools::Instance()->OpenTip("connection.error.problem.tittle", "connection.error.problem.doc",
                                         "connection.error.problem.btn", nullptr, std::to_string(code));
      });
}

void UIAddDiamondsCardView::OnUseSkinAnswered(const engine::Ref<Datas::CardCommodity>& card) {
  // The server's record is passed on before the view's own listeners run, so they can already work
  // with the new skin if it has been stored.
  if (Tools::SignalBus::OnSelectSkinFromServer) Tools::SignalBus::OnSelectSkinFromServer(card);
  if (OnChangeSkinSuccess) OnChangeSkinSuccess();
  if (_uISkinBtnController) _uISkinBtnController->ShowSelected();
  Show(_uiIsSelectNode, true);
  if (Tools::SignalBus::OnCardSelectSkinChange) Tools::SignalBus::OnCardSelectSkinChange(Index);
}

void UIAddDiamondsCardView::GetSelectedSkin() {
  // This local reference keeps the config alive and unchanged through the Close call and the
  // signals below.
  const auto skin = selectSkiinConfig;
  if (!skin) return;
  if (static_cast<Datas::SkinBuyType>(skin->buy_type) == Datas::SkinBuyType::Season) {
    // The card selector and this view are closed before the season pass window is pushed, so
    // neither is left open with it.
    if (Tools::SignalBus::OnCloseCardSelectPresenter) Tools::SignalBus::OnCloseCardSelectPresenter();
    Close();
    if (Tools::SignalBus::OnPushWindow)
      Tools::SignalBus::OnPushWindow(Types::PopupWindowType::SeasonPass, true, nullptr);
    if (Tools::SignalBus::OnLogEvents) {
      auto fields = engine::Map<std::string, std::string>::New();
      fields.Set("card_id", std::to_string(skin->card_id));
      fields.Set("skin_id", std::to_string(skin->skin_id));
      fields.Set("skin_click_type", "3");
      Tools::SignalBus::OnLogEvents("skin_click", fields);
    }
    return;
  }
  // A skin is bought with coins: its goods id is the skin id.
  auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
  // The answer is handled only while the view exists; the error tip does not need the view and
  // captures nothing.
  param->type = static_cast<LuaDatas::CommodityType>(kSkinPurchase);
  param->id = skin->skin_id;
  engine::Weak<UIAddDiamondsCardView> weak(this);
  HttpService::Instance()->RequestBuyProduct(
      param,
      [weak](engine::Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->OnSkinGranted(result);
      },
      [](std::int32_t code, const std::string&) {
        LurvikTools::Instance()->OpenTip("connection.error.problem.tittle", "connection.error.problem.doc",
                                         "connection.error.problem.btn", nullptr, std::to_string(code));
      });
}

void UIAddDiamondsCardView::OnSkinGranted(const engine::Ref<Datas::SPurchaseCommodityResult>& result) {
  auto loader = Services::ConfigResourceLoader::Instance();
  // The purchase was made by goods id, but equipping uses the product's own id. The first config
  // whose goods_id matches the bought skin supplies it, and the next UseSkin sends it.
  for (const auto& goods : loader->IdConfigs)
    if (goods && selectSkiinConfig && goods->goods_id == selectSkiinConfig->skin_id) {
      _selectSkinID = goods->id;
      break;
    }
  // An answer may list other goods beside the skin, so both lists below are filtered by the type
  // of the id.
  auto isSkin = [](std::int32_t id) {
    return Utilities::Match3Util::GetIdType(id) == Datas::IdType::CardSkin;
  };
  if (result) {
    // productList gives bare ids to unlock, while userProductList gives the player's full records;
    // each has its own signal.
    for (const auto& goods : result->productList)
      if (goods && isSkin(goods->id) && Tools::SignalBus::OnSkinUnlock)
        Tools::SignalBus::OnSkinUnlock(goods->id);
    if (result->userProduct)
      for (const auto& goods : result->userProduct->userProductList)
        if (goods && isSkin(goods->id) && Tools::SignalBus::OnSkinFromServer)
          Tools::SignalBus::OnSkinFromServer(goods);
  }
  // A bought skin is not put on by itself: the button changes from buying to selecting, and the
  // player has to press it.
  if (_uISkinBtnController) _uISkinBtnController->ShowSelectBtn();
  Show(_uiLockNode, false);
  if (Tools::SignalBus::OnCardSelectSkinChange) Tools::SignalBus::OnCardSelectSkinChange(Index);
}

// Does less than Close: the cards are not cleaned up here and OnWindowsClose is not called.
void UIAddDiamondsCardView::OnDestroy() {
  // The hub and the countdown outlive the view: detach both.
  Subscribe(false);
  if (_saleTimeDown) _saleTimeDown->Kill();
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
