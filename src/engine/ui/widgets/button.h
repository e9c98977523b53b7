// A control that reports a click (a press released over it) while it is interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<void()> onClick;

  void OnPointerClick(PointerEventData& e) override;
  /// A click as a finger would give it (tools and the back key use this).
  void Press();
};

}  // namespace engine
