// Where the tip layouts keep their texts and buttons, so the tip views can find
// the parts a layout did not link, and the content's alignment for both kinds of tip.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Match3::Views::TipParts {

inline constexpr std::string_view kTitle = "Window/Body/Title";
inline constexpr std::string_view kContent = "Window/Body/Message";
inline constexpr std::string_view kButton = "Window/Body/Buttons/ConfirmButton";
inline constexpr std::string_view kButtonText = "Window/Body/Buttons/ConfirmButton/Face/Caption";
inline constexpr std::string_view kRightButton = "Window/Body/Buttons/RightButton";
inline constexpr std::string_view kRightButtonText = "Window/Body/Buttons/RightButton/Face/Caption";

/// The component `T` at `path` under `root`; none when the path or component is missing.
template <class T>
engine::Ref<T> Find(const engine::SceneObject& root, std::string_view path) {
  auto found = root.GetTransform()->Find(path);
  return found ? found->Owner().GetComponent<T>() : nullptr;
}

/// The padded tip left-aligns its message (vertically centred); the plain one centres it.
inline void AlignContent(engine::UiText& content, bool padding) {
  content.SetAlignment(padding ? engine::HorizontalAlign::Left : engine::HorizontalAlign::Center,
                       engine::VerticalAlign::Middle);
}

}  // namespace Pelorin::Match3::Views::TipParts
