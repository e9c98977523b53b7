#include "engine/render/texture.h"

namespace engine {
namespace {
std::uint64_t nextTextureId = 1;
}

Texture::Texture(Image image, std::string name)
    : _name(std::move(name)), _image(std::move(image)), _id(nextTextureId++) {}

Ref<Texture> Texture::Create(Image image, std::string name) {
  return Ref<Texture>(new Texture(std::move(image), std::move(name)));
}

const Ref<Texture>& Texture::White() {
  static const Ref<Texture> white = Create(Image(1, 1, {255, 255, 255, 255}), "White");
  return white;
}

void Texture::SetImage(Image image) {
  _image = std::move(image);
  ++_version;
}

void Texture::UpdateRegion(const Image& part, int x, int y) {
  _image.Blit(part, x, y);
  ++_version;
}

void Texture::OnDestroy() {
  _image = Image();
  ++_version;
}

}  // namespace engine
