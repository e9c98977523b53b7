/*
 * Keeps an on/off state and its group's rule of one on at a time in step. Clicks and setters end
 * in Set, which may refuse, then stores the state and tells the group. The group turns the others
 * off through the same Set, and the nesting stops there because turning off does not call the
 * group back. Toggles join the group's weak list when enabled and leave it when disabled.
 */
#include "engine/ui/widgets/toggle.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Ref<ToggleGroup> Toggle::Group() const { return _group.Lock(); }

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  // Leaving first also covers being given the same group again: an active toggle is simply
  // registered anew below.
  if (auto old = _group.Lock()) old->Unregister(*this);
  _group = Weak<ToggleGroup>(group);
  if (group && IsActiveAndEnabled()) {
    group->Register(*this);
    if (_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (auto g = _group.Lock()) g->Register(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (auto g = _group.Lock()) g->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
  auto group = _group.Lock();
  // The last one on in a strict group stays on.
  if (!on && _isOn && group && !group->allowSwitchOff && IsActiveAndEnabled()) {
    bool othersOn = false;
    // The list includes this toggle while it is on, so only a different entry counts.
    for (const auto& t : group->ActiveToggles()) othersOn = othersOn || t.Get() != this;
    if (!othersOn) return;
  }
  if (on == _isOn) return;
  _isOn = on;
  if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) {
    // A handler may drop the last other reference to this toggle.
    Ref<Toggle> keep(this);
    onValueChanged(on);
  }
}

void Toggle::ShowGraphic() {
  if (graphic) graphic->SetEnabled(_isOn);
}

void ToggleGroup::Register(Toggle& toggle) {
  for (const auto& t : _toggles)
    if (t.Raw() == &toggle) return;
  _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(_toggles, [&](const Weak<Toggle>& t) { return !t || t.Raw() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // The list is a copy holding strong references, so handlers may change the group during the
  // loop.
  for (const auto& t : ActiveToggles()) {
    if (t.Get() == &toggle) continue;
    bool keep = allowSwitchOff;
    allowSwitchOff = true;  // let the others go off even in a strict group
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> out;
  for (const auto& t : _toggles)
    if (t && t->IsOn()) out.push_back(t.Lock());
  return out;
}

}  // namespace engine
