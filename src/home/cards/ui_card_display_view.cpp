/*
 * Draws one hero card and keeps its look in step with its config row and the player's copies. Init
 * wires the buttons, fills the texts and applies a first look; RefreshInfo applies it again from
 * the owned data, with the new mark and skin picture. ApplyVisibility chooses between unlocked,
 * locked and hidden, and the two visible looks switch their parts on before DrawPictures, which
 * skips inactive ones. Select and UnSelect lift and lower the card, while CheckSeasonSale prepares
 * its purchase offers. Presses leave through callbacks such as OnPlay.
 */
#include "home/cards/ui_card_display_view.h"

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "home/card_pictures.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "net/http_service.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Views {

namespace {
using Types::PriceType;
using Types::UnlockType;

constexpr float kSizeSeconds = 0.3f;
const glm::vec3 kLiftedPosition{0.0f, 30.0f, 0.0f};
const glm::vec3 kLiftedScale{1.02f, 1.05f, 1.0f};
const glm::vec3 kLiftedTurn{0.0f, 0.0f, 2.0f};

using Services::HttpService;

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) { HomeParts::SetActive(part, shown); }
// Takes a component but switches the whole scene object that owns it. A part that was not found is
// skipped, so callers need no null checks.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

// While a look is being set, the card waking (its Open) draws nothing: the look's
// pictures are drawn once it is set.
int settingLook = 0;
// A count and not a flag, so that an inner look ending does not release an outer one. It is shared
// by every card, and the destructor lowers it on any way out. Copies are barred because each would
// lower the count without having raised it.
struct SettingLook {
  SettingLook() { ++settingLook; }
  ~SettingLook() { --settingLook; }
  SettingLook(const SettingLook&) = delete;
  SettingLook& operator=(const SettingLook&) = delete;
};
}  // namespace

void UICardDisplayView::Awake() { FindParts(); }

void UICardDisplayView::OnEnable() {
  MonoBase::OnEnable();
  // Draws the pictures that DrawPictures skipped while the card was inactive.
  if (settingLook == 0) DrawPictures();
}

// Sprites are looked up just for parts that are switched on, so a caller must set visibility
// first. An inactive card is left for OnEnable.
void UICardDisplayView::DrawPictures() {
  if (!CardConfig || !Owner().ActiveInHierarchy()) return;
  if (_backImg) _backImg->sprite = Tools::CardPictures::GradeBack(CardConfig->grade);
  if (_roleImg && _roleImg->Owner().ActiveSelf()) ShowPicture(*_roleImg, _rolePicture);
  if (_roleLockmg && _roleLockmg->Owner().ActiveSelf()) ShowPicture(*_roleLockmg, _lockPicture);
}

