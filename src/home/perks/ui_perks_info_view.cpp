/*
 * Runs the panel for one perk from opening to purchase. Open stores the row, the state, the slot
 * and a record of its own, then hands over to UpdateUseState, which rebuilds the pictures and sets
 * the buttons and texts for that state. A click on either buy button sends a request, and
 * `_purchasing` bars a second one until the answer comes. OnPurchaseDone passes the answer's coins
 * and items to the signal hub first, then reads the stock again and redraws the panel from what it
 * finds there.
 */
#include "home/perks/ui_perks_info_view.h"

#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/home_views.h"
#include "home/login_team.h"
#include "home/perks/perks_stock.h"
#include "net/http_service.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::PerksUseState;
using Services::HttpService;
using Tools::SignalBus;

// The offer of a perk out of stock shows five smaller pictures; the other states show one at full
// size.
constexpr std::int32_t kPackPictures = 5;
constexpr float kPackScale = 0.8f;
// From this many coins a failed purchase is blamed on the connection, not the price.
constexpr std::int64_t kRichPlayerCoins = 700;

std::string Localised(const std::string& key) {
  return ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

// A reference can outlive its engine object, so the button must be alive as well as non-null
// before its owner is touched.
void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (button && button->IsAlive()) button->Owner().SetActive(shown);
}

}  // namespace

void UIPerksInfoView::Awake() {
  _perkItemTemplate = HomeParts::Find<UIPropsItem>(*this, "Pack/Template");
  _perkNameTxt = HomeParts::Find<engine::UiText>(*this, "Panel/Name");
  _perkDescTxt = HomeParts::Find<engine::UiText>(*this, "Panel/Desc");
  _perkUseStateTxt = HomeParts::Find<engine::UiText>(*this, "Panel/State/Label");
  _purchasePriceTxt = HomeParts::Find<engine::UiText>(*this, "Panel/PurchaseButton/Price");
  _purchaseBtn = HomeParts::Find<engine::Button>(*this, "Panel/PurchaseButton");
  _selectBtn = HomeParts::Find<engine::Button>(*this, "Panel/SelectButton");
  _freeBtn = HomeParts::Find<engine::Button>(*this, "Panel/FreeButton");
  _perksContainer = HomeParts::Find<engine::RectTransform>(*this, "Pack/Row");
  TutorialPerksDescArea = HomeParts::Find<engine::RectTransform>(*this, "Panel/Desc");
  if (_perkItemTemplate) _perkItemTemplate->Owner().SetActive(false);
}

// Prepares everything UpdateUseState reads before calling it last. That order matters for `None`,
// where the redraw calls OnUsePerks with `_config` and `_commodity`. A null row gives id 0, and a
// null record gives a count of 0.
void UIPerksInfoView::Open(engine::Ref<Datas::PropConfig> row, PerksUseState state,
                           engine::Ref<Datas::BaseCommodity> record, PropBtnType slot) {
  PATCHABLE(Open, row, state, record, slot);
  MonoBase::Open();
  _config = row;
  _purchasing = false;
  _propBtnType = slot;
  const std::int32_t id = row ? row->id : 0;
  _commodity = Datas::BaseCommodity::Make(id, record ? record->count : 0);
  _useState = state;
  // The same buttons serve every opening. Without the clearing, a second Open would leave two
  // listeners on a button.
  for (auto& button : {_purchaseBtn, _selectBtn, _freeBtn})
    if (button) button->onClick.Clear();
  if (_perkNameTxt) _perkNameTxt->SetText(Tools::PerksStock::Name(id));
  ShowButton(_freeBtn, false);
  // The listeners live in the buttons, so they hold the panel weakly and do nothing once it is
  // gone.
  engine::Weak<UIPerksInfoView> weak(this);
  if (_purchaseBtn)
    _purchaseBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickPurchase();
    });
  if (_freeBtn)
    _freeBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickFreePurchase();
    });
  if (_perkDescTxt) _perkDescTxt->SetText(Localised(fmt::format("item.info.guide{}", id)));
  UpdateUseState(state);
}

engine::Ref<engine::RectTransform> UIPerksInfoView::GetPurchaseBtnRect() {
  PATCHABLE(GetPurchaseBtnRect);
  return _purchaseBtn ? engine::RefCast<engine::RectTransform>(_purchaseBtn->Owner().GetTransform())
                      : nullptr;
}

