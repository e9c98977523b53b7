// Serves the catalogue the asset system starts from: a kept file in the data folder
// (a catalogue downloaded on an earlier run) when there is one, else the catalogue
// shipped in the pack. A kept file that cannot be read fails the request.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Services {

class CustomContentCatalogProvider {
 public:
  /// While set, every request reads this file, whatever location it names.
  static void SetExternalCatalogPath(const std::string& path);
  static void ClearStaticDatas();
  static const std::string& ExternalCatalogPath() { return _externalCatalogPath; }

  /// The catalogue for `location`: the external file when set, else the file at
  /// `location`; the shipped catalogue when that file does not exist. None (with the
  /// reason in `error`) when the file is there but does not read as a catalogue.
  ZIN_HIDDEN static std::optional<engine::Catalogue> Provide(const std::string& location, std::string* error);

 private:
  /// The file a location names. Locations here are file paths already: the asset
  /// system has no transform of internal ids to apply.
  static std::string GetCustomTransformedInternalId(const std::string& location) { return location; }
  static inline std::string _externalCatalogPath;
};

}  // namespace Pelorin::Match3::Services
