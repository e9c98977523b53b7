// Sprites by name, packed into one texture: the pictures a view switches by name.
// Like the platform's atlases, it hands out copies named "<name>(Clone)".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteAtlas : public Object {
 public:
  struct Entry {
    std::string name;
    Image image;
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0.0f};
  };
  /// Packs the pictures into one texture (shelves, 2 px apart so bilinear sampling
  /// does not bleed). Names must be unique; a repeated one throws ArgumentError.
  static Ref<SpriteAtlas> Pack(std::string name, std::vector<Entry> entries);
  /// An atlas over sprites that already exist (their textures may differ).
  static Ref<SpriteAtlas> FromSprites(std::string name, std::vector<Ref<Sprite>> sprites);

  const std::string& Name() const noexcept { return _name; }
  int SpriteCount() const noexcept { return static_cast<int>(_sprites.size()); }
  bool Has(std::string_view name) const { return _sprites.find(name) != _sprites.end(); }
  /// A copy of the sprite named "<name>(Clone)"; empty when the atlas lacks it.
  Ref<Sprite> GetSprite(std::string_view name) const;
  /// Copies of every sprite, in name order.
  std::vector<Ref<Sprite>> GetSprites() const;
  /// The packed texture (empty for an atlas made from sprites).
  const Ref<Texture>& GetTexture() const noexcept { return _texture; }

  /// Atlases by name, for layouts and scripts that name one. A name not registered is
  /// asked of the request handler, when one is set; what it hands back is registered.
  static void Register(const Ref<SpriteAtlas>& atlas);
  static Ref<SpriteAtlas> Find(std::string_view name);
  /// Answers late-bound atlas requests: the atlas's name and the callback to hand it to.
  using RequestHandler = std::function<void(const std::string& tag, std::function<void(Ref<SpriteAtlas>)>)>;
  ZIN_HIDDEN static void SetRequestHandler(RequestHandler handler);

 protected:
  void OnDestroy() override;

 private:
  SpriteAtlas() = default;
  std::string _name;
  Ref<Texture> _texture;
  std::map<std::string, Ref<Sprite>, std::less<>> _sprites;
};

}  // namespace engine
