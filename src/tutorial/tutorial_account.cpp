/*
 * Both readers share one path that looks up the Lua model again on each call, checks that the
 * getter exists and only then calls it by name. No table is kept between calls, so callers must
 * handle an empty result each time.
 */
#include "tutorial/tutorial_account.h"

#include <string_view>

#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Managers {

namespace {

constexpr const char* kModelManager = "Game/Model/ModelManager";

engine::Ref<engine::LuaTable> Model() {
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return nullptr;
  auto module = env->RequireAndGetLocalTable(kModelManager);
  return module ? module->CallStaticFor<engine::Ref<engine::LuaTable>>("GetInstance") : nullptr;
}

// R needs a default value that means "none", because R{} is the answer when the model or the
// function is absent; for a Ref that is null.
template <class R>
R Ask(std::string_view function) {
  auto model = Model();
  if (!model || !model->HasFunction(function)) return R{};
  return model->CallMethodFor<R>(function);
}

}  // namespace

engine::Ref<engine::LuaTable> TutorialAccount::LadderList() {
  PATCHABLE_STATIC(TutorialAccount, LadderList);
  return Ask<engine::Ref<engine::LuaTable>>("GetLadderList");
}

engine::Ref<LuaDatas::TeamInfoResult> TutorialAccount::TeamInfo() {
  PATCHABLE_STATIC(TutorialAccount, TeamInfo);
  return Ask<engine::Ref<LuaDatas::TeamInfoResult>>("GetTeamInfo");
}

}  // namespace Pelorin::Match3::Managers
