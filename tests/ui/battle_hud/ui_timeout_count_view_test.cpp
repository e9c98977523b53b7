// The disconnection count on the layout the battle HUD ships: the MM:SS digits, each
// side's background and texts, a count that ends (once, the own one leaving its panel
// up), and the player's input given back at the count's stop only where the player may
// act on the own turn.
#include "ui/battle_hud/ui_timeout_count_view.h"

#include <gtest/gtest.h>
#include "build_paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/battle_records.h"
#include "battle/net_service.h"
#include "board_view/battle_fixture.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/ai/behaviour_graph.h"
#include "engine/core/time.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "heroes/card_presenter.h"
#include "heroes/woolly_view.h"
#include "perks/base_perks_view.h"
#include "perks/perks_presenter.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_countdownboard_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Datas::BattleInfo;
using Tools::SignalBus;

// Runs the disconnection count through the battle driver and reads the outcome back from the real
// panel. The fixture joins the parts by hand: the HUD holds the clock and the panel, the
// controller holds the HUD, cards, perks and state graph, and the driver holds the HUD. A test
// starts or stops a count on the driver, advances time with Seconds, then looks at sprites, active
// flags, texts and the list that the completion signal fills. The battle records and the signal
// are static, so TearDown has to clear both.
constexpr std::int64_t kStartMs = 1'700'000'000'000;

// The sprite source reads from the content directory, so the digit images get real sprites that
// Shown can compare with the view's own list.
engine::Ref<engine::SceneObject> BuildPanel() {
  const std::filesystem::path content = zintaro::testing::ContentDir();
  std::ifstream in(content / "layouts" / "battle_hud" / "TimeoutCount.lua");
  std::stringstream code;
  code << in.rdbuf();
  engine::LayoutOptions options;
  options.sprites = engine::LayoutLoader::FileSprites(content);
  return engine::LayoutLoader::BuildSource(code.str(), "TimeoutCount", content, nullptr, options);
}

class TimeoutCountTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::Time::SetWallClockMs(kStartMs);
    Pelorin::Tools::LurvikTools::Instance();
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "op";
    BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    // SidePlayer names the user whose turn it is. "me" is also UserInfo's id, so a test starts on
    // the own turn.
    BattleInfo::GenInfo->SidePlayer = "me";
    hud = engine::SceneObject::Create("Hud")->AddComponent<Presenters::UIBattlePresenter>();
    clock = engine::SceneObject::Create("Countdown", hud->GetSceneObject()->GetTransform())
                ->AddComponent<UICountdownboardView>();
    clock->TimeLeft = 12;
    hud->_countdownboardView = clock;
    controller->UIBattlePresenter = hud;
    cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
    cards->UserRole = engine::SceneObject::Create("Hero")->AddComponent<WoollyView>();
    controller->CardPresenter = cards;
    perks = engine::SceneObject::Create("Perks")->AddComponent<Presenters::PerksPresenter>();
    perks->UserPerks2 = engine::SceneObject::Create("Perk")->AddComponent<BasePerksView>();
    controller->PerksPresenter = perks;
    // The count looks at the controller's state while it runs, and so does the rule for giving
    // input back, so a started graph is in place before the panel is.
    InState("CheckInputState");
    panelObject = BuildPanel();
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a missing
    // panel or view.
    ASSERT_TRUE(panelObject);
    view = panelObject->GetComponent<UITimeoutCountView>();
    ASSERT_TRUE(view);
    view->Init();
    // The view is handed over only after its Init, so a count started by the driver meets a panel
    // that is set up.
    hud->_timeoutCountView = view;
    driver->_uiBattlePresenter = hud;
    // Each end is recorded with its side, true for the own count and false for the opponent's, so
    // the list also shows an end that is raised twice.
    SignalBus::OnTimeoutCountComplete.Assign(engine::HandlerKey::Of(this),
                                             [this](bool isUser) { completed.push_back(isUser); });
  }
  void TearDown() override {
    // The handler captures the fixture, so it must be gone before the fixture is destroyed.
    SignalBus::OnTimeoutCountComplete.Clear();
    BattleInfo::Reset();
    BattleTest::TearDown();
  }
  // Puts the controller straight into a state: the new graph has just this one, so no transitions
  // have to be played to reach it.
  void InState(const std::string& state) {
    auto graph = engine::MakeRef<engine::BehaviourGraph>();
    graph->AddState(state);
    graph->Start();
    controller->FsmOwner = graph;
  }
  /// The digits shown, as "MM:SS".
  std::string Shown() const {
    // Turns an image back into its digit by finding its sprite in the view's list: the sprite at
    // index 7 gives '7'. A sprite outside the list gives '?', which can't match an expected time.
    auto digit = [this](const engine::Ref<engine::UiImage>& image) {
      for (int d = 0; d < view->_numSprites.Count(); ++d)
        if (image->sprite == view->_numSprites[d]) return static_cast<char>('0' + d);
      return '?';
    };
    return {digit(view->_minuteTensImg), digit(view->_minuteUnitsImg), ':', digit(view->_secondTensImg),
            digit(view->_secondUnitsImg)};
  }
  bool Open() const { return panelObject->ActiveSelf(); }
  // Background 0 belongs to the own count and background 1 to the opponent's.
  bool Showing(int background) const { return view->_timeBg[background]->ActiveSelf(); }

  engine::Ref<Presenters::UIBattlePresenter> hud;
  engine::Ref<UICountdownboardView> clock;
  engine::Ref<Presenters::CardPresenter> cards;
  engine::Ref<Presenters::PerksPresenter> perks;
  engine::Ref<engine::SceneObject> panelObject;
  engine::Ref<UITimeoutCountView> view;
  std::vector<bool> completed;
};

