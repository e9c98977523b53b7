/*
 * Turns reward records into what the season pass widgets display, picking an icon, perk view, card
 * or emote by the kind of the item id. Each Awake binds child parts by path, and the other methods
 * work on those references. A level row is reset before each fill, because the fill for one kind
 * changes only the parts that kind uses. The preview strip chains its slide out to a slide in
 * through tween completion, and keeps both tween handles so that closing or disabling can stop
 * them. Tap and tween callbacks hold weak references, so they do nothing once their view is gone.
 */
#include "ui/season/season_pass_views.h"

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "ui/season/season_goods.h"

namespace Pelorin::Match3::Views {

using Datas::IdType;
using engine::RectTransform;
using G = SeasonGoods;

namespace {

void SetText(const engine::Ref<engine::UiText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void EnableImage(const engine::Ref<engine::UiImage>& image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}

void PlayClick() {
  // The hook is tested before the call, so a tap still works when nobody plays audio.
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
}

// None for a part already detached from its object (the strip's parts go first when
// the popup is destroyed).
engine::Ref<RectTransform> RectOf(const engine::Component* part) {
  // A null part takes the same path as a detached one, so callers need only one null test before
  // they tween or resize.
  auto object = part ? part->GetSceneObject() : nullptr;
  return object ? engine::RefCast<RectTransform>(object->GetTransform()) : nullptr;
}

}  // namespace

// ---- Level row.

void UISeasonPassIteamPrize::Awake() {
  G::TakePart(*this, _firstmage, "First");
  G::TakePart(*this, _IndexImage, "Index");
  G::TakePart(*this, _IndexText, "Index/Text");
  G::TakePart(*this, _freemage, "Free/Icon");
  G::TakePart(*this, _freeText, "Free/Count");
  G::TakePart(*this, _freeProp, "Free/Perk");
  G::TakePart(*this, _payImage, "Pay/Icon");
  G::TakePart(*this, _payText, "Pay/Count");
  G::TakePart(*this, _payProp, "Pay/Perk");
  G::TakePart(*this, _payprivilegeimage, "Pay/Privilege");
  G::TakePart(*this, ExpImgTemplate, "Emote");
}

// Index 2 reads "1" and index 31 reads "30". For index 1 the label keeps its old text, since its
// default path puts it under the object hidden here.
void UISeasonPassIteamPrize::SetIndex(std::int32_t index) {
  PATCHABLE(SetIndex, index);
  const bool first = index == 1;
  G::Show(_IndexImage, !first);
  G::Show(_firstmage, first);
  if (!first) SetText(_IndexText, std::to_string(index - 1));
}

// Either record may be null; that track then gets the reset and nothing more.
void UISeasonPassIteamPrize::SetPrize(engine::Ref<LuaDatas::RewardListItem> Freedata,
                                      engine::Ref<LuaDatas::RewardListItem> PayData) {
  PATCHABLE(SetPrize, Freedata, PayData);
  // Must come before the fills. An emote, for example, disables the image component, and
  // ShowIconPrize does not enable it again, so without the reset the next icon would load into a
  // disabled image.
  ResetPrizes();
  if (Freedata) SetFreePrize(*Freedata);
  if (PayData) SetPayPrize(*PayData);
}

void UISeasonPassIteamPrize::ResetPrizes() {
  EnableImage(_freemage, true);
  EnableImage(_payImage, true);
  G::Show(_freeProp, false);
  G::Show(_payProp, false);
  G::Show(_freeText, true);
  G::Show(_payText, true);
  G::Show(_payprivilegeimage, false);
  // The image an emote sits under is reused by the next prize, so an emote left here would stay on
  // top of it.
  for (auto& object : objs)
    if (object) object->Destroy();
  objs.clear();
}

void UISeasonPassIteamPrize::AddEmote(const engine::Ref<engine::UiImage>& under, std::int32_t id) {
  if (!under) return;
  // The scene object is stored rather than the emote component, because the reset destroys whole
  // objects. When no emote could be made, the list is left alone.
  if (auto emote = G::MakeEmote(ExpImgTemplate, under->Owner().GetTransform(), id))
    objs.emplace_back(&emote->Owner());
}

void UISeasonPassIteamPrize::ShowIconPrize(const engine::Ref<engine::UiImage>& icon,
                                           const engine::Ref<engine::UiText>& text,
                                           const LuaDatas::RewardListItem& item) {
  const auto row = G::RowOf(item.id());
  G::Show(icon, true);
  G::LoadIcon(icon, row);
  G::SetSize(icon, kIconSize, kIconSize);
  const auto kind = G::KindOf(item.id());
  // An empty fire text means this kind has no wording of its own, and the plain count is written
  // instead. Either way the label is overwritten, so no text from an earlier prize remains.
  const auto fire = G::FireText(kind, row, item.count());
  SetText(text, fire.empty() ? G::Times(item.count()) : fire);
}

void UISeasonPassIteamPrize::SetFreePrize(const LuaDatas::RewardListItem& item) {
  switch (G::KindOf(item.id())) {
    case IdType::Expression:
      // Only the image component is switched off, not its object: the emote is made on that
      // object's transform and would vanish with it.
      EnableImage(_freemage, false);
      AddEmote(_freemage, item.id());
      G::Show(_freeText, false);
      return;
    case IdType::CardSkin:
      G::LoadIcon(_freemage, item.id());
      SetText(_freeText, G::Localized("shop.item.skin.title"));
      return;
    case IdType::Perks:
      // The perk view takes the icon's place, while the count label stays in use.
      G::Show(_freemage, false);
      G::Show(_freeProp, true);
      if (_freeProp) _freeProp->Init(G::RowOf(item.id()), item.count(), false);
      SetText(_freeText, G::Times(item.count()));
      return;
    default: ShowIconPrize(_freemage, _freeText, item);
  }
}

void UISeasonPassIteamPrize::SetPayPrize(const LuaDatas::RewardListItem& item) {
  switch (G::KindOf(item.id())) {
    case IdType::Expression:
      EnableImage(_payImage, false);
      AddEmote(_payImage, item.id());
      G::Show(_payText, false);
      G::Show(_payprivilegeimage, false);
      return;
    case IdType::CardSkin:
      G::LoadIcon(_payImage, item.id());
      SetText(_payText, G::Localized("shop.item.skin.title"));
      return;
    case IdType::Perks:
      G::Show(_payImage, false);
      G::Show(_payProp, true);
      if (_payProp) _payProp->Init(G::RowOf(item.id()), item.count(), false);
      SetText(_payText, G::Times(item.count()));
      return;
    default: break;
  }
  // Tested after the switch, so it is reached only when the id's kind is not an emote, a card skin
  // or a perk. The marker then replaces the icon, the count and the perk view. The free track has
  // no such case.
  if (item.id() == kPrivilegeId) {
    G::Show(_payprivilegeimage, true);
    G::Show(_payImage, false);
    G::Show(_payText, false);
    G::Show(_payProp, false);
    return;
  }
  G::Show(_payText, true);
  G::Show(_payprivilegeimage, false);
  ShowIconPrize(_payImage, _payText, item);
}

// ---- Bottom strip.

void UISeasonPassDownPopView::Awake() {
  G::TakePart(*this, _uIDownPopBg, "Bg");
  G::TakePart(*this, _uIPrizeImage, "Bg/Prize");
  G::TakePart(*this, _uIPrizeText, "Bg/Name");
  G::TakePart(*this, _skinText, "Bg/Skin");
  // The button is taken from the same object as the background, so the whole strip takes taps.
  G::TakePart(*this, _uIpopbutton, "Bg");
  G::TakePart(*this, ExpImgTemplate, "Emote");
}

void UISeasonPassDownPopView::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
  if (!_uIpopbutton) return;
  // A strong reference in the handler would let the view's own button keep the view alive.
  engine::Weak<UISeasonPassDownPopView> weak(this);
  _uIpopbutton->onClick.Add(engine::HandlerKey::Of(this), [weak] {
    if (auto self = weak.Lock()) self->OnTap();
  });
}

// The click sounds on every tap, but a level goes out only when ChangePrize has stored a record
// and a listener is set.
void UISeasonPassDownPopView::OnTap() {
  PlayClick();
  if (rewardListItem && OnclickPopPrize) OnclickPopPrize(rewardListItem->level());
}

// Moves the background to x 0 and the given y. The result is null when the background has no rect,
// which ChangePrize checks before it attaches a completion.
engine::Ref<engine::Tween> UISeasonPassDownPopView::SlideTo(float y, float seconds) {
  auto rect = RectOf(_uIDownPopBg.Get());
  if (!rect) return nullptr;
  return engine::tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                  glm::vec2(0.0f, y), seconds);
}

