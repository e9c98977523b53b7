// How the debug panels find their parts: a part the layout left unset is taken from
// the named path below the panel (a missing one is logged once, when the panel wakes).
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "home/home_parts.h"

namespace Pelorin::Test::DebugParts {

using Match3::Views::HomeParts::Take;

/// A text field at `path`, with its "Text" and "Placeholder" children linked.
inline void TakeField(const engine::Component& view, engine::Ref<engine::InputField>& field,
                      std::string_view path) {
  Take(view, field, path);
  if (!field) return;
  const std::string at(path);
  if (!field->textComponent) Take(view, field->textComponent, at + "/Text");
  if (!field->placeholder) Take(view, field->placeholder, at + "/Placeholder");
}

/// A dropdown at `path` with its shown option "Caption" and its list "List" of rows "List/Item".
inline void TakeDropdown(const engine::Component& view, engine::Ref<engine::Dropdown>& dropdown,
                         std::string_view path) {
  Take(view, dropdown, path);
  if (!dropdown) return;
  const std::string at(path);
  if (!dropdown->captionText) Take(view, dropdown->captionText, at + "/Caption");
  if (!dropdown->listTemplate) Take(view, dropdown->listTemplate, at + "/List");
  if (!dropdown->itemTemplate) Take(view, dropdown->itemTemplate, at + "/List/Item");
}

}  // namespace Pelorin::Test::DebugParts
