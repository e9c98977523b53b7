/*
 * Routes clicks and text events of interface controls to named functions on a Lua binder. Awake
 * attaches the listeners, and events then take one of two ways: the control subclasses call their
 * own binder directly, while the handler components go through an EventHandlerData, which reads
 * its parameters at the moment of the call. Binder, names and parameters are plain fields read at
 * each event, so a change to them takes effect from the next event.
 */
#include "script_host/ui_controls/lua_controls.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace OrlamEngine::UI {

void EventHandlerData::Invoke() {
  PATCHABLE(Invoke);
  Call({});
}

void EventHandlerData::InvokeWithParam1(engine::ScriptValue value) {
  PATCHABLE(InvokeWithParam1, value);
  std::vector<engine::ScriptValue> values;
  values.push_back(std::move(value));
  Call(std::move(values));
}

// Values passed in come first and the fixed parameters are appended behind them, so the text "abc"
// with parameters 1 and 2 reaches the function as "abc", 1, 2.
void EventHandlerData::Call(std::vector<engine::ScriptValue> values) {
  if (!m_BindBehaviour || m_FuncName.empty()) return;
  // A parameter naming a destroyed object arrives as nil.
  for (const auto& param : m_OperateParams) values.push_back(param.GetValue());
  m_BindBehaviour->CallActionWith(m_FuncName, values);
}

void LuaButton::Awake() {
  engine::Button::Awake();
  onClick.Add(this, &LuaButton::OnClicked);
}

void LuaButton::OnClicked() {
  PATCHABLE(OnClicked);
  // The binder is tested before the name, so a button lacking both logs just this error.
  if (!binderBehaviour) {
    engine::Log(engine::LogLevel::Error, "LuaButton:OnClicked->the behaviour is null");
    return;
  }
  if (clickedFuncName.empty()) {
    engine::Log(engine::LogLevel::Error, "LuaButton:OnClicked->the funcName is empty");
    return;
  }
  if (paramValues.empty())
    binderBehaviour->CallAction(clickedFuncName);
  else
    binderBehaviour->CallActionWith(clickedFuncName, paramValues);
}

void LuaInputField::Awake() {
  engine::InputField::Awake();
  onValueChanged.Add(this, &LuaInputField::OnValueChanged);
  onEndEdit.Add(this, &LuaInputField::OnValueSubmited);
}

void LuaInputField::OnValueChanged(const std::string& value) {
  PATCHABLE(OnValueChanged, value);
  CallScript(changedFuncName, changedParamValues);
}

void LuaInputField::OnValueSubmited(const std::string& value) {
  PATCHABLE(OnValueSubmited, value);
  CallScript(submitedFuncName, submitedParamValues);
}

// An event with no binder or name ends silently here, where LuaButton logs an error, so a field
// may wire just one of its two events.
void LuaInputField::CallScript(const std::string& funcName, const std::vector<Lua::LuaParam>& params) {
  if (!binderBehaviour || funcName.empty()) return;
  if (params.empty())
    binderBehaviour->CallAction(funcName);
  else
    binderBehaviour->CallActionWith(funcName, params);
}

void LuaButtonHandler::Awake() {
  // A button already assigned wins over the lookup; with neither, no listener is attached and the
  // component stays idle.
  if (!button) button = Owner().GetComponent<engine::Button>();
  if (button) button->onClick.Add(this, &LuaButtonHandler::OnClick);
}

void LuaButtonHandler::OnClick() {
  PATCHABLE(OnClick);
  if (clickHandlerData) clickHandlerData->Invoke();
}

void LuaInputFieldHandler::Awake() {
  if (!inputField) inputField = Owner().GetComponent<engine::InputField>();
  if (!inputField) return;
  inputField->onValueChanged.Add(this, &LuaInputFieldHandler::OnValueChanged);
  inputField->onEndEdit.Add(this, &LuaInputFieldHandler::OnEndEdit);
}

void LuaInputFieldHandler::OnValueChanged(const std::string& text) {
  PATCHABLE(OnValueChanged, text);
  if (valueChangedHandlerData) valueChangedHandlerData->InvokeWithParam1(engine::ScriptValue(text));
}

void LuaInputFieldHandler::OnEndEdit(const std::string& text) {
  PATCHABLE(OnEndEdit, text);
  if (endEditHandlerData) endEditHandlerData->InvokeWithParam1(engine::ScriptValue(text));
}

}  // namespace OrlamEngine::UI
