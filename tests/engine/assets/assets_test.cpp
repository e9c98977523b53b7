/*
 * Checks loading packed files by address and by label, at once or asynchronously, and the parsing
 * of the catalogue that lists them. The fixture writes a small pack into a temporary directory,
 * registers a loader for its own asset type and initialises Assets on both; each load then returns
 * a handle with status, error and results. Asynchronous loads finish only in a step, which the
 * tests run by hand. Assets and the loader registry are static state, so the fixture clears them
 * after each of its tests.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/app/application.h"
#include "engine/assets/asset_loaders.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using testing::Entry;
using testing::TempDir;
using testing::WritePack;

/// An asset type of its own, to show typed loaders and typed label loads.
class Shape : public Asset {
 public:
  explicit Shape(std::string s) : outline(std::move(s)) {}
  std::string outline;
};

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetLoaders::Clear();
    // A loader reports failure by filling `error` and returning null, both done here in one comma
    // expression. On success the six characters of "shape:" are cut off, so "shape:a" gives the
    // outline "a".
    AssetLoaders::Register<Shape>("shape", [](const AssetSource& s, std::string& error) -> Ref<Object> {
      if (s.bytes.rfind("shape:", 0) != 0) return error = "not a shape", nullptr;
      return MakeRef<Shape>(s.bytes.substr(6));
    });
    // Written out of address order on purpose: loads must come back in address order.
    catalogue = WritePack(dir.Path() / "pack", "1.0.0",
                          {{Entry("Items/c.shape", "shape", {"Items"}, "shape:c"), "shape:c"},
                           {Entry("Items/a.shape", "shape", {"Items"}, "shape:a"), "shape:a"},
                           {Entry("Items/b.txt", "text", {"Items"}, "bee"), "bee"},
                           {Entry("Prefabs/Tip.lua", "layout", {}, "return {}"), "return {}"}});
    // The pack has to be on disk before this call, which opens it.
    ASSERT_TRUE(Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
  }
  void TearDown() override {
    Assets::Shutdown();
    AssetLoaders::Clear();
  }
  // Deletes its directory when the fixture is destroyed, which comes after TearDown has shut
  // Assets down.
  TempDir dir;
  Catalogue catalogue;
};

// Reads the addresses from the loaded objects and also checks that the handle's own list agrees
// with them in content and order.
std::vector<std::string> Addresses(const Ref<AssetHandle>& h) {
  std::vector<std::string> out;
  for (const auto& a : h->ResultsAs<Asset>()) out.push_back(a->Address());
  EXPECT_EQ(out, h->Addresses());
  return out;
}

TEST_F(AssetsTest, LabelLoadsComeInAddressOrderAndTypedOnesKeepTheirType) {
  auto all = Assets::LoadByLabel("Items");
  ASSERT_TRUE(all->Succeeded()) << all->Error();
  EXPECT_EQ(Addresses(all), (std::vector<std::string>{"Items/a.shape", "Items/b.txt", "Items/c.shape"}));
  // A name is the address without its folder and extension.
  EXPECT_EQ(all->Names(), (std::vector<std::string>{"a", "b", "c"}));

  auto shapes = Assets::LoadByLabel<Shape>("Items");
  // The text file has the label but another type, so a typed load leaves it out rather than
  // failing.
  EXPECT_EQ(Addresses(shapes), (std::vector<std::string>{"Items/a.shape", "Items/c.shape"}));
  ASSERT_EQ(shapes->ResultsAs<Shape>().size(), 2u);
  EXPECT_EQ(shapes->ResultsAs<Shape>()[1]->outline, "c");
}

TEST_F(AssetsTest, AsyncLoadsCompleteOnALaterStepNeverInsideTheCall) {
  int completed = 0;
  // A label that matches nothing succeeds with no results, whereas an unknown address fails.
  auto empty = Assets::LoadByLabelAsync("NoSuchLabel");
  auto one = Assets::LoadAsync<TextAsset>("Items/b.txt");
  auto missing = Assets::LoadAsync("Nowhere/x.png");
  // Added before the step, so all three listeners are waiting when the loads end, the failed one
  // included.
  for (const auto& h : {empty, one, missing}) h->Completed.Add([&](Ref<AssetHandle>) { ++completed; });
  EXPECT_FALSE(one->IsDone());
  EXPECT_EQ(completed, 0);

  Assets::Step();
  EXPECT_EQ(completed, 3);
  EXPECT_TRUE(empty->Succeeded());
  EXPECT_TRUE(empty->Results().empty());
  EXPECT_EQ(one->ResultAs<TextAsset>()->Text(), "bee");
  EXPECT_EQ(missing->Status(), LoadStatus::Failed);
  EXPECT_NE(missing->Error().find("Nowhere/x.png"), std::string::npos);

  // A callback added after the end still comes on a later step, once.
  int late = 0;
  one->WhenDone([&](const Ref<AssetHandle>&) { ++late; });
  EXPECT_EQ(late, 0);
  Assets::Step();
  // The second step shows that the callback isn't repeated.
  Assets::Step();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(completed, 3);
}

TEST_F(AssetsTest, TheFrameLoopCompletesLoadsInTheNextStep) {
  Application::Reset();
  // Initialised again after the reset, so that RunStep finds the loading step in the loop; nobody
  // calls Assets::Step here.
  ASSERT_TRUE(Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
  auto h = Assets::LoadAsync("Items/b.txt");
  Application::RunStep();
  EXPECT_TRUE(h->Succeeded());
  Assets::Shutdown();
  // Still returns a handle after the shutdown, but no step will complete it.
  auto late = Assets::LoadAsync("Items/b.txt");
  Application::RunStep();  // the system went with the shutdown
  EXPECT_FALSE(late->IsDone());
  Application::Reset();
}

TEST_F(AssetsTest, AnAssetOutlivesItsReleasedHandleAndIsSharedWhileHeld) {
  auto h = Assets::Load<Shape>("Items/a.shape");
  Ref<Shape> kept = h->ResultAs<Shape>();
  // Watches the asset without keeping it alive, to see when the last holder lets go.
  Weak<Object> watch(h->Result());
  h->ReleaseHandle();
  // Releasing twice is allowed; the handle simply stays invalid and empty.
  h->ReleaseHandle();
  EXPECT_FALSE(h->IsValid());
  EXPECT_TRUE(h->Result().IsEmpty());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->outline, "a");

  // While someone holds it, a second load gives the same object.
  auto again = Assets::Load<Shape>("Items/a.shape");
  EXPECT_EQ(again->Result().Get(), kept.Get());
  again->ReleaseHandle();
  kept.Reset();
  EXPECT_FALSE(watch);  // nobody holds it now: gone, not leaked
  // The earlier object is gone, so this load has to make a new one.
  EXPECT_TRUE(Assets::Load<Shape>("Items/a.shape")->Succeeded());
}

TEST_F(AssetsTest, ACorruptFileIsRefusedAndFailsTheWholeLabelLoad) {
  const auto* entry = catalogue.Find("Items/c.shape");
  // Overwrites the stored bytes but keeps the file name. "shape:X" is as long as "shape:c" and has
  // the prefix the loader wants, so only the digest can give it away.
  ASSERT_TRUE(WriteFileAtomically(dir.Path() / "pack" / "files" / entry->sha256, "shape:X"));
  auto h = Assets::Load("Items/c.shape");
  EXPECT_EQ(h->Status(), LoadStatus::Failed);
  EXPECT_NE(h->Error().find("digest"), std::string::npos);
  auto label = Assets::LoadByLabel("Items");
  EXPECT_EQ(label->Status(), LoadStatus::Failed);
  // "a" and "b" are intact, yet a label load hands out all of its assets or none.
  EXPECT_TRUE(label->Results().empty());
}

TEST_F(AssetsTest, ImagesLoadAsSpritesByDefaultOrAsTextures) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4" fill="#f80"/></svg>)";
  const auto entry = Entry("ui/bar.svg", "image", {"UI"}, svg);
  // Replaces the fixture's catalogue, so Assets must be initialised again to see it. The bad
  // picture is stored with its true digest and therefore fails only in decoding.
  WritePack(dir.Path() / "pack", "1.0.1", {{entry, svg}, {Entry("ui/bad.png", "image", {}, "nope"), "nope"}});
  ASSERT_TRUE(Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
  auto sprite = Assets::Load("ui/bar.svg")->ResultAs<Sprite>();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Name(), "bar");
  EXPECT_EQ(sprite->GetTexture()->Width(), 8);
  EXPECT_EQ(Assets::Load<Texture>("ui/bar.svg")->ResultAs<Texture>()->Height(), 4);
  // Naming the default type gives the same object as naming none, as long as `sprite` holds it.
  EXPECT_EQ(Assets::Load<Sprite>("ui/bar.svg")->Result().Get(), sprite.Get());  // the default type is shared
  EXPECT_EQ(Assets::LoadByLabel<Sprite>("UI")->ResultsAs<Sprite>().size(), 1u);
  EXPECT_EQ(Assets::Load("ui/bad.png")->Status(), LoadStatus::Failed);
}

TEST_F(AssetsTest, ALoaderFailureAndAMissingLoaderAreFailures) {
  AssetLoaders::Clear();  // no "layout" loader, and shapes no longer load
  EXPECT_EQ(Assets::Load("Prefabs/Tip.lua")->Status(), LoadStatus::Failed);
  EXPECT_EQ(Assets::Load<Shape>("Items/a.shape")->Status(), LoadStatus::Failed);
}

TEST(CatalogueTest, ParseRefusesUnsafeOrMalformedEntries) {
  // 64 lower-case hex digits, the form a SHA-256 digest must have here; the same length in
  // capitals is refused below.
  const std::string digest(64, 'a');
  // `size` goes in without quotes, so "-1" reaches the parser as a number.
  const auto entry = [&](const std::string& address, const std::string& sha, const std::string& size) {
    return R"({"version":"1","entries":[{"address":")" + address + R"(","kind":"text","sha256":")" + sha +
           R"(","size":)" + size + "}]}";
  };
  struct Case {
    std::string json;
    bool ok;
  };
  // The first row is the valid baseline, and each of the next seven changes a single field of it.
  // Addresses must be relative, with no ".", ".." or empty part; the digest is just as strict
  // because it also names the stored file.
  const Case cases[] = {
      {entry("Tables/a.json", digest, "3"), true},
      {entry("../outside", digest, "3"), false},
      {entry("/etc/passwd", digest, "3"), false},
      {entry("a/./b", digest, "3"), false},
      {entry("a//b", digest, "3"), false},
      {entry("Tables/a.json", "../../x", "3"), false},
      {entry("Tables/a.json", std::string(64, 'A'), "3"), false},
      {entry("Tables/a.json", digest, "-1"), false},
      {R"({"version":"1"})", false},
      {"not json", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Catalogue::Parse(c.json).has_value(), c.ok) << c.json;

  const std::string twice = R"({"entries":[{"address":"a","sha256":")" + digest +
                            R"(","size":1},{"address":"a","sha256":")" + digest + R"(","size":1}]})";
  std::string error;
  EXPECT_FALSE(Catalogue::Parse(twice, &error));
  // The message must give the repeated address as the reason, though these entries also lack a
  // kind.
  EXPECT_NE(error.find("repeated"), std::string::npos);
}

TEST(CatalogueTest, RoundTripsThroughJson) {
  // Given as "b" then "a", the entries come back sorted by address, so index 0 is "a" with the two
  // bytes of "yy".
  Catalogue c("2.1.0", {Entry("b", "text", {"L1", "L2"}, "x"), Entry("a", "audio", {}, "yy")});
  auto back = Catalogue::Parse(c.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Version(), "2.1.0");
  ASSERT_EQ(back->Entries().size(), 2u);
  EXPECT_EQ(back->Entries()[0].address, "a");
  EXPECT_EQ(back->Entries()[1].labels, (std::vector<std::string>{"L1", "L2"}));
  EXPECT_EQ(back->Entries()[0].size, 2);
}

}  // namespace
}  // namespace engine
