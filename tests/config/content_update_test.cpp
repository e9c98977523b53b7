// The updater's content check and download over a fake content server, the
// promotion of the new catalogue, and the sweep of handles whose owners are gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/content/content_manager.h"
#include "config/content/custom_catalog_utility.h"
#include "core/frame_fixture.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/assets/sha256.h"
#include "engine/platform/data_folder.h"

namespace Pelorin::Match3::Services {
namespace {

namespace fs = std::filesystem;
using engine::testing::Entry;

// Nothing connects to this address: the fake fetcher matches whole addresses as keys. It is on the
// loopback because plain http elsewhere is refused, as a test below checks.
constexpr const char* kServer = "http://127.0.0.1:9/content";

// Runs the updater against a server made of two containers. The fetcher only queues a request; Run
// later looks its address up in _answers and calls back, so a test sets the answers first, then
// calls Check and Download, and reads the result through Script.
class ContentUpdateTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // Set before the updater is used, so the catalogue files it keeps in the data folder land in
    // the temporary folder.
    setenv("XDG_DATA_HOME", _dir.Path().c_str(), 1);
    // The entry is kept because tests need its digest, both to name a cached file and to build a
    // valid catalogue.
    _old = Entry("Scripts/Hello.txt", "text", {}, "return 1");
    engine::testing::WritePack(_dir.Path() / "pack", "1.0.0", {{_old, "return 1"}});
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    // Requests are queued, not answered on the spot, so a callback never runs inside the call that
    // asked for the fetch.
    CustomCatalogUtility::UseFetcher(
        [this](const std::string& url, std::function<void(engine::FetchResult)> done) {
          _requests.push_back(url);
          _queued.emplace_back(url, std::move(done));
        });
  }
  void TearDown() override {
    // The fetcher captures this fixture, so it is taken out before anything else is torn down.
    CustomCatalogUtility::UseFetcher(nullptr);
    ContentManager::Destroy();
    engine::Assets::Shutdown();
    unsetenv("XDG_DATA_HOME");
    FrameTest::TearDown();
  }
  /// A newer catalogue in which the script changed; its file is served as `served`.
  void ServeNewContent(const std::string& served) {
    const auto changed = Entry("Scripts/Hello.txt", "text", {}, "return 2");
    const engine::Catalogue next("1.0.1", {changed});
    _answers[std::string(kServer) + "/catalogue.json"] = {true, 200, next.ToJson(), ""};
    // The digest is served with a line break after it, so the comparison has to cope with trailing
    // white space.
    _answers[std::string(kServer) + "/catalogue.hash"] = {true, 200, engine::Sha256Hex(next.ToJson()) + "\n",
                                                          ""};
    // The file is addressed by the digest of "return 2" even when other text is served, so altered
    // content is really fetched and has to be caught by the updater.
    _answers[std::string(kServer) + "/files/" + changed.sha256] = {true, 200, served, ""};
  }
  /// Steps frames, answering each fetch on the frame after it was asked for.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The queue is moved out before the callbacks run, because a callback may ask for another
      // file. Adding to the vector being walked would invalidate the loop; this way the new
      // request waits for the next frame.
      auto queued = std::move(_queued);
      _queued.clear();
      for (auto& [url, done] : queued) {
        auto it = _answers.find(url);
        // An address without a prepared answer fails with 404, so a test makes a fetch fail by
        // leaving its answer out.
        done(it != _answers.end() ? it->second : engine::FetchResult{false, 404, "", "not found"});
      }
      Steps(1);
    }
  }
  // Returns every state reported, so comparing it with a one-element vector also proves the
  // updater reported only once. _points is not emptied here and grows over several calls.
  std::vector<UpdateState> Check() {
    std::vector<UpdateState> states;
    CustomCatalogUtility::CheckUpdateSize(
        std::string(kServer) + "/catalogue.json", [&](UpdateState s) { states.push_back(s); },
        [this](const std::string& point, const std::string&) { _points.push_back(point); });
    // The callbacks write to the local states, so the frames that answer both fetches must run
    // before this function returns.
    Run(5);
    return states;
  }
  std::vector<UpdateState> Download(std::vector<float>* progress = nullptr) {
    std::vector<UpdateState> states;
    auto manager = ContentManager::Instance();
    // Must match the /files/ addresses set up in ServeNewContent, otherwise each download would
    // end in a 404.
    manager->baseBundleURL = std::string(kServer) + "/files";
    manager->DownloadUpdate(
        "", [&](UpdateState s) { states.push_back(s); },
        [progress](float f) {
          if (progress) progress->push_back(f);
        },
        {});
    Run(6);
    return states;
  }
  std::string Script() {
    auto handle = engine::Assets::Load<engine::TextAsset>("Scripts/Hello.txt");
    return handle->Succeeded() ? handle->ResultAs<engine::TextAsset>()->Text() : "(failed)";
  }

  engine::testing::TempDir _dir;
  engine::CatalogueEntry _old;
  std::map<std::string, engine::FetchResult> _answers;
  std::vector<std::pair<std::string, std::function<void(engine::FetchResult)>>> _queued;
  std::vector<std::string> _requests;
  std::vector<std::string> _points;
};

