// Builds scene objects from a layout: a Lua table tree that a layout file returns,
// made with the kit's functions. Each node names an object and may give its
// rectangle and the kit's widgets (image, text, button, toggle, layout, fitter,
// scroll view, mask, canvas, canvas group), world renderers for effects and board
// pieces (`sprite`, `particles`, `trail`, `line`, with `euler` to turn the node) and
// named `clips`, and its scene `layer` by name; `components` adds any described
// component and fills its fields by name through the class descriptions, so a new
// field needs no glue here. A bad
// node stops the build with its path in the error and leaves nothing behind. A tree
// wakes (its components' Awake) only once every node of it exists.
//
//   { name = "Panel", rect = { anchorMin = {0, 0}, anchorMax = {1, 1}, size = {-40, -40} },
//     image = { sprite = { address = "art/ui/panel.svg", size = {96, 96}, border = {32, 32, 32, 32} },
//               type = "sliced", color = "#ffffffff" },
//     children = { ... } }
//
//   { name = "FX_Explode", sprite = { sprite = { address = "art/fx/glow.svg", size = {128, 128} },
//                                     color = "#ffd04080", additive = true, order = 50 },
//     particles = { loop = false, rate = 0, bursts = { {0, 24} }, lifetime = {0.3, 0.6}, speed = {3, 6} },
//     clips = { default = "Default", { name = "Default", length = 0.4,
//               curves = { { path = "", property = "alpha", keys = { {0, 1}, {0.4, 0} } } } } } }
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

struct lua_State;

namespace engine {

class SceneObject;
class Sprite;
class Transform;

/// A sprite as a layout names it: an address, the pixel size an SVG is drawn at,
/// and nine-slice borders (left, bottom, right, top) in those pixels.
struct SpriteRequest {
  std::string address;
  glm::ivec2 size{0};
  glm::vec4 border{0.0f};
  /// The sprite sheet the picture shares a texture on with the others drawn beside it;
  /// empty for a texture of its own.
  std::string sheet;
};

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LayoutOptions {
  /// Finds the sprite a layout names; empty draws a plain rectangle.
  std::function<Ref<Sprite>(const SpriteRequest&)> sprites;
};

/// Reads field values in hand-written field tables' setters; a wrong type raises a
/// Lua error, which the loader reports with the node and field.
struct LayoutValue {
  ZIN_HIDDEN static double Number(lua_State* L, int index);
  ZIN_HIDDEN static bool Bool(lua_State* L, int index);
  ZIN_HIDDEN static std::string String(lua_State* L, int index);
};

class LayoutLoader {
 public:
  /// Builds the tree of the table at `index` under `parent`. Throws LayoutError.
  ZIN_HIDDEN static Ref<SceneObject> Build(lua_State* L, int index, const Ref<Transform>& parent,
                                           const LayoutOptions& options = {});
  /// Runs a layout chunk (`require` finds the kit as the caller set it up) and builds what it returns.
  ZIN_HIDDEN static Ref<SceneObject> BuildChunk(lua_State* L, std::string_view code,
                                                const std::string& chunkName, const Ref<Transform>& parent,
                                                const LayoutOptions& options = {});

  /// Runs layout source in a fresh interpreter whose `require` finds modules under
  /// `contentRoot` ("layouts.kit" is contentRoot/layouts/kit/init.lua), and builds it.
  ZIN_HIDDEN static Ref<SceneObject> BuildSource(std::string_view code, const std::string& chunkName,
                                                 const std::filesystem::path& contentRoot,
                                                 const Ref<Transform>& parent,
                                                 const LayoutOptions& options = {});
  /// The same for a file under `contentRoot`, named by its path there ("layouts/home.lua").
  ZIN_HIDDEN static Ref<SceneObject> BuildFile(const std::string& file,
                                               const std::filesystem::path& contentRoot,
                                               const Ref<Transform>& parent,
                                               const LayoutOptions& options = {});
  /// Sprites read from files under `contentRoot`, SVGs drawn at the size asked for;
  /// one sprite per address and size. A missing or broken file logs and gives none.
  ZIN_HIDDEN static std::function<Ref<Sprite>(const SpriteRequest&)> FileSprites(
      const std::filesystem::path& contentRoot);

  /// "#rgb", "#rrggbb" or "#rrggbbaa"; throws LayoutError on anything else.
  static glm::vec4 ParseColor(std::string_view hex);
};

}  // namespace engine
