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
#include "net/http_service_post.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::PostRetryType;
using ::Pelorin::Tools::PLDebug;

std::string NewCardKey(std::int32_t id) { return fmt::format("NewCard{}", id); }

/// The home scripts' module that keeps the player's card list.
constexpr const char* kCardListScript = "Game/Home/HomeData";

}  // namespace

engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestUseSkin(
    const engine::Ref<Datas::SRequestSkinParam>& param, CardSuccess onSuccess, CodeFailure onFailure) {
  PATCHABLE(RequestUseSkin, param, onSuccess, onFailure);
  return PostRecord<Datas::CardCommodity>("RequestUseSkin", Datas::Defines::HttpVal::S_SkinService,
                                          Datas::Defines::HttpVal::M_useSkin, param, std::move(onSuccess),
                                          std::move(onFailure), PostRetryType::TipRetry);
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
  auto apply = [weak](engine::Ref<Datas::CardCommodity> card) {
    if (auto self = weak.Lock()) self->ApplyCardCommodity(card);
  };
  // Init runs again after a new login: one handler of this service a slot.
  const auto key = engine::HandlerKey::Of(this);
  for (auto* slot : {&Tools::SignalBus::OnSelectSkinFromServer, &Tools::SignalBus::OnCommodityFromServer}) {
    slot->Remove(key);
    slot->Add(key, apply);
  }
  Tools::SignalBus::OnSkinFromServer.Remove(key);
  Tools::SignalBus::OnSkinFromServer.Add(key, [weak](engine::Ref<Datas::Commodity> skin) {
    if (auto self = weak.Lock()) self->ApplySkinCommodity(skin);
  });
}

void HttpService::ApplyCardCommodity(const engine::Ref<Datas::CardCommodity>& card) {
  PATCHABLE(ApplyCardCommodity, card);
  if (!card) return;
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  auto cards = env && env->IsValid() ? env->RequireAndGetLocalTable(kCardListScript) : nullptr;
  if (!cards || !cards->CallStatic("ApplyCard", engine::ToJson(*card)))
    PLDebug::LogError(fmt::format("ApplyCardCommodity: no card list for card {}", card->id));
}

void HttpService::ApplySkinCommodity(const engine::Ref<Datas::Commodity>& skin) {
  PATCHABLE(ApplySkinCommodity, skin);
  if (!skin) return;
  const auto goods = ConfigResourceLoader::Instance()->GetIdConfig(skin->id);
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  auto cards = env && env->IsValid() ? env->RequireAndGetLocalTable(kCardListScript) : nullptr;
  if (!goods || !cards || !cards->CallStatic("AddSkin", goods->card_id, skin->id))
    PLDebug::LogError(fmt::format("ApplySkinCommodity: no card for skin {}", skin->id));
}

}  // namespace Pelorin::Match3::Services
