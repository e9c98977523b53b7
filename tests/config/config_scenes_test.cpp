// Scene changes through the configuration service and the start-up language choice:
// the home page reads its texts in the language chosen before.
#include <gtest/gtest.h>

#include <string>

#include "config/chosen_language.h"
#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "core/frame_fixture.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/text/font_library.h"
#include "engine/text/localization.h"

namespace Pelorin::Match3::Services {
namespace {

using zintaro::testing::LogCapture;

// Gives each test preferences of its own in a temporary folder, three registered scene names and a
// new loader. The scenes build nothing: their builder only returns true, which is enough for a
// load to succeed, so a name outside the three is how a test gets a failed load.
class ConfigScenesTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The file is switched before DeleteAll, so the wipe and the later PLLanguage writes go to the
    // temporary folder.
    engine::Preferences::UseFile(_dir.Path() / "prefs.json");
    engine::Preferences::DeleteAll();
    for (const char* name : {"MainPage", "Overlay", "Match3"})
      engine::SceneManager::RegisterScene(name, [](engine::Scene&) { return true; });
    // Resetting before Instance() keeps additive scenes and a LocaleCode of an earlier test out of
    // this one.
    ConfigResourceLoader::ResetSingleton();
    _loader = ConfigResourceLoader::Instance();
    _loader->Init();
  }
  void TearDown() override {
    engine::Localization::Shared()->SelectLocale("en");  // the tables are shared by every test
    ConfigResourceLoader::ResetSingleton();
    FrameTest::TearDown();
  }
  /// A fresh locale list with `selected` chosen.
  static void UseLocales(const std::string& selected) {
    // ASSERT_TRUE needs a function returning void, so the helper hands nothing back and tests read
    // the shared tables themselves.
    auto texts = engine::Localization::Shared();
    ASSERT_TRUE(texts->LoadLocales(
        R"({"fallback":"en","locales":[{"code":"en","name":"English"},{"code":"zh-CN","name":"中文"},)"
        R"({"code":"ja","name":"日本語"}]})"));
    texts->SelectLocale(selected);
  }

  engine::testing::TempDir _dir;
  engine::Ref<ConfigResourceLoader> _loader;
};

TEST_F(ConfigScenesTest, AdditiveScenesAreRememberedOnlyWhenTheyLoaded) {
  int done = 0;
  // The same scene is asked for twice before any frame runs. Both callers must hear back, which
  // with the failed load below makes done 2 + 1 = 3.
  _loader->LoadAASceneAsync("Overlay", [&] { ++done; });
  _loader->LoadAASceneAsync("Overlay", [&] { ++done; });
  LogCapture log;
  _loader->LoadAASceneAsync("NoSuchScene", [&] { ++done; });
  Steps(5);
  EXPECT_EQ(done, 3) << "a failed load still tells its caller";
  EXPECT_FALSE(_loader->IsLoadingScene);
  EXPECT_TRUE(_loader->HasAdditiveScene("Overlay"));
  EXPECT_FALSE(_loader->HasAdditiveScene("NoSuchScene"));
  EXPECT_TRUE(log.Has("NoSuchScene"));

  // The scene to load comes first and the scene being left second. Leaving MainPage keeps Overlay
  // in the additive list; the next call names Overlay as the scene left, which drops it from the
  // list and stores it in PreSceneName.
  EXPECT_TRUE(_loader->LoadScene("Match3", "MainPage"));
  EXPECT_TRUE(_loader->HasAdditiveScene("Overlay")) << "only the scene left is forgotten";
  EXPECT_TRUE(_loader->LoadScene("MainPage", "Overlay"));
  EXPECT_FALSE(_loader->HasAdditiveScene("Overlay"));
  EXPECT_EQ(_loader->PreSceneName, "Overlay");
  EXPECT_FALSE(_loader->IsLoadingScene || _loader->IsUnloadingScene);

  int unloaded = 0;
  // No frame is stepped before the check, so the callback has to run inside UnloadScene itself.
  _loader->UnloadScene("MainPage", [&] { ++unloaded; });
  EXPECT_EQ(unloaded, 1);
  EXPECT_TRUE(engine::SceneManager::FindScene("MainPage")) << "UnloadScene unloads nothing";
}

