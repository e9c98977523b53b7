// The built-in one-button tip: a title, a message and a button that plays the click
// sound, runs the caller's action and destroys the tip. Tips fall back to it when no
// tip layout is configured.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"

namespace Pelorin::Match3::Views {

class UIMonoTipView : public engine::Component {
 public:
  // Parts the layout names; any left empty are found under the tip by their usual
  // names ("Window/Body/Title", ...).
  ZIN_SERIALIZED engine::Ref<engine::UiText> _titleText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _contentText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _btnText;
  ZIN_SERIALIZED engine::Ref<engine::Button> _btn;

  /// Shows the texts; padding left-aligns the message. Each call adds one more click
  /// listener to the button (none is ever removed).
  void Open(const std::string& title, const std::string& content, const std::string& btnContent,
            std::function<void()> onClick, bool padding);
  /// Destroys the tip's scene object.
  void Close();

 private:
  // A layout adds its components before its children: the parts are found when first needed.
  void FindParts();
};

}  // namespace Pelorin::Match3::Views
