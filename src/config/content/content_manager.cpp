/*
 * Compares a content catalogue with the one in use, downloads the files it lacks and switches over
 * to it; separately, it releases asset handles whose scene object is gone. `CheckUpdateSize` must
 * report before `DownloadUpdate` is called, because the download works from the `updateKeyList`
 * and `_checked` that the check leaves behind. The longer jobs are routines on this component that
 * answer through a callback, with save points noting the stages of a check or download. Handles
 * come in through `AddHandleWeakRef` and leave through the timed sweep in `Update`.
 */
#include "config/content/content_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>

#include "config/content/custom_catalog_utility.h"
#include "config/content/save_points.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;
namespace fs = std::filesystem;

// True only if the whole text is one number that fits 32 bits: "123" and "-5" pass, while "12a",
// "+5", "2147483648" and an empty text do not.
bool IsInt32(const std::string& key) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  return error == std::errc() && end == key.data() + key.size();
}

/// A stable 32-bit hash of a text (FNV-1a), the name of a checked catalogue's kept copy.
std::uint32_t TextHash(std::string_view text) {
  // The result names files on disk, so a change to either constant or to the order of the steps
  // would leave existing copies unfound under their old names.
  std::uint32_t hash = 2166136261u;
  // Without the cast, a byte above 127 would be sign-extended where `char` is signed, and the same
  // text would hash differently between platforms. The multiplication is meant to wrap at 32 bits.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

/// The catalogues that differ from the current one: the checked one's version, or none.
std::vector<std::string> ChangedCatalogues(const engine::Catalogue& checked) {
  // The full JSON is compared, not the version, so a catalogue with an unchanged version but one
  // altered entry still counts as changed. While the asset system is not open, any checked
  // catalogue does.
  if (engine::Assets::IsInitialised() && checked.ToJson() == engine::Assets::CurrentCatalogue().ToJson())
    return {};
  return {checked.Version()};
}

/// Addresses of the checked catalogue whose files must be downloaded, keys that read as
/// numbers left out, each once.
std::vector<std::string> KeysToDownload(const engine::Catalogue& checked, const engine::Fetcher& fetcher) {
  std::vector<std::string> keys;
  if (!engine::Assets::Store()) return keys;
  // The first occurrence keeps its place: missing entries "7", "a", "b", "a" give the list "a",
  // "b".
  for (auto& address : engine::ContentUpdate(engine::Assets::Store(), fetcher).MissingEntries(checked))
    if (!IsInt32(address) && std::ranges::find(keys, address) == keys.end())
      keys.push_back(std::move(address));
  return keys;
}

/// Old downloads go as a changed catalogue comes in: the files that neither the catalogue
/// in use nor the checked one lists (the one in use keeps working until the download has
/// brought the checked one in). With no folder of downloads there is nothing to clean.
void CleanBundleCache(const engine::Catalogue& checked) {
  const auto& store = engine::Assets::Store();
  // Without an open asset system there is no current catalogue to say which files are in use, so
  // nothing is deleted.
  if (!store || !engine::Assets::IsInitialised()) return;
  std::error_code error;
  const auto folder = store->DownloadsDir();
  if (!fs::is_directory(folder, error)) {
    PLDebug::LogWarningFormat("{0}:{1} is not exist.", {std::string("ContentManager"), folder.string()});
    return;
  }
  const int removed = store->RemoveDownloadsNotIn({&engine::Assets::CurrentCatalogue(), &checked});
  if (removed > 0) PLDebug::Log(fmt::format("ContentManager removed {0} old downloads", removed));
}

/// What a running download has reported so far; shared with its callbacks, which may
/// outlive the routine.
struct DownloadProgress {
  float fraction = 0.0f;
  // `done` ends the routine's wait; `ok` and `error` mean something only once it is set.
  bool done = false;
  bool ok = false;
  std::string error;
};

}  // namespace