TEST_F(ContentUpdateTest, AChangedScriptIsDownloadedUsedAndKeptForTheNextLaunch) {
  ServeNewContent("return 2");
  EXPECT_EQ(Check(), std::vector{UpdateState::UpdateSuccessed});
  auto manager = ContentManager::Instance();
  EXPECT_EQ(manager->updateKeyList, std::vector<std::string>{"Scripts/Hello.txt"});
  // The size is that of the one changed script: "return 2" is 8 bytes.
  EXPECT_EQ(manager->totalDownloadSize, 8);
  EXPECT_EQ(_points,
            (std::vector<std::string>{"Fetch new catalog", "Fetch new catalog json succeed",
                                      "Fetch new catalog hash succeed", "LoadCatalog", "CheckCatalog",
                                      "UpdateCatalog", "GetUpdateList", "GetUpdateSize"}));
  EXPECT_EQ(Script(), "return 1") << "nothing changes before the download";

  std::vector<float> progress;
  EXPECT_EQ(Download(&progress), std::vector{UpdateState::UpdateSuccessed});
  EXPECT_FALSE(progress.empty());
  EXPECT_EQ(Script(), "return 2");

  // Promotes the new catalogue after a complete download: it appears at the cached path and is
  // gone from the new one.
  CustomCatalogUtility::SetUpdateSucceed();
  EXPECT_TRUE(fs::exists(CustomCatalogUtility::GetCachedCatalogFilePath()));
  EXPECT_FALSE(fs::exists(CustomCatalogUtility::GetNewCatalogFilePath()));
  EXPECT_TRUE(fs::exists(engine::DataFolder::Path() / "new_catalog.hash")) << "the hash file is never moved";

  // The next launch starts from the kept catalogue, whose file is in the cache.
  engine::Assets::Shutdown();
  // Pack and cache are the same folders as before. The pack still holds "return 1", so reading
  // "return 2" at the end is possible only if InitAssetSystem took up the kept catalogue and the
  // cached file.
  ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
  bool launched = false;
  auto owner = engine::SceneObject::Create("Launch")->AddComponent<engine::Component>();
  CustomCatalogUtility::InitAssetSystem(owner, [&](bool ok) { launched = ok; });
  Run(3);
  EXPECT_TRUE(launched);
  EXPECT_EQ(Script(), "return 2");
}

