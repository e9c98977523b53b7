#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/platform/clipboard.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch.h"
#include "engine/ui/event_system.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Tools {

void LurvikTools::SetEventSystemEnable(bool enable) {
  PATCHABLE(SetEventSystemEnable, enable);
  // The engine has one UI input dispatcher for the whole scene.
  LogWithLuaStack(std::string("~~~enabled----> ") + (enable ? "True" : "False"));
  engine::EventSystem::SetPointerInputEnabled(enable);
}

void LurvikTools::LogWithLuaStack(const std::string& info) {
  PATCHABLE(LogWithLuaStack, info);
  std::string stack;
  if (auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance(); env && env->Env())
    stack = env->Env()->Traceback();
  PLDebug::Log(info + "\n" + stack);
}

void LurvikTools::CopyString2Clipboard(const std::string& str) {
  PATCHABLE(CopyString2Clipboard, str);
  engine::Clipboard::SetText(str);
}

void LurvikTools::OpenTip(const std::string& titleKey, const std::string& contentKey,
                          const std::string& btnKey, Action onClose, const std::string& extraContent) {
  PATCHABLE(OpenTip, titleKey, contentKey, btnKey, onClose, extraContent);
  PLDebug::LogWarning("Tip: " + GetLocalizedString(titleKey) + "\n" + GetLocalizedString(contentKey) +
                      extraContent);
}

void LurvikTools::OpenNetTip(const std::string& titleKey, const std::string& contentKey,
                             const std::string& btnKey, Action onClose, const std::string& extraContent) {
  PATCHABLE(OpenNetTip, titleKey, contentKey, btnKey, onClose, extraContent);
  PLDebug::LogWarning("NetTip: " + GetLocalizedString(titleKey) + "\n" + GetLocalizedString(contentKey) +
                      extraContent);
  // The network tip's close action runs at once, while the tip shows: the HTTP
  // layer's retries rely on it.
  if (onClose) onClose();
}

}  // namespace Pelorin::Tools
