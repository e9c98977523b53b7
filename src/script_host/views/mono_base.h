// The base of nearly every view and presenter: a small life cycle (initialise,
// open, close), a dismiss listener for the back key, and the covering-view flag
// that tells the home page what to hide while the view is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/views/ipopup_base.h"

namespace Pelorin::Match3::Types {

/// What a covering view asks the home page to hide while it is enabled.
enum class HideType : std::int32_t { None = 0, HideBottom = 1 };

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Views {

class MonoBase : public engine::Component, public IPopupBase {
 public:
  bool _hideMainUI = false;
  Types::HideType _hideMainType = Types::HideType::None;

  /// True while a covering view is enabled; the home page reads it when the hub's
  /// `CheckMainUIShow` tells it that a covering view came or went.
  bool IsAlive() const noexcept { return _isAlive; }

  virtual void Init();
  virtual void Open();
  virtual void Close();
  bool MobileBackDismiss() override;
  void SetDismissListener(std::function<void()> onDismiss) override;
  virtual void OnRemovePopupOpenedRecord();
  /// The routine of the script's "GetIE": a script function that the routine calls
  /// once a frame until it answers true. Without a script, or without "GetIE", the
  /// routine costs one frame; a missing script is logged.
  virtual engine::Routine IEInit();

  /// Calls the view's script (the `LuaObjectBehaviour` on its own object) with
  /// (instance table, values...); nothing, or R{}, for a view without one. The forms
  /// with up to three values and every result form bind the script first; the forms
  /// with four or more values reach it only once it is bound.
  template <class R = void, class... A>
  ZIN_HIDDEN R CallLua(const std::string& funcName, const A&... values) {
    auto view = LuaView();
    if constexpr (std::is_void_v<R>) {
      if (!view) return;
      if constexpr (sizeof...(A) <= 3) view->InitBinder();
      if constexpr (sizeof...(A) >= 7)
        view->CallActionWith(funcName, std::vector<engine::ScriptValue>{engine::ScriptValue(values)...});
      else
        view->CallAction(funcName, values...);
    } else {
      if (!view) return R{};
      view->InitBinder();
      return view->template CallFunc<R>(funcName, values...);
    }
  }
  /// The whole array as one argument; the script is not bound first.
  void CallLuaWith(const std::string& funcName, const std::vector<OrlamEngine::Lua::LuaParam>& values);
  /// Each value its own argument, after binding the script.
  void CallLuaWith(const std::string& funcName, const std::vector<engine::ScriptValue>& values);
  /// The view's script binder on its own scene object; none when it carries none.
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> LuaView() const;
  /// The instance table of the view's script (bound first), or null when it carries none.
  engine::Ref<engine::LuaTable> ScriptTable() const;
  void OnRecordDestroy() final;

  /// Registers the view with the back-key stack; closing it drops the record.
  void AddPopupOpenedRecord();
  /// The destruction steps of a covering view, for subclasses with their own hook.
  void DestroyChild();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  bool HasDismissListener() const noexcept { return static_cast<bool>(_onDismiss); }

 private:
  void SetCovering(bool alive);

  std::function<void()> _onDismiss;
  bool _isAlive = false;
};

/// A view whose behaviour lives wholly in its script.
class LUAMonoBase : public MonoBase {};

}  // namespace Pelorin::Match3::Views
