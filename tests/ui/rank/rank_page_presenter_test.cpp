// The home page's ranking tab over the shared leaderboard parts: the world board shows
// and loads at start; another board loads the first time its tab is chosen; the chosen
// tab's caption is white and the others pale blue, also when a tab turns off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "core/signal_bus.h"
#include "engine/render/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "ui/rank/ui_rank_page_presenter.h"
#include "ui/view_canvas_test.h"

namespace Pelorin::Match3::Presenters {
namespace {

using engine::Ref;

// Checks which board the ranking tab shows, loads and highlights, without a server. SetUp replaces
// the pages' ShowRank from Lua with a function that notes the page's name, then builds a small
// layout with three tabs and three bare pages. Tests switch tabs with SetIsOn and compare the
// visible pages, the noted loads, the caption colours and the sounds. The replaced function and
// the sound handler sit in shared state, so TearDown removes both before the base class goes down.
class RankPagePresenterTest : public testing::ViewCanvasTest {
 protected:
  void SetUp() override {
    ViewCanvasTest::SetUp();
    // Each board's load is counted instead of asked of a server.
    lua->Run(R"(
      loads = {}
      Native.patch(Native.UIRankPageBase, "ShowRank", function(page)
        loads[#loads + 1] = page:GetSceneObject():Name()
      end)
    )");
    Tools::SignalBus::OnPlayAudio.Add(engine::HandlerKey::Of(this),
                                      [this](std::string name) { sounds.push_back(std::move(name)); });
    // Built only after ShowRank has been replaced, so a load at start is noted like the later ones
    // and nothing is asked of a server.
    auto object = engine::LayoutLoader::BuildSource(R"(
      local parts = require('layouts.rank.rank_parts')
      -- The boards without their scripts: the test sees only what the tab asks of them.
      local function page(name, viewType)
        return { name = name, components = { { type = viewType } } }
      end
      return {
        name = 'RankPage', rect = { anchorMin = {0, 0}, anchorMax = {1, 1}, size = {0, 0} },
        components = { { type = 'UIRankPagePresenter' } },
        children = {
          { name = 'Tabs', children = { parts.tab('GlobalTab', 'World', 0), parts.tab('CountryTab', 'Region', 0.5),
            parts.tab('TeamTab', 'Teams', 1) } },
          { name = 'Board', children = { { name = 'Body', children = { { name = 'Pages', children = {
            page('GlobalPage', 'UIRankGlobalPage'), page('CountryPage', 'UIRankCountryPage'),
            page('TeamPage', 'UIRankTeamPage') } } } } } },
        },
      })",
                                                    "rank_page", zintaro::testing::ContentDir(), canvas);
    presenter = object->GetComponent<UIRankPagePresenter>();
  }
  void TearDown() override {
    // nil takes the replacement off the shared page type, so later tests get its own ShowRank
    // again.
    lua->Run(R"(Native.patch(Native.UIRankPageBase, "ShowRank", nil))");
    // The handler captures the fixture and would otherwise outlast it.
    Tools::SignalBus::OnPlayAudio = nullptr;
    ViewCanvasTest::TearDown();
  }
  std::vector<std::string> Loads() {
    // The Lua list is joined into one string and read back through a global; page names hold no
    // spaces, so splitting at spaces restores the list in order.
    lua->Run("text = table.concat(loads, ' ')");
    return SplitWords(lua->Globals()->Get<std::string>("text"));
  }
  static std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word too; without it "GlobalPage TeamPage" would yield only
    // the first name. An empty text yields an empty list.
    for (char c : text + " ") {
      if (c != ' ') {
        word += c;
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
    return words;
  }
  /// Which tabs' captions are white, in tab order ("W" white, "p" pale).
  std::string Colours() {
    std::string out;
    for (const auto& tab :
         {presenter->_globalToggleGroup, presenter->_countryToggleGroup, presenter->_teamToggleGroup}) {
      const auto c = tab->GetSceneObject()->GetComponentInChildren<engine::UiText>(true)->color;
      // Only exact white counts as 'W'; every other colour reads as 'p', so the shade of blue
      // itself isn't checked here.
      out += c == glm::vec4(1.0f) ? 'W' : 'p';
    }
    return out;
  }
  static bool Shown(const Ref<Views::MonoBase>& page) { return page->GetSceneObject()->ActiveSelf(); }

  Ref<UIRankPagePresenter> presenter;
  std::vector<std::string> sounds;
};

TEST_F(RankPagePresenterTest, TheWorldBoardShowsAndLoadsAtStartAndEachOtherOnItsFirstChoice) {
  presenter->Init();
  EXPECT_TRUE(presenter->_globalToggleGroup->IsOn());
  EXPECT_TRUE(Shown(presenter->_globalRankPage));
  EXPECT_FALSE(Shown(presenter->_countryRankPage));
  EXPECT_FALSE(Shown(presenter->_teamRankPage));
  // The flag marks the board as loaded, which keeps a later choice of its tab from loading it
  // again.
  EXPECT_TRUE(presenter->_globalRankIsLoad);
  EXPECT_EQ(Loads(), (std::vector<std::string>{"GlobalPage"}));
  EXPECT_EQ(Colours(), "Wpp");
  // Init turns the world tab on, and that must not sound like a player's click.
  EXPECT_TRUE(sounds.empty()) << "the start makes no click";

  presenter->_countryToggleGroup->SetIsOn(true);
  EXPECT_TRUE(Shown(presenter->_countryRankPage));
  EXPECT_FALSE(Shown(presenter->_globalRankPage)) << "one tab on at a time";
  EXPECT_EQ(Colours(), "pWp");
  // Goes back to the world and to the region once more: both boards are loaded by now, so the list
  // of loads must not grow.
  presenter->_globalToggleGroup->SetIsOn(true);
  presenter->_countryToggleGroup->SetIsOn(true);
  EXPECT_EQ(Loads(), (std::vector<std::string>{"GlobalPage", "CountryPage"}))
      << "the region board loads on its first choice only";
  // Three choices make three sounds; a tab that turns off because another was chosen adds none.
  EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(RankPagePresenterTest, LeavingTheTeamTabForTheWorldLightsTheWorldTab) {
  presenter->Init();
  // First choice of the team tab: its board loads, and its caption turns white while the world's
  // turns pale.
  presenter->_teamToggleGroup->SetIsOn(true);
  EXPECT_TRUE(presenter->_teamRankIsLoad);
  EXPECT_EQ(Colours(), "ppW");
  // The world tab's own handler leaves the colours; the team tab's, turning off, sets them.
  presenter->_globalToggleGroup->SetIsOn(true);
  EXPECT_FALSE(Shown(presenter->_teamRankPage));
  EXPECT_TRUE(Shown(presenter->_globalRankPage));
  EXPECT_EQ(Colours(), "Wpp");
  // The return to the world board shows it again without a second load.
  EXPECT_EQ(Loads(), (std::vector<std::string>{"GlobalPage", "TeamPage"}));
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
