// A control that shows the chosen option and, tapped, opens a list of all of
// them above everything else; tapping an option chooses it, tapping outside
// closes the list. The list is built from `itemTemplate`, a row whose first text
// graphic shows the option, inside `listTemplate`, which stays inactive.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class SceneObject;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  Ref<UiText> captionText;
  Ref<RectTransform> listTemplate;
  Ref<RectTransform> itemTemplate;

  Event<void(int)> onValueChanged;

  int Value() const noexcept { return _value; }
  /// Chooses an option (clamped to the list); reports a change.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();

  bool IsExpanded() const noexcept { return static_cast<bool>(_list); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;

 private:
  int _value = 0;
  Ref<SceneObject> _list;
  Ref<SceneObject> _blocker;
};

}  // namespace engine
