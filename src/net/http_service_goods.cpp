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
#include "net/http_service_calls.h"
#include "platform/analytics/statistics_types.h"
#include "platform/local_data_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using Tools::SignalBus;
using namespace requests;

/// The one purchase that counts as no first use of coins.
constexpr std::int32_t kNoCoinUseGoods = 60001;

/// A purchase paid: the analytics of the player's second and seventh day hear of the
/// first use of coins (each only once, which their manager sees to).
void LogFirstCoinUse(const Datas::SPurchaseCommodityParam& param) {
  if (param.id == kNoCoinUseGoods) return;
  if (SignalBus::OnLogD2Player)
    SignalBus::OnLogD2Player(Types::StatisticsEventType::lv_first_use_coins1_once);
  if (SignalBus::OnLogD7Player)
    SignalBus::OnLogD7Player(Types::StatisticsEventType::lv_first_use_coins2_once);
}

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
void AppendStockEntry(OrlamEngine::Lua::LuaList<Entry>& stock, std::int32_t id, std::int32_t count) {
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
  // The answer's data is read after the analytics have heard: a paid purchase counts
  // as a use of coins even when its answer cannot be read.
  Call call{"RequestBuyProduct Error:{0}\n{1}", Val::S_MatchService, Val::M_buyGoods};
  if (param) call.beforeRead = [param](const std::string&) { LogFirstCoinUse(*param); };
  // A refused purchase gives the screen its input back, whatever the caller does: the
  // buying screens switch it off while the purchase runs.
  auto fail = [onFail = std::move(onFail)](std::int32_t code, const std::string& text) {
    if (onFail) onFail(code, text);
    if (auto tools = ::Pelorin::Tools::LurvikTools::Instance()) tools->SetEventSystemEnable(true);
  };
  return Post(*this, call, param, std::move(onSuccess), std::move(fail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestBuyFreeProduct(
    const engine::Ref<Datas::SPurchaseCommodityParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestBuyFreeProduct, param, onSuccess, onFail);
  return Post(*this, {"RequestBuyProduct Error:{0}\n{1}", Val::S_MatchService, Val::M_buyFreeGoods}, param,
              std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestRotSpin(
    const engine::Ref<Datas::SRotSpinParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestRotSpin, param, onSuccess, onFail);
  return Post(*this, {"RequestRotSpin Error:{0}\n{1}", Val::S_MatchService, Val::M_openSpin}, param,
              std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::GetWatchAdSpin(
    const engine::Ref<Datas::SWatchAdParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(GetWatchAdSpin, param, onSuccess, onFail);
  return Post(*this, {"GetWatchAdSpin Error:{0}\n{1}", Val::S_BusinessService, Val::M_receiveReward}, param,
              std::move(onSuccess), std::move(onFail));
}

void HttpService::GetStageReward(AdStageSuccess onSuccess, CodeFailure onFail, bool askServer) {
  PATCHABLE(GetStageReward, onSuccess, onFail, askServer);
  // The login-sync data answers every call, an absent member included.
  if (!askServer && AnswerFromLoginSync(*this, "stageReward", onSuccess)) return;
  const Call call{"GetStageReward Error:{0}\n{1}", Val::S_BusinessService, Val::M_getStageReward,
                  LogTo::Console};
  auto fail = FailureStep(call, std::move(onFail));
  // The ladder's popup needs a ladder to show: an answer without one is a failure.
  auto answer = [read = AnswerStep<LuaDatas::AdStageRewardData>(call, std::move(onSuccess), fail),
                 fail](const std::string& data) {
    if (data.empty()) return fail(0, "the answer holds no stage ladder");
    read(data);
  };
  Send(*this, call, engine::MakeRef<Datas::SGetRewardParam>(), std::move(answer), std::move(fail),
       PostRetryType::TipRetry);
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::ReceiveStageReward(
    const engine::Ref<Datas::SCommonIndexParam>& param, StageClaimSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(ReceiveStageReward, param, onSuccess, onFail);
  return Post(*this,
              {"ReceiveStageReward Error:{0}\n{1}", Val::S_BusinessService, Val::M_receiveStageReward,
               LogTo::Console},
              param, std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::ReceiveStickersReward(
    const engine::Ref<Datas::SReceiveStickersRewardParam>& param, PurchaseSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(ReceiveStickersReward, param, onSuccess, onFail);
  return Post(*this,
              {"ReceiveStickersReward Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_receiveStickersReward},
              param, std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::UpdataStickersState(
    const engine::Ref<Datas::SUpdateStickersStatusParam>& param, CommonResultSuccess onSuccess,
    CodeFailure onFail) {
  PATCHABLE(UpdataStickersState, param, onSuccess, onFail);
  return Post(*this,
              {"UpdataStickersState Error:{0}\n{1}", Val::S_MatchMoreService, Val::M_updateStickersStatus},
              param, std::move(onSuccess), std::move(onFail));
}

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestStickersPrize(
    const engine::Ref<Datas::SRewardParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestStickersPrize, param, onSuccess, onFail);
  return Post(*this, {"RequestStickersPrize Error:{0}\n{1}", Val::S_MatchService, Val::M_receiveReward},
              param, std::move(onSuccess), std::move(onFail));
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
  return Post(*this, {"GetMonthCardDayPrize Error:{0}\n{1}", Val::S_BusinessService, Val::M_receiveReward},
              param, std::move(onSuccess), std::move(onFail));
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
