/*
 * Keeps the loaders in one process-wide list that is searched from the front by kind and, where
 * asked, by exact type. The order of registration matters, since the earliest entry of a kind is
 * the one a request falls back to. The built-ins look the kind up first and so have to be
 * registered after the loaders they give way to.
 */
#include "engine/assets/asset_loaders.h"

#include <typeindex>
#include <vector>

namespace engine {
namespace {

struct Registration {
  std::string kind;
  std::type_index produces;
  const std::type_info* type;
  AssetLoader loader;
};

std::vector<Registration>& Table() {
  static std::vector<Registration> table;
  return table;
}

}  // namespace

void AssetLoaders::Register(std::string kind, const std::type_info& produces, AssetLoader loader) {
  for (auto& r : Table())
    if (r.kind == kind && r.produces == std::type_index(produces)) {
      // Replaced in its slot, so a kind's default stays the default.
      r.loader = std::move(loader);
      return;
    }
  Table().push_back({std::move(kind), std::type_index(produces), &produces, std::move(loader)});
}

const AssetLoader* AssetLoaders::Find(std::string_view kind, const std::type_info* wanted,
                                      const std::type_info** produces) {
  const Registration* first = nullptr;
  for (const auto& r : Table()) {
    if (r.kind != kind) continue;
    if (wanted && r.produces == std::type_index(*wanted)) {
      first = &r;
      break;
    }
    // Kept as the fallback while the search goes on for an exact match.
    if (!first) first = &r;
  }
  if (first && produces) *produces = first->type;
  // Points into the table's vector, so a later `Register` or `Clear` can leave it dangling; use it
  // at once.
  return first ? &first->loader : nullptr;
}

const AssetLoader* AssetLoaders::FindExact(std::string_view kind, const std::type_info& produces) {
  for (const auto& r : Table())
    if (r.kind == kind && r.produces == std::type_index(produces)) return &r.loader;
  return nullptr;
}

void AssetLoaders::RegisterBuiltIns() {
  const auto text = [](const AssetSource& s, std::string&) -> Ref<Object> {
    return MakeRef<TextAsset>(s.bytes);
  };
  // Only where no module registered its own loader first: the built-ins are the fallback.
  for (const char* kind : {"text", "layout", "script"})
    if (!Find(kind, nullptr)) Register<TextAsset>(kind, text);
  if (!Find("bytes", nullptr))
    Register<BytesAsset>("bytes", [](const AssetSource& s, std::string&) -> Ref<Object> {
      return MakeRef<BytesAsset>(s.bytes);
    });
}

void AssetLoaders::Clear() { Table().clear(); }

}  // namespace engine
