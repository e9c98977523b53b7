// HttpService: purchases, and the holdings that server answers change. The hub's
// goods slots have one handler each, this service's, which keeps the session's
// records (the login's team record, the init info's stock) in step with the server;
// it also mirrors the red-dot states of three settings entries.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/signal_bus.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_post.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using Tools::SignalBus;

// The key under which this service's handlers sit in the hub's single-handler slots.
constexpr int kGoodsHandlers = 0;

/// A new stock entry {id, count} in the script table list `stock`.
void AppendStockEntry(engine::LuaList<LuaDatas::BaseCommodity>& stock, std::int32_t id, std::int32_t count) {
  auto state = stock.State();
  if (!state) return;
  auto entry = state->NewTable();
  entry->Set("id", id);
  entry->Set("count", count);
  stock.SetAt(std::int64_t{stock.Count()} + 1, entry);
}

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestBuyProduct(
    const engine::Ref<Datas::SPurchaseCommodityParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestBuyProduct, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestBuyProduct", Datas::Defines::HttpVal::S_MatchService, Datas::Defines::HttpVal::M_buyGoods,
      param, std::move(onSuccess), std::move(onFail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestBuyFreeProduct(
    const engine::Ref<Datas::SPurchaseCommodityParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestBuyFreeProduct, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestBuyFreeProduct", Datas::Defines::HttpVal::S_MatchService,
      Datas::Defines::HttpVal::M_buyFreeGoods, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

void HttpService::ApplyPropCommodity(engine::Ref<Datas::BaseCommodity> commodity) {
  PATCHABLE(ApplyPropCommodity, commodity);
  if (!commodity || !InitInfo) return;
  auto stock = InitInfo->item();
  if (!stock) return;
  for (int i = 0; i < stock->Count(); ++i) {
    auto entry = stock->Item(i);
    if (entry && entry->id() == commodity->id) return entry->count(commodity->count);
  }
  AppendStockEntry(*stock, commodity->id, commodity->count);
}

void HttpService::ApplyCoinFromServer(std::int64_t coin) {
  PATCHABLE(ApplyCoinFromServer, coin);
  auto team = LoginResult ? LoginResult->team() : nullptr;
  if (!team) return;
  team->coin(coin);
  if (SignalBus::OnCoinFadeChanged) SignalBus::OnCoinFadeChanged();
}

void HttpService::ApplyCrownFromServer(std::int32_t crown) {
  PATCHABLE(ApplyCrownFromServer, crown);
  auto team = LoginResult ? LoginResult->team() : nullptr;
  if (!team) return;
  team->g_cup(crown);
  if (SignalBus::OnCroemFadeChanged) SignalBus::OnCroemFadeChanged();
}

void HttpService::AttachGoodsHandlers() {
  const auto key = engine::HandlerKey::Of(&kGoodsHandlers);
  SignalBus::OnRefreshPerksFromServer.Assign(
      key, [](engine::Ref<Datas::BaseCommodity> commodity) { Instance()->ApplyPropCommodity(commodity); });
  SignalBus::OnCoinFromServer.Assign(key, [](std::int64_t coin) { Instance()->ApplyCoinFromServer(coin); });
  SignalBus::OnCrownFromServer.Assign(key, [](int crown) { Instance()->ApplyCrownFromServer(crown); });
  SignalBus::OnSetSignRedPointState.Assign(key, [](bool state) { Instance()->SettingSginRedPoint = state; });
  SignalBus::OnSetCommunityRedPointState.Assign(
      key, [](bool state) { Instance()->SettingCommunityRedPoint = state; });
  SignalBus::OnSetSpinRedPointState.Assign(key, [](bool state) { Instance()->SettingSpinRedPoint = state; });
}

}  // namespace Pelorin::Match3::Services