// When `RecordIfNone` answers false, the whole scene object goes, not just this component. The
// recorded manager survives scene changes, and with it the handles it holds and its running
// routines.
void ContentManager::Awake() {
  if (!RecordIfNone()) {
    GetSceneObject()->Destroy();
    return;
  }
  GetSceneObject()->DontDestroyOnLoad();
}

void ContentManager::Update() {
  timeTemp += engine::Time::DeltaTime();
  if (timeTemp <= ReleaseCheckTime) return;
  Sweep();
  // The remainder is carried over, so the rhythm does not drift: 60.5 seconds leave 0.5. After a
  // long stall of 130 seconds there is one sweep, not two, and 10 seconds remain.
  // `ReleaseCheckTime` must stay above zero, since `fmod` by zero gives NaN.
  timeTemp = std::fmod(timeTemp, ReleaseCheckTime);
}

void ContentManager::Sweep() {
  removeList.clear();
  for (auto& [owner, handle] : handleWeakDic) {
    // An entry added with an owner that was already gone fails this test too, so its handle is
    // released at the first sweep after it was added.
    if (owner.Lock()) continue;
    try {
      if (handle && handle->IsValid()) handle->ReleaseHandle();
    } catch (const std::exception&) {
      // A release that fails must not stop the sweep.
    }
    removeList.push_back(owner);
  }
  // Entries are erased in a second pass, because erasing inside the loop above would invalidate
  // its iterators.
  std::erase_if(handleWeakDic, [](const auto& entry) { return !entry.first.Lock(); });
  removeList.clear();
}

void ContentManager::Report(const UpdateStateAction& finishedAction, UpdateState state) {
  if (finishedAction) finishedAction(state);
}

// Does not open the asset system; it only waits one frame and reports the state found then, so the
// callback does not run inside this call.
void ContentManager::Initialize(std::function<void(bool)> finishedAction) {
  // The lambda captures nothing and takes what it needs as a parameter: parameters are copied into
  // the routine's frame, whereas captures would die with the lambda object while the routine is
  // still waiting. The routines below follow the same pattern.
  auto wait = [](std::function<void(bool)> done) -> engine::Routine {
    co_await engine::NextFrame();
    if (done) done(engine::Assets::IsInitialised());
  };
  engine::StartRoutine(*this, wait(std::move(finishedAction)));
}

std::string ContentManager::GetCacheCatalogFile(const std::string& catalogPath) {
  std::string hashPath = CustomCatalogUtility::HashPathOf(catalogPath);
  // For web addresses the query is cut off before hashing, so the same address with "?v=1" and
  // "?v=2" shares one kept copy. Without a "?" the whole address is kept, and a local path is
  // hashed in full.
  if (hashPath.starts_with("http://") || hashPath.starts_with("https://"))
    hashPath = hashPath.substr(0, hashPath.find('?'));
  return fmt::format("{}.json", TextHash(hashPath));
}

std::string ContentManager::CacheCatalogPath(const std::string& catalogPath) {
  // With no store the folder is empty, and the result is a bare file name relative to the working
  // directory.
  const fs::path folder = engine::Assets::Store() ? engine::Assets::Store()->CacheDir() : fs::path();
  return (folder / GetCacheCatalogFile(catalogPath)).string();
}

bool ContentManager::ClearCacheCatalog(const std::string& catalogPath) {
  const std::string copy = CacheCatalogPath(catalogPath);
  // The `error_code` overloads are used so that a file system failure does not throw out of this
  // method.
  std::error_code error;
  if (!fs::exists(copy, error)) {
    PLDebug::LogWarning("ClearCacheCatalog:" + copy + " is not exist.");
    return false;
  }
  fs::remove(copy, error);
  fs::remove(CustomCatalogUtility::HashPathOf(copy), error);
  PLDebug::Log("ClearCacheCatalog:" + copy + " has deleted.");
  return true;
}

