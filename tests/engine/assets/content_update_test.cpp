/*
 * Runs catalogue and file downloads against an in-memory server, then checks what the asset store
 * holds and what loading returns. The fixture writes a pack at 1.0.0 and builds a newer catalogue
 * in which one file changed, one stayed the same and one was added. A fetch only queues its
 * callback, so a test has to call DeliverAll before it looks at a download's outcome. File bodies
 * are served under the sha256 of the newer entries, which lets a test put wrong bytes at a right
 * address. The address rule is checked on its own, as a table.
 */
#include "engine/assets/content_update.h"

#include <gtest/gtest.h>

#include <map>

#include "content_fixture.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/assets.h"

namespace engine {
namespace {

using testing::Entry;
using testing::TempDir;
using testing::WritePack;

/// A server in memory; answers arrive when the test delivers them, never inside the fetch.
struct FakeServer {
  // Looked up on delivery rather than on request, so a body may be served after the fetch was
  // made.
  std::map<std::string, FetchResult> answers;
  std::vector<std::pair<std::string, std::function<void(FetchResult)>>> queue;
  // Kept after delivery, unlike the queue, so a test can count the requests that reached the
  // fetcher.
  std::vector<std::string> asked;

  Fetcher AsFetcher() {
    return [this](const std::string& url, std::function<void(FetchResult)> done) {
      asked.push_back(url);
      queue.emplace_back(url, std::move(done));
    };
  }
  void Serve(const std::string& url, std::string body) {
    answers[url] = FetchResult{true, 200, std::move(body), {}};
  }
  void DeliverAll() {
    while (!queue.empty()) {
      auto [url, done] = std::move(queue.front());
      // The entry leaves the queue before its callback runs, because the callback may fetch again
      // and so change the vector. Such a follow-up fetch is delivered by this same loop.
      queue.erase(queue.begin());
      auto it = answers.find(url);
      done(it != answers.end() ? it->second : FetchResult{false, 404, {}, {}});
    }
  }
};

class ContentUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetLoaders::Clear();
    shipped = WritePack(pack, "1.0.0",
                        {{Entry("Tables/a.txt", "text", {"T"}, "old a"), "old a"},
                         {Entry("Tables/b.txt", "text", {"T"}, "same b"), "same b"}});
    // Against the pack, a.txt differs, b.txt has the same bytes and c.txt is new, so exactly a.txt
    // and c.txt have to be downloaded.
    newer = Catalogue("1.1.0", {Entry("Tables/a.txt", "text", {"T"}, "new a"),
                                Entry("Tables/b.txt", "text", {"T"}, "same b"),
                                Entry("Tables/c.txt", "text", {"T"}, "new c")});
    server.Serve("https://cdn.test/catalogue.json", newer.ToJson());
    ASSERT_TRUE(Assets::Initialise({pack, cache, {}}));
  }
  void TearDown() override { Assets::Shutdown(); }

  void ServeFiles(const std::string& a, const std::string& c) {
    // The address comes from the hash the catalogue promises, whatever body is passed in.
    server.Serve("https://cdn.test/files/" + newer.Find("Tables/a.txt")->sha256, a);
    server.Serve("https://cdn.test/files/" + newer.Find("Tables/c.txt")->sha256, c);
  }

  // Must stay above pack and cache: members are initialised in declaration order and both paths
  // are built from it.
  TempDir dir;
  std::filesystem::path pack = dir.Path() / "pack";
  std::filesystem::path cache = dir.Path() / "cache";
  Catalogue shipped, newer;
  FakeServer server;
};

