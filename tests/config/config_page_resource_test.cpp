// The launch and home-page loads: which address fills which field, the join task's
// callback, the page release, and the records of assets loaded by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "core/frame_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "home/home_views.h"
#include "home/snap_pagers.h"

namespace Pelorin::Match3::Services {
namespace {

using engine::LayoutAsset;
using engine::Ref;
using zintaro::testing::LogCapture;
using zintaro::testing::PackFile;

// Stands in for every image in these packs, although their addresses end in .png or have no
// extension. The tests compare identity, names and addresses, never pixels.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

// The layout is named after its address, so "Prefabs/RecoveryView.lua" yields "RecoveryView" and a
// test can tell from the name alone which address was loaded.
PackFile Layout(const std::string& address) {
  return {address, "layout", {}, "return { name = '" + engine::Asset::NameOf(address) + "' }"};
}

// Its single sprite points at art/a.png, which `Open` adds to each pack, so an atlas made here
// needs a pack opened through `Open`.
PackFile Atlas(const std::string& address, std::vector<std::string> labels = {}) {
  return {address, "atlas", std::move(labels), R"({"sprites": [{"name": "a", "address": "art/a.png"}]})"};
}

class PageResourceTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  // Takes the list by value because it appends the shared image. The layout loader is registered
  // before the pack opens, and the loader singleton is renewed only once content is available.
  void Open(std::vector<PackFile> files) {
    engine::PackedLayoutAsset::RegisterLoader();
    files.push_back({"art/a.png", "image", {}, kSquare});
    zintaro::testing::OpenContent(_dir, files);
    ConfigResourceLoader::ResetSingleton();
    loader = ConfigResourceLoader::Instance();
    loader->Init();
  }
  /// The home page's content: two card-select sprites of one name among its labels.
  void OpenPage() {
    // The counts checked later follow from these labels: one CFG_Atlas entry gives one page atlas,
    // while three CFG_CardSelectImages entries give two sprites, because two of them share the
    // name InforDes_2.
    Open({Atlas("Page_Atlas-en.spriteatlas"),
          Atlas("Atlas-PortraitIcons2.spriteatlas"),
          Atlas("Home/Buttons.spriteatlas", {"CFG_Atlas"}),
          Layout("CFG_BoxSpines.lua"),
          {"Titles/InforDes_2.png", "image", {"CFG_CardSelectImages"}, kSquare},
          {"Titles/Old/InforDes_2.png", "image", {"CFG_CardSelectImages"}, kSquare},
          {"Titles/InforDes_3.png", "image", {"CFG_CardSelectImages"}, kSquare}});
  }
  void TearDown() override {
    ConfigResourceLoader::ResetSingleton();
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }

