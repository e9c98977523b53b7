// A loaded piece of content: a texture, a sprite, a clip, a text, a layout. The asset
// layer reads bytes and knows each entry's kind; typed loaders (registered by the
// modules that own the types) turn the bytes into an `Asset` subclass. An asset is
// an ordinary object: it lives as long as someone holds it, handle or not.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

class Asset : public Object {
 public:
  /// The catalogue address it was loaded from ("Prefabs/LoadingView.lua").
  const std::string& Address() const noexcept { return _address; }
  /// The asset's own name: the last path segment without its extension ("LoadingView").
  const std::string& Name() const noexcept { return _name; }
  /// The catalogue kind of its entry ("image", "audio", "text", "layout", ...).
  const std::string& Kind() const noexcept { return _kind; }

  /// The name part of an address, as `Name` gives it.
  static std::string NameOf(std::string_view address);

 private:
  friend class Assets;
  void SetOrigin(std::string address, std::string kind);
  std::string _address;
  std::string _name;
  std::string _kind;
};

/// Content read as text: scripts, tables, levels, string tables, and layouts until
/// the layout module registers its own loader.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : _text(std::move(text)) {}
  const std::string& Text() const noexcept { return _text; }

 private:
  std::string _text;
};

/// Content kept as raw bytes, for kinds without a typed loader.
class BytesAsset : public Asset {
 public:
  explicit BytesAsset(std::string bytes) : _bytes(std::move(bytes)) {}
  const std::string& Bytes() const noexcept { return _bytes; }

 private:
  std::string _bytes;
};

}  // namespace engine
