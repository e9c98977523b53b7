/*
 * Edits a single line of UTF-8 text from key events while focused. Activation selects the object
 * and subscribes to keys; typed text is filtered, stored, shown and reported. Focus ends on Enter,
 * on disable or when the selection moves elsewhere, and that unsubscribes and reports the final
 * text.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  // Continuation bytes look like 10xxxxxx and are skipped, so the three bytes of "€" count as one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

/// Drops the last code point (UTF-8 continuation bytes with it).
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

}  // namespace

void InputField::SetText(std::string text) {
  SetTextWithoutNotify(std::move(text));
  onValueChanged(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
  _text = Accept(text);
  Show();
}

std::string InputField::Accept(const std::string& typed) const {
  std::string out;
  for (std::size_t i = 0; i < typed.size();) {
    unsigned char c = static_cast<unsigned char>(typed[i]);
    // The lead byte gives the sequence length: 0xC3 shifted right by 5 is 6, so two bytes.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    std::string cp = typed.substr(i, len);
    i += len;
    if (cp == "\n" || cp == "\r" || cp == "\t") continue;  // one line only
    // A minus passes only while nothing has been kept: "a-5-" becomes "-5".
    if (contentType == ContentType::IntegerNumber && !(std::isdigit(c) || (c == '-' && out.empty())))
      continue;
    // Counts code points, not bytes; a limit of zero or less means no limit.
    if (characterLimit > 0 && CodePoints(out) >= static_cast<std::size_t>(characterLimit)) break;
    out += cp;
  }
  return out;
}

void InputField::Show() {
  if (textComponent) {
    std::string shown = _text;
    if (contentType == ContentType::Password) {
      shown.clear();
      for (std::size_t i = 0; i < CodePoints(_text); ++i) shown += "•";
    }
    textComponent->SetText(shown);
  }
  if (placeholder) placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
  if (_focused || !IsInteractable()) return;
  _focused = true;
  EventSystem::SetSelected(GetSceneObject());
  Weak<InputField> self(this);
  // The weak reference keeps the subscription from extending the field's life.
  EventSystem::KeyEvent.Add(_keyHandler, [self](const InputEvent& e) {
    if (auto f = self.Lock(); f && f->IsAlive()) f->OnKey(e);
  });
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before any handler runs, so a nested call returns early and the end of editing is
  // reported once.
  _focused = false;
  EventSystem::KeyEvent.Remove(_keyHandler);
  // If another object has taken the selection, it must keep it.
  if (EventSystem::Selected() == GetSceneObject()) EventSystem::SetSelected(nullptr);
  Ref<InputField> keep(this);
  onEndEdit(_text);
}

void InputField::OnPointerClick(PointerEventData& e) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnDestroy() { EventSystem::KeyEvent.Remove(_keyHandler); }

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  // Selection can change without this field being told, so it is checked here.
  if (_focused && EventSystem::Selected() != GetSceneObject()) DeactivateInputField();
}

void InputField::OnKey(const InputEvent& e) {
  if (!_focused) return;
  if (e.kind == InputEventKind::TextInput) {
    // Filters the joined text, so the limit and the leading minus rule see what is already there.
    // Rejected input leaves it equal and reports nothing.
    std::string next = Accept(_text + e.text);
    if (next != _text) SetText(next);
  } else if (e.kind == InputEventKind::KeyDown) {
    if (e.key == Key::Backspace && !_text.empty()) {
      std::string next = _text;
      PopCodePoint(next);
      SetText(next);
    } else if (e.key == Key::Enter) {
      // The submit handler may drop the last other reference, and the field is still used
      // afterwards. Submit is reported before the end of editing.
      Ref<InputField> keep(this);
      onSubmit(_text);
      DeactivateInputField();
    }
  }
}

}  // namespace engine