TEST_F(ContentUpdateTest, DownloadsOnlyChangedFilesAndLoadsThemAfterTheSwitch) {
  auto update = MakeRef<ContentUpdate>(Assets::Store(), server.AsFetcher());
  bool fetched = false;
  Catalogue got;
  update->FetchCatalogue("https://cdn.test/catalogue.json",
                         [&](bool ok, const Catalogue& c, const std::string&, const std::string&) {
                           fetched = ok;
                           got = c;
                         });
  // Still false here, since the answer waits in the queue until DeliverAll.
  EXPECT_FALSE(fetched);
  server.DeliverAll();
  ASSERT_TRUE(fetched);
  const auto missing = update->MissingEntries(got);
  EXPECT_EQ(missing, (std::vector<std::string>{"Tables/a.txt", "Tables/c.txt"}));
  // Five bytes of "new a" plus five of "new c"; the unchanged b.txt adds nothing.
  EXPECT_EQ(update->DownloadSize(got, missing), 10);

  ServeFiles("new a", "new c");
  std::vector<float> progress;
  // Starts at -1 so that a callback that never ran differs from failure (0) and success (1).
  int result = -1;
  update->Download(
      "https://cdn.test/files/", got, missing, [&](float f) { progress.push_back(f); },
      [&](bool ok, const std::string&) { result = ok; });
  server.DeliverAll();
  EXPECT_EQ(result, 1);
  // One report per finished file. Both are five bytes long, so the first brings the total to 5 of
  // 10.
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_TRUE(update->MissingEntries(got).empty());

  // Switching comes after the download, when no entry is missing. b.txt was never fetched and
  // still has to load under the new catalogue.
  Assets::UseCatalogue(got);
  EXPECT_EQ(Assets::Load<TextAsset>("Tables/a.txt")->ResultAs<TextAsset>()->Text(), "new a");
  EXPECT_EQ(Assets::Load<TextAsset>("Tables/b.txt")->ResultAs<TextAsset>()->Text(), "same b");
}

TEST_F(ContentUpdateTest, ACutOffOrWrongFileFailsIsNeverStoredAndTheOldContentStillLoads) {
  struct Case {
    const char* name;
    std::string a;
  };
  // "new" is 3 bytes where 5 are expected; "NEW a" has the right length, so only its content can
  // give it away.
  for (const Case& c : {Case{"cut off", "new"}, Case{"wrong bytes", "NEW a"}}) {
    SCOPED_TRACE(c.name);
    auto update = MakeRef<ContentUpdate>(Assets::Store(), server.AsFetcher());
    ServeFiles(c.a, "new c");
    std::string error;
    int result = -1;
    update->Download("https://cdn.test/files", newer, update->MissingEntries(newer), nullptr,
                     [&](bool ok, const std::string& e) { result = ok, error = e; });
    server.DeliverAll();
    EXPECT_EQ(result, 0);
    EXPECT_NE(error.find("Tables/a.txt"), std::string::npos) << error;
    EXPECT_FALSE(Assets::Store()->HasLocally(*newer.Find("Tables/a.txt")));
    EXPECT_FALSE(update->IsBusy());
  }
  // The next start, on the shipped catalogue, works as before.
  ASSERT_TRUE(Assets::Initialise({pack, cache, cache / "never_written.json"}));
  EXPECT_EQ(Assets::Load<TextAsset>("Tables/a.txt")->ResultAs<TextAsset>()->Text(), "old a");
}

TEST_F(ContentUpdateTest, FailedOrEmptyCatalogueFetchesAndUnsafeAddressesAreRefused) {
  auto update = MakeRef<ContentUpdate>(Assets::Store(), server.AsFetcher());
  // A successful status with an empty body has to count as a failure too.
  server.answers["https://cdn.test/empty.json"] = FetchResult{true, 200, "", {}};
  int failures = 0;
  const auto count = [&](bool ok, const Catalogue&, const std::string&, const std::string&) {
    failures += !ok;
  };
  update->FetchCatalogue("https://cdn.test/empty.json", count);
  update->FetchCatalogue("https://cdn.test/absent.json", count);
  update->FetchCatalogue("http://cdn.test/catalogue.json",
                         count);  // refused at once: plain http off loopback
  // Three calls but two requests: the plain http address never reaches the fetcher, yet it still
  // reports its failure to the callback.
  EXPECT_EQ(server.asked.size(), 2u);
  server.DeliverAll();
  EXPECT_EQ(failures, 3);
}

TEST(ContentUrlTest, HttpsEverywhereAndPlainHttpOnlyOnLoopback) {
  // The scheme is matched without regard to case, and the host must be a loopback name as a whole:
  // one that merely begins with such a name is refused, and so is an address with no scheme.
  const std::pair<const char*, bool> cases[] = {
      {"https://cdn.example.com/c.json", true},
      {"HTTPS://cdn.example.com/c.json", true},
      {"http://127.0.0.1:8080/c.json", true},
      {"http://localhost/c.json", true},
      {"http://[::1]:9000/c.json", true},
      {"http://cdn.example.com/c.json", false},
      {"http://127.0.0.1.evil.com/c.json", false},
      {"http://localhost.evil.com/", false},
      {"http://user@evil.com/", false},
      {"ftp://localhost/c.json", false},
      {"file:///etc/passwd", false},
      {"localhost/c.json", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(IsAllowedContentUrl(url), ok) << url;
}

}  // namespace
}  // namespace engine
