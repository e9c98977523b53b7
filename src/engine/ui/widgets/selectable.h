// The base of every control a finger presses: whether it answers (its own flag
// and the canvas groups above), and the tint its target graphic shows for each
// state: normal, highlighted (hovered), pressed and disabled.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  /// The graphic that shows the state; the first graphic on this object when empty.
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// Its flag and every canvas group above allow it.
  bool IsInteractable() const;
  State CurrentState() const;
  bool IsPressed() const noexcept { return _pressed; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  /// Follows changes of `interactable` and the groups.
  void LateUpdate() override { ApplyState(); }

 protected:
  void ApplyState();

 private:
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace engine
