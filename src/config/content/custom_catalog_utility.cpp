#include "config/content/custom_catalog_utility.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string_view>

#include "config/content/content_manager.h"
#include "config/content/custom_content_catalog_provider.h"
#include "config/content/save_points.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/sha256.h"
#include "engine/platform/data_folder.h"
#include "engine/routine/routine_scheduler.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;
namespace fs = std::filesystem;

/// Long enough for a slow catalogue, short enough that the updater always hears back.
constexpr int kFetchTimeoutMs = 30000;

engine::Fetcher& FetcherSlot() {
  static engine::Fetcher fetcher = engine::MakeHttpFetcher(kFetchTimeoutMs);
  return fetcher;
}

std::string DataFile(const char* name) { return (engine::DataFolder::Path() / name).string(); }

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

void RemoveIfPresent(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
}

/// Every file the catalogue lists is held in the pack or the cache.
bool HoldsEveryFile(const engine::Catalogue& catalogue) {
  const auto& store = engine::Assets::Store();
  if (!store) return false;
  return engine::ContentUpdate(store, CustomCatalogUtility::CurrentFetcher())
      .MissingEntries(catalogue)
      .empty();
}

/// The two fetches of one check: the check on the new file runs once, after both
/// arrived; the first failure reports and the second is silent.
struct FetchPair {
  bool json = false;
  bool hash = false;
  bool failed = false;
  std::string jsonDigest;  // of the catalogue text as it arrived
  std::string hashText;    // what the hash address gave
};

