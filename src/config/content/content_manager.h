// The content update that the updater scripts drive (is there changed content, how
// many bytes, the download with its progress) and the lifetime of asset handles held
// for scene objects: a handle whose owner is gone is released by a sweep every
// `ReleaseCheckTime` seconds. Downloads are checked against the catalogue's digests
// by the asset layer, and only https (or loopback) addresses are fetched.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/content/update_state.h"
#include "core/singleton.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/content_update.h"
#include "engine/routine/routine.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Services {

class ContentManager : public ::Pelorin::Tools::ComponentSingleton<ContentManager> {
 public:
  /// The one manager, made on first use (named here so that the scripts reach it too).
  static engine::Ref<ContentManager> Instance() { return ComponentSingleton::Instance(); }

  void Awake() override;
  void Update() override;

  /// Reports on a later frame whether the asset system is open.
  void Initialize(std::function<void(bool)> finishedAction);
  /// Makes the kept copy of the catalogue checked from `catalogPath` the current one.
  void LoadCatalogFile(const std::string& catalogPath, std::function<void(bool)> finishedAction);
  /// Reads the catalogue at `catalogPath` and finds the files it adds or changes that are
  /// not held: their addresses go to `updateKeyList`, their bytes to `totalDownloadSize`.
  /// A catalogue file that does not read is deleted and reports `UpdateFailed`.
  void CheckUpdateSize(const std::string& catalogPath, UpdateStateAction finishedAction,
                       SavePointAction savePointAction);
  /// Downloads the files of the last check from `baseBundleURL`; `UpdateSuccessed` only
  /// when every one arrived and matched its digest, and the checked catalogue is then
  /// the current one. `catalogPath` is not used.
  void DownloadUpdate(const std::string& catalogPath, UpdateStateAction finishedAction,
                      std::function<void(float)> updateAction, SavePointAction savePointAction);
  /// Deletes every downloaded file.
  void ClearCache();
  /// The name of the kept copy of a checked catalogue ("<hash>.json").
  std::string GetCacheCatalogFile(const std::string& catalogPath);
  /// Deletes that copy and its hash file; whether the copy existed.
  bool ClearCacheCatalog(const std::string& catalogPath);
  /// A plain-http bundle address is moved to `baseBundleURL` + "/" + its key.
  std::string InternalIdTransformFunc(const std::string& internalId, const std::string& primaryKey);
  /// Keeps `handle` until `target` is gone; an invalid or failed handle is ignored.
  void AddHandleWeakRef(const engine::Ref<engine::SceneObject>& target,
                        const engine::Ref<engine::AssetHandle>& handle);

  std::int64_t totalDownloadSize = 0;  // bytes, from the last check
  /// Where the files of a download are fetched from ("<baseBundleURL>/<sha256>").
  std::string baseBundleURL = "http://127.0.0.1:18080/Android";
  float ReleaseCheckTime = 60.0f;  // seconds between two sweeps
  std::vector<std::string> updateKeyList;

  /// Handles held now (for tests and diagnostics).
  int HeldHandleCount() const { return static_cast<int>(handleWeakDic.size()); }

 private:
  void Sweep();
  void Report(const UpdateStateAction& finishedAction, UpdateState state);
  /// The kept copy's full path in the cache folder.
  std::string CacheCatalogPath(const std::string& catalogPath);

  float timeTemp = 0.0f;
  /// The download routine's wait for each frame's end.
  engine::Wait waitForEnd = engine::Wait::EndOfFrame();
  std::vector<std::pair<engine::Weak<engine::SceneObject>, engine::Ref<engine::AssetHandle>>> handleWeakDic;
  std::vector<engine::Weak<engine::SceneObject>> removeList;
  /// The catalogue the last check read, which a download brings in.
  std::optional<engine::Catalogue> _checked;
  engine::Ref<engine::ContentUpdate> _update;
};

}  // namespace Pelorin::Match3::Services
