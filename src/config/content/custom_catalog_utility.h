// The catalogue files of the data folder and the steps around them: the launch
// reads "cached_catalog.json" when there is one; the updater fetches a newer
// catalogue into "new_catalog.json", which takes the cached one's place only once the
// updater phase has ended, and only when every file it lists is held.
#pragma once

#include <functional>
#include <string>

#include "config/content/update_state.h"
#include "engine/assets/content_update.h"
#include "engine/core/script_marks.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Pelorin::Match3::Services {

class CustomCatalogUtility {
 public:
  static std::string GetCachedCatalogFilePath();
  static std::string GetNewCatalogFilePath();
  static std::string GetEnableFlagFilePath();
  /// The hash address of a catalogue address: every ".json" becomes ".hash".
  static std::string HashPathOf(const std::string& catalogPath);

  /// Always true: the flag file is written and deleted but never consulted.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  /// Opens the asset system on the cached catalogue (or the shipped one) in a routine
  /// on `owner`; `finishedAction` hears whether it succeeded.
  static void InitAssetSystem(const engine::Ref<engine::Component>& owner,
                              std::function<void(bool)> finishedAction);
  ZIN_HIDDEN static engine::Routine IEInitAssetSystem(std::function<void(bool)> finishedAction,
                                                      std::string externalPath);
  /// Promotes "new_catalog.json" to the cached catalogue when it reads and every file it
  /// lists is held; a new catalogue that does not is deleted, so the next launch starts
  /// on the content it has.
  static void SetUpdateSucceed();
  static void RemoveCachedCatalog();
  /// Fetches the remote catalogue and its hash into the new files, then checks the new
  /// catalogue for changed content. A failed or empty fetch reports `UpdateFailed` once.
  static void CheckUpdateSize(const std::string& remoteCatalogPath, UpdateStateAction finishedAction,
                              SavePointAction savePointAction);

  /// The transport of every content download (the engine's HTTP unless replaced).
  ZIN_HIDDEN static void UseFetcher(engine::Fetcher fetcher);
  ZIN_HIDDEN static const engine::Fetcher& CurrentFetcher();
};

}  // namespace Pelorin::Match3::Services
