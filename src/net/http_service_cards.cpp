// HttpService: the player's hero cards: wearing a skin, the new-card marks, the
// protection card, and the card records the server answers with.
#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using ::Pelorin::Tools::PLDebug;

std::string NewCardKey(std::int32_t id) { return fmt::format("NewCard{}", id); }

/// A granted skin's entry; its goods kind (the id_config row's type) decides its terms:
/// 19 gives five uses, 18 a day, any other kind keeps it for good.
engine::Ref<engine::LuaTable> NewSkinEntry(engine::LuaState& state, std::int32_t skinId, std::int32_t kind) {
  struct Terms {
    std::int32_t count;
    std::int64_t remainTimes;
    std::int64_t expireTIme;
  };
  const Terms terms = kind == 19 ? Terms{5, 5, -1} : kind == 18 ? Terms{1, 0, 86400} : Terms{-1, 0, -1};
  auto entry = state.NewTable();
  entry->Set("skinId", skinId);
  entry->Set("count", terms.count);
  entry->Set("remainTimes", terms.remainTimes);
  entry->Set("expireTIme", terms.expireTIme);
  return entry;
}

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestUseSkin(
    const engine::Ref<Datas::SRequestSkinParam>& param, CardSuccess onSuccess, CodeFailure onFailure) {
  PATCHABLE(RequestUseSkin, param, onSuccess, onFailure);
  return requests::Post(
      *this, {"RequestuseSkin Error:{0}\n{1}", requests::Val::S_SkinService, requests::Val::M_useSkin}, param,
      std::move(onSuccess), std::move(onFailure));
}

bool HttpService::GetNewCardState(std::int32_t id) {
  PATCHABLE(GetNewCardState, id);
  return engine::Preferences::HasKey(NewCardKey(id));
}

void HttpService::SetNewCardState(bool saveOrDelete, std::int32_t id) {
  PATCHABLE(SetNewCardState, saveOrDelete, id);
  if (saveOrDelete)
    engine::Preferences::SetInt(NewCardKey(id), 1);
  else
    engine::Preferences::DeleteKey(NewCardKey(id));
}

bool HttpService::GetProtectCardType() {
  PATCHABLE(GetProtectCardType);
  const auto card = InitInfo ? InitInfo->protectionCard() : nullptr;
  if (!card || card->count() < 1 || card->expireTime() == 0) return false;
  return card->expireTime() - ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false) >= 0;
}

void HttpService::ListenForCardRecords() {
  engine::Weak<HttpService> weak(this);
  // Init runs again after a new login: one handler of this service a slot.
  const auto key = engine::HandlerKey::Of(this);
  Tools::SignalBus::OnCommodityFromServer.Remove(key);
  Tools::SignalBus::OnCommodityFromServer.Add(key, [weak](engine::Ref<Datas::CardCommodity> card) {
    if (auto self = weak.Lock()) self->ApplyCommodity(card);
  });
  Tools::SignalBus::OnSelectSkinFromServer.Remove(key);
  Tools::SignalBus::OnSelectSkinFromServer.Add(key, [weak](engine::Ref<Datas::CardCommodity> card) {
    if (auto self = weak.Lock()) self->ApplySleectSkinCommodity(card);
  });
  Tools::SignalBus::OnSkinFromServer.Remove(key);
  Tools::SignalBus::OnSkinFromServer.Add(key, [weak](engine::Ref<Datas::Commodity> skin) {
    if (auto self = weak.Lock()) self->ApplySkinCommodity(skin);
  });
}

engine::Ref<LuaDatas::CardCommodity> HttpService::HeldCard(std::int32_t id) const {
  auto cards = InitInfo ? InitInfo->card() : nullptr;
  for (int i = 0; cards && i < cards->Count(); ++i)
    if (auto card = cards->Item(i); card && card->id() == id) return card;
  return nullptr;
}