void UICardDisplayView::FindParts() {
  // Init tests this field to tell whether the lookups have run.
  _Cardbody = HomeParts::Find<engine::RectTransform>(*this, "Body");
  cardSelectAnim = Owner().GetComponent<engine::ClipPlayer>();
  _backImg = HomeParts::Find<engine::UiImage>(*this, "Body/Back");
  _roleImg = HomeParts::Find<engine::UiImage>(*this, "Body/Role");
  _roleLockmg = HomeParts::Find<engine::UiImage>(*this, "Body/RoleLock");
  _shadowImg = HomeParts::Find<engine::UiImage>(*this, "Body/Shadow");
  _cardStarView = HomeParts::Find<UICardStarView>(*this, "Body/Stars");
  _nameText = HomeParts::Find<engine::UiText>(*this, "Body/Name");
  cardMask = HomeParts::Object(*this, "Body/Mask");
  _countGo = HomeParts::Object(*this, "Body/Count");
  _countText = HomeParts::Find<engine::UiText>(*this, "Body/Count/Value");
  _coinPnl = HomeParts::Object(*this, "Body/Price");
  _coinText = HomeParts::Find<engine::UiText>(*this, "Body/Price/Value");
  _TimeDownPnl = HomeParts::Object(*this, "Body/Cooldown");
  _TimeDownText = HomeParts::Find<engine::UiText>(*this, "Body/Cooldown/Value");
  _notePnl = HomeParts::Object(*this, "Body/Note");
  _noteText = HomeParts::Find<engine::UiText>(*this, "Body/Note/Text");
  _noBuyToInfoBtn = HomeParts::Find<engine::Button>(*this, "InfoButton");
  _noBuyToInfoText = HomeParts::Find<engine::UiText>(*this, "InfoButton/Face/Caption");
  _newCardSign = HomeParts::Object(*this, "Body/New");
  _saleSign = HomeParts::Object(*this, "Body/Sale");
  _ADSign = HomeParts::Object(*this, "Body/Ad");
  _selectBtn = HomeParts::Find<engine::Button>(*this, "Body");
  _playBtn = HomeParts::Find<engine::Button>(*this, "PlayButton");
  _playProtectimg = HomeParts::Object(*this, "PlayButton/Protect");
  _coinPlayBtn = HomeParts::Find<engine::Button>(*this, "CoinPlayButton");
  _coinPlayText = HomeParts::Find<engine::UiText>(*this, "CoinPlayButton/Face/Caption");
  _coinPlayProtectimg = HomeParts::Object(*this, "CoinPlayButton/Protect");
  _addBtn = HomeParts::Find<engine::Button>(*this, "AddButton");
}

std::int32_t UICardDisplayView::Copies() const { return CardCommodity ? CardCommodity->count() : 0; }

// A card without a config counts as a Coin card.
PriceType UICardDisplayView::Price() const {
  return CardConfig ? static_cast<PriceType>(CardConfig->price_type) : PriceType::Coin;
}

void UICardDisplayView::WireButton(const engine::Ref<engine::Button>& button,
                                   std::function<void(UICardDisplayView&)> action) {
  if (!button) return;
  engine::Weak<UICardDisplayView> weak(this);
  // Ownership is checked at the press and not at wiring, so a card gained later responds without
  // being wired again. The weak reference keeps the button from holding the card alive.
  button->onClick.Add([weak, action = std::move(action)] {
    auto self = weak.Lock();
    // A card the player does not own takes no presses.
    if (!self || !self->IsOwned()) return;
    if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
    action(*self);
  });
}

void UICardDisplayView::Init() {
  PATCHABLE(Init);
  // The page makes its cells while it is hidden, before they wake.
  if (!_Cardbody) FindParts();
  WireButton(_selectBtn, [](UICardDisplayView& v) {
    if (v.OnSelect) v.OnSelect(true);
  });
  WireButton(_playBtn, [](UICardDisplayView& v) {
    if (v.OnPlay) v.OnPlay();
  });
  WireButton(_addBtn, [](UICardDisplayView& v) {
    if (v.OnAddCard) v.OnAddCard();
  });
  WireButton(_coinPlayBtn, [](UICardDisplayView& v) {
    // The mask goes up before the callback, so the card is already covered while OnCoinPlay runs.
    // Init takes it down.
    Show(v.cardMask, true);
    if (v.OnCoinPlay) v.OnCoinPlay();
  });
  IsLocked = !IsOwned();
  Show(cardMask, false);
  // Without a config the buttons are wired already, but texts, pictures and look stay untouched.
  if (!CardConfig) return;
  const auto price = std::to_string(CardConfig->price);
  if (_coinText) _coinText->SetText(price);
  if (_coinPlayText) _coinPlayText->SetText(price);
  // This is the plain icon; RefreshInfo replaces it with the skin's picture for an owned card that
  // wears one. The names have to be set before ApplyVisibility, whose looks draw them.
  _rolePicture = CardConfig->icon.value_or("");
  // Grades above Gold take no lock picture from the config, and the name stays as it was.
  if (CardConfig->grade <= static_cast<std::int32_t>(Types::CardGradeType::Gold))
    _lockPicture = CardConfig->icon_lock.value_or("");
  if (_nameText) _nameText->SetText(Tools::CardPictures::CardName(*CardConfig));
  if (_cardStarView) _cardStarView->SetStar(CardConfig->star);
  ApplyVisibility();
  DrawPictures();
}

