/*
 * Runs the rating prompt end to end, with its Lua script and layout read from the content
 * directory, and checks which panels show, which address is opened and how often the prompt
 * closes. The fixture packs the script, starts the assets and then the Lua environment, builds the
 * view and calls Init; the tests then drive it by object path. The launcher and close callbacks
 * write into fixture fields that the tests read afterwards. Assets, Lua environment, launcher and
 * back-key records are shared by the whole process, so teardown has to undo each of them.
 */
#include "core/lv_game_sdk/praise_view.h"
#include "build_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/platform/app_info.h"
#include "engine/platform/open_url.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "script_host/lua_env_manager.h"
#include "script_host/views/mobile_task_manager.h"

namespace LurvikGames::LvGameSDK::Rate {
namespace {

using engine::Ref;

const std::filesystem::path kContent = zintaro::testing::ContentDir();

// A file that cannot be opened yields an empty string, not an error, so a wrong path is not
// reported here.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RatePrompt : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    const auto script = Read(kContent / "scripts/Game/UI/Praise/PraiseView.lua");
    engine::testing::WritePack(
        _dir.Path() / "pack", "1.0.0",
        {{engine::testing::Entry("Game/UI/Praise/PraiseView.txt", "script", {"LuaScripts"}, script),
          script}});
    // The pack must be in place before the Lua environment that loads from it, and teardown goes
    // the other way round. A failed ASSERT leaves SetUp early; GoogleTest then skips the test body
    // but still runs TearDown.
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    engine::AppInfo::SetIdentifier("com.example.zintaro");
    // Records the address instead of opening it. The callback captures the fixture, so TearDown
    // replaces it before the fixture dies.
    engine::UrlOpener::SetLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    engine::LayoutOptions options;
    options.sprites = engine::LayoutLoader::FileSprites(kContent);
    auto object = engine::LayoutLoader::BuildSource(Read(kContent / "layouts/Lv_PraiseView/Praise.lua"),
                                                    "Praise", kContent, nullptr, options);
    ASSERT_TRUE(object);
    view = object->AddComponent<PraiseView>();
    view->OnClosed = [this] { ++closes; };
    view->Init();
  }
  void TearDown() override {
    // The open prompt has a record in this shared manager; a record left over would still be there
    // for the next test's back key.
    Pelorin::Match3::Managers::MobileTaskManager::Instance().Clear();
    engine::UrlOpener::SetLauncher(nullptr);
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::Assets::Shutdown();
    SceneTest::TearDown();
  }
  // Gives null for an unknown path. Press, Lit and Shown dereference the result, so the paths
  // passed to them must exist in the layout.
  Ref<engine::SceneObject> Find(const std::string& path) const {
    auto t = view->GetTransform()->Find(path);
    return t ? t->GetSceneObject() : nullptr;
  }
  void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->Press(); }
  /// Which of the five stars of `layout` are lit, as "11100".
  std::string Lit(const std::string& layout) const {
    std::string out;
    // The star objects are named from 1, so the first character of the result is star 1.
    for (int i = 1; i <= 5; ++i)
      out += Find(layout + "/stars/" + std::to_string(i) + "/Lit")->ActiveSelf() ? '1' : '0';
    return out;
  }
  bool Shown(const std::string& path) const { return Find(path)->ActiveSelf(); }

  engine::testing::TempDir _dir;
  Ref<OrlamEngine::Lua::LuaEnvManager> _env;
  Ref<PraiseView> view;
  std::vector<std::string> opened;
  int closes = 0;
};

TEST_F(RatePrompt, OpensWithNoStarAndShowsConfirmOnceOneIsChosen) {
  EXPECT_TRUE(view->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Lit("bg"), "00000");
  EXPECT_FALSE(Shown("bg/btn_1"));
  EXPECT_FALSE(Shown("bg2"));
  Press("bg/stars/3");
  EXPECT_EQ(Lit("bg"), "11100");
  EXPECT_EQ(view->GetStarNum(), 3);
  EXPECT_TRUE(Shown("bg/btn_1"));
}

TEST_F(RatePrompt, FewerThanFiveStarsAskForFeedbackAndRaisingToFiveStillRates) {
  Press("bg/stars/4");
  Press("bg/btn_1");
  EXPECT_FALSE(Shown("bg"));
  EXPECT_TRUE(Shown("bg2"));
  EXPECT_EQ(Lit("bg2"), "11110");
  // The count carries over to the second panel, whose button judges it at the moment of the press:
  // 4 led here, 5 now leads to the store.
  Press("bg2/stars/5");
  Press("bg2/btn_1");
  EXPECT_EQ(opened,
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.zintaro"});
  EXPECT_EQ(closes, 1) << "the script's close runs the popup's own close";
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
}

TEST_F(RatePrompt, FeedbackBelowFiveClosesWithoutTheStore) {
  Press("bg/stars/2");
  Press("bg/btn_1");
  Press("bg2/btn_1");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(closes, 1);
}

TEST_F(RatePrompt, FiveStarsGoToTheStoreAndTheBackKeyCloses) {
  Press("bg/stars/5");
  Press("bg/btn_1");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(closes, 1);
  // Dismissing a prompt that is already closed still reports true.
  EXPECT_TRUE(view->MobileBackDismiss());
  EXPECT_EQ(closes, 1) << "a closed prompt does not close twice";
}

TEST_F(RatePrompt, TheBackKeyClosesThePromptBeforeTheHomePageMayAskToQuit) {
  auto& backKey = Pelorin::Match3::Managers::MobileTaskManager::Instance();
  EXPECT_TRUE(backKey.CloseTopViewWrapper());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(backKey.CloseTopViewWrapper())
      << "the prompt's record went with it: the next key is the home page's";
}

}  // namespace
}  // namespace LurvikGames::LvGameSDK::Rate