void UISeasonPassDownPopView::ShowItem(const LuaDatas::RewardListItem& item) {
  const auto row = G::RowOf(item.id());
  switch (G::KindOf(item.id())) {
    case IdType::Expression:
      EnableImage(_uIPrizeImage, false);
      if (_uIPrizeImage)
        if (auto emote = G::MakeEmote(ExpImgTemplate, _uIPrizeImage->Owner().GetTransform(), item.id()))
          _expressionImgObj = engine::Ref<engine::SceneObject>(&emote->Owner());
      break;
    case IdType::CardSkin:
      G::LoadIcon(_uIPrizeImage, row);
      SetText(_skinText, G::Localized("shop.item.skin.title"));
      G::Show(_skinText, true);
      break;
    default:
      // The loader drops a picture whose image has gone; the image is checked here too.
      EnableImage(_uIPrizeImage, true);
      G::LoadIcon(_uIPrizeImage, row);
  }
  // An item named "Coins" at level 5 reads "Tier5 : Coins"; the level is printed as it is, with
  // nothing subtracted.
  SetText(_uIPrizeText, fmt::format("Tier{0} : {1}", item.level(), G::Name(row)));
  G::SetSize(_uIPrizeImage, kPrizeSize, kPrizeSize);
}

void UISeasonPassDownPopView::ChangePrize(engine::Ref<LuaDatas::RewardListItem> Freedata) {
  PATCHABLE(ChangePrize, Freedata);
  // Only one emote reference is kept, so the old emote has to go before ShowItem can overwrite the
  // reference.
  if (_expressionImgObj) _expressionImgObj->Destroy();
  _expressionImgObj.Reset();
  // Stored before the animation starts, so a tap during the slide already reports the new level.
  rewardListItem = Freedata;
  if (Movetween) Movetween->Kill();
  // Hidden for every change; ShowItem brings it back for card skins alone.
  G::Show(_skinText, false);
  if (Freedata) ShowItem(*Freedata);
  // The strip goes out first and comes back with the new prize; a later change
  // kills this slide, so an older prize never slides in.
  Movetween = SlideTo(kHiddenY, kSlideOutSeconds);
  if (!Movetween) return;
  engine::Weak<UISeasonPassDownPopView> weak(this);
  Movetween->OnComplete([weak] {
    if (auto self = weak.Lock()) self->ShowPrize();
  });
}