TEST_F(ContentUpdateTest, AChangedCatalogueTakesAwayOnlyDownloadsThatNeitherCatalogueLists) {
  ServeNewContent("return 2");
  {
    zintaro::testing::LogCapture log;
    EXPECT_EQ(Check(), std::vector{UpdateState::UpdateSuccessed})
        << "nothing downloaded yet: nothing to clean";
    EXPECT_TRUE(log.Has("ContentManager:" + (_dir.Path() / "cache" / "files").string() + " is not exist."));
  }
  const auto files = _dir.Path() / "cache" / "files";
  fs::create_directories(files);
  // Sixty-four characters give the name the shape of a hex SHA-256 digest, but no catalogue lists
  // it.
  const auto stale = files / std::string(64, 'a');
  // Both files hold just "x". The second survives although its content doesn't fit its digest, so
  // the clean-up goes by file name and not by content.
  for (const auto& file : {stale, files / _old.sha256}) engine::WriteFileAtomically(file, "x");
  EXPECT_EQ(Check(), std::vector{UpdateState::UpdateSuccessed});
  EXPECT_FALSE(fs::exists(stale)) << "listed by neither catalogue";
  EXPECT_TRUE(fs::exists(files / _old.sha256)) << "the content in use keeps its files until the download";
}

TEST_F(ContentUpdateTest, ACutOffOrAlteredFileFailsAndTheEarlierContentStays) {
  // "retu" is 4 of the expected 8 bytes. "return 3" has the right length and the wrong digest, so
  // a check of size alone would let it through.
  for (const char* served : {"retu", "return 3"}) {
    ServeNewContent(served);
    EXPECT_EQ(Check(), std::vector{UpdateState::UpdateSuccessed}) << served;
    EXPECT_EQ(Download(), std::vector{UpdateState::UpdateFailed}) << served;
    EXPECT_EQ(Script(), "return 1") << served;
    // Called although the download failed, to show that it then keeps nothing and removes the new
    // catalogue as well. That also leaves the second round a clean start.
    CustomCatalogUtility::SetUpdateSucceed();
    EXPECT_FALSE(fs::exists(CustomCatalogUtility::GetCachedCatalogFilePath()))
        << "a catalogue whose files are not all held is never kept";
    EXPECT_FALSE(fs::exists(CustomCatalogUtility::GetNewCatalogFilePath()));
  }
}

TEST_F(ContentUpdateTest, FailedFetchesReportOnceAndNeverWaitForEver) {
  struct Case {
    const char* name;
    bool json, hash;  // answered
    std::string body;
  };
  // This one reads well, so in its row only the mismatch with the served hash can cause the
  // failure.
  const std::string valid = engine::Catalogue("1.0.1", {_old}).ToJson();
  const Case cases[] = {
      {"both fail", false, false, ""},
      {"the catalogue disagrees with its hash", true, true, valid},
      {"hash fails", true, false, "{}"},
      {"empty catalogue body", true, true, ""},
      {"catalogue does not read", true, true, "not a catalogue"},
  };
  for (const Case& c : cases) {
    _answers.clear();
    if (c.json) _answers[std::string(kServer) + "/catalogue.json"] = {true, 200, c.body, ""};
    // The hash file is the body's digest, but where the pair is meant to disagree.
    const bool disagree = c.body == valid;
    // For "not a catalogue" the hash is the true digest of the body, so that row gets past the
    // comparison and fails on reading. The valid body gets "abc" instead.
    if (c.hash)
      _answers[std::string(kServer) + "/catalogue.hash"] = {true, 200,
                                                            disagree ? "abc" : engine::Sha256Hex(c.body), ""};
    EXPECT_EQ(Check(), std::vector{UpdateState::UpdateFailed}) << c.name;
    if (c.body == "not a catalogue")
      EXPECT_FALSE(fs::exists(CustomCatalogUtility::GetNewCatalogFilePath()))
          << "a new catalogue that does not read is deleted";
  }
  std::vector<UpdateState> states;
  // No frame is run before the check: the refusal is reported before the call returns, without a
  // fetch.
  CustomCatalogUtility::CheckUpdateSize("http://content.example/catalogue.json",
                                        [&](UpdateState s) { states.push_back(s); }, {});
  EXPECT_EQ(states, std::vector{UpdateState::UpdateFailed}) << "plain http off the loopback is refused";

  // The failed checks above must leave no list of files behind, or this would try to download
  // them.
  EXPECT_EQ(Download(), std::vector{UpdateState::NoNeedUpdate}) << "no check found anything to download";
}

