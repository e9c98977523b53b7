// A picture the GPU can sample. Keeps its CPU copy, so the null back end and
// screenshots work without a device and a lost context can be re-uploaded;
// changing the pixels bumps the version and the device uploads again on next use.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/render/image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Object {
 public:
  static Ref<Texture> Create(Image image, std::string name = {});
  /// The 1 x 1 white texture that untextured quads use.
  static const Ref<Texture>& White();

  const std::string& Name() const noexcept { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Width() const noexcept { return _image.Width(); }
  int Height() const noexcept { return _image.Height(); }
  const Image& GetImage() const noexcept { return _image; }

  /// Replaces the pixels (any size), or a region of them (glyph pages grow this way).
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
  std::string _name;
  Image _image;
  FilterMode _filter = FilterMode::Bilinear;
  TextureWrap _wrap = TextureWrap::Clamp;
  std::uint64_t _version = 1;
  std::uint64_t _id;
};

}  // namespace engine