void UISeasonPassDownPopView::ShowPrize() {
  PATCHABLE(ShowPrize);
  // With no sprite the strip stays where the slide out left it, at kHiddenY.
  if (!_uIPrizeImage || !_uIPrizeImage->sprite) return;
  showtween = SlideTo(0.0f, kSlideInSeconds);
}

void UISeasonPassDownPopView::ClosePrize() {
  PATCHABLE(ClosePrize);
  // Both slides drive the same anchored position, so the slide in has to stop before the slide out
  // starts, or the two would fight over it.
  if (showtween) showtween->Kill();
  Movetween = SlideTo(kHiddenY, kSlideOutSeconds);
}

void UISeasonPassDownPopView::OnDisable() {
  MonoBase::OnDisable();
  if (Movetween) Movetween->Kill();
  if (showtween) showtween->Kill();
  // Tweens aimed at the prize picture's own rect are not held in either handle, so they are killed
  // by target. Both rects are looked up first because parts may already be detached during
  // teardown.
  if (RectOf(_uIDownPopBg.Get()))
    if (auto prize = RectOf(_uIPrizeImage.Get())) engine::TweenEngine::Main().KillTarget(*prize);
}

// ---- Progress slider.

void UISeasonSliderview::Awake() {
  G::TakePart(*this, _postpositionSlider, "Back");
  G::TakePart(*this, _preposeSlider, "Front");
}