TEST_F(ContentUpdateTest, ALaunchOnACachedCatalogueWhoseFilesAreGoneStartsOnTheShippedOne) {
  // Same address as the shipped script but the digest of "return 9", whose file is in neither the
  // pack nor the cache.
  const auto lost = Entry("Scripts/Hello.txt", "text", {}, "return 9");
  const struct {
    const char* name;
    std::string cached;
  } cases[] = {
      {"files gone", engine::Catalogue("1.0.1", {lost}).ToJson()},
      {"damaged on disk", R"({"version":"1.0.1","entr)"},
  };
  for (const auto& c : cases) {
    // Written straight to the cached path, as if an earlier run had promoted it. The second row's
    // JSON breaks off inside a key.
    engine::WriteFileAtomically(CustomCatalogUtility::GetCachedCatalogFilePath(), c.cached);
    bool launched = false;
    auto owner = engine::SceneObject::Create("Launch")->AddComponent<engine::Component>();
    // Launching must still report success, falling back to the pack's "return 1", and must delete
    // the bad catalogue so the next launch doesn't meet it again.
    CustomCatalogUtility::InitAssetSystem(owner, [&](bool ok) { launched = ok; });
    Run(3);
    EXPECT_TRUE(launched) << c.name;
    EXPECT_EQ(Script(), "return 1") << c.name;
    EXPECT_FALSE(fs::exists(CustomCatalogUtility::GetCachedCatalogFilePath())) << c.name;
  }
}

TEST_F(ContentUpdateTest, HandlesOfAGoneOwnerAreReleasedByTheSweep) {
  auto manager = ContentManager::Instance();
  // Sets the interval between sweeps. The 70 steps with a live owner and the 61 after its end are
  // each meant to take in at least one sweep.
  manager->ReleaseCheckTime = 1.0f;
  auto owner = engine::SceneObject::Create("Card");
  // The test keeps its own references, so the handles can't vanish by themselves. That they are
  // invalid at the end shows the sweep released them explicitly.
  std::vector<engine::Ref<engine::AssetHandle>> handles;
  for (int i = 0; i < 3; ++i) {
    handles.push_back(engine::Assets::Load<engine::TextAsset>("Scripts/Hello.txt"));
    manager->AddHandleWeakRef(owner, handles.back());
  }
  manager->AddHandleWeakRef(owner, engine::Assets::Load<engine::TextAsset>("Missing.txt"));
  EXPECT_EQ(manager->HeldHandleCount(), 3) << "a failed handle is not kept";
  Steps(70);
  EXPECT_EQ(manager->HeldHandleCount(), 3) << "a live owner keeps its handles";
  owner->DestroyNow();
  Steps(61);
  EXPECT_EQ(manager->HeldHandleCount(), 0);
  for (const auto& handle : handles) EXPECT_FALSE(handle->IsValid());
}

TEST(ContentAddresses, OnlyPlainHttpBundlesAreMovedAndHashAddressesKeepTheirQuery) {
  // Each .json is replaced, also inside the query: v=2.json becomes v=2.hash.
  EXPECT_EQ(CustomCatalogUtility::HashPathOf("https://cdn/c.json?v=2.json"), "https://cdn/c.hash?v=2.hash");
  // A separate manager, not the shared instance, so the base address set here reaches no other
  // test.
  auto manager = engine::MakeRef<ContentManager>();
  manager->baseBundleURL = "https://cdn/Android";
  // A plain http address is dropped and rebuilt as the base, a slash and the second argument; an
  // https address comes back unchanged.
  EXPECT_EQ(manager->InternalIdTransformFunc("http://old/a.bundle", "a"), "https://cdn/Android/a");
  EXPECT_EQ(manager->InternalIdTransformFunc("https://old/a.bundle", "a"), "https://old/a.bundle");
  // The query plays no part in the cache file's name, so a new ?v= value still finds the same
  // file.
  EXPECT_EQ(manager->GetCacheCatalogFile("https://cdn/c.json?v=1"),
            manager->GetCacheCatalogFile("https://cdn/c.json"));
}

}  // namespace
}  // namespace Pelorin::Match3::Services
