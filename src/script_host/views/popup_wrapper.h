// One record of the back-key stack: the open view it may dismiss (a compiled view,
// or a scripted one reached through its script binder), whether it is showing, and
// whether the record is still valid.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "script_host/views/ipopup_base.h"

namespace Pelorin::Match3::Views {
class MonoBase;
}
namespace OrlamEngine::Lua {
class LuaObjectBehaviour;
}

namespace Pelorin::Match3::Managers {

class PopupWrapper : public engine::Object {
 public:
  class Builder {
   public:
    Builder& SetName(std::string popupName);
    /// `popup` must implement the view interface of the back key; anything else is ignored.
    Builder& SetPopup(engine::Ref<engine::Object> popup);
    /// A scripted view: its script answers "MobileBackDismiss" and "OnRecordDestroy".
    Builder& SetLuaPopup(engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> popup);
    engine::Ref<PopupWrapper> Build() const;

   private:
    std::string _name;
    engine::Ref<engine::Object> _popup;
    engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _luaPopup;
  };

  /// Unique in the stack when not empty.
  std::string Name;
  /// The view, an object implementing the back key's view interface.
  engine::Ref<engine::Object> Popup;
  /// The scripted view, used when `Popup` is not set.
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> LuaPopup;
  /// Cleared when the record is destroyed.
  bool IsValid = true;

  bool IsShowing() const noexcept { return _isShowing; }
  /// The recorded view when it is a `MonoBase`.
  engine::Ref<Views::MonoBase> MonoBase() const;
  /// The view is present and active in the scene.
  bool CheckIsMonoShowing() const;
  void SetDismissListener(std::function<void()> onDismiss);
  void Show();
  /// Asks the view to go away; true (and no longer showing) when it agreed.
  bool Dismiss();
  void Destroy();

 private:
  Views::IPopupBase* View() const;
  /// `LuaPopup` while it is alive.
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> LiveLuaPopup() const;
  bool _isShowing = false;
};

}  // namespace Pelorin::Match3::Managers
