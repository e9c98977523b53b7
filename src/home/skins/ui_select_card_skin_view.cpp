/*
 * Shows the skins of one card and sends the player's choice to the server. SelectCard stores the
 * cell, ResetSkinView fills the carousel with the card's skins, and SelectSkin draws the chosen
 * one; the arrows, the carousel and the hub events end in SelectSkin as well. SelectSkin leaves
 * the goods id of a usable skin in _selectSkinID, where the use button finds it for UseSkin. The
 * buttons and the carousel do nothing for this view until Init has wired them.
 */
#include "home/skins/ui_select_card_skin_view.h"

#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/card_pictures.h"
#include "home/home_parts.h"
#include "home/skins/skin_rows.h"

namespace Pelorin::Match3::Views {

namespace {
// The card whose skins are shown when ResetSkinView gets no card, as it does for a null cell.
constexpr std::int32_t kFallbackCard = 101;

void Click() {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
}
}  // namespace

void UISelectCardSkinView::Awake() { FindParts(); }

void UISelectCardSkinView::FindParts() {
  // The carousel stands for the whole set: once it is found, later calls return at once, so both
  // Awake and Init can call this in either order. While it is missing, each call looks up all the
  // parts again.
  if (_uiScrollView) return;
  _uiRoleImg = HomeParts::Find<engine::UiImage>(*this, "Role");
  _uiSkinName = HomeParts::Find<engine::UiText>(*this, "SkinName");
  _uiScrollView = HomeParts::Find<ScrollView>(*this, "Skins");
  _uiLeftSkinBtn = HomeParts::Find<engine::Button>(*this, "SkinLeftButton");
  _uiRightSkinBtn = HomeParts::Find<engine::Button>(*this, "SkinRightButton");
  _uISkinBtnController = HomeParts::Find<UISkinBtnController>(*this, "SkinButton");
  _uiSelectSkinBtn = HomeParts::Find<engine::Button>(*this, "SkinButton/SelectButton");
  _uiBuyBtn = HomeParts::Find<engine::Button>(*this, "SkinButton/BuyButton");
  _uiIsSelectImg = HomeParts::Object(*this, "Equipped");
  _uiLockNode = HomeParts::Object(*this, "Lock");
}

void UISelectCardSkinView::Init() {
  PATCHABLE(Init);
  FindParts();
  configLoader = Services::ConfigResourceLoader::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  _httpService = Services::HttpService::Instance();
  // The services are fetched on each Init, the listeners added just once. A second set would make
  // one tap on an arrow move two skins.
  if (_wired) return;
  _wired = true;
  // The listeners hold the view weakly, so a button or carousel that outlives it does not keep it
  // alive or call into it.
  engine::Weak<UISelectCardSkinView> weak(this);
  auto on = [weak](auto action) {
    return [weak, action] {
      if (auto self = weak.Lock()) action(*self);
    };
  };
  if (_uiLeftSkinBtn)
    _uiLeftSkinBtn->onClick.Add(
        on([](UISelectCardSkinView& v) { v.ChangeSkinView(Types::TabDirection::Left); }));
  if (_uiRightSkinBtn)
    _uiRightSkinBtn->onClick.Add(
        on([](UISelectCardSkinView& v) { v.ChangeSkinView(Types::TabDirection::Right); }));
  if (_uiScrollView)
    _uiScrollView->OnSelectCardSkinView([weak](std::int32_t index) {
      if (auto self = weak.Lock()) self->OnSelectionChanged(index);
    });
  // Hub listeners are bound to the bare view, not to the weak reference, so each one added here
  // needs its removal in OnDestroy.
  Tools::SignalBus::OnCardSelectSkinChange.Add(this, &UISelectCardSkinView::OnSelectionChanged);
  Tools::SignalBus::OnSelectCardSkinView.Add(this, &UISelectCardSkinView::OnCardViewSelectSkin);
  if (_uiSelectSkinBtn)
    _uiSelectSkinBtn->onClick.Add(on([](UISelectCardSkinView& v) {
      Click();
      // Both ids are read at the moment of the tap, so the request follows the latest SelectCard
      // and SelectSkin rather than the state at wiring time.
      if (v._uICardDisplayView) v.UseSkin(v._uICardDisplayView->CardId, v._selectSkinID);
    }));
  if (_uiBuyBtn)
    _uiBuyBtn->onClick.Add(on([](UISelectCardSkinView& v) {
      Click();
      const auto& cell = v._uICardDisplayView;
      if (cell && cell->OnMoneyAddCard) cell->OnMoneyAddCard(cell->_buyOneCard, cell->_buyFiveCard, false);
    }));
}

// Moves only the carousel. The new index comes back through the callback given to
// OnSelectCardSkinView, and that is what redraws the page.
void UISelectCardSkinView::ChangeSkinView(Types::TabDirection direction) {
  PATCHABLE(ChangeSkinView, direction);
  if (!_uiScrollView) return;
  if (direction == Types::TabDirection::Left)
    _uiScrollView->SelectPrevCell();
  else
    _uiScrollView->SelectNextCell();
}

void UISelectCardSkinView::SelectCard(engine::Ref<UICardDisplayView> cardView) {
  PATCHABLE(SelectCard, cardView);
  // Must be stored before the reset: ResetSkinView reads the cell's _useSkin flag and SelectSkin
  // its card record.
  _uICardDisplayView = cardView;
  ResetSkinView(cardView ? cardView->CardConfig : nullptr);
}

void UISelectCardSkinView::ResetSkinView(engine::Ref<Datas::CardConfig> card) {
  PATCHABLE(ResetSkinView, card);
  auto loader = Services::ConfigResourceLoader::Instance();
  if (!card) card = loader->GetCardConfig(kFallbackCard);
  if (!card) return;
  auto skins = SkinRows::OfCard(card->id);
  // Tested before the assignment, so _skinList is only ever replaced by a list with at least one
  // skin.
  if (skins.empty()) return;
  _skinList = std::move(skins);
  if (_uiScrollView) _uiScrollView->UpdateData(_skinList);
  // The first row is the choice unless the cell shows its worn skin; then the carousel starts on
  // that one.
  std::int32_t index = 0;
  if (_uICardDisplayView && _uICardDisplayView->_useSkin)
    index = SkinRows::IndexOfEquipped(_skinList, _uICardDisplayView->CardCommodity);
  SelectSkin(index);
}

void UISelectCardSkinView::SelectSkin(std::int32_t index) {
  PATCHABLE(SelectSkin, index);
  selectIndex = index;
  // Both marks go off before anything else, because SkinStateRule::Apply only turns them on.
  // Without this the mark of the previous skin would stay.
  HomeParts::SetActive(_uiIsSelectImg, false);
  HomeParts::SetActive(_uiLockNode, false);
  // An index outside the list, -1 included, ends here with both marks hidden; selectSkiinConfig
  // still holds the skin drawn before.
  if (_skinList.empty() || index < 0 || index >= static_cast<std::int32_t>(_skinList.size())) return;
  const auto skin = _skinList[static_cast<std::size_t>(index)];
  selectSkiinConfig = skin;
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto card = loader->GetCardConfig(skin->card_id);
  // One picture for every skin of the card: the carousel shows the skins themselves.
  if (_uiRoleImg && card)
    if (auto sprite = Tools::CardPictures::CardImage(card->person.value_or(""))) _uiRoleImg->sprite = sprite;
  if (_uiSkinName) _uiSkinName->SetText(SkinRows::DisplayName(*skin));
  // The rule writes the button, the marks and the last two arguments. Without a cell it gets a
  // null record, which counts as a card with no owned skins.
  SkinStateRule::Apply(*skin, _uICardDisplayView ? _uICardDisplayView->CardCommodity : nullptr,
                       _uISkinBtnController.Get(), {_uiIsSelectImg, _uiLockNode}, _selectskin, _selectSkinID);
  // Brings the carousel along when the index came from ResetSkinView or the hub. For a choice made
  // in the carousel it repeats the index just reported.
  if (_uiScrollView) _uiScrollView->SelectCell(index);
}

void UISelectCardSkinView::OnSelectionChanged(std::int32_t index) {
  PATCHABLE(OnSelectionChanged, index);
  SelectSkin(index);
}

void UISelectCardSkinView::OnCardViewSelectSkin(std::int32_t idx) {
  PATCHABLE(OnCardViewSelectSkin, idx);
  // The event only asks for the current skin to be looked at again.
  SelectSkin(selectIndex);
}

void UISelectCardSkinView::UseSkin(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(UseSkin, cardId, skinId);
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  // Input goes off before the request is sent, so that a second tap cannot send another one while
  // the first is under way.
  tools->SetEventSystemEnable(false);
  auto param = engine::MakeRef<Datas::SRequestSkinParam>();
  param->skinId = skinId;
  param->cardId = cardId;
  engine::Weak<UISelectCardSkinView> weak(this);
  Services::HttpService::Instance()->RequestUseSkin(
      param,
      [weak](engine::Ref<Datas::CardCommodity> card) {
        if (auto self = weak.Lock()) self->OnUseSkinAnswered(card);
      },
      [weak](std::int32_t code, const std::string&) {
        auto tools = Pelorin::Tools::LurvikTools::Instance();
        tools->SetEventSystemEnable(true);
        if (auto self = weak.Lock()) self->_selectskin = false;
        tools->OpenTip("connection.error.problem.tittle", "connection.error.problem.doc",
                       "connection.error.problem.btn", nullptr, std::to_string(code));
      });
}

// The new record goes to the hub's listeners before RefreshInfo redraws the cell, so whatever they
// update from it is in place by then. The button and the equipped mark are set directly, without
// another pass through SkinStateRule.
void UISelectCardSkinView::OnUseSkinAnswered(const engine::Ref<Datas::CardCommodity>& card) {
  Pelorin::Tools::LurvikTools::Instance()->SetEventSystemEnable(true);
  _selectskin = false;
  if (Tools::SignalBus::OnSelectSkinFromServer) Tools::SignalBus::OnSelectSkinFromServer(card);
  if (_uISkinBtnController) _uISkinBtnController->ShowSelected();
  if (_uICardDisplayView) _uICardDisplayView->RefreshInfo();
  HomeParts::SetActive(_uiIsSelectImg, true);
}

void UISelectCardSkinView::Destroy() { PATCHABLE(Destroy); }

void UISelectCardSkinView::OnDestroy() {
  // Hub events outlive the page: a later skin change must not reach a dead view.
  Tools::SignalBus::OnCardSelectSkinChange.Remove(this, &UISelectCardSkinView::OnSelectionChanged);
  Tools::SignalBus::OnSelectCardSkinView.Remove(this, &UISelectCardSkinView::OnCardViewSelectSkin);
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
