// An on/off control. A toggle in a group turns the group's others off when it
// turns on; the group may forbid switching the last one off.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// Shown while on (a check mark), hidden while off.
  Ref<Graphic> graphic;
  Event<void(bool)> onValueChanged;

  bool IsOn() const noexcept { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Ref<ToggleGroup> Group() const;
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool _isOn = false;
  Weak<ToggleGroup> _group;
};

class ToggleGroup : public UiBehaviour {
 public:
  bool allowSwitchOff = false;

  /// `toggle` turned on: the others go off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Ref<Toggle>> ActiveToggles() const;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);

 private:
  std::vector<Weak<Toggle>> _toggles;
};

}  // namespace engine
