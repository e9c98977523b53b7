// Match3Util: what it reads of the scripts' model: the match record of a battle the
// scripts found, handed to the battle session, and the running season pass.
#include "battle/net_service.h"
#include "core/match3_util.h"
#include "engine/script/patch.h"
#include "records/lua_datas/season_records.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Utilities {

namespace {
constexpr const char* kModelManager = "Game/Model/ModelManager";

/// The model's instance, or none without a valid script environment.
engine::Ref<engine::LuaTable> Model(OrlamEngine::Lua::LuaEnvManager& env) {
  auto module = env.RequireAndGetLocalTable(kModelManager);
  return module ? module->CallStaticFor<engine::Ref<engine::LuaTable>>("GetInstance") : nullptr;
}
}  // namespace

void Match3Util::MatchInfo2InitInfo() {
  PATCHABLE_STATIC(Match3Util, MatchInfo2InitInfo);
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) throw std::runtime_error("no script environment holds the match record");
  auto model = Model(*env);
  auto matchInfo = model ? model->CallMethodFor<engine::Ref<LuaDatas::MatchInfo>>("GetMatchInfo") : nullptr;
  Services::NetService::Instance()->InitBattleInfo(matchInfo);
}

engine::Ref<LuaDatas::SeasonPassData> Match3Util::GetSeasonPassInfo() {
  PATCHABLE_STATIC(Match3Util, GetSeasonPassInfo);
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return nullptr;
  auto model = Model(*env);
  if (!model || !model->HasFunction("GetNewSeasonPassData")) return nullptr;
  return model->CallMethodFor<engine::Ref<LuaDatas::SeasonPassData>>("GetNewSeasonPassData");
}

}  // namespace Pelorin::Match3::Utilities
