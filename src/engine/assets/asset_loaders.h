// The open registry of asset types. Each module registers, per catalogue kind, the
// loaders that turn an entry's bytes into one of its own objects: sprites and
// textures for images, clips for sounds, layouts for layout files. A loaded object
// need not derive from `Asset`; those that do learn their address and kind. The first loader
// registered for a kind is its default; a request for a particular type picks the
// loader that produces exactly that type.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/asset.h"
#include "engine/assets/catalogue.h"
#include "engine/core/script_marks.h"

namespace engine {

struct ZIN_HIDDEN AssetSource {
  const CatalogueEntry& entry;
  const std::string& bytes;
};

/// Returns the loaded object, or empty with `error` set when the bytes cannot be read as one.
/// `source.entry.address` gives the object its name (`Asset::NameOf`).
using AssetLoader = std::function<Ref<Object>(const AssetSource& source, std::string& error)>;

class ZIN_HIDDEN AssetLoaders {
 public:
  /// Registers `loader` for entries of `kind`, producing assets of type `produces`.
  /// A second registration for the same kind and type replaces the first.
  static void Register(std::string kind, const std::type_info& produces, AssetLoader loader);
  template <class T>
  static void Register(std::string kind, AssetLoader loader) {
    Register(std::move(kind), typeid(T), std::move(loader));
  }

  /// The loader of `kind` that produces `wanted` exactly, else the kind's default;
  /// null when the kind has none. `wanted` null asks for the default.
  /// `produces`, when given, receives the type the found loader makes.
  static const AssetLoader* Find(std::string_view kind, const std::type_info* wanted,
                                 const std::type_info** produces = nullptr);
  /// The loader of `kind` that produces exactly `produces`; null when there is none.
  static const AssetLoader* FindExact(std::string_view kind, const std::type_info& produces);

  /// Text and bytes loaders for the kinds every client has ("text", "layout", "bytes").
  static void RegisterBuiltIns();
  /// Forgets every loader (tests).
  static void Clear();
};

}  // namespace engine