void UIPerksInfoView::UpdateUseState(PerksUseState state) {
  PATCHABLE(UpdateUseState, state);
  _useState = state;
  ShowButton(_freeBtn, false);
  const bool lack = state == PerksUseState::Lack;
  // The row is rebuilt before the switch because ShowLastItemCount writes to `_perkLastItem`,
  // which BuildPackRow sets.
  BuildPackRow(lack ? kPackPictures : 1, lack ? kPackScale : 1.0f);
  const std::int32_t held = _commodity ? _commodity->count : 0;
  switch (state) {
    case PerksUseState::None:
      ShowButton(_purchaseBtn, false);
      if (OnUsePerks) OnUsePerks(_config, _commodity);
      ShowStateLine("win.perks.selected");
      ShowLastItemCount(held);
      if (OnUsePerks) OnUsePerks(_config, _commodity);
      break;
    case PerksUseState::Using:
      ShowButton(_purchaseBtn, false);
      ShowButton(_selectBtn, false);
      ShowStateLine("win.perks.selected");
      ShowLastItemCount(held);
      break;
    case PerksUseState::Lock:
      ShowButton(_purchaseBtn, false);
      ShowButton(_selectBtn, false);
      ShowStateLine("item.info.perks.Locked");
      break;
    case PerksUseState::Lack: {
      // Exactly one of the two buy buttons is offered: the free one until the lesson is done, the
      // paid one afterwards.
      const bool lessonDone = Managers::TutorialManager::Instance()->IsPerksStartDone();
      ShowButton(_freeBtn, !lessonDone);
      ShowButton(_purchaseBtn, lessonDone);
      ShowButton(_selectBtn, false);
      // Hides the whole state line through its parent; ShowStateLine switches it on again when
      // another state follows.
      if (_perkUseStateTxt) _perkUseStateTxt->Owner().GetTransform()->Parent()->Owner().SetActive(false);
      // Here the badge tells how many the pack holds, taken from the row, and not how many the
      // player has.
      ShowLastItemCount(_config ? _config->item2_count : 0);
      if (_purchasePriceTxt) _purchasePriceTxt->SetText(std::to_string(_config ? _config->item2_price : 0));
      break;
    }
  }
}

void UIPerksInfoView::BuildPackRow(std::int32_t count, float scale) {
  if (!_perksContainer || !_perkItemTemplate) return;
  auto row = _perksContainer;
  // Runs from the last child down, because destroying a child at once moves the later ones to
  // lower indexes.
  for (int i = row->ChildCount() - 1; i >= 0; --i) row->GetChild(i)->Owner().DestroyNow();
  for (std::int32_t i = 0; i < count; ++i) {
    auto copy =
        engine::SceneObject::Instantiate(engine::Ref<engine::SceneObject>(&_perkItemTemplate->Owner()), row);
    // Awake switched the template off, so a copy has to be switched on to be seen.
    copy->SetActive(true);
    _perkLastItem = copy->GetComponent<UIPropsItem>();
    // A count of 0 hides the badge. After the loop `_perkLastItem` is the last copy, and
    // ShowLastItemCount gives the number to that one alone.
    if (_perkLastItem) _perkLastItem->Init(_config, 0);
    auto t = copy->GetTransform();
    // With the default gap of 10, five copies stand at x = -25, -15, -5, 5 and 15, and a single
    // copy at -5.
    t->SetLocalPosition(
        {_perkGap * static_cast<float>(i) - _perkGap * static_cast<float>(count) * 0.5f, 0.0f, 0.0f});
    t->SetLocalScale({scale, scale, 1.0f});
  }
}

void UIPerksInfoView::ShowStateLine(const std::string& key) {
  if (!_perkUseStateTxt) return;
  _perkUseStateTxt->Owner().GetTransform()->Parent()->Owner().SetActive(true);
  _perkUseStateTxt->SetText(Localised(key));
}

void UIPerksInfoView::ShowLastItemCount(std::int32_t count) {
  if (_perkLastItem) _perkLastItem->Init(_config, count);
}

void UIPerksInfoView::SetPurchaseInteractable(bool interactable) {
  if (_purchaseBtn) _purchaseBtn->interactable = interactable;
}

