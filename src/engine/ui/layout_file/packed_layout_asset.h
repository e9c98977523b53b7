// A layout asset read from the content pack. Its chunk runs in the layout interpreter
// that the pack's layouts share, whose `require` finds modules in the pack only
// ("layouts.kit" is "layouts/kit.lua" or "layouts/kit/init.lua"), and its sprites are the pack's
// pictures, SVGs drawn at the size the layout asks for. Paths are written from the
// content folder, as in the source tree; a path the pack does not hold as written is
// looked up without its top folder, which is how the packer addresses most folders. Every file comes through
// the asset store, so it is checked against the catalogue's digest like any other.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/layout_asset.h"
#include "engine/core/script_marks.h"
#include "engine/ui/layout_file/layout_loader.h"

struct lua_State;

namespace engine {

class PackedLayoutAsset final : public LayoutAsset {
 public:
  PackedLayoutAsset(std::string code, std::string chunkName);
  ~PackedLayoutAsset() override;

  /// Builds the tree under `parent`; a bad layout is logged with its address and gives none.
  Ref<SceneObject> Instantiate(const Ref<Transform>& parent) override;

  /// Makes entries of kind "layout" load as layout assets when a layout asset is asked for.
  ZIN_HIDDEN static void RegisterLoader();
  /// Sprites from the pack's pictures, one per address and size, cached by the returned
  /// function; a request that names a sheet shares the sheet's texture (and its sprite).
  ZIN_HIDDEN static std::function<Ref<Sprite>(const SpriteRequest&)> PackSprites();

 private:
  std::string _code;
  std::string _chunkName;
  std::shared_ptr<lua_State> _lua;  // taken at the first build
  int _tree = 0;                    // the kept tree's registry reference; 0 until the first build
  LayoutOptions _options;
};

}  // namespace engine