void HttpService::ApplyCommodity(const engine::Ref<Datas::CardCommodity>& commodity) {
  PATCHABLE(ApplyCommodity, commodity);
  if (!commodity) return;
  auto cards = InitInfo ? InitInfo->card() : nullptr;
  auto state = cards ? cards->State() : nullptr;
  if (!state) return PLDebug::LogWarning("ApplyCommodity: no session data yet, the card is not applied");
  if (auto held = HeldCard(commodity->id)) {
    held->count(commodity->count);
  } else {
    // A card the player did not hold comes without skins, and is new to the player
    // unless the scripts have already shown its hero.
    commodity->skins.clear();
    auto card = state->NewTable();
    card->Set("id", commodity->id);
    card->Set("count", commodity->count);
    card->Set("lockTime", commodity->lockTime);
    card->Set("skinId", commodity->skinId);
    card->Set("skins", state->NewTable());
    cards->SetAt(std::int64_t{cards->Count()} + 1, card);
    if (!engine::Preferences::HasKey(fmt::format("ShowPerson{0}", commodity->id))) {
      UnlockNewCards.push_back(commodity);
      SetNewCardState(true, commodity->id);
    }
  }
  if (Tools::SignalBus::OnBuyCardRef) Tools::SignalBus::OnBuyCardRef();
}

void HttpService::ApplySleectSkinCommodity(const engine::Ref<Datas::CardCommodity>& commodity) {
  PATCHABLE(ApplySleectSkinCommodity, commodity);
  if (!commodity) return;
  auto held = HeldCard(commodity->id);
  auto state = held ? held->State() : nullptr;
  if (!state) return;
  held->count(commodity->count);
  held->skinId(commodity->skinId);
  auto skins = state->NewTable();
  for (std::size_t i = 0; i < commodity->skins.size(); ++i) {
    const auto& skin = commodity->skins[i];
    if (!skin) continue;
    auto entry = state->NewTable();
    entry->Set("skinId", skin->skinId);
    entry->Set("count", skin->count);
    entry->Set("expireTIme", skin->expireTIme);
    entry->Set("remainTimes", skin->remainTimes);
    skins->SetAt(std::int64_t{skins->Length()} + 1, entry);
  }
  held->Set("skins", skins);
  held->Set("skin", skins);  // the card scripts' older name for the same list
}

void HttpService::ApplySkinCommodity(const engine::Ref<Datas::Commodity>& skin) {
  PATCHABLE(ApplySkinCommodity, skin);
  if (!skin) return;
  auto cards = InitInfo ? InitInfo->card() : nullptr;
  auto state = cards ? cards->State() : nullptr;
  if (!state) return PLDebug::LogWarning("ApplySkinCommodity: no session data yet, the skin is not applied");
  auto loader = ConfigResourceLoader::Instance();
  const auto goods = loader->GetIdConfig(skin->id);
  if (!goods)
    return PLDebug::LogWarning(fmt::format("ApplySkinCommodity: no goods {0} in the tables", skin->id));
  auto entry = NewSkinEntry(*state, skin->id, goods->type);
  if (auto held = HeldCard(goods->card_id)) {
    // A skin the card already has stays; the grant is added beside it.
    auto skins = held->Get<engine::Ref<engine::LuaTable>>("skins");
    if (!skins) {
      skins = state->NewTable();
      held->Set("skins", skins);
      held->Set("skin", skins);  // the card scripts' older name for the same list
    }
    skins->SetAt(std::int64_t{skins->Length()} + 1, entry);
    return;
  }
  const auto look = loader->GetSkinConfig(goods->goods_id);
  if (!look)
    return PLDebug::LogWarning(fmt::format("ApplySkinCommodity: no skin {0} in the tables", goods->goods_id));
  // The skin of a hero the player does not hold comes on a card without copies.
  auto card = state->NewTable();
  card->Set("id", look->card_id);
  card->Set("count", 0);
  card->Set("lockTime", std::int64_t{0});
  card->Set("skinId", 0);
  auto skins = state->NewTable();
  skins->SetAt(1, entry);
  card->Set("skins", skins);
  card->Set("skin", skins);
  cards->SetAt(std::int64_t{cards->Count()} + 1, card);
}

}  // namespace Pelorin::Match3::Services