engine::Ref<Datas::SPurchaseCommodityParam> UIPerksInfoView::PurchaseParam(
    LuaDatas::CommodityType type) const {
  auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
  param->type = type;
  param->id = _config ? _config->id : 0;
  return param;
}

void UIPerksInfoView::OnClickPurchase() {
  PATCHABLE(OnClickPurchase);
  // Both click handlers share this flag, so a paid and a free request cannot overlap. It matters
  // most for the free button, which SetPurchaseInteractable does not disable.
  if (_purchasing) return;
  _purchasing = true;
  SetPurchaseInteractable(false);
  UILoadingView::ShowWait(true);
  engine::Weak<UIPerksInfoView> weak(this);
  HttpService::Instance()->RequestBuyProduct(
      PurchaseParam(LuaDatas::CommodityType::Twenty_item),
      [weak](engine::Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->OnPurchaseDone(result);
      },
      [weak](std::int32_t code, const std::string&) {
        if (auto self = weak.Lock()) self->OnPurchaseFailed(code);
      });
}

// Reopens the panel for another try. With 700 coins or more the tip speaks of the connection; with
// 699 it uses the other text.
void UIPerksInfoView::OnPurchaseFailed(std::int32_t) {
  _purchasing = false;
  SetPurchaseInteractable(true);
  UILoadingView::ShowWait(false);
  // The server decides; the coins held only choose which reason the tip gives.
  const char* key =
      Utilities::LoginTeam::Coin() >= kRichPlayerCoins ? "connection.error.problem.doc" : "prop.buy.no.Epic";
  if (auto loading = UILoadingView::Instance()) loading->OpenPromp(Localised(key));
}

// Follows the paid path with the free type and its own request, and shares OnPurchaseDone. A
// failure here gives no tip.
void UIPerksInfoView::OnClickFreePurchase() {
  PATCHABLE(OnClickFreePurchase);
  if (_purchasing) return;
  _purchasing = true;
  SetPurchaseInteractable(false);
  UILoadingView::ShowWait(true);
  engine::Weak<UIPerksInfoView> weak(this);
  HttpService::Instance()->RequestBuyFreeProduct(
      PurchaseParam(LuaDatas::CommodityType::FreeItems),
      [weak](engine::Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->OnPurchaseDone(result);
      },
      [weak](std::int32_t, const std::string&) {
        auto self = weak.Lock();
        if (!self) return;
        self->_purchasing = false;
        self->SetPurchaseInteractable(true);
        if (auto info = HttpService::Instance()->InitInfo) info->freePerksBuyStatus(1);
        UILoadingView::ShowWait(false);
      });
}

void UIPerksInfoView::OnPurchaseDone(engine::Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(OnPurchaseDone, result);
  SetPurchaseInteractable(true);
  UILoadingView::ShowWait(false);
  auto goods = result ? result->userProduct : nullptr;
  // A coin value of -1 is not passed on, so the balance shown elsewhere stays as it was.
  if (goods && goods->coin != -1 && SignalBus::OnCoinFromServer) SignalBus::OnCoinFromServer(goods->coin);
  if (goods && SignalBus::OnRefreshPerksFromServer)
    for (auto& item : goods->userProductList)
      if (item) SignalBus::OnRefreshPerksFromServer(Datas::BaseCommodity::Make(item->id, item->count));
  const std::int32_t id = _config ? _config->id : 0;
  // Read after the refresh signals have gone out, since the new count is taken from the stock and
  // not from the answer.
  _commodity = Tools::PerksStock::Find(id);
  _purchasing = false;
  // An answer that left the perk without stock cannot put it into the slot: the
  // panel stays on the offer rather than equip a perk the player does not hold.
  if (!_commodity || _commodity->count <= 0) {
    _commodity = Datas::BaseCommodity::Make(id, 0);
    UpdateUseState(PerksUseState::Lack);
    return;
  }
  // After a purchase from the offer the state was `Lack`, so it becomes `None` here and the redraw
  // puts the perk into the slot through OnUsePerks. OnPurchasePerks follows, when the slot has
  // already been dealt with.
  UpdateUseState(_useState == PerksUseState::Using ? PerksUseState::Using : PerksUseState::None);
  if (OnPurchasePerks) OnPurchasePerks(_propBtnType, _config);
}

}  // namespace Pelorin::Match3::Views
