#include "script_host/views/mono_base.h"

#include <exception>

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"
#include "script_host/views/mobile_task_manager.h"
#include "script_host/views/popup_wrapper.h"

namespace Pelorin::Match3::Views {

void MonoBase::Init() { PATCHABLE(Init); }

void MonoBase::Open() {
  PATCHABLE(Open);
  Owner().SetActive(true);
}

void MonoBase::Close() {
  PATCHABLE(Close);
  // A failing deactivation or listener must not break the caller's close path;
  // the listener then stays set for the next close.
  try {
    Owner().SetActive(false);
    if (_onDismiss) _onDismiss();
    _onDismiss = nullptr;
  } catch (const std::exception& e) {
    engine::LogException("MonoBase::Close", e);
  }
}

bool MonoBase::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // A wholly scripted view (no compiled override) answers the back key from its
  // script when the script says how; otherwise the key is simply used up.
  if (auto table = ScriptTable(); table && table->HasFunction("MobileBackDismiss"))
    return CallLua<bool>("MobileBackDismiss");
  return true;
}

void MonoBase::SetDismissListener(std::function<void()> onDismiss) {
  PATCHABLE(SetDismissListener, onDismiss);
  _onDismiss = std::move(onDismiss);
}

void MonoBase::OnRemovePopupOpenedRecord() {
  PATCHABLE(OnRemovePopupOpenedRecord);
  // Taken out first: the listener may drop the record, which clears it again.
  auto listener = std::exchange(_onDismiss, nullptr);
  if (listener) listener();
}

engine::Routine MonoBase::IEInit() {
  PATCHABLE_ROUTINE(IEInit);
  auto view = LuaView();
  if (!view) {
    Pelorin::Tools::PLDebug::LogError("IEInit:can not found LuaObjectBehaviour");
    co_await engine::NextFrame();
    co_return;
  }
  view->InitBinder();
  auto step = view->CallFunc<engine::Ref<engine::LuaFunction>>("GetIE");
  if (!step) {
    co_await engine::NextFrame();
    co_return;
  }
  // The script's table is the step's first argument, as for every instance call.
  auto table = view->GetTable();
  while (!step->CallFor<bool>(table)) co_await engine::NextFrame();
}

void MonoBase::CallLuaWith(const std::string& funcName,
                           const std::vector<OrlamEngine::Lua::LuaParam>& values) {
  PATCHABLE(CallLuaWith, funcName, values);
  if (auto view = LuaView()) view->CallActionWith(funcName, values);
}

void MonoBase::CallLuaWith(const std::string& funcName, const std::vector<engine::ScriptValue>& values) {
  PATCHABLE(CallLuaWith, funcName, values);
  auto view = LuaView();
  if (!view) return;
  view->InitBinder();
  view->CallActionWith(funcName, values);
}

engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> MonoBase::LuaView() const {
  return Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>();
}

engine::Ref<engine::LuaTable> MonoBase::ScriptTable() const {
  auto view = LuaView();
  return view && view->InitBinder() ? view->GetTable() : nullptr;
}

void MonoBase::OnRecordDestroy() {
  PATCHABLE(OnRecordDestroy);
  _onDismiss = nullptr;
}

void MonoBase::AddPopupOpenedRecord() {
  PATCHABLE(AddPopupOpenedRecord);
  auto wrapper = Managers::PopupWrapper::Builder()
                     .SetName(Owner().Name())
                     .SetPopup(engine::Ref<engine::Object>(this))
                     .Build();
  Managers::MobileTaskManager::Instance().AddRecordWrapper(wrapper);
}

void MonoBase::DestroyChild() {
  PATCHABLE(DestroyChild);
  if (_hideMainUI) SetCovering(false);
}

void MonoBase::OnEnable() {
  if (_hideMainUI) SetCovering(true);
}

void MonoBase::OnDisable() {
  if (_hideMainUI) SetCovering(false);
}

void MonoBase::OnDestroy() {
  DestroyChild();
  _onDismiss = nullptr;
}

void MonoBase::SetCovering(bool alive) {
  _isAlive = alive;
  if (Tools::SignalBus::CheckMainUIShow) Tools::SignalBus::CheckMainUIShow(_hideMainType);
}

}  // namespace Pelorin::Match3::Views