// Reads the kept copy, not the file at `catalogPath`, so a `CheckUpdateSize` for the same path
// must have written that copy first.
void ContentManager::LoadCatalogFile(const std::string& catalogPath,
                                     std::function<void(bool)> finishedAction) {
  auto load = [](std::string copy, std::function<void(bool)> done) -> engine::Routine {
    auto catalogue = engine::ContentStore::ReadCatalogueFile(copy);
    // The switch is made before the frame's wait, so the callback already sees the new catalogue.
    // A copy that does not read leaves the current one in use and reports false.
    if (catalogue) engine::Assets::UseCatalogue(*catalogue);
    co_await engine::NextFrame();
    if (done) done(catalogue.has_value());
  };
  engine::StartRoutine(*this, load(CacheCatalogPath(catalogPath), std::move(finishedAction)));
}

void ContentManager::CheckUpdateSize(const std::string& catalogPath, UpdateStateAction finishedAction,
                                     SavePointAction savePointAction) {
  // The results of an earlier check are wiped before the new one starts. If this check fails or
  // finds nothing to fetch, `DownloadUpdate` then has no list and no catalogue to act on and
  // reports `NoNeedUpdate`.
  ClearCacheCatalog(catalogPath);
  totalDownloadSize = 0;
  updateKeyList.clear();
  _checked.reset();
  // The routine receives this strong reference, so the manager's memory lasts until the check has
  // finished.
  engine::Ref<ContentManager> self(this);
  auto check = [](engine::Ref<ContentManager> self, std::string path, UpdateStateAction finished,
                  SavePointAction save) -> engine::Routine {
    std::string error;
    auto catalogue = engine::ContentStore::ReadCatalogueFile(path, &error);
    save_points::Save(save, "LoadCatalog", save_points::Member("CatalogPath", path));
    co_await engine::NextFrame();
    if (!catalogue) {
      // A catalogue that does not read is never kept, so no later launch starts from it.
      PLDebug::LogError(fmt::format("ContentManager the catalogue {} does not read: {}", path, error));
      std::error_code removed;
      fs::remove(path, removed);
      save_points::Save(save, "CheckCatalog", save_points::Member("Result", "Failed"));
      co_return self->Report(finished, UpdateState::UpdateFailed);
    }
    // Written before the comparison, so a check that ends in `NoNeedUpdate` also leaves a copy for
    // `LoadCatalogFile`.
    engine::WriteFileAtomically(self->CacheCatalogPath(path), catalogue->ToJson());
    save_points::Save(save, "CheckCatalog", save_points::Member("Result", "Succeeded"));
    const auto changed = ChangedCatalogues(*catalogue);
    if (changed.empty()) co_return self->Report(finished, UpdateState::NoNeedUpdate);
    // Has to run while the old catalogue is still the current one, since the clean-up keeps the
    // files listed by either of the two.
    CleanBundleCache(*catalogue);
    save_points::Save(save, "UpdateCatalog", save_points::Texts(changed));
    self->updateKeyList = KeysToDownload(*catalogue, CustomCatalogUtility::CurrentFetcher());
    if (self->updateKeyList.empty()) {
      // Nothing to fetch: the changed catalogue is usable at once.
      engine::Assets::UseCatalogue(*catalogue);
      co_return self->Report(finished, UpdateState::NoNeedUpdate);
    }
    save_points::Save(save, "GetUpdateList", save_points::Texts(self->updateKeyList));
    self->totalDownloadSize =
        engine::ContentUpdate(engine::Assets::Store(), CustomCatalogUtility::CurrentFetcher())
            .DownloadSize(*catalogue, self->updateKeyList);
    // Moved last, because the steps above still read `catalogue`. This is the only place that sets
    // `_checked`, so a download has work only after a check that got this far.
    self->_checked = std::move(catalogue);
    save_points::Save(save, "GetUpdateSize",
                      save_points::Member("UpdateSize", std::to_string(self->totalDownloadSize)));
    // Here `UpdateSuccessed` means that the check found files to download; nothing has been
    // fetched and the old catalogue is still in use.
    self->Report(finished, UpdateState::UpdateSuccessed);
  };
  engine::StartRoutine(*this,
                       check(self, catalogPath, std::move(finishedAction), std::move(savePointAction)));
}