float UISeasonSliderview::Sliderval() const {
  auto rect = RectOf(_preposeSlider.Get());
  // The bar's rect is the only store of the value: this reads back what SetPreposeSlider wrote, or
  // gives 0 without a rect.
  return rect ? rect->SizeDelta().y : 0.0f;
}

namespace {
void SetHeight(const engine::Ref<engine::UiImage>& bar, float height) {
  // The width is read back and kept. The value is used as the height with no scaling or clamping,
  // so 250 gives a size delta of 250.
  if (auto rect = RectOf(bar.Get())) rect->SetSizeDelta({rect->SizeDelta().x, height});
}
}  // namespace

void UISeasonSliderview::SetPreposeSlider(float sliderVal) {
  PATCHABLE(SetPreposeSlider, sliderVal);
  SetHeight(_preposeSlider, sliderVal);
}

void UISeasonSliderview::SetPostpositionSlider(float sliderVal) {
  PATCHABLE(SetPostpositionSlider, sliderVal);
  SetHeight(_postpositionSlider, sliderVal);
}

void UISeasonSliderview::Init() { PATCHABLE(Init); }

// ---- Gift cell.

void SeasonPassGiftItem::Awake() {
  G::TakePart(*this, _cardview, "Card");
  G::TakePart(*this, _prizeImg, "Icon");
  G::TakePart(*this, _prizetext, "Count");
  G::TakePart(*this, _expImgItem, "Emote");
  G::TakePart(*this, _uIClickInfoView, "ClickInfo");
  G::TakePart(*this, _uIClick, "");
}

void SeasonPassGiftItem::Init(engine::Ref<LuaDatas::RewardListItem> rewardListItem) {
  PATCHABLE(Init, rewardListItem);
  // Everything is hidden first and each branch below shows only its own part, so a null record
  // leaves the cell blank.
  G::Show(_prizetext, false);
  G::Show(_cardview, false);
  G::Show(_prizeImg, false);
  G::Show(_expImgItem, false);
  if (!rewardListItem) return;
  // Copied out so that the tap handler holds two numbers instead of the record.
  const std::int32_t id = rewardListItem->id(), count = rewardListItem->count();
  if (_uIClick) {
    engine::Weak<SeasonPassGiftItem> weak(this);
    _uIClick->onClick.Add([weak, id, count] {
      auto self = weak.Lock();
      if (!self) return;
      if (self->_uIClickInfoView) self->_uIClickInfoView->showClickInfo(id, count, 1.0f);
      // The cell opens its own info first, then passes itself on, so the listener knows which cell
      // was tapped.
      if (self->OnClickInfo) self->OnClickInfo(self);
    });
  }
  if (count > 0) {
    SetText(_prizetext, fmt::format("x{0}", count));
    G::Show(_prizetext, true);
  }
  switch (G::KindOf(id)) {
    case IdType::Card:
      if (_cardview) {
        _cardview->Init(Services::ConfigResourceLoader::Instance()->GetCardConfig(id), 0, true, nullptr,
                        nullptr);
        G::Show(_cardview, true);
      }
      return;
    case IdType::Expression:
      if (_expImgItem) _expImgItem->Init(Services::ConfigResourceLoader::Instance()->GetExpressionConfig(id));
      G::Show(_expImgItem, true);
      // A positive count was shown above for any kind; an emote takes it back.
      G::Show(_prizetext, false);
      return;
    default: G::LoadIcon(_prizeImg, id); G::Show(_prizeImg, true);
  }
}

void SeasonPassGiftItem::HideInfo() {
  PATCHABLE(HideInfo);
  if (_uIClickInfoView) _uIClickInfoView->Hide();
}

}  // namespace Pelorin::Match3::Views