TEST_F(TimeoutCountTest, ShowsWholeSecondsAsMinutesAndSeconds) {
  ASSERT_EQ(view->_numSprites.Count(), 10);
  // With a sprite missing, an image without one would match the gap and read as a digit, so all
  // ten are required first.
  for (int d = 0; d < 10; ++d) ASSERT_TRUE(view->_numSprites[d]) << d;
  // 75 is 1 x 60 + 15, hence 01:15, and a count below zero shows as zero. 5999 is the last value
  // two minute digits can hold. 6000 would be 100 minutes; the tens place stops at 9 and the units
  // show 0.
  const struct {
    int seconds;
    const char* shown;
  } cases[] = {{75, "01:15"}, {-3, "00:00"}, {6000, "90:00"}, {599, "09:59"}, {45, "00:45"}, {5999, "99:59"}};
  for (const auto& c : cases) {
    view->ShowCount(c.seconds);
    EXPECT_EQ(Shown(), c.shown) << c.seconds;
  }
}

TEST_F(TimeoutCountTest, TheOwnCountEndsOnceAndLeavesItsPanelUp) {
  driver->ShowUserTimeoutCountdown(3);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Showing(0));
  EXPECT_FALSE(Showing(1));
  EXPECT_EQ(view->_tipText->Text(), "battle.tip.waiting.connection") << "the key, without string tables";
  EXPECT_EQ(view->_tipsTextState->Text(), "battle.tip.waiting.lose");
  EXPECT_EQ(Shown(), "00:03");
  // Showing the count takes the player's input away.
  EXPECT_FALSE(hud->IsUIInputAvailable);
  Seconds(1);
  EXPECT_EQ(Shown(), "00:02");
  // The seconds left are also written to the net service and must agree with the digits.
  EXPECT_EQ(Services::NetService::Instance()->UserTimeoutCount, 2);
  // 1 + 2.05 makes 3.05 s, just past the third whole second, so the check doesn't sit on the edge
  // of a step.
  Seconds(2.05);
  EXPECT_EQ(completed, std::vector<bool>{true});
  EXPECT_TRUE(Open()) << "the battle is being decided under it";
  Seconds(3);
  EXPECT_EQ(completed, std::vector<bool>{true}) << "its loop has stopped";
}