void ContentManager::DownloadUpdate(const std::string& catalogPath, UpdateStateAction finishedAction,
                                    std::function<void(float)> updateAction,
                                    SavePointAction savePointAction) {
  engine::Ref<ContentManager> self(this);
  auto download = [](engine::Ref<ContentManager> self, UpdateStateAction finished,
                     std::function<void(float)> update, SavePointAction save) -> engine::Routine {
    if (self->updateKeyList.empty() || !self->_checked || !engine::Assets::Store()) {
      PLDebug::Log("Update asset is empty.");
      co_return self->Report(finished, UpdateState::NoNeedUpdate);
    }
    save_points::Save(save, "OnDownloadUpdateBegin", "{}");
    // The callbacks hold shared ownership, so a late report writes into live memory even if the
    // routine has already been dropped.
    auto progress = std::make_shared<DownloadProgress>();
    // Kept in a member so that the download object lives across the frames the routine waits
    // through.
    self->_update = engine::MakeRef<engine::ContentUpdate>(engine::Assets::Store(),
                                                           CustomCatalogUtility::CurrentFetcher());
    self->_update->Download(
        self->baseBundleURL, *self->_checked, self->updateKeyList,
        [progress](float fraction) { progress->fraction = fraction; },
        [progress](bool ok, const std::string& error) {
          progress->done = true;
          progress->ok = ok;
          progress->error = error;
        });
    // Progress is polled: `update` gets the latest fraction once per frame until the end is
    // reported. There is no extra call afterwards, so a receiver should not count on seeing 1.0
    // and should take completion from `finishedAction`.
    while (!progress->done) {
      if (update) update(progress->fraction);
      co_await self->waitForEnd;
    }
    save_points::Save(save, "OnDownloadUpdateEnd", "{}");
    self->_update = nullptr;
    // The key list and `_checked` stay set after a failure, so the download can be started again
    // without a new check.
    if (!progress->ok) {
      // A cut-off or altered file is never kept; the current content stays in use.
      PLDebug::LogError("ContentManager the download failed: " + progress->error);
      co_return self->Report(finished, UpdateState::UpdateFailed);
    }
    // Only now does the checked catalogue become current; until every file has been reported in,
    // lookups go on using the old one.
    engine::Assets::UseCatalogue(*self->_checked);
    self->Report(finished, UpdateState::UpdateSuccessed);
  };
  engine::StartRoutine(
      *this, download(self, std::move(finishedAction), std::move(updateAction), std::move(savePointAction)));
}

void ContentManager::ClearCache() {
  if (engine::Assets::Store()) engine::Assets::Store()->ClearCache();
}

std::string ContentManager::InternalIdTransformFunc(const std::string& internalId,
                                                    const std::string& primaryKey) {
  // Only plain http is rewritten; https addresses and local paths come back unchanged. For the key
  // "a.bin" the result is `baseBundleURL` followed by "/a.bin".
  if (!internalId.starts_with("http://")) return internalId;
  return baseBundleURL + "/" + primaryKey;
}

void ContentManager::AddHandleWeakRef(const engine::Ref<engine::SceneObject>& target,
                                      const engine::Ref<engine::AssetHandle>& handle) {
  // Failed loads are turned away here, so `LoadAssetAsync` can pass on every result untested. A
  // handle that is still loading is accepted.
  if (!handle || !handle->IsValid() || handle->Status() == engine::LoadStatus::Failed) return;
  // The owner is held weakly and the handle strongly: the entry does not prolong the owner's life,
  // but it keeps the handle until a sweep finds the owner gone.
  handleWeakDic.emplace_back(engine::Weak<engine::SceneObject>(target), handle);
}

}  // namespace Pelorin::Match3::Services