// If no sprite is found the image keeps the one it has.
void UICardDisplayView::ShowPicture(engine::UiImage& image, const std::string& name) {
  if (auto sprite = Tools::CardPictures::CardImage(name)) image.sprite = sprite;
}

// An owned card is unlocked under both rules. One not owned disappears under UnlockVisible and
// shows its lock picture under UnlockShadow.
void UICardDisplayView::ApplyVisibility() {
  if (!CardConfig) return;
  switch (static_cast<UnlockType>(CardConfig->unlock)) {
    case UnlockType::UnlockVisible: IsOwned() ? SetUnlocked() : SetUnvisible(); break;
    case UnlockType::UnlockShadow: IsOwned() ? SetUnlocked() : SetLocked(); break;
    default: break;  // another value leaves the look as it is
  }
}

// The badge starts at two copies: 3 shows "3", while 1 or 0 hides it.
void UICardDisplayView::ShowCopies() {
  const bool many = IsOwned() && Copies() > 1;
  Show(_countGo, many);
  if (!many) return;
  CurCardCount = Copies();
  if (_countText) _countText->SetText(std::to_string(CurCardCount));
}

void UICardDisplayView::RefreshInfo() {
  PATCHABLE(RefreshInfo);
  if (IsOwned() && CardConfig) {
    ShowNew();
    // RolePicture reads this flag, so it is set first. CardCommodity is used without a null check
    // on the strength of IsOwned().
    _useSkin = CardCommodity->skinId() != 0;
    _rolePicture = RolePicture();  // shown by the unlocked look below
  }
  ShowCopies();
  ApplyVisibility();
  // The looks draw for themselves; this call covers an unlock value that leaves the look as it is.
  DrawPictures();
}

// A skin takes two lookups: the skin id finds a goods row, whose goods_id finds the skin row. If
// either is missing the card's own icon is used, and "icon_126" then becomes "icon_126_1".
std::string UICardDisplayView::RolePicture() const {
  if (_useSkin) {
    auto loader = Services::ConfigResourceLoader::Instance();
    const auto goods = loader->GetIdConfig(CardCommodity->skinId());
    const auto skin = goods ? loader->GetSkinConfig(goods->goods_id) : nullptr;
    if (skin) return skin->skin_icon.value_or("");
  }
  // Only this hero's own picture has a second look.
  std::string icon = CardConfig->icon.value_or("");
  if (icon == "icon_126") icon += "_1";
  return icon;
}

void UICardDisplayView::SetLocked() {
  PATCHABLE(SetLocked);
  // Must exist before Open, which can wake the card and run OnEnable while the previous look's
  // parts are still on.
  const SettingLook setting;
  Open();
  for (const auto& part : {_countGo, _TimeDownPnl, _coinPnl}) Show(part, false);
  Show(_addBtn, false);
  Show(_roleImg, false);
  Show(_playBtn, false);
  Show(_coinPlayBtn, false);
  Show(_roleLockmg, true);
  // The role picture is off and the lock picture on by now, so of the two just the lock picture is
  // loaded.
  DrawPictures();
}

void UICardDisplayView::SetUnlocked() {
  PATCHABLE(SetUnlocked);
  const SettingLook setting;
  Open();
  ShowCopies();
  Show(_addBtn, false);
  Show(_roleLockmg, false);
  Show(_roleImg, true);
  DrawPictures();
  // The unlocked look ends lowered, with the play buttons and note hidden. A RefreshInfo that
  // reaches it therefore also deselects a selected card.
  UnSelect();
}

void UICardDisplayView::SetUnvisible() {
  PATCHABLE(SetUnvisible);
  MonoBase::Close();
}

