/*
 * Holds a texture's pixels plain, packed, or both while a packed one is being read. Reading
 * unpacks on demand without touching the version, while a change first gives up the packed form
 * and then bumps it.
 */
#include "engine/render/texture.h"

namespace engine {
namespace {
std::uint64_t nextTextureId = 1;
}

// Members are set in the order they are declared, so the size is read before the image is moved
// from.
Texture::Texture(Image image, std::string name)
    : _name(std::move(name)), _size(image.Size()), _image(std::move(image)), _id(nextTextureId++) {}

Ref<Texture> Texture::Create(Image image, std::string name) {
  return Ref<Texture>(new Texture(std::move(image), std::move(name)));
}

Ref<Texture> Texture::CreatePacked(Image image, std::string name) {
  Ref<Texture> texture(new Texture(std::move(image), std::move(name)));
  if (texture->_image.Bytes().size() >= kPackFrom) {
    // A picture that does not pack stays as it is.
    texture->_packed = PackedPixels::Pack(texture->_image);
    if (texture->IsPacked()) texture->_image = Image();
  }
  return texture;
}

const Ref<Texture>& Texture::White() {
  static const Ref<Texture> white = Create(Image(1, 1, {255, 255, 255, 255}), "White");
  return white;
}

const Image& Texture::GetImage() const {
  if (IsPacked() && _image.IsEmpty()) {
    // Only memory running out stops what this texture packed itself from unpacking.
    if (auto unpacked = _packed.Unpack()) _image = std::move(*unpacked);
  }
  return _image;
}

// References from `GetImage` see an empty image after this. An unpacked texture is left alone, as
// `_image` is its only copy.
void Texture::DropUnpacked() const {
  if (IsPacked()) _image = Image();
}

void Texture::Unpack() {
  if (!IsPacked()) return;
  // The pixels must be out before the packed form is cleared.
  GetImage();
  _packed = PackedPixels();
}

void Texture::SetImage(Image image) {
  // Packed pixels left here would come back in place of the new ones after `DropUnpacked`.
  _packed = PackedPixels();
  _size = image.Size();
  _image = std::move(image);
  ++_version;
}

void Texture::UpdateRegion(const Image& part, int x, int y) {
  Unpack();
  _image.Blit(part, x, y);
  ++_version;
}

void Texture::OnDestroy() {
  _image = Image();
  _packed = PackedPixels();
  _size = {0, 0};
  ++_version;
}

}  // namespace engine
