// Images and layouts on demand: the addresses the image routines try, who hears
// back, the grade frames and the launch atlases' cached sprites.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "config/content/content_manager.h"
#include "core/frame_fixture.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "engine/script/lua_state.h"
#include "engine/ui/ui_renderer.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::Services {
namespace {

using engine::Ref;
using engine::Sprite;
using zintaro::testing::LogCapture;

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

// A sprite that can be told from others only by its name, as they all share the white texture.
// Tests put these in atlases and frame tables and then compare names.
Ref<Sprite> Named(const std::string& name) {
  auto sprite = Sprite::Create(engine::Texture::White());
  sprite->SetName(name);
  return sprite;
}

// Opens a small content pack with one ordinary card, the locked card and the empty ladder picture.
// Names left out of it, such as card_9, are what drive the fallback paths.
class ConfigSpritesTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    zintaro::testing::OpenContent(_dir, {{"ConfigImages/100_lock.png", "image", {}, kSquare},
                                         {"ConfigImages/card_1.png", "image", {}, kSquare},
                                         {"PapaLadderImages/PapaEmpty.png", "image", {}, kSquare}});
    ConfigResourceLoader::ResetSingleton();
    _loader = ConfigResourceLoader::Instance();
    _loader->Init();
  }
  void TearDown() override {
    // The manager, which may still hold asset handles, and the loader go before the content those
    // handles came from is closed.
    ContentManager::Destroy();
    ConfigResourceLoader::ResetSingleton();
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }
  /// What a callback heard after the routines ran: the sprite's address, "" for no
  /// sprite, none when it was never called.
  using Heard = std::optional<std::string>;
  // The returned callback writes through a reference, so the Heard variable must outlive the
  // frames in which the load can finish. A missing sprite, a missing handle and a handle without
  // addresses all give the empty string.
  ConfigResourceLoader::SpriteLoaded Listen(Heard& heard) {
    return [&heard](Ref<Sprite> sprite, Ref<engine::AssetHandle> handle) {
      heard = sprite && handle && !handle->Addresses().empty() ? handle->Addresses()[0] : "";
    };
  }

  engine::testing::TempDir _dir;
  Ref<ConfigResourceLoader> _loader;
};

TEST_F(ConfigSpritesTest, ImageRoutinesFallBackAndSayWhenTheyCallBack) {
  // Each variable starts as nullopt, which keeps "never called" apart from "called with no
  // sprite". card_9 shows the difference between routines: GetCardImage falls back to the locked
  // card, while GetConfigImage calls back with nothing.
  Heard card, locked, papa, unnamed, missingPath, named;
  _loader->GetCardImage("card_1", Listen(card));
  _loader->GetCardImage("card_9", Listen(locked));
  _loader->GetPapaImage("", Listen(papa));
  _loader->GetConfigImage("", Listen(unnamed));
  _loader->GetSpriteAssetWithPath("Nowhere/x.png", Listen(missingPath));
  _loader->GetConfigImage("card_9", Listen(named));
  Steps(10);
  EXPECT_EQ(card, "ConfigImages/card_1.png");
  EXPECT_EQ(locked, "ConfigImages/100_lock.png") << "a card without an image shows the locked card";
  EXPECT_EQ(papa, "PapaLadderImages/PapaEmpty.png");
  EXPECT_EQ(unnamed, std::nullopt) << "no name, no call";
  EXPECT_EQ(missingPath, std::nullopt);
  EXPECT_EQ(named, "") << "a missing config image still calls back, with no sprite";
}