  engine::testing::TempDir _dir;
  // Set by `Open`, so a test must call `Open` or `OpenPage` before using it.
  Ref<ConfigResourceLoader> loader;
};

TEST_F(PageResourceTest, ThePageIsAskedForAtOnceLoadedOnceAndFilledFromItsLabelsAndAddresses) {
  OpenPage();
  // The pack holds only the "-en" page atlas, so a load that followed this language would find
  // nothing.
  loader->LocaleCode = "ja";
  LogCapture log;
  int done = 0;
  loader->LoadPageResource([&] { ++done; });
  EXPECT_TRUE(loader->IsPageInit()) << "asked for, not yet loaded";
  loader->LoadPageResource([&] { ++done; });
  // The one callback counted here belongs to the second call; the first call's callback comes only
  // with the stepped frames, which brings the count to 2.
  EXPECT_EQ(done, 1) << "a second call answers at once and loads nothing";
  Steps(6);
  ASSERT_EQ(done, 2);

  EXPECT_TRUE(loader->LocPageAtlas) << "the page art is English whatever the language";
  EXPECT_EQ(loader->LocaleCode, "ja");
  EXPECT_TRUE(loader->PortraitAtlas);
  EXPECT_TRUE(loader->BoxSpine);
  EXPECT_EQ(loader->PageAtlases.Count(), 1);
  EXPECT_EQ(loader->CardSelectSprites.Count(), 2);
  // Three sprites under two names make one clash, and it must be reported once: silence would hide
  // a lost sprite, and more lines would mean a false clash.
  EXPECT_EQ(
      std::ranges::count_if(
          log.lines, [](const std::string& l) { return l.ends_with("CardSelectSprites -> InforDes_2"); }),
      1);
  EXPECT_FALSE(log.Has("PageRes:")) << "every page load found its asset";
  const auto* kept = loader->CardSelectSprites.Find("InforDes_2");
  ASSERT_TRUE(kept);
  EXPECT_EQ(engine::Assets::AddressOf(kept->Get()), "Titles/InforDes_2.png") << "the first of the name stays";
  // The card title lookup builds on the same dictionary: number 2 leads to the entry InforDes_2,
  // not to a separate load.
  EXPECT_EQ(loader->GetCardTitleImage(2).Get(), kept->Get());
}

TEST_F(PageResourceTest, TheReleaseEmptiesThePageKeepsTheProcessAssetsAndTheNextLoadLoadsAgain) {
  OpenPage();
  loader->LocaleCode = "";
  loader->LoadPageResource(nullptr);
  Steps(6);
  EXPECT_EQ(loader->LocaleCode, "en") << "no language yet: the page atlas step sets English";
  // One sprite goes into both page and process-wide dictionaries, so what survives the release
  // depends on the dictionary, not on the asset.
  const auto sprite = loader->CardSelectSprites.Find("InforDes_3")->Get();
  loader->GradeSprites.Set("GradeBack_0", sprite);
  loader->DefaultSprites.Set("DefaultUserIcon", sprite);
  loader->DefaultAtlas.Set("SpriteAtlas", loader->PortraitAtlas);
  loader->ConfigSprites.Set("c", sprite);
  loader->LocPageSprites.Set("l", sprite);
  // Adds a record to ResHandles, as the next line adds a handle to PageHandles; without them the
  // zero counts after the release would prove nothing.
  ASSERT_TRUE(loader->GetIntimeRes<engine::Sprite>("a", "art/{0}.png"));
  loader->PageHandles.Add(engine::Assets::LoadAsync<engine::Sprite>("art/a.png"));

  // Both release methods must leave the same state. The second pass starts from the page that the
  // first pass loaded again at its end.
  for (auto release :
       {&ConfigResourceLoader::ReleasePageResource, &ConfigResourceLoader::UnloadMainPageResource}) {
    ((*loader).*release)();
    EXPECT_FALSE(loader->IsPageInit());
    EXPECT_FALSE(loader->IsPageReleasing());
    for (int count :
         {loader->CardSelectSprites.Count(), loader->HomepageAudios.Count(), loader->PageAtlases.Count(),
          loader->StickerBooksDict.Count(), loader->HomeUIPrefabDict.Count(), loader->ConfigSprites.Count(),
          loader->LocPageSprites.Count(), loader->PageHandles.Count(), loader->ResHandles.Count()})
      EXPECT_EQ(count, 0);
    EXPECT_FALSE(loader->BoxSpine || loader->PortraitAtlas || loader->LocPageAtlas);
    // One entry was put into each of the three before the loop, and neither release may touch
    // them, so the sum stays 3 in both passes.
    EXPECT_EQ(loader->GradeSprites.Count() + loader->DefaultSprites.Count() + loader->DefaultAtlas.Count(),
              3);

    int done = 0;
    loader->LoadPageResource([&] { ++done; });
    // A page still marked as asked for would answer at once and make this 1, so 0 shows that the
    // release cleared the mark.
    EXPECT_EQ(done, 0) << "released: the page loads again";
    Steps(6);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(loader->BoxSpine);
  }
}

TEST_F(PageResourceTest, EachLaunchLayoutFillsItsFieldAndAMissingOneCallsBackWithNone) {
  Open({Layout("Prefabs/ServerDownView.lua"), Layout("Prefabs/RecoveryView.lua"),
        Layout("Prefabs/UpgradeView.lua"), Layout("Prefabs/NotificationView.lua"),
        Layout("TestManualServer")});
  using Operation = void (ConfigResourceLoader::*)(ConfigResourceLoader::LayoutLoaded);
  // Pairs a load method with the field it should fill, through member pointers, so a new launch
  // layout needs only one more row in the table.
  struct Case {
    Operation load;
    Ref<LayoutAsset> ConfigResourceLoader::* field;  // null: the layout is only handed over
    const char* name;                                // "" when the pack lacks it
  };
  const Case cases[] = {
      {&ConfigResourceLoader::LoadServerDownResource, &ConfigResourceLoader::ServerdownPrefab,
       "ServerDownView"},
      {&ConfigResourceLoader::LoadRecoveryResource, &ConfigResourceLoader::RecoveryPrefab, "RecoveryView"},
      {&ConfigResourceLoader::LoadUpgradeResource, &ConfigResourceLoader::UpgradePrefab, "UpgradeView"},
      {&ConfigResourceLoader::LoadNotificationResource, &ConfigResourceLoader::NotificationViewPrefab,
       "NotificationView"},
      {&ConfigResourceLoader::LoadNotificationItemResource, &ConfigResourceLoader::NotificationItemPrefab,
       ""},
      {&ConfigResourceLoader::LoadServerEditorPrefab, nullptr, "TestManualServer"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so a warning from one load cannot count against the next.
    LogCapture log;
    int calls = 0;
    Ref<LayoutAsset> given;
    ((*loader).*c.load)([&](Ref<LayoutAsset> layout) {
      ++calls;
      given = layout;
    });
    Steps(2);
    ASSERT_EQ(calls, 1) << c.name;
    // A null layout is read as an empty name, which lets the missing case go through the same
    // comparison as the others.
    EXPECT_EQ(given ? given->Name() : "", c.name);
    if (c.field) EXPECT_EQ(((*loader).*c.field).Get(), given.Get()) << c.name;
    // Checks both directions: a layout that loads must log no warning, and one that is missing
    // must log at least one.
    EXPECT_EQ(log.lines.empty(), *c.name != '\0') << "a missing layout is named";
  }
}

TEST_F(PageResourceTest, TheNotificationPopupFetchesItsPageLayoutThroughTheLoader) {
  Open({Layout("Prefabs/NotificationItem.lua")});
  auto popup = engine::SceneObject::Create("Notices")->AddComponent<Views::NotificationView>();
  Ref<LayoutAsset> given;
  // The popup is given no loader; the field check below shows that it went through the same
  // singleton the fixture holds.
  popup->LoadItemPrefab([&](Ref<LayoutAsset> layout) { given = layout; });
  Steps(2);
  ASSERT_TRUE(given);
  EXPECT_EQ(given->Name(), "NotificationItem");
  EXPECT_EQ(loader->NotificationItemPrefab.Get(), given.Get()) << "kept for the next popup";
  // Destroyed here so that the popup is gone before TearDown drops the loader and closes the
  // content.
  popup->Owner().DestroyNow();
}

TEST_F(PageResourceTest, TheLaunchScreenLoadTakesItsAtlasesTheEmptySpriteAndThenItsLayout) {
  Open({Layout("Prefabs/GameInitPresenter.lua"),
        Atlas("Common/Icons.spriteatlas", {"INIT_Atlas"}),
        {"Empty", "image", {}, kSquare}});
  Ref<LayoutAsset> given;
  loader->LoadInitResource([&](Ref<LayoutAsset> layout) { given = layout; });
  // Nothing may be handed over inside the call itself, as the atlases and the empty sprite are
  // still to come.
  EXPECT_FALSE(given);
  Steps(5);
  ASSERT_TRUE(given);
  EXPECT_EQ(given.Get(), loader->GameInitPrefab.Get());
  EXPECT_EQ(loader->CommonAtlas.Count(), 1);
  EXPECT_TRUE(loader->EmptySprite);
  EXPECT_EQ(loader->FontObjs.Count(), 0) << "no fonts in this pack: the text keeps its faces";
}

TEST_F(PageResourceTest, AnAssetLoadedByNameIsRecordedOnceAndItsReleaseKeepsAnEmptyRecord) {
  Open({});
  // The name replaces {0} in the pattern, so "a" with "art/{0}.png" loads art/a.png, while "b"
  // below leads to art/b.png, which the pack lacks.
  const auto first = loader->GetIntimeRes<engine::Sprite>("a", "art/{0}.png");
  ASSERT_TRUE(first);
  EXPECT_EQ(loader->GetIntimeRes<engine::Sprite>("a", "").Get(), first.Get()) << "the record answers";
  EXPECT_FALSE(loader->GetIntimeRes<engine::Sprite>("b", "art/{0}.png")) << "nothing came: nothing recorded";
  {
    LogCapture log;
    // Only one argument, the name, is supplied, so {1} cannot be filled. The error ends as a
    // logged line and a null result, not as an exception in the caller.
    EXPECT_FALSE(loader->GetIntimeRes<engine::Sprite>("c", "art/{1}.png"));
    EXPECT_TRUE(log.Has("can't load res c, reason:")) << "a pattern that does not fill names the asset";
  }
  // Four requests leave one record: "a" was asked for twice and recorded once, and "b" and "c"
  // produced nothing to record.
  ASSERT_EQ(loader->ResHandles.Count(), 1);

  // The release finds the record that holds this sprite and clears its asset and name but leaves
  // the entry in the list. With the name gone, the next request for "a" matches no record and
  // loads again.
  loader->ReleaseObject(first);
  ASSERT_EQ(loader->ResHandles.Count(), 1) << "the emptied record stays";
  EXPECT_FALSE(loader->ResHandles[0]->Res);
  EXPECT_TRUE(loader->ResHandles[0]->ResName.empty());
  const auto other = loader->GetIntimeRes<engine::Sprite>("a", "art/{0}.png");
  // `first` is still referenced, so its memory cannot be reused and different pointers do mean
  // different sprites.
  EXPECT_NE(other.Get(), first.Get()) << "unloaded: a fresh copy";
  loader->ReleaseResHandles();
  EXPECT_EQ(loader->ResHandles.Count(), 0);

  // What no record holds is freed by the one rule: an instance goes, an asset is unloaded.
  auto instance = engine::SceneObject::Create("HomeBack");
  loader->ReleaseObject(instance);
  EXPECT_TRUE(instance->IsDestroyed());
  // Loaded past the loader, so no record holds it. The result is read without stepping a frame.
  const auto loose = engine::Assets::Load("art/a.png")->Result();
  loader->ReleaseObject(loose);
  // The test still holds the object, but once unloaded it no longer maps to an address.
  EXPECT_EQ(engine::Assets::AddressOf(loose.Get()), "") << "the next load makes a fresh one";
}

}  // namespace
}  // namespace Pelorin::Match3::Services