TEST_F(TimeoutCountTest, TheOpponentsCountEndsOnceAndCloses) {
  driver->ShowOpTimeoutCountdown(2);
  EXPECT_TRUE(Showing(1));
  EXPECT_FALSE(Showing(0));
  EXPECT_EQ(view->_tipText->Text(), "battle.tip.waitingforopponent");
  EXPECT_EQ(view->_tipsTextState->Text(), "battle.tip.waiting.win");
  Seconds(2.05);
  EXPECT_EQ(completed, std::vector<bool>{false});
  EXPECT_FALSE(Open());
  Seconds(3);
  EXPECT_EQ(completed, std::vector<bool>{false});
}

// A count shown with nothing left ends in its first step, which must be the loop's last.
TEST_F(TimeoutCountTest, ACountWithNothingLeftEndsAtOnceAndOnlyOnce) {
  // No time passes between this call and the check, so the end has to be raised inside the call
  // itself.
  driver->ShowUserTimeoutCountdown(0);
  EXPECT_EQ(completed, std::vector<bool>{true});
  EXPECT_TRUE(Open());
  // Starts on the panel the own count left open, and a negative count ends as zero does.
  driver->ShowOpTimeoutCountdown(-2);
  EXPECT_EQ(completed, (std::vector<bool>{true, false}));
  Seconds(3);
  EXPECT_EQ(completed, (std::vector<bool>{true, false}));
}

TEST_F(TimeoutCountTest, ACountClosesWhenItsFlagIsClearedOrTheBattleEnds) {
  driver->ShowOpTimeoutCountdown(30);
  driver->IsOpTimeoutCountdown = false;  // the driver no longer waits for the opponent
  // Clearing the flag does nothing by itself; the running count has to notice it, and gets one
  // full second for that.
  Seconds(1.05);
  EXPECT_FALSE(Open());
  driver->ShowUserTimeoutCountdown(30);
  // The graph is swapped while the count runs, so the view must look up the current state at its
  // steps and not keep the one it started in.
  InState("BattleEndState");
  Seconds(1.05);
  EXPECT_FALSE(Open());
  // Both counts had most of their 30 s left: closing early is not an end and raises no signal.
  EXPECT_TRUE(completed.empty());
}

TEST_F(TimeoutCountTest, TheInputComesBackOnlyWhereThePlayerMayAct) {
  // In SkillState only the hero's flag decides and in PerksState only the perk's, so those rows
  // set the other flag the opposite way to expose a mix-up. With the board moving, both flags are
  // true and the input still stays away.
  const struct {
    const char* what;
    const char* state;
    bool ownTurn;
    float clockLeft;
    bool heroCancellable, perkCancellable;
    bool inputBack;
  } cases[] = {
      {"waiting for the move", "CheckInputState", true, 12, false, false, true},
      {"the opponent's turn", "CheckInputState", false, 12, false, false, false},
      {"the clock ran out", "CheckInputState", true, -1, false, false, false},
      {"the board moves", "CheckMatchState", true, 12, true, true, false},
      {"a hero that may be cancelled", "SkillState", true, 12, true, false, true},
      {"a hero past its cancel", "SkillState", true, 12, false, true, false},
      {"the second perk may be cancelled", "PerksState", true, 12, false, true, true},
      {"no perk may be cancelled", "PerksState", true, 12, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InState(c.state);
    BattleInfo::GenInfo->SidePlayer = c.ownTurn ? "me" : "op";
    clock->TimeLeft = c.clockLeft;
    cards->UserRole->SetIsCancelAvailable(c.heroCancellable);
    perks->UserPerks2->SetIsCancelAvailable(c.perkCancellable);
    driver->ShowUserTimeoutCountdown(30);
    // Unless the count really took the input, finding it available after the stop would prove
    // nothing.
    ASSERT_FALSE(hud->IsUIInputAvailable);
    driver->StopUserTimeoutCountdown();
    EXPECT_FALSE(Open());
    EXPECT_EQ(hud->IsUIInputAvailable, c.inputBack);
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Views
