#include "engine/ui/widgets/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) { Press(); }

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Ref<Button> keep(this);  // a handler may destroy the button's object
  onClick();
}

}  // namespace engine
