/*
 * Picks the file a catalogue is read from and falls back to the pack's own when that file is
 * absent. The external path is static state shared by all callers, so it steers every later
 * `Provide` until `ClearStaticDatas` empties it.
 */
#include "config/content/custom_content_catalog_provider.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/sha256.h"

namespace Pelorin::Match3::Services {

using ::Pelorin::Tools::PLDebug;

void CustomContentCatalogProvider::SetExternalCatalogPath(const std::string& path) {
  _externalCatalogPath = path;
}

void CustomContentCatalogProvider::ClearStaticDatas() { _externalCatalogPath.clear(); }

std::optional<engine::Catalogue> CustomContentCatalogProvider::Provide(const std::string& location,
                                                                       std::string* error) {
  const std::string path =
      _externalCatalogPath.empty() ? GetCustomTransformedInternalId(location) : _externalCatalogPath;
  // With the error code overload a failed lookup does not throw; it counts as absent, so the
  // pack's catalogue is served.
  std::error_code exists;
  if (path.empty() || !std::filesystem::exists(path, exists)) {
    PLDebug::Log(fmt::format(
        "CustomContentCatalogProvider can not find path {0}, use original provide function", path));
    // Without a store the result is none and `error` stays as the caller left it.
    if (!engine::Assets::Store()) return std::nullopt;
    return engine::Assets::Store()->ReadPackCatalogue();
  }
  // The hash names the location the catalogue came from, not its content.
  const std::string hash = engine::Sha256Hex(path).substr(0, 32);
  auto catalogue = engine::ContentStore::ReadCatalogueFile(path, error);
  if (catalogue)
    PLDebug::Log(fmt::format("CustomContentCatalogProvider read from {0}, hash: {1}", path, hash));
  return catalogue;
}

}  // namespace Pelorin::Match3::Services