/// The hash file's text without the line end or spaces around it, in lower case.
std::string TrimmedHash(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  std::string out(text.substr(begin, end - begin + 1));
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string CustomCatalogUtility::GetCachedCatalogFilePath() { return DataFile("cached_catalog.json"); }
std::string CustomCatalogUtility::GetNewCatalogFilePath() { return DataFile("new_catalog.json"); }
std::string CustomCatalogUtility::GetEnableFlagFilePath() { return DataFile("enable_custom_catalog.txt"); }

std::string CustomCatalogUtility::HashPathOf(const std::string& catalogPath) {
  std::string path = catalogPath;
  for (auto at = path.find(".json"); at != std::string::npos; at = path.find(".json", at + 5))
    path.replace(at, 5, ".hash");
  return path;
}

bool CustomCatalogUtility::IsEnabled() { return true; }

void CustomCatalogUtility::SetEnabled(bool enabled) {
  if (enabled)
    engine::WriteFileAtomically(GetEnableFlagFilePath(), "");
  else
    RemoveIfPresent(GetEnableFlagFilePath());
}

void CustomCatalogUtility::InitAssetSystem(const engine::Ref<engine::Component>& owner,
                                           std::function<void(bool)> finishedAction) {
  PLDebug::Log("CustomCatalogUtility InitAssetSystem");
  engine::StartRoutine(*owner, IEInitAssetSystem(std::move(finishedAction), std::string()));
}

engine::Routine CustomCatalogUtility::IEInitAssetSystem(std::function<void(bool)> finishedAction,
                                                        std::string externalPath) {
  CustomContentCatalogProvider::ClearStaticDatas();
  const std::string path = externalPath.empty() ? GetCachedCatalogFilePath() : externalPath;
  if (Exists(path)) CustomContentCatalogProvider::SetExternalCatalogPath(path);
  std::string error;
  auto catalogue = CustomContentCatalogProvider::Provide(std::string(), &error);
  if (!catalogue && !CustomContentCatalogProvider::ExternalCatalogPath().empty()) {
    // A kept catalogue damaged on disk would fail this start and every later one: it is
    // dropped, and the shipped content, which is whole, is used.
    PLDebug::LogWarning(fmt::format(
        "CustomCatalogUtility the catalogue {} does not read ({}): the shipped one is used", path, error));
    if (path == GetCachedCatalogFilePath()) RemoveCachedCatalog();
    CustomContentCatalogProvider::ClearStaticDatas();
    catalogue = CustomContentCatalogProvider::Provide(std::string(), &error);
  }
  const bool ok = catalogue && engine::Assets::IsInitialised();
  if (!catalogue)
    PLDebug::LogError(fmt::format("CustomCatalogUtility the catalogue {} does not read: {}", path, error));
  if (ok && !CustomContentCatalogProvider::ExternalCatalogPath().empty()) {
    if (HoldsEveryFile(*catalogue)) {
      engine::Assets::UseCatalogue(*catalogue);
    } else {
      // Files of a pack installed since are gone: the shipped content is whole.
      PLDebug::LogWarning(
          "CustomCatalogUtility the cached catalogue lists files not held: the shipped one is used");
      RemoveCachedCatalog();
    }
  }
  co_await engine::NextFrame();
  CustomContentCatalogProvider::ClearStaticDatas();
  if (finishedAction) finishedAction(ok);
}

void CustomCatalogUtility::SetUpdateSucceed() {
  PLDebug::Log("CustomCatalogUtility SetUpdateSucceed");
  const std::string fresh = GetNewCatalogFilePath();
  if (!Exists(fresh)) return;
  std::string error;
  const auto catalogue = engine::ContentStore::ReadCatalogueFile(fresh, &error);
  if (!catalogue || !HoldsEveryFile(*catalogue)) {
    // Promoting it would start the next launch on content it does not have. A failed or
    // declined download was told already: this is its expected end.
    PLDebug::LogWarning(fmt::format("CustomCatalogUtility the new catalogue is not kept: {}",
                                    catalogue ? "some of its files were not downloaded" : error));
    RemoveIfPresent(fresh);
    return;
  }
  const std::string cached = GetCachedCatalogFilePath();
  RemoveIfPresent(cached);
  std::error_code moved;
  fs::rename(fresh, cached, moved);
  if (moved)
    PLDebug::LogError(fmt::format("CustomCatalogUtility {} was not moved: {}", fresh, moved.message()));
  CustomContentCatalogProvider::ClearStaticDatas();
}

void CustomCatalogUtility::RemoveCachedCatalog() { RemoveIfPresent(GetCachedCatalogFilePath()); }

void CustomCatalogUtility::CheckUpdateSize(const std::string& remoteCatalogPath,
                                           UpdateStateAction finishedAction,
                                           SavePointAction savePointAction) {
  const std::string pathJson = save_points::Member("CatalogPath", remoteCatalogPath);
  save_points::Save(savePointAction, "Fetch new catalog", pathJson);
  auto pair = std::make_shared<FetchPair>();
  auto fail = [pair, finishedAction, savePointAction](int code, const std::string& result) {
    if (pair->failed) return;
    pair->failed = true;
    const std::string line = fmt::format("code: {0}, result: {1}", code, result);
    PLDebug::LogError(line);
    save_points::Save(savePointAction, "Fetch new catalog failed", line);
    if (finishedAction) finishedAction(UpdateState::UpdateFailed);
  };
  // The hash is the catalogue's SHA-256: a pair that disagrees (cut off, or fetched while
  // the server changed its pack) is never checked.
  auto proceed = [pair, finishedAction, savePointAction, fail] {
    if (!pair->json || !pair->hash || pair->failed) return;
    if (pair->hashText != pair->jsonDigest)
      return fail(0, "the catalogue does not match its hash " + pair->hashText);
    ContentManager::Instance()->CheckUpdateSize(GetNewCatalogFilePath(), finishedAction, savePointAction);
  };
  const std::string hashPath = HashPathOf(remoteCatalogPath);
  for (const std::string& url : {remoteCatalogPath, hashPath}) {
    if (!engine::IsAllowedContentUrl(url)) return fail(0, url + " is neither https nor a loopback address");
  }
  // Each arrival is stored, then the later of the two starts the check.
  auto arrived = [fail, proceed, pathJson, savePointAction](bool isJson, engine::FetchResult answer,
                                                            const std::shared_ptr<FetchPair>& state) {
    if (!answer.ok || answer.body.empty())
      return fail(answer.status, answer.ok ? std::string("empty body") : answer.error);
    const std::string file = isJson ? GetNewCatalogFilePath() : HashPathOf(GetNewCatalogFilePath());
    save_points::Save(savePointAction,
                      isJson ? "Fetch new catalog json succeed" : "Fetch new catalog hash succeed", pathJson);
    std::string error;
    if (!engine::WriteFileAtomically(file, answer.body, &error)) return fail(0, error);
    if (isJson)
      state->jsonDigest = engine::Sha256Hex(answer.body);
    else
      state->hashText = TrimmedHash(answer.body);
    (isJson ? state->json : state->hash) = true;
    proceed();
  };
  CurrentFetcher()(remoteCatalogPath,
                   [arrived, pair](engine::FetchResult r) { arrived(true, std::move(r), pair); });
  CurrentFetcher()(hashPath, [arrived, pair](engine::FetchResult r) { arrived(false, std::move(r), pair); });
}

void CustomCatalogUtility::UseFetcher(engine::Fetcher fetcher) {
  FetcherSlot() = fetcher ? std::move(fetcher) : engine::MakeHttpFetcher(kFetchTimeoutMs);
}

const engine::Fetcher& CustomCatalogUtility::CurrentFetcher() { return FetcherSlot(); }

}  // namespace Pelorin::Match3::Services
