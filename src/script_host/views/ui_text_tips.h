// The text toast: one line on a pill near the top of the screen. A script on the
// toast (its script instance component) decides how it shows; without one the toast
// shows the line itself and hides after a short while.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Match3::Views {

class UITextTips : public engine::Component {
 public:
  /// How long a line stays when no script runs the toast, in seconds.
  static constexpr float kShowSeconds = 2.0f;

  /// The line; found as the child "Text" when the layout does not link it.
  ZIN_SERIALIZED engine::Ref<engine::UiText> _text;

  void ShowTip(const std::string& txt);
  void Close();

  void OnDestroy() override;

 private:
  // A layout adds its components before its children: the line is found when first needed.
  void FindParts();
  /// True when the toast's script took the call.
  bool CallScript(const std::string& funcName, const std::string* txt);
  engine::Ref<engine::Tween> _hideTween;
};

}  // namespace Pelorin::Match3::Views
