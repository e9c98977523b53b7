// Match3Util: the hand-over of a battle the scripts found to the battle session.
#include "battle/net_service.h"
#include "core/match3_util.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Utilities {

namespace {
constexpr const char* kModelManager = "Game/Model/ModelManager";
}

void Match3Util::MatchInfo2InitInfo() {
  PATCHABLE_STATIC(Match3Util, MatchInfo2InitInfo);
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) throw std::runtime_error("no script environment holds the match record");
  auto matchInfo = [&env] {
    auto module = env->RequireAndGetLocalTable(kModelManager);
    auto model = module ? module->CallStaticFor<engine::Ref<engine::LuaTable>>("GetInstance") : nullptr;
    return model ? model->CallMethodFor<engine::Ref<LuaDatas::MatchInfo>>("GetMatchInfo") : nullptr;
  }();
  Services::NetService::Instance()->InitBattleInfo(matchInfo);
}

}  // namespace Pelorin::Match3::Utilities
