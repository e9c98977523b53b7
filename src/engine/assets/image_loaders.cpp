/*
 * Turns the bytes of an "image" entry into a texture, and for sprite requests wraps that texture
 * in a sprite. Both loaders go through Decode, which reports a bad picture by returning null with
 * `error` passed to the image decoder.
 */
#include "engine/assets/image_loaders.h"

#include <span>

#include "engine/assets/asset_loaders.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Ref<Texture> Decode(const AssetSource& s, std::string& error) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(s.bytes.data());
  auto image = Image::Decode(std::span<const std::uint8_t>(data, s.bytes.size()), {0, 0}, &error);
  if (!image) return nullptr;
  return Texture::CreatePacked(std::move(*image), Asset::NameOf(s.entry.address));
}

}  // namespace

void RegisterImageLoaders() {
  // Each type is looked up separately, so a second call, or an earlier loader for just one of
  // them, causes no double registration.
  if (!AssetLoaders::FindExact("image", typeid(Sprite)))
    AssetLoaders::Register<Sprite>("image", [](const AssetSource& s, std::string& error) -> Ref<Object> {
      auto texture = Decode(s, error);
      if (!texture) return nullptr;
      auto sprite = Sprite::Create(texture);
      sprite->SetName(texture->Name());
      return sprite;
    });
  if (!AssetLoaders::FindExact("image", typeid(Texture)))
    AssetLoaders::Register<Texture>(
        "image", [](const AssetSource& s, std::string& error) -> Ref<Object> { return Decode(s, error); });
}

}  // namespace engine
