// A picture the GPU can sample. Keeps its CPU copy, so the null back end and
// screenshots work without a device and a lost context can be re-uploaded;
// changing the pixels bumps the version and the device uploads again on next use.
// A picture that never changes may be kept packed: its pixels are unpacked only while
// something reads them (the device uploading them, a sheet copying them).
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/pixel_pack.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Object {
 public:
  /// Pictures smaller than this stay unpacked: packing them would save little.
  static constexpr std::size_t kPackFrom = std::size_t{64} << 10;

  static Ref<Texture> Create(Image image, std::string name = {});
  /// A texture over a picture that does not change once made (a decoded file, an atlas
  /// page): from `kPackFrom` bytes on, its pixels are kept packed.
  static Ref<Texture> CreatePacked(Image image, std::string name = {});
  /// The 1 x 1 white texture that untextured quads use.
  static const Ref<Texture>& White();

  const std::string& Name() const noexcept { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Width() const noexcept { return _size.x; }
  int Height() const noexcept { return _size.y; }
  /// The pixels. A packed texture unpacks them, and keeps them so until `DropUnpacked`.
  const Image& GetImage() const;
  bool IsPacked() const noexcept { return !_packed.IsEmpty(); }
  /// Lets go of the unpacked copy of a packed texture's pixels, once they have been read.
  void DropUnpacked() const;

  /// Replaces the pixels (any size), or a region of them (glyph pages grow this way).
  /// Either makes the texture an unpacked one: its pixels change.
  void SetImage(Image image);
  void UpdateRegion(const Image& part, int x, int y);

  FilterMode Filter() const noexcept { return _filter; }
  void SetFilter(FilterMode f) { _filter = f, ++_version; }
  TextureWrap Wrap() const noexcept { return _wrap; }
  void SetWrap(TextureWrap w) { _wrap = w, ++_version; }

  /// Bumped by every change; the device compares it with what it uploaded.
  std::uint64_t Version() const noexcept { return _version; }
  /// Stable id for batching and the device's tables (never reused in a run).
  std::uint64_t Id() const noexcept { return _id; }

 protected:
  void OnDestroy() override;

 private:
  Texture(Image image, std::string name);
  /// Makes the pixels plain again, for a change to them.
  void Unpack();
  std::string _name;
  glm::ivec2 _size{0};
  mutable Image _image;  // empty while only the packed pixels are kept
  PackedPixels _packed;
  FilterMode _filter = FilterMode::Bilinear;
  TextureWrap _wrap = TextureWrap::Clamp;
  std::uint64_t _version = 1;
  std::uint64_t _id;
};

}  // namespace engine