void UICardDisplayView::UnSelect() {
  PATCHABLE(UnSelect);
  // The price type picks the panel just for a card with no copies; with copies the price and
  // cooldown panels stay as they are.
  if (Copies() == 0) {
    switch (Price()) {
      case PriceType::Cash: Show(_TimeDownPnl, false); break;
      case PriceType::Coin: Show(_coinPnl, true); break;
      case PriceType::PartCoin: Show(_TimeDownPnl, true); break;
      default: break;
    }
  }
  Show(_adAddBtn, false);
  Show(_playBtn, false);
  Show(_coinPlayBtn, false);
  Show(_notePnl, false);
  CardGetSmaller();
}

void UICardDisplayView::Select(bool isClick) {
  PATCHABLE(Select, isClick);
  CardGetBigger();
  CheckIsProtect();
  Pelorin::Tools::PLDebug::Log("SelectCard:" + std::to_string(CardId));
}

// In a friend match the state stays false and the service is not asked. Without a home page or
// card page the service's answer is used.
void UICardDisplayView::CheckIsProtect() {
  PATCHABLE(CheckIsProtect);
  bool state = false;
  auto home = MainPageController::Instance();
  const auto page = home ? home->CardSelectPresenter : nullptr;
  if (!page || !page->_isFriendMatch) {
    state = HttpService::Instance()->GetProtectCardType();
    Pelorin::Tools::PLDebug::Log(std::string("检查显示是否保护") + (state ? "True" : "False"));
  }
  SetProtectCardState(state);
}

void UICardDisplayView::SetProtectCardState(bool state) {
  PATCHABLE(SetProtectCardState, state);
  // A card priced by advert shows no protection, whatever the caller passes.
  if (Price() == PriceType::Ad) state = false;
  Show(_playProtectimg, state);
  Show(_coinPlayProtectimg, state);
}

void UICardDisplayView::CardGetBigger() {
  PATCHABLE(CardGetBigger);
  if (cardSelectAnim) cardSelectAnim->Play("Idle");
  // Set before the body check, so that CardGetSmaller returns the clip to "Default" even for a
  // card without a body.
  isSlect = true;
  if (!_Cardbody) return;
  engine::tweens::LocalMove(_Cardbody, kLiftedPosition, kSizeSeconds);
  engine::tweens::Scale(_Cardbody, kLiftedScale, kSizeSeconds);
  engine::tweens::LocalRotate(_Cardbody, kLiftedTurn, kSizeSeconds);
}

// The clip changes just for a card that was selected, but the tweens run either way. They bring
// the body back to position zero, scale one and no turn, undoing the lift of CardGetBigger.
void UICardDisplayView::CardGetSmaller() {
  PATCHABLE(CardGetSmaller);
  if (isSlect) {
    isSlect = false;
    if (cardSelectAnim) cardSelectAnim->Play("Default");
  }
  if (!_Cardbody) return;
  engine::tweens::LocalMove(_Cardbody, glm::vec3(0.0f), kSizeSeconds);
  engine::tweens::Scale(_Cardbody, glm::vec3(1.0f), kSizeSeconds);
  engine::tweens::LocalRotate(_Cardbody, glm::vec3(0.0f), kSizeSeconds);
}

void UICardDisplayView::OpenNote(bool state) {
  PATCHABLE(OpenNote, state);
  // Read before and after the switch. Opening a hidden note on card 12 logs "12False" and then
  // "12True".
  auto shown = [this] { return _notePnl && _notePnl->ActiveSelf() ? "True" : "False"; };
  Pelorin::Tools::PLDebug::Log(std::to_string(CardId) + shown());
  Show(_notePnl, state);
  Pelorin::Tools::PLDebug::Log(std::to_string(CardId) + shown());
}