TEST_F(ConfigSpritesTest, LoadAssetAsyncCallsBackOnlyWhileTheOwnerLives) {
  auto kept = engine::SceneObject::Create("Kept");
  auto gone = engine::SceneObject::Create("Gone");
  int keptCalls = 0, goneCalls = 0;
  // A call without a sprite adds 100, so it can't be mistaken for the one good call expected.
  _loader->LoadAssetAsync(kept, AssetType::CardImage, "card_1",
                          [&](Ref<Sprite> s) { keptCalls += s ? 1 : 100; });
  _loader->LoadAssetAsync(gone, AssetType::CardImage, "card_1", [&](Ref<Sprite>) { ++goneCalls; });
  // The owner goes after the request but before any frame runs, so it is already dead when the
  // routine would call back.
  gone->DestroyNow();
  Steps(10);
  EXPECT_EQ(keptCalls, 1);
  EXPECT_EQ(goneCalls, 0);
  EXPECT_EQ(ContentManager::Instance()->HeldHandleCount(), 2) << "both handles wait for the sweep";

  LogCapture log;
  // The value 9 stands for a type the loader doesn't know. It is logged and the callback is left
  // out, so keptCalls stays at 1.
  _loader->LoadAssetAsync(kept, static_cast<AssetType>(9), "card_1", [&](Ref<Sprite>) { ++keptCalls; });
  Steps(5);
  EXPECT_TRUE(log.Has("LoadAssetAsync:load asset type '9' is error."));
  EXPECT_EQ(keptCalls, 1);
}

TEST_F(ConfigSpritesTest, GradeFramesCountStarsExceptForLegends) {
  // Loads GradeBack_0 to GradeBack_6 with the bare number as the sprite's name, so the name tells
  // which frame was picked.
  for (int n = 0; n <= 6; ++n)
    _loader->GradeSprites.Set("GradeBack_" + std::to_string(n), Named(std::to_string(n)));
  struct Case {
    int grade, star;
    const char* frame;
  };
  // Grade 4 gives frame 6 whatever the stars. For the other rows the frame is the grade plus the
  // stars beyond the first: 2 with 3 stars gives 2 + 2 = 4, while 0 and 1 star both leave 2.
  for (const Case& c : {Case{4, 0, "6"}, Case{4, 5, "6"}, Case{2, 0, "2"}, Case{2, 1, "2"}, Case{2, 3, "4"},
                        Case{0, 1, "0"}}) {
    auto sprite = _loader->GetGradeImage(c.grade, c.star);
    ASSERT_TRUE(sprite) << c.grade << "/" << c.star;
    EXPECT_EQ(sprite->Name(), c.frame) << c.grade << "/" << c.star;
  }
  EXPECT_FALSE(_loader->GetGradeSkinImage(1, 1)) << "no such frame loaded";
}

TEST_F(ConfigSpritesTest, LaunchAtlasSpritesAreCachedOnceTheAtlasIsThere) {
  // A lookup before the atlas is there must not be remembered, or the icon would stay missing once
  // the atlas arrives.
  EXPECT_FALSE(_loader->GetDefaultSprite("DefaultUserIcon"));
  EXPECT_FALSE(_loader->DefaultSprites.ContainsKey("DefaultUserIcon")) << "not cached before the atlas";
  _loader->DefaultAtlas.Set("SpriteAtlas",
                            engine::SpriteAtlas::FromSprites("SpriteAtlas", {Named("DefaultUserIcon")}));
  EXPECT_TRUE(_loader->GetDefaultSprite("DefaultUserIcon"));
  EXPECT_FALSE(_loader->GetDefaultSprite("Nope"));
  // With the atlas present the miss itself is cached: the key exists although its sprite is empty.
  EXPECT_TRUE(_loader->DefaultSprites.ContainsKey("Nope")) << "a missing sprite stays missing";

  LogCapture log;
  EXPECT_FALSE(_loader->GetTeamIconImage("flag-12")) << "no team flags atlas";
  EXPECT_TRUE(log.Has("TeamFlagsAtlas"));
  _loader->DefaultAtlas.Set("TeamFlagsAtlas", engine::SpriteAtlas::FromSprites(
                                                  "TeamFlagsAtlas", {Named("flag12"), Named("flag1")}));
  // The name asked for has a hyphen and the atlas sprite has none, so flag-12 must be matched to
  // flag12. An empty name is logged and still gives a sprite.
  EXPECT_TRUE(_loader->GetTeamIconImage("flag-12"));
  EXPECT_TRUE(_loader->GetTeamIconImage(""));
  EXPECT_TRUE(log.Has("TeamIcon is Null -> "));
}

TEST_F(ConfigSpritesTest, AnExpressionWithoutItsLayoutIsLoggedAndGivesNone) {
  LogCapture log;
  // The address in the log is built from the number asked for: 7 leads to Prefab_7.lua.
  EXPECT_FALSE(_loader->GetExpressionSpine(7, nullptr));
  EXPECT_TRUE(log.Has("GetExpressionSpine: no expression 7 (Expressions/Prefab_7.lua)"));
}