TEST_F(ConfigScenesTest, TheStartLanguageIsStoredAndTheCallerAlwaysHearsBack) {
  struct Case {
    const char* name;
    const char* stored;  // "" for none
    const char* selected;
    const char* code;
    bool atOnce;
  };
  // In the first row nothing is stored and en is selected, so InitLocale takes zh-CN and writes it
  // to PLLanguage. In the last row xx is in no locale list: LocaleCode and the preference keep xx
  // while the selection stays en.
  const Case cases[] = {
      {"first start selects the default language", "", "en", "zh-CN", false},
      {"the stored language is already selected", "ja", "ja", "ja", true},
      {"an unknown stored language changes nothing", "xx", "en", "xx", true},
  };
  for (const Case& c : cases) {
    engine::Preferences::DeleteAll();
    // An empty entry leaves the key absent, as on a first start, instead of storing an empty code.
    if (*c.stored) engine::Preferences::SetString("PLLanguage", c.stored);
    UseLocales(c.selected);
    int done = 0;
    _loader->InitLocale([&] { ++done; });
    Steps(3);
    EXPECT_EQ(done, 1) << c.name;
    EXPECT_EQ(_loader->LocaleCode, c.code) << c.name;
    EXPECT_EQ(engine::Preferences::GetString("PLLanguage", ""), c.code) << c.name;
  }
  // Looks at the last row only: it began with en selected, so en here shows that the unknown xx
  // was not selected.
  EXPECT_EQ(engine::Localization::Shared()->SelectedLocale()->code, "en");
}

TEST_F(ConfigScenesTest, AChangeToAnotherLanguageIsLoggedAndStillCompletes) {
  // SetUp wiped the preferences, so InitLocale will ask for zh-CN, the very change the listener
  // below reacts to by moving on to ja.
  UseLocales("en");
  int done = 0;
  auto texts = engine::Localization::Shared();
  // Another listener moves the selection on before the start-up hears its own change.
  texts->SelectedLocaleChanged.Add([texts](const engine::Locale& l) {
    if (l.code == "zh-CN") texts->SelectLocale("ja");
  });
  LogCapture log;
  _loader->InitLocale([&] { ++done; });
  Steps(3);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(log.Has("Localization Init - Changed Failure "));
  // The tables outlive this test, and the listener holds a reference to them, so it has to be
  // removed or it would turn zh-CN into ja in later tests too.
  texts->SelectedLocaleChanged.Clear();
}

TEST_F(ConfigScenesTest, WithoutTheFallbackFontOnTheDeviceTheFontKeepsItsFaces) {
  // Where the device has this font file, SetFontFallback could add a face and the count below
  // would rightly differ.
  for (const auto& path : engine::FontLibrary::SystemFontPaths())
    if (path.find("msyhbd.ttc") != std::string::npos) GTEST_SKIP() << "this device has the fallback font";
  auto font = engine::FontLibrary::Shared();
  const int faces = font->FaceCount();
  // Without at least one face the comparison below could pass as 0 == 0 and prove nothing.
  ASSERT_GT(faces, 0);
  _loader->SetFontFallback(font);
  EXPECT_EQ(font->FaceCount(), faces) << "no face was made from a missing file";
}

TEST_F(ConfigScenesTest, ThePagesTextsAreReadInTheLanguageChosenBefore) {
  // This list has no ja, unlike the one in UseLocales, so a stored ja is a choice the tables
  // cannot meet and the fallback en is expected.
  const std::string locales = R"({"fallback":"en","locales":[{"code":"en"},{"code":"zh-CN"}]})";
  const std::string ui = R"({"table":"ui","kind":"strings","entries":{"ok":{"en":"OK","zh-CN":"好"}}})";
  struct Case {
    const char* name;
    const char* chosen;  // "" for none
    const char* code;    // the language the page is read in
    bool readAtLaunch;   // the launch screen read the tables first, as a real start does
  };
  const Case cases[] = {
      {"the choice of an earlier start", "zh-CN", "zh-CN", false},
      {"no choice: the tables' own", "", "en", false},
      {"a choice the tables lack", "ja", "en", false},
      {"read at launch in the choice of an earlier start", "zh-CN", "zh-CN", true},
      {"read at launch with no choice: the tables' own, not the built-in default", "", "en", true},
  };
  for (const Case& c : cases) {
    engine::testing::TempDir content;
    zintaro::testing::OpenContent(
        content, {{"Text/locales.json", "text", {}, locales}, {"Text/ui.json", "text", {}, ui}});
    // Tables and preferences are emptied for each row, so the language can come only from this
    // row's choice and not from the row before.
    engine::Localization::Shared()->Clear();
    engine::Preferences::DeleteAll();
    if (*c.chosen) engine::Preferences::SetString("PLLanguage", c.chosen);
    if (c.readAtLaunch) ASSERT_TRUE(ReadTextsInChosenLanguage()) << c.name;
    _loader->LocaleCode = "zh-CN";  // the built-in default of a new run
    // LoadPageResource has to overwrite LocaleCode with the language really selected: the three
    // rows expecting en would fail if the zh-CN set above survived.
    _loader->LoadPageResource(nullptr);
    EXPECT_EQ(engine::Localization::Shared()->SelectedLocale()->code, c.code) << c.name;
    EXPECT_EQ(_loader->LocaleCode, c.code) << c.name << ": the language screen starts from it";
    // The page's resources are given back while this row's content is still open, since the next
    // row opens other content in a new folder.
    _loader->ReleasePageResource();
    zintaro::testing::CloseContent();
  }
  // The shared tables as the other tests found them.
  engine::Localization::Shared()->Clear();
  UseLocales("en");
}

}  // namespace
}  // namespace Pelorin::Match3::Services
