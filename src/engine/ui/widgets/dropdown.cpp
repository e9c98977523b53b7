/*
 * Keeps a chosen index within the options and builds a temporary list to pick from. Opening
 * creates two objects, a full-screen blocker and a copy of the list template, and the list
 * reference doubles as the expanded flag. Row and blocker clicks come back through weak
 * references, so an open list does not keep the control alive.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"

namespace engine {

void Dropdown::SetValueWithoutNotify(int value) {
  // With three options, 7 becomes 2 and -1 becomes 0; with no options the index stays 0.
  _value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int value) {
  int before = _value;
  SetValueWithoutNotify(value);
  // Compares after clamping, so asking for 7 when the last option, 2, is already chosen reports
  // nothing.
  if (_value != before) {
    Ref<Dropdown> keep(this);
    onValueChanged(_value);
  }
}

void Dropdown::RefreshShownValue() {
  if (captionText)
    captionText->SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(_value)]);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !listTemplate || !itemTemplate) return;
  auto canvas = Owner().GetComponentInParent<Canvas>();
  if (!canvas) return;
  auto root = canvas->RootCanvas()->GetRectTransform();
  Weak<Dropdown> self(this);

  // A clear layer over the screen: a tap outside the list closes it.
  _blocker = SceneObject::CreateWith<RectTransform>("Blocker", root);
  auto blockRect = RefCast<RectTransform>(_blocker->GetTransform());
  blockRect->SetAnchors({0, 0}, {1, 1});
  blockRect->SetSizeDelta({0, 0});
  blockRect->SetAnchoredPosition({0, 0});
  auto blockCanvas = _blocker->AddComponent<Canvas>();
  blockCanvas->SetOverrideSorting(true);
  // One below the list's 30000, so the list draws over the blocker and gets its taps first.
  blockCanvas->SetSortingOrder(29999);
  _blocker->AddComponent<Graphic>()->color = glm::vec4(0.0f);
  _blocker->AddComponent<Button>()->onClick.Add([self] {
    if (auto d = self.Lock(); d && d->IsAlive()) d->Hide();
  });

  _list = SceneObject::Instantiate(listTemplate->GetSceneObject(), listTemplate->Parent(), false);
  auto listCanvas = _list->AddComponent<Canvas>();
  listCanvas->SetOverrideSorting(true);
  listCanvas->SetSortingOrder(30000);
  auto itemParent = itemTemplate->Parent();
  std::string path;  // the item template's place inside the list template
  // Builds the path from the inside out, stopping at the template: an item under Viewport/Content
  // yields "Content", then "Viewport/Content". An empty path means rows sit directly under the
  // list.
  for (Ref<Transform> t = itemParent; t && t != listTemplate; t = t->Parent())
    path = t->Owner().Name() + (path.empty() ? "" : "/") + path;
  Ref<Transform> parent = path.empty() ? _list->GetTransform() : _list->GetTransform()->Find(path);
  if (auto copyOfTemplate = parent ? parent->Find(itemTemplate->Owner().Name()) : nullptr)
    copyOfTemplate->Owner().DestroyNow();
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto item = SceneObject::Instantiate(itemTemplate->GetSceneObject(), parent, false);
    item->SetName("Item " + std::to_string(i));
    item->SetActive(true);
    if (auto label = item->GetComponentInChildren<UiText>()) label->SetText(options[i]);
    auto button = item->GetComponent<Button>();
    if (!button) button = item->AddComponent<Button>();
    int index = static_cast<int>(i);
    button->onClick.Add([self, index] {
      if (auto d = self.Lock(); d && d->IsAlive()) {
        // Closes first, so change handlers already see the list collapsed. Picking the current
        // option just closes it.
        d->Hide();
        d->SetValue(index);
      }
    });
  }
  _list->SetActive(true);
}

void Dropdown::Hide() {
  // Hide can run inside the click of a row or the blocker, so their destruction is deferred; the
  // resets below make the control count as closed at once.
  if (_list) _list->DestroyLater();
  if (_blocker) _blocker->DestroyLater();
  _list.Reset();
  _blocker.Reset();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker hangs under the root canvas, not this object, so it would stay and catch taps if
  // not removed here.
  Hide();
}

}  // namespace engine
