// A one-line text entry: a tap focuses it, typed text and the editing keys change
// it while focused, Enter (or a tap elsewhere) ends the edit. It shows its text,
// or the placeholder while empty, through two text graphics it is given; a
// password field shows dots.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/input_event.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, Password };

  Ref<UiText> textComponent;
  Ref<UiText> placeholder;
  ContentType contentType = ContentType::Standard;
  /// Characters (code points) at most; 0 for no limit.
  int characterLimit = 0;

  Event<void(const std::string&)> onValueChanged;
  /// Ends every edit: Enter, a tap elsewhere, the field going away.
  Event<void(const std::string&)> onEndEdit;
  /// Enter only, raised before the edit ends: the player sent the text.
  Event<void(const std::string&)> onSubmit;

  const std::string& Text() const noexcept { return _text; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsFocused() const noexcept { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Ends the edit when something else took the selection.
  void LateUpdate() override;

 private:
  void OnKey(const InputEvent& e);
  std::string Accept(const std::string& typed) const;
  void Show();
  std::string _text;
  bool _focused = false;
  HandlerKey _keyHandler = HandlerKey::Of(this, 1);
};

}  // namespace engine
