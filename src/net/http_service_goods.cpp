// HttpService: purchases, and the holdings that server answers change. The hub's
// goods slots have one handler each, this service's, which keeps the session's
// records (the login's team record, the init info's stock) in step with the server;
// it also mirrors the red-dot states of three settings entries.
#include <fmt/format.h>

#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch.h"
#include "home/red_point_manage.h"
#include "net/http_service.h"
#include "net/http_service_post.h"
#include "platform/local_data_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using Tools::SignalBus;

// The key under which this service's handlers sit in the hub's single-handler slots.
constexpr int kGoodsHandlers = 0;

/// Goods that arrive before the session holds what they change (outside the home page,
/// before the login) cannot be applied: the step is skipped, and the log says so.
void LogSkipped(const char* handler) {
  ::Pelorin::Tools::PLDebug::LogWarning(
      fmt::format("{0}: no session data yet, the goods are not applied", handler));
}

/// A new stock entry {id, count} in the script table list `stock`.

template <class Entry>
void AppendStockEntry(engine::LuaList<Entry>& stock, std::int32_t id, std::int32_t count) {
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
  // A refused purchase gives the screen its input back, whatever the caller does: the
  // buying screens switch it off while the purchase runs.
  auto fail = [onFail = std::move(onFail)](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    ::Pelorin::Tools::LurvikTools::Instance()->SetEventSystemEnable(true);
  };
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestBuyProduct Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchService,
      Datas::Defines::HttpVal::M_buyGoods, param, std::move(onSuccess), std::move(fail),
      PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestBuyFreeProduct(
    const engine::Ref<Datas::SPurchaseCommodityParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestBuyFreeProduct, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestBuyProduct Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchService,
      Datas::Defines::HttpVal::M_buyFreeGoods, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestRotSpin(
    const engine::Ref<Datas::SRotSpinParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestRotSpin, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestRotSpin Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchService,
      Datas::Defines::HttpVal::M_openSpin, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetWatchAdSpin(
    const engine::Ref<Datas::SWatchAdParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetWatchAdSpin, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "GetWatchAdSpin Error:{0}\n{1}", Datas::Defines::HttpVal::S_BusinessService,
      Datas::Defines::HttpVal::M_receiveReward, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

void HttpService::GetStageReward(AdStageSuccess onSuccess, CodeFailure onFail, bool askServer) {
  PATCHABLE(GetStageReward, onSuccess, onFail, askServer);
  if (!askServer && LuaLoginSyncData && LuaLoginSyncData->data) {
    // The login-sync data answers every call, an absent member included.
    const auto member = LuaLoginSyncData->Member("stageReward");
    if (onSuccess)
      onSuccess(member ? ReadLuaAnswer<LuaDatas::AdStageRewardData>(*member, "stage reward") : nullptr);
    return;
  }
  if (!_httpUtil) {
    ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
    return;
  }
  auto param = engine::MakeRef<Datas::SGetRewardParam>();
  const std::string url =
      SetParam(*param, Datas::Defines::HttpVal::Uri, Datas::Defines::HttpVal::S_BusinessService,
               Datas::Defines::HttpVal::M_getStageReward);
  auto [body, shown] = SerializeParam(*param);
  auto fail = [onFail](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    ::Pelorin::Tools::PLDebug::LogError(fmt::format("GetStageReward Error:{0}\n{1}", code, text));
  };
  auto answer = [onSuccess, fail](const std::string& data) {
    engine::Ref<LuaDatas::AdStageRewardData> ladder;
    try {
      ladder = ReadLuaAnswer<LuaDatas::AdStageRewardData>(data, "stage reward");
    } catch (const std::exception& error) {
      return fail(0, error.what());
    }
    if (!ladder) return fail(0, "the answer holds no stage ladder");
    if (onSuccess) onSuccess(ladder);
  };
  _httpUtil->Post(url, body, shown, std::move(answer), std::move(fail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::ReceiveStageReward(
    const engine::Ref<Datas::SCommonIndexParam>& param, StageClaimSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(ReceiveStageReward, param, onSuccess, onFail);
  return PostRecord<Datas::ReceviceStateRewardData>(
      "ReceiveStageReward Error:{0}\n{1}", Datas::Defines::HttpVal::S_BusinessService,
      Datas::Defines::HttpVal::M_receiveStageReward, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::ReceiveStickersReward(
    const engine::Ref<Datas::SReceiveStickersRewardParam>& param, PurchaseSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(ReceiveStickersReward, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "ReceiveStickersReward Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchMoreService,
      Datas::Defines::HttpVal::M_receiveStickersReward, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::UpdataStickersState(
    const engine::Ref<Datas::SUpdateStickersStatusParam>& param, CommonResultSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(UpdataStickersState, param, onSuccess, onFail);
  return PostRecord<Datas::SCommonResult>("UpdataStickersState Error:{0}\n{1}",
                                          Datas::Defines::HttpVal::S_MatchMoreService,
                                          Datas::Defines::HttpVal::M_updateStickersStatus, param,
                                          std::move(onSuccess), std::move(onFail), PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestStickersPrize(
    const engine::Ref<Datas::SRewardParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestStickersPrize, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "RequestStickersPrize Error:{0}\n{1}", Datas::Defines::HttpVal::S_MatchService,
      Datas::Defines::HttpVal::M_receiveReward, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

void HttpService::ApplyPropCommodity(engine::Ref<Datas::BaseCommodity> commodity) {
  PATCHABLE(ApplyPropCommodity, commodity);
  if (!commodity) return;
  if (!InitInfo) return LogSkipped("ApplyPropCommodity");
  auto stock = InitInfo->item();
  if (!stock) return;
  for (int i = 0; i < stock->Count(); ++i) {
    auto entry = stock->Item(i);
    if (entry && entry->id() == commodity->id) return entry->count(commodity->count);
  }
  AppendStockEntry(*stock, commodity->id, commodity->count);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetMonthCardDayPrize(
    const engine::Ref<Datas::SWatchAdParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetMonthCardDayPrize, param, onSuccess, onFail);
  return PostRecord<Datas::SPurchaseCommodityResult>(
      "GetMonthCardDayPrize Error:{0}\n{1}", Datas::Defines::HttpVal::S_BusinessService,
      Datas::Defines::HttpVal::M_receiveReward, param, std::move(onSuccess), std::move(onFail),
      PostRetryType::TipRetry);
}

std::int32_t HttpService::SpinCount(Datas::SpinType type) {
  PATCHABLE(SpinCount, type);
  auto spins = InitInfo ? InitInfo->spins() : nullptr;
  for (int i = 0; spins && i < spins->Count(); ++i)
    if (auto entry = spins->Item(i); entry && entry->id() == static_cast<std::int32_t>(type))
      return entry->count();
  return 0;
}

void HttpService::ApplySpinFromServer(bool isAdd, std::int32_t count, Datas::SpinType type,
                                      engine::Ref<Datas::SpinModel> model,
                                      engine::Ref<Datas::SpinModel> superModel) {
  PATCHABLE(ApplySpinFromServer, isAdd, count, type, model, superModel);
  if (!InitInfo || !InitInfo->spins()) return LogSkipped("ApplySpinFromServer");
  if (type == Datas::SpinType::SuperSpin || type == Datas::SpinType::NormalSpin) {
    // A model passed with the grant holds the new count and stars; else the count is
    // added or set.
    const auto given = type == Datas::SpinType::SuperSpin ? superModel : model;
    const auto id = static_cast<std::int32_t>(type);
    if (given)
      SetSpinCount(type, 0, given);
    else
      SetSpinCount(type, isAdd ? count + GetSpinCount(id) : count, nullptr);
  }
  const bool any = SpinCount(Datas::SpinType::SuperSpin) > 0 || SpinCount(Datas::SpinType::NormalSpin) > 0;
  if (auto dots = Match3::Tools::RedPointManage::Instance())
    dots->SettingSpinRedPointState(any);
  else
    ::Pelorin::Tools::PLDebug::Log("ApplySpinFromServer: no red-dot manager here, the spin dot is left");
  if (SignalBus::OnSpinFadeChanged) SignalBus::OnSpinFadeChanged();
}

void HttpService::SetSpinCount(Datas::SpinType spinType, std::int32_t Count,
                               engine::Ref<Datas::SpinModel> spinModel) {
  PATCHABLE(SetSpinCount, spinType, Count, spinModel);
  auto spins = InitInfo ? InitInfo->spins() : nullptr;
  if (!spins) return LogSkipped("SetSpinCount");
  const auto id = static_cast<std::int32_t>(spinType);
  for (int i = 0; i < spins->Count(); ++i) {
    auto entry = spins->Item(i);
    if (!entry || entry->id() != id) continue;
    if (!spinModel) return entry->count(Count);
    entry->count(spinModel->count);
    return entry->spinStar(spinModel->spinStar);
  }
  AppendStockEntry(*spins, id, spinModel ? spinModel->count : Count);
  spins->Item(spins->Count() - 1)->spinStar(spinModel ? spinModel->spinStar : 0);
}

void HttpService::ApplyProtectCard(engine::Ref<Datas::Commodity> card) {
  PATCHABLE(ApplyProtectCard, card);
  if (!card) return;
  if (!InitInfo) return LogSkipped("ApplyProtectCard");
  auto held = InitInfo->protectionCard();
  if (!held) {
    auto state = InitInfo->State();
    if (!state) return;
    InitInfo->Set("protectionCard", state->NewTable());
    held = InitInfo->protectionCard();
  }
  held->id(card->id);
  held->count(card->count);
  held->expireTime(card->lockTime);
}

void HttpService::ApplyCoinFromServer(std::int64_t coin) {
  PATCHABLE(ApplyCoinFromServer, coin);
  auto team = LoginResult ? LoginResult->team() : nullptr;
  if (!team) return LogSkipped("ApplyCoinFromServer");
  // A lower balance is coins spent, which the spending milestones count.
  if (const std::int64_t before = team->coin(); coin < before)
    Managers::LocalDataManager::Instance()->SetCoinsOverlay(before - coin);
  team->coin(coin);
  if (SignalBus::OnCoinFadeChanged) SignalBus::OnCoinFadeChanged();
}

void HttpService::ApplyCrownFromServer(std::int32_t crown) {
  PATCHABLE(ApplyCrownFromServer, crown);
  auto team = LoginResult ? LoginResult->team() : nullptr;
  if (!team) return LogSkipped("ApplyCrownFromServer");
  team->g_cup(crown);
  if (SignalBus::OnCroemFadeChanged) SignalBus::OnCroemFadeChanged();
}

void HttpService::AttachGoodsHandlers() {
  const auto key = engine::HandlerKey::Of(&kGoodsHandlers);
  SignalBus::OnRefreshPerksFromServer.Assign(
      key, [](engine::Ref<Datas::BaseCommodity> commodity) { Instance()->ApplyPropCommodity(commodity); });
  SignalBus::OnCoinFromServer.Assign(key, [](std::int64_t coin) { Instance()->ApplyCoinFromServer(coin); });
  SignalBus::OnCrownFromServer.Assign(key, [](int crown) { Instance()->ApplyCrownFromServer(crown); });
  SignalBus::OnSpinFromServer.Assign(
      key, [](bool isAdd, int count, Types::SpinType type, engine::Ref<Datas::SpinModel> model,
              engine::Ref<Datas::SpinModel> superModel) {
        Instance()->ApplySpinFromServer(isAdd, count, static_cast<Datas::SpinType>(type), std::move(model),
                                        std::move(superModel));
      });
  SignalBus::OnProtectCardFromServer.Assign(
      key, [](engine::Ref<Datas::Commodity> card) { Instance()->ApplyProtectCard(std::move(card)); });
  SignalBus::OnChangeNickName.Assign(key,
                                     [](std::string name) { Instance()->ApplyNickNameFromServer(name); });
  SignalBus::OnNewCardUnlock.Assign(
      key, [](engine::Ref<Datas::CardCommodity> card) { Instance()->AddNewCardUnlock(std::move(card)); });
  SignalBus::OnMonthCardFromServer.Assign(
      key, [](engine::Ref<Datas::Commodity> card) { Instance()->ApplyMonthCard(std::move(card)); });
  SignalBus::OnExpressionFromServer.Assign(key, [](engine::Ref<Datas::BaseCommodity> expression) {
    Instance()->ApplyExpression(std::move(expression));
  });
  SignalBus::OnStickersFromServer.Assign(key, [](engine::Ref<Datas::StickersCommodity> sticker) {
    Instance()->ApplyStricker(std::move(sticker));
  });
  SignalBus::OnSetSignRedPointState.Assign(key, [](bool state) { Instance()->SettingSginRedPoint = state; });
  SignalBus::OnSetCommunityRedPointState.Assign(
      key, [](bool state) { Instance()->SettingCommunityRedPoint = state; });
  SignalBus::OnSetSpinRedPointState.Assign(key, [](bool state) { Instance()->SettingSpinRedPoint = state; });
}

}  // namespace Pelorin::Match3::Services
