// Controls that a layout wires to a named function of a script instance, so a
// screen needs no compiled code for its buttons and fields: the button and input
// field subclasses hand the script their fixed parameters as one array, the
// handler components beside a plain control hand them as separate arguments.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/script/script_value.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/lua_param.h"

namespace OrlamEngine::UI {

/// One wired call: the binder whose script instance is called, the function and
/// its fixed parameters in order.
class EventHandlerData : public engine::Object {
 public:
  engine::Ref<Lua::LuaBinderBehaviour> m_BindBehaviour;
  std::string m_FuncName;
  std::vector<Lua::LuaParam> m_OperateParams;

  /// (instance table, value1, ..., valueN); nothing without a binder or a name.
  void Invoke();
  /// (instance table, value, value1, ..., valueN).
  void InvokeWithParam1(engine::ScriptValue value);

 private:
  void Call(std::vector<engine::ScriptValue> values);
};

class LuaButton : public engine::Button {
 public:
  engine::Ref<Lua::LuaBinderBehaviour> binderBehaviour;
  std::string clickedFuncName;
  std::vector<Lua::LuaParam> paramValues;

  void Awake() override;
  /// (instance table, the parameter array) or (instance table); a missing binder or
  /// name is an error in the log.
  void OnClicked();
};

class LuaInputField : public engine::InputField {
 public:
  engine::Ref<Lua::LuaBinderBehaviour> binderBehaviour;
  std::string changedFuncName;
  std::vector<Lua::LuaParam> changedParamValues;
  std::string submitedFuncName;
  std::vector<Lua::LuaParam> submitedParamValues;

  void Awake() override;
  /// The field's text is not passed: (instance table[, the parameter array]).
  void OnValueChanged(const std::string& value);
  void OnValueSubmited(const std::string& value);

 private:
  void CallScript(const std::string& funcName, const std::vector<Lua::LuaParam>& params);
};

class LuaButtonHandler : public engine::Component {
 public:
  /// The button on the same object when not set.
  engine::Ref<engine::Button> button;
  engine::Ref<EventHandlerData> clickHandlerData = engine::MakeRef<EventHandlerData>();

  void Awake() override;
  void OnClick();
};

class LuaInputFieldHandler : public engine::Component {
 public:
  /// The input field on the same object when not set.
  engine::Ref<engine::InputField> inputField;
  engine::Ref<EventHandlerData> valueChangedHandlerData = engine::MakeRef<EventHandlerData>();
  engine::Ref<EventHandlerData> endEditHandlerData = engine::MakeRef<EventHandlerData>();

  void Awake() override;
  /// (instance table, text, value1, ...).
  void OnValueChanged(const std::string& text);
  void OnEndEdit(const std::string& text);
};

}  // namespace OrlamEngine::UI
