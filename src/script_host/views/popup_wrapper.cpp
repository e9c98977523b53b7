/*
 * Gives the back key one way to query, dismiss and destroy a view, whether compiled or scripted.
 * The builder collects the parts and `Build` copies them into a fresh record; `Show` then marks it
 * as showing, and `Dismiss` or `Destroy` clears that mark. Calls try the compiled view first and
 * turn to the script binder only when that yields nothing.
 */
#include "script_host/views/popup_wrapper.h"

#include "engine/scene/scene_object.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Managers {

using OrlamEngine::Lua::LuaObjectBehaviour;

PopupWrapper::Builder& PopupWrapper::Builder::SetName(std::string popupName) {
  _name = std::move(popupName);
  return *this;
}

PopupWrapper::Builder& PopupWrapper::Builder::SetPopup(engine::Ref<engine::Object> popup) {
  // A refused object leaves an earlier accepted popup in place rather than clearing it.
  if (dynamic_cast<Views::IPopupBase*>(popup.Get())) _popup = std::move(popup);
  return *this;
}

PopupWrapper::Builder& PopupWrapper::Builder::SetLuaPopup(engine::Ref<LuaObjectBehaviour> popup) {
  _luaPopup = std::move(popup);
  return *this;
}

engine::Ref<PopupWrapper> PopupWrapper::Builder::Build() const {
  auto wrapper = engine::MakeRef<PopupWrapper>();
  wrapper->Name = _name;
  wrapper->Popup = _popup;
  wrapper->LuaPopup = _luaPopup;
  return wrapper;
}

Views::IPopupBase* PopupWrapper::View() const { return dynamic_cast<Views::IPopupBase*>(Popup.Get()); }

engine::Ref<LuaObjectBehaviour> PopupWrapper::LiveLuaPopup() const {
  return LuaPopup ? LuaPopup : engine::Ref<LuaObjectBehaviour>();
}

engine::Ref<Views::MonoBase> PopupWrapper::MonoBase() const {
  PATCHABLE(MonoBase);
  return engine::RefCast<Views::MonoBase>(Popup);
}

bool PopupWrapper::CheckIsMonoShowing() const {
  PATCHABLE(CheckIsMonoShowing);
  // Asks the scene, not `_isShowing`, so a view hidden through an inactive parent counts as not
  // showing even while the record is marked.
  if (auto view = MonoBase()) return view->Owner().ActiveInHierarchy();
  if (auto script = LiveLuaPopup()) return script->Owner().ActiveInHierarchy();
  return false;
}

void PopupWrapper::SetDismissListener(std::function<void()> onDismiss) {
  PATCHABLE(SetDismissListener, onDismiss);
  if (auto view = MonoBase()) {
    view->SetDismissListener(std::move(onDismiss));
  } else if (auto script = LiveLuaPopup(); script && script->InitBinder()) {
    // The script runs "_onDismiss" when its view closes by itself.
    script->GetTable()->Set<std::function<void()>>("_onDismiss", onDismiss);
  }
}

void PopupWrapper::Show() {
  PATCHABLE(Show);
  // Only marks the record and does not activate the view; a record with no view stays unmarked.
  if (!Popup.IsEmpty() || LiveLuaPopup()) _isShowing = true;
}

bool PopupWrapper::Dismiss() {
  PATCHABLE(Dismiss);
  bool ok = false;
  if (auto* view = View()) {
    ok = view->MobileBackDismiss();
  } else if (auto script = LiveLuaPopup()) {
    ok = script->InitBinder() && script->CallFunc<bool>("MobileBackDismiss");
  }
  // A view that refuses, a script that cannot be bound and a record without a view all end here,
  // with the showing mark unchanged.
  if (!ok) return false;
  _isShowing = false;
  return true;
}

void PopupWrapper::Destroy() {
  PATCHABLE(Destroy);
  if (auto* view = View()) {
    view->OnRecordDestroy();
  } else if (auto script = LiveLuaPopup(); script && script->InitBinder()) {
    script->CallAction("OnRecordDestroy");
  }
  // Released only after the view was told, since the calls above need the references. A second
  // `Destroy` finds no view to notify.
  Popup.Reset();
  LuaPopup.Reset();
  _isShowing = false;
  IsValid = false;
}

}  // namespace Pelorin::Match3::Managers
