/*
 * Runs one fixed offer from click to answer by itself: the click covers the button and compares
 * the player's coins with the price, then either a purchase request goes out or a prompt opens.
 * The request's two handlers close the wait display again. Success, failure and the prompt each
 * take the cover off, so a further way out has to do so too.
 */
#include "home/shop/ui_shop_preks_box_view.h"

#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/home_views.h"
#include "home/login_team.h"
#include "home/shop/shop_text.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {

using Services::HttpService;
using Tools::SignalBus;

}  // namespace

void UIShopPreksBoxView::Awake() {
  if (!_BuyPerksBoxbtn) _BuyPerksBoxbtn = HomeParts::Find<engine::Button>(*this, "PerksBoxButton");
  if (!_disEnableBtn) _disEnableBtn = HomeParts::Object(*this, "PerksBoxButton/Cover");
  HomeParts::SetActive(_disEnableBtn, false);
}

void UIShopPreksBoxView::Start() {
  if (!_BuyPerksBoxbtn) return;
  engine::Weak<UIShopPreksBoxView> weak(this);
  _BuyPerksBoxbtn->onClick.Add([weak] {
    if (auto self = weak.Lock()) self->OnClickBuy();
  });
}

void UIShopPreksBoxView::OnClickBuy() {
  PATCHABLE(OnClickBuy);
  // Covered first, so a second tap finds no open button while this one is handled.
  HomeParts::SetActive(_disEnableBtn, true);
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
  // Exactly the price is enough: 500 coins buy the box, 499 bring the prompt.
  if (Utilities::LoginTeam::Coin() >= kPrice)
    BuyerksBox();
  else
    ShowTipView();
}

void UIShopPreksBoxView::BuyerksBox() {
  PATCHABLE(BuyerksBox);
  UILoadingView::ShowWait(true);
  auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
  param->type = LuaDatas::CommodityType::Item_gift;
  param->id = kBoxId;
  // The handlers hold the cell weakly, so a running request does not keep it alive.
  engine::Weak<UIShopPreksBoxView> weak(this);
  HttpService::Instance()->RequestBuyProduct(
      param,
      [weak](engine::Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->OnBuySuccess(result);
      },
      [weak](std::int32_t, const std::string&) {
        if (auto self = weak.Lock()) self->OnBuyFailed();
      });
}

void UIShopPreksBoxView::OnBuySuccess(engine::Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(OnBuySuccess, result);
  // -1 marks an answer without a coin total, here because the result or its product record is
  // absent; a player holding 1200 coins is then set to 700.
  const auto coin = result && result->userProduct ? result->userProduct->coin : -1;
  // An answer without a total is charged here at the box's price.
  if (SignalBus::OnCoinFromServer)
    SignalBus::OnCoinFromServer(coin != -1 ? coin : Utilities::LoginTeam::Coin() - kPrice);
  UILoadingView::ShowWait(false);
  if (result && result->hasBox && SignalBus::OnOpenBox)
    SignalBus::OnOpenBox(result, static_cast<Types::CommodityType>(LuaDatas::CommodityType::Item_gift));
  HomeParts::SetActive(_disEnableBtn, false);
}

void UIShopPreksBoxView::OnBuyFailed() {
  PATCHABLE(OnBuyFailed);
  UILoadingView::ShowWait(false);
  HomeParts::SetActive(_disEnableBtn, false);
}

void UIShopPreksBoxView::ShowTipView() {
  PATCHABLE(ShowTipView);
  if (auto loading = UILoadingView::Instance()) loading->OpenPromp(ShopText::Localised("prop.buy.no.Epic"));
  HomeParts::SetActive(_disEnableBtn, false);
}

}  // namespace Pelorin::Match3::Views
