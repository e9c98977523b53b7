/*
 * Shows a line through the toast's script when one is present and binds, and otherwise runs a
 * plain show and hide of its own. ShowTip and Close both try the script first through CallScript;
 * the built-in path sets the text, activates the object and schedules Close.
 */
#include "script_host/views/ui_text_tips.h"

#include "core/lurvik_tools.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/kill_tween.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Views {

void UITextTips::FindParts() {
  if (_text) return;
  if (auto found = Owner().GetTransform()->Find("Text"))
    _text = found->Owner().GetComponent<engine::UiText>();
}

bool UITextTips::CallScript(const std::string& funcName, const std::string* txt) {
  auto script = Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>();
  // A missing script and a failed binding both give false, which sends the caller to the built-in
  // path.
  if (!script || !script->InitBinder()) return false;
  if (txt)
    script->CallAction(funcName, *txt);
  else
    script->CallAction(funcName);
  return true;
}

void UITextTips::ShowTip(const std::string& txt) {
  PATCHABLE(ShowTip, txt);
  if (CallScript("ShowTip", &txt)) return;
  FindParts();
  if (_text) _text->SetText(txt);
  Owner().SetActive(true);
  // Each new line keeps the toast up for the full time again.
  if (_hideTween) _hideTween->Kill();
  engine::Weak<UITextTips> weak(this);
  _hideTween = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(
      kShowSeconds, engine::Ref<engine::SceneObject>(&Owner()), [weak] {
        if (auto self = weak.Lock(); self && self->IsAlive()) self->Close();
      });
}

void UITextTips::Close() {
  PATCHABLE(Close);
  if (CallScript("Close", nullptr)) return;
  // When Close is called early, the timer is still pending and must not fire into a later showing.
  engine::KillTween(_hideTween);
  Owner().SetActive(false);
}

void UITextTips::OnDestroy() {
  if (_hideTween) _hideTween->Kill();
}

}  // namespace Pelorin::Match3::Views
