/*
 * Sends an offer's purchase to the server and routes the answer. Input and the back key go off
 * before the request and come back first thing in either answer. A grant updates the coin bar if
 * needed and then runs the popup's grant step. A refusal frees the buy button, runs the popup's
 * own handler and opens a tip chosen by the code.
 */
#include "home/offers/offer_purchase.h"

#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"

namespace Pelorin::Match3::Views {
namespace {

// Both switches move together, so each call with true needs a later call with false, or the player
// stays locked out.
void SetWaiting(bool waiting) {
  ::Pelorin::Tools::LurvikTools::Instance()->SetEventSystemEnable(!waiting);
  Managers::MobileTaskManager::Instance().SetEnable(!waiting);
}

/// The balance the purchase left reaches the bar at once when the grant holds no coins:
/// flown coins set it as they land, but a pack of cards or perks alone would leave the
/// bar showing the coins before the price.
void ShowCoinsLeft(const engine::Ref<Datas::SPurchaseCommodityResult>& result) {
  // A balance of -1 is never sent to the bar.
  if (!result || !result->userProduct || result->userProduct->coin == -1) return;
  // One coin entry anywhere in the grant is enough to leave the bar to the flight.
  for (const auto& entry : result->productList)
    if (entry && Utilities::Match3Util::GetIdType(entry->id) == Datas::IdType::coin) return;
  if (Tools::SignalBus::OnCoinFromServer) Tools::SignalBus::OnCoinFromServer(result->userProduct->coin);
}

}  // namespace

void OfferPurchase::Buy(LuaDatas::CommodityType type, std::int32_t goodsId,
                        engine::Ref<engine::Button> buyButton, Granted onGranted) {
  Buy(type, goodsId, std::move(buyButton), std::move(onGranted), nullptr);
}

void OfferPurchase::Buy(LuaDatas::CommodityType type, std::int32_t goodsId,
                        engine::Ref<engine::Button> buyButton, Granted onGranted,
                        std::function<void()> onRefused) {
  auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
  param->type = type;
  param->id = goodsId;
  SetWaiting(true);
  // Held weakly, so a pending request does not keep a closed popup's button alive.
  engine::Weak<engine::Button> button(buyButton);
  Services::HttpService::Instance()->RequestBuyProduct(
      param,
      [onGranted = std::move(onGranted)](engine::Ref<Datas::SPurchaseCommodityResult> result) {
        // Input returns before the grant step, so whatever that step switches off stays off.
        SetWaiting(false);
        ShowCoinsLeft(result);
        if (onGranted) onGranted(result);
      },
      [button, goodsId, onRefused = std::move(onRefused)](std::int32_t code, const std::string& text) {
        SetWaiting(false);
        ::Pelorin::Tools::PLDebug::Log("offer " + std::to_string(goodsId) +
                                       " refused: " + std::to_string(code) + " " + text);
        if (auto b = button.Lock()) b->interactable = true;
        // The popup's handler runs before the tip opens.
        if (onRefused) onRefused();
        ShowRefusal(code);
      });
}

// Code 4107 opens the sold-out tip. A code without its own tip, such as 500, opens the connection
// tip with "500" as its last argument.
void OfferPurchase::ShowRefusal(std::int32_t code) {
  auto tools = ::Pelorin::Tools::LurvikTools::Instance();
  if (code == kTooFewCoins)
    tools->OpenTip("shop.nocoins.title", "shop.nocoins.doc", "win.btn.yes", nullptr, "");
  else if (code == kSoldOut)
    tools->OpenTip("offer.soldout.title", "offer.soldout.doc", "win.btn.yes", nullptr, "");
  else if (code == kNotReached)
    tools->OpenTip("season.refused.notreached.title", "season.refused.notreached.doc", "win.btn.yes", nullptr,
                   "");
  else
    tools->OpenTip("connection.error.problem.tittle", "connection.error.problem.doc",
                   "connection.error.problem.btn", nullptr, std::to_string(code));
}

}  // namespace Pelorin::Match3::Views