TEST_F(ConfigSpritesTest, ThePlayersFlagIsTheirsOnlyOnceLoggedInAndUsOtherwise) {
  // The fixture's pack is closed first, as this test opens a different one in the same folder.
  zintaro::testing::CloseContent();
  std::vector<zintaro::testing::PackFile> flags;
  for (const char* code : {"US", "DE", "FR"})
    flags.push_back({fmt::format("ui/flags/{}.svg", code), "image", {}, kSquare});
  zintaro::testing::OpenContent(_dir, flags);
  auto http = HttpService::Instance();
  // HttpService is shared, so the login and flag name are put back by a destructor, which runs
  // however the test ends. It holds its own reference to the service.
  struct Clean {
    Ref<HttpService> http;
    ~Clean() {
      http->LoginResult = nullptr;
      http->FlagName.clear();
    }
  } clean{http};
  auto flag = [](const Ref<Sprite>& sprite) { return sprite ? sprite->Name() : std::string("none"); };

  http->FlagName = "FR";
  EXPECT_EQ(flag(_loader->GetCountryFlagSprite()), "US") << "no login yet";
  EXPECT_EQ(flag(_loader->GetFlagSprite()), "US") << "a chosen flag counts only once logged in";

  auto lua = engine::MakeRef<engine::LuaState>();
  // Registers the data types with this Lua state before a table is read as SLoginResult below.
  LuaDatas::DataAutoRegister::Init(lua);
  const struct {
    const char* login;
    const char* country;
  } cases[] = {{"{city = 'de'}", "DE"}, {"{city = ''}", "US"}, {"{}", "US"}};
  // Each row runs as a Lua assignment, such as login = {city = 'de'}, and the global is read back
  // as the login result. A lower-case city is found as DE; an empty or absent one gives US. The
  // chosen FR wins in GetFlagSprite for every row, now that there is a login.
  for (const auto& c : cases) {
    lua->Run(std::string("login = ") + c.login, "login");
    http->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    EXPECT_EQ(flag(_loader->GetCountryFlagSprite()), c.country) << c.login;
    EXPECT_EQ(flag(_loader->GetFlagSprite()), "FR") << c.login;
  }
}

// The search roll's made-up opponents come from any country: the first flag asked for
// puts every flag on the interface's sheet, so one first met in a late battle adds nothing.
TEST_F(ConfigSpritesTest, TheFirstFlagAskedForBringsEveryFlag) {
  zintaro::testing::CloseContent();
  std::vector<zintaro::testing::PackFile> flags;
  for (const char* code : {"US", "DE", "FR", "empty"})
    flags.push_back({fmt::format("ui/flags/{}.svg", code), "image", {}, kSquare});
  zintaro::testing::OpenContent(_dir, flags);
  // Sheets outlast a test, so flags drawn earlier could already be on this one. Clearing them, and
  // checking that DE is absent, makes the first request the only thing that can bring the flags
  // in.
  engine::SpriteSheet::ClearAll();
  const auto& sheet = engine::SpriteSheet::Named(engine::UiRenderer::kSheet);
  ASSERT_FALSE(sheet.Find("ui/flags/DE.svg"));
  const auto us = _loader->GetCountryFlagSprite("us");
  ASSERT_TRUE(us);
  EXPECT_EQ(us, sheet.Find("ui/flags/US.svg"));
  const struct {
    const char* code;
    const char* address;
  } others[] = {{"DE", "ui/flags/DE.svg"}, {"fr", "ui/flags/FR.svg"}, {"", "ui/flags/empty.svg"}};
  for (const auto& other : others) {
    // The sheet is searched before the loader is asked for this flag, which proves the request for
    // us put it there. The loader must then return that same sprite. An empty code given outright
    // leads to empty.svg, not to the US flag.
    const auto kept = sheet.Find(other.address);
    ASSERT_TRUE(kept) << other.address;
    EXPECT_EQ(_loader->GetCountryFlagSprite(other.code), kept) << other.address;
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Services
