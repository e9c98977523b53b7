/*
 * Tracks press and hover flags from pointer events and derives one state from them, which picks
 * the tint of a graphic. The state is worked out anew on each ApplyState call, so a change of
 * interactability needs no event of its own.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  auto owner = GetSceneObject();
  return interactable && owner && CanvasGroup::AllowsInteraction(*owner);
}

// The order is the priority: disabled hides a press, and a press hides hovering.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (_pressed) return State::Pressed;
  if (_hovered) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState() {
  Ref<Graphic> target = targetGraphic;
  if (!target)
    if (auto owner = GetSceneObject()) target = owner->GetComponent<Graphic>();
  if (!target) return;
  // Indexed by State, so the order must match that enum.
  static constexpr glm::vec4 Selectable::* kColors[] = {
      &Selectable::normalColor, &Selectable::highlightedColor, &Selectable::pressedColor,
      &Selectable::disabledColor};
  target->tint = this->*kColors[static_cast<int>(CurrentState())];
}

void Selectable::OnPointerDown(PointerEventData& e) {
  _pressed = IsInteractable();
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  _pressed = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData& e) {
  _hovered = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData& e) {
  _hovered = false;
  ApplyState();
}

void Selectable::OnDisable() {
  // Clears both flags so that a control disabled in mid-press doesn't come back looking pressed.
  _pressed = _hovered = false;
  ApplyState();
}

}  // namespace engine
