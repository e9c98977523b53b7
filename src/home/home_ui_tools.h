// What home scripts do to the parts of their views, by path under the view's object:
// set a text or a picture, show or hide, wire a button or a switch, copy a hero cell
// from its template. Each answers false (or none) when the part or its component is
// missing, so a script sees its layout's mistakes without stopping.
#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "home/cards/ui_card_display_view.h"

namespace Pelorin::Match3::Tools {

class HomeUITools {
 public:
  HomeUITools() = delete;

  /// The object at `path` under `view` (the view itself for ""), or none.
  static engine::Ref<engine::SceneObject> Find(const engine::Ref<engine::SceneObject>& view,
                                               const std::string& path);
  static bool SetText(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                      const std::string& text);
  static bool SetSprite(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                        const engine::Ref<engine::Sprite>& sprite);
  static bool Show(const engine::Ref<engine::SceneObject>& view, const std::string& path, bool shown);
  /// Runs `onClick` after the click sound each time the button at `path` is pressed.
  static bool OnClick(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                      std::function<void()> onClick);
  /// Runs `onChanged` with the new state each time the switch at `path` flips.
  static bool OnToggle(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                       std::function<void(bool)> onChanged);
  /// The script table of the view at `path` (a view whose behaviour is in its script), or none.
  static engine::Ref<engine::LuaTable> ScriptOf(const engine::Ref<engine::SceneObject>& view,
                                                const std::string& path);
  /// A copy of the hero cell template at `templatePath` under `parent`, shown; none when
  /// the template is missing or carries no cell.
  static engine::Ref<Views::UICardDisplayView> CopyCell(const engine::Ref<engine::SceneObject>& view,
                                                        const std::string& templatePath,
                                                        const engine::Ref<engine::SceneObject>& parent);
};

}  // namespace Pelorin::Match3::Tools