// The new mark takes precedence: while it shows, the advert sign is hidden, and so is the sale
// sign of a card on sale. CloseNew brings them back.
void UICardDisplayView::ShowNew() {
  PATCHABLE(ShowNew);
  if (!IsOwned()) return;
  if (HttpService::Instance()->GetNewCardState(CardId)) {
    Show(_newCardSign, true);
    Show(_ADSign, false);
    if (IsSeasonSaleCard) Show(_saleSign, false);
    return;
  }
  if (IsSeasonSaleCard) Show(_saleSign, true);
  if (Price() == PriceType::Ad) Show(_ADSign, true);
  Show(_newCardSign, false);
}

void UICardDisplayView::CloseNew() {
  PATCHABLE(CloseNew);
  if (!IsOwned()) return;
  // Stored with the service as well, or the next ShowNew would put the mark back.
  HttpService::Instance()->SetNewCardState(false, CardId);
  Show(_newCardSign, false);
  if (IsSeasonSaleCard) Show(_saleSign, true);
  if (Price() == PriceType::Ad) Show(_ADSign, true);
}

// The order matters. The flag is cleared first, so a card no longer owned does not stay marked as
// on sale. Regular offers come next, so that league sales can replace them, and ShowNew runs last
// because it reads the flag and may hide the sale sign just shown.
void UICardDisplayView::CheckSeasonSale() {
  PATCHABLE(CheckSeasonSale);
  IsSeasonSaleCard = false;
  if (!IsOwned() || !CardConfig) return;
  TakeRegularOffer(CardConfig->onecard, _buyOneCard, "Card Purchase Config Id:{0}, OneCard:{1}");
  TakeRegularOffer(CardConfig->fivecard, _buyFiveCard, "Card Purchase Config Id:{0}, fivecard:{1}");
  TakeLeagueSales();
  ShowNew();
}

void UICardDisplayView::TakeRegularOffer(std::int32_t giftId, engine::Ref<Datas::SaleCardConfig>& offer,
                                         const char* missingRow) {
  // No offer id keeps the offer as it was, and so does an id the gift table lacks.
  if (giftId == 0) return;
  if (!Services::ConfigResourceLoader::Instance()->GetCommonGiftConfig(giftId)) {
    Pelorin::Tools::PLDebug::LogErrorFormat(missingRow, {std::to_string(CardId), std::to_string(giftId)});
    return;
  }
  // A new object replaces the old offer, so whoever still holds the old one sees no change in it.
  offer = engine::MakeRef<Datas::SaleCardConfig>();
  offer->goodId = giftId;
  offer->isSale = false;
}

// Does nothing without a league activity, its info or a sales list, which leaves the regular
// offers in place.
void UICardDisplayView::TakeLeagueSales() {
  const auto league = Managers::ActivityManager::Instance()->GetActivityInfoResult(
      static_cast<std::int32_t>(LuaDatas::ActivityType::League));
  const auto info = league ? league->activityInfo() : nullptr;
  const auto sales = info ? info->cardSales() : nullptr;
  if (!sales) return;
  for (std::int32_t i = 0; i < sales->Count(); ++i) {
    const auto sale = sales->Item(i);
    // The loop does not stop at a match, so one card can get both a one-card and a five-card
    // offer. Of two sales of the same type the later one wins.
    if (!sale || sale->cardId() != CardId) continue;
    IsSeasonSaleCard = true;
    Show(_saleSign, true);
    auto offer = engine::MakeRef<Datas::SaleCardConfig>();
    offer->goodId = sale->saleGoodsId();
    offer->realgoodId = sale->goodsId();
    offer->isSale = true;
    switch (sale->type()) {
      case LuaDatas::CardSaleType::FiveCard:
        // Of the two offers, the five-card one carries the league's end time.
        offer->endTime = league->endTime();
        _buyFiveCard = offer;
        break;
      case LuaDatas::CardSaleType::OneCard: _buyOneCard = offer; break;
      default: break;  // a sale without an offer only marks the card
    }
  }
}

// Gives the zero vector when the card has no play button.
glm::vec3 UICardDisplayView::GetPlayBtnPos() const {
  return _playBtn ? _playBtn->GetTransform()->Position() : glm::vec3(0.0f);
}

}  // namespace Pelorin::Match3::Views
