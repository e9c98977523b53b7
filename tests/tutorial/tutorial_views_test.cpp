/*
 * Checks the tutorial's views and the presenter that drives them, from single hints and panel
 * positions up to a whole training battle being set up. The first fixture builds scene objects by
 * hand and steps the application frame by frame, so pauses and slides run on simulated time. The
 * second works on the presenter and reads back what it writes into the shared battle records,
 * random counter and signals. Because that state is static or held by singletons, each fixture
 * points the preferences at a file of its own and clears what its tests touch on teardown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/robot_detect.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/anim/clip_player.h"
#include "engine/app/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "platform/persistent_service.h"
#include "tutorial/tutorial_presenter.h"
#include "tutorial/views/hint_view.h"
#include "tutorial/views/tutorial_dialogue_view.h"
#include "tutorial/views/tutorial_game_tip_view.h"
#include "tutorial/views/tutorial_role_view.h"
#include "tutorial/views/ui_tutorial_main_page_view.h"
#include "tutorial/views/ui_tutorial_search_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Datas::MatchCombo;
using engine::Ref;
using engine::SceneObject;
using Types::ColorType;
using Types::MatchType;

// Scene fixture for the hint hand, the hero and the tip panel. Objects a test creates go into the
// objects list, which teardown destroys, so a test that adds one without listing it must destroy
// it itself.
class TutorialViews : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    // The process id in the name keeps test processes running side by side from sharing one
    // preferences file.
    file =
        std::filesystem::temp_directory_path() / ("tutorial_views_" + std::to_string(::getpid()) + ".json");
    // A file left by an aborted run with the same id would bring in old progress, so it goes
    // before the preferences open it.
    std::filesystem::remove(file);
    engine::Preferences::UseFile(file);
    // Reset after the switch of file, so that no service instance from an earlier test is carried
    // into this one.
    Services::PersistentService::ResetSingleton();
  }
  void TearDown() override {
    for (auto& object : objects) object->DestroyNow();
    objects.clear();
    Datas::BattleInfo::Reset();
    engine::Application::Reset();
    Services::PersistentService::ResetSingleton();
    std::filesystem::remove(file);
    SceneTest::TearDown();
  }
  // Steps at sixty a second, plus one step so that rounding down never stops short of the asked
  // time: 0.5 seconds gives 30 + 1 = 31 steps.
  static void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  // Builds a hand ready for use. The clip player is added first, so it is already on the object
  // when Awake and Init run; both are called by hand here, in that order.
  Ref<HintView> MakeHand() {
    auto object = SceneObject::CreateWith<engine::RectTransform>("TutorialHint");
    objects.push_back(object);
    object->AddComponent<engine::ClipPlayer>();
    auto hand = object->AddComponent<HintView>();
    hand->Awake();
    hand->Init();
    return hand;
  }
  /// A combo over cells at the given (column, row) pairs, one world unit a cell, rows down.
  Ref<MatchCombo> Combo(MatchType type, std::vector<std::pair<int, int>> at) {
    auto combo = engine::MakeRef<MatchCombo>();
    combo->MatchType = type;
    for (auto [x, y] : at) {
      auto object = SceneObject::Create("Cell");
      objects.push_back(object);
      auto cell = engine::MakeRef<CellView>();
      cell->transform = object->GetTransform();
      cell->X = x;
      cell->Y = y;
      // Rows count downwards while world y points up, hence the minus: column 2, row 3 lands at
      // (2, -3).
      object->GetTransform()->SetPosition({static_cast<float>(x), static_cast<float>(-y), 0.0f});
      combo->ComboCells.Add(cell);
    }
    return combo;
  }

  std::filesystem::path file;
  std::vector<Ref<SceneObject>> objects;
};

TEST_F(TutorialViews, TheTutorialHeroOnlyEverMovesTheBattleByFinishing) {
  auto object = SceneObject::CreateWith<engine::RectTransform>("TutorialRole");
  objects.push_back(object);
  auto role = object->AddComponent<TutorialRoleView>();
  // Scale and cancel flag are set to values Init must overwrite; otherwise the checks below could
  // pass on defaults.
  role->SetScale({2.0f, 2.0f, 2.0f});
  role->SetIsCancelAvailable(true);
  role->Init(131, 7);
  EXPECT_EQ(role->GetScale(), glm::vec3(1.0f));
  EXPECT_FALSE(role->GetIsCancelAvailable());
  EXPECT_EQ(role->GetCardId(), 131);
  int finishes = 0;
  // The handler captures a local by reference and the fixture does not clear this signal, so it
  // has to be removed before the test returns.
  Tools::SignalBus::OnFinish.Add(engine::HandlerKey::Of(this), [&finishes] { ++finishes; });
  role->ExecuteCard();
  role->CancelCard();
  EXPECT_EQ(finishes, 0) << "a hero without a skill does nothing on its turn";
  role->FinishCard();
  EXPECT_EQ(finishes, 1) << "the battle's state machine takes its finish path";
  Tools::SignalBus::OnFinish.Remove(engine::HandlerKey::Of(this));
}

TEST_F(TutorialViews, ASecondSlideStopsTheFirstAndShowsAfterItsOwnPause) {
  auto hand = MakeHand();
  hand->ShowSlide({0, 0, 0}, {1, 0, 0});
  // Half a second leaves the first slide unfinished, so its pending work is what the second call
  // has to cancel.
  Run(0.5f);
  hand->ShowSlide({2, 0, 0}, {2, 1, 0}, 0.25f);
  EXPECT_FALSE(hand->Owner().ActiveSelf()) << "hidden through the new first pause";
  // 0.3 seconds passes the 0.25 second pause but stays inside the further quarter second the hand
  // rests before moving, so the position can be compared exactly with the start.
  Run(0.3f);
  EXPECT_TRUE(hand->Owner().ActiveSelf());
  EXPECT_EQ(hand->Owner().GetTransform()->Position(), glm::vec3(2, 0, 0)) << "the new slide's start";
  // Covers the quarter second of rest, the whole slide and a small margin. A surviving first slide
  // would pull the hand towards (1, 0, 0) instead.
  Run(0.25f + HintView::kSlideSeconds + 0.05f);
  EXPECT_NEAR(hand->Owner().GetTransform()->Position().y, 1.0f, 1e-4f) << "slid to the new end, not the old";
}

TEST_F(TutorialViews, ATapDuringASlideKeepsTheHandOnTheTapPoint) {
  auto hand = MakeHand();
  hand->ShowSlide({0, 0, 0}, {4, 0, 0}, 0.0f);
  Run(0.25f + 0.2f);  // the move tween is under way
  hand->ShowClick({-3, 2, 0});
  // Long enough for a move tween that was not stopped to carry the hand off the tap point, which
  // the exact comparison below would catch.
  Run(1.5f);
  EXPECT_EQ(hand->Owner().GetTransform()->Position(), glm::vec3(-3, 2, 0));
  EXPECT_FALSE(hand->IsSliding);
  hand->StopHint();
  EXPECT_FALSE(hand->Owner().ActiveSelf());
}

TEST_F(TutorialViews, AHandWithoutItsClipPlayerIsNotHidden) {
  auto hand = MakeHand();
  hand->ShowClick({0, 0, 0});
  // StopHint hides the hand only when it has a clip player. Clearing the field on a hand that is
  // already showing makes the active state below the result of StopHint alone.
  hand->_anim = nullptr;
  hand->StopHint();
  EXPECT_TRUE(hand->Owner().ActiveSelf());
}

TEST_F(TutorialViews, TheMatchPanelSitsBesideTheLineTowardsTheMiddle) {
  // The panel is centred along the line and shifted 3 units across it. For column 4, rows 1 to 3,
  // the centre is (4, -2) and the panel goes to (1, -2); for row 5, columns 1 to 3, it goes from
  // (2, -5) up to (2, -2).
  const struct {
    std::vector<std::pair<int, int>> cells;
    glm::vec3 expected;
  } cases[] = {
      {{{4, 1}, {4, 2}, {4, 3}}, {4 - 3, -2, 0}},  // a column right of the middle: to its left
      {{{1, 1}, {1, 2}, {1, 3}}, {1 + 3, -2, 0}},
      {{{1, 0}, {2, 0}, {3, 0}}, {2, 0 - 3, 0}},  // the top row: below it
      {{{1, 5}, {2, 5}, {3, 5}}, {2, -5 + 3, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TutorialGameTipView::LinePanelPosition(*Combo(MatchType::Line3, c.cells), 3.0f, 3.0f),
              c.expected);
}

TEST_F(TutorialViews, TheRocketPanelFollowsTheSortedLine) {
  // The rows are given out of order because the panel is placed from the first cell after sorting:
  // row 1 gives the top cell (2, -1) and the panel (5, -3). Without the sort, row 4 would be used.
  auto column2 = Combo(MatchType::Line4V, {{2, 4}, {2, 1}, {2, 3}, {2, 2}});
  EXPECT_EQ(TutorialGameTipView::RocketPanelPosition(*column2, 7), glm::vec3(2 + 3, -1 - 2, 0));
  // Sorting happens in place, so whoever holds the combo afterwards sees its cells in the new
  // order.
  EXPECT_EQ(column2->ComboCells[0]->Y, 1) << "the combo's own cells are sorted";
  // One column further right the panel changes sides: x is 3 - 4 = -1 instead of an offset to the
  // right.
  auto column3 = Combo(MatchType::Line4V, {{3, 1}, {3, 2}, {3, 3}, {3, 4}});
  EXPECT_EQ(TutorialGameTipView::RocketPanelPosition(*column3, 7), glm::vec3(3 - 4, -1 - 2, 0));
  // For a horizontal line the leftmost cell counts: (1, -2) gives the panel (3, -0.6).
  auto row = Combo(MatchType::Line4H, {{3, 2}, {1, 2}, {2, 2}, {4, 2}});
  EXPECT_EQ(TutorialGameTipView::RocketPanelPosition(*row, 7), glm::vec3(1 + 2, -2 + 1.4f, 0));
  // A combo that is not a line of four gets the zero vector.
  EXPECT_EQ(TutorialGameTipView::RocketPanelPosition(*Combo(MatchType::Square, {{0, 0}}), 7), glm::vec3(0));
}

TEST_F(TutorialViews, RocketColoursSwapOnlyInTheFirstBattle) {
  // The last argument is the battle. Color1 is red in battle 1 and blue in battle 2, while Color2
  // is already blue in battle 1. The flag picks the -h or -s ending, and None ends up with the
  // blue sprite.
  EXPECT_EQ(TutorialGameTipView::RocketSpriteName(ColorType::Color1, true, 1), "rocket-red-h");
  EXPECT_EQ(TutorialGameTipView::RocketSpriteName(ColorType::Color1, true, 2), "rocket-blue-h");
  EXPECT_EQ(TutorialGameTipView::RocketSpriteName(ColorType::Color2, false, 1), "rocket-blue-s");
  EXPECT_EQ(TutorialGameTipView::RocketSpriteName(ColorType::Color6, false, 2), "rocket-orange-s");
  EXPECT_EQ(TutorialGameTipView::RocketSpriteName(ColorType::None, true, 2), "rocket-blue-h");
}

TEST_F(TutorialViews, ASpecialTipWithNoStepToGrantStillEndsAndCompletes) {
  auto object = SceneObject::CreateWith<engine::RectTransform>("TutorialGameTipView");
  objects.push_back(object);
  auto tip = object->AddComponent<TutorialGameTipView>();
  tip->Init();
  Datas::BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  // The player's step equals the turn's count of 2, so there is nothing left to grant. The tip
  // must still run to its end, since its completion is what lets the battle go on.
  Datas::BattleInfo::UserInfo->Step = 2;
  Datas::BattleInfo::InitInfo->step = 2;
  int completed = 0;
  tip->OpenSpecial(Combo(MatchType::Line4H, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}), [&] { ++completed; });
  // The tip closes by itself within these three seconds. The count of exactly one also rules out a
  // completion that is called twice.
  Run(3.0f);
  EXPECT_EQ(completed, 1) << "the battle is resumed";
  EXPECT_EQ(Datas::BattleInfo::UserInfo->Step, 2) << "no step granted past the turn's count";
}

TEST_F(TutorialViews, ColourHelpItemsWithinATenthOfASecondShareOneColour) {
  auto object = SceneObject::Create("TutorialPresenter");
  objects.push_back(object);
  auto presenter = object->AddComponent<Presenters::TutorialPresenter>();
  int draws = 0;
  // Alternates between two colours, Color3 on odd calls and Color5 on even ones, so an unwanted
  // second draw shows up as a different colour as well as in the count.
  auto draw = [&] { return ++draws % 2 ? ColorType::Color3 : ColorType::Color5; };
  EXPECT_EQ(presenter->HelpColor(10.0, draw), ColorType::Color3);
  EXPECT_EQ(presenter->HelpColor(10.05, draw), ColorType::Color3) << "the same refill";
  // 10.25 lies more than a tenth of a second after both earlier calls, so a new draw is due
  // whether the time is taken from the first or the latest of them.
  EXPECT_EQ(presenter->HelpColor(10.25, draw), ColorType::Color5) << "a later refill draws again";
  EXPECT_EQ(draws, 2);
}

}  // namespace
}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {
namespace {

// Fixture for the presenter alone. It starts without saved progress; each test saves the tutorial
// level it needs before calling the presenter.
class TrainingSetUp : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    file =
        std::filesystem::temp_directory_path() / ("training_setup_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    engine::Preferences::UseFile(file);
    Services::PersistentService::ResetSingleton();
    object = engine::SceneObject::Create("TutorialPresenter");
    presenter = object->AddComponent<TutorialPresenter>();
  }
  void TearDown() override {
    // Setting up the first battle leaves a handler on this signal, so it is cleared before the
    // presenter is destroyed.
    Tools::SignalBus::OnPreItemCreate.Clear();
    object->DestroyNow();
    Datas::BattleInfo::Reset();
    // The net service is not reset here, so the play type that ResetAIOpponent sets has to be put
    // back by hand.
    Services::NetService::Instance()->PlayType = Types::PlayType::None;
    Services::PersistentService::ResetSingleton();
    std::filesystem::remove(file);
    SceneTest::TearDown();
  }
  std::filesystem::path file;
  engine::Ref<engine::SceneObject> object;
  engine::Ref<TutorialPresenter> presenter;
};

TEST_F(TrainingSetUp, EachBattleHasItsLeaderClockSeedAndTrainer) {
  const struct {
    int level;
    bool playerLeads;
    int seconds;
    bool colourHelp;
  } cases[] = {{1, false, -1, true}, {2, true, 300, false}};
  // The order matters: battle 1 attaches the colour help, and battle 2 runs on the same presenter
  // with no cleanup between, so its expected false proves that the setup also detaches the old
  // handler.
  for (const auto& c : cases) {
    Services::PersistentService::Instance()->SaveTutorialLevel(c.level);
    // A count other than zero is planted, so that the zero checked below must come from the reset.
    Tools::RandomTool::count = 5;
    presenter->ResetAIOpponent();
    const auto& info = Datas::BattleInfo::InitInfo;
    EXPECT_EQ(Datas::BattleInfo::GenInfo->IsFirst, c.playerLeads) << c.level;
    EXPECT_EQ(info->time, c.seconds);
    EXPECT_EQ((std::vector<int>{info->colorNum, info->rounds, info->step}), (std::vector<int>{6, 3, 2}));
    // Possession holds the id of the side to move, so it has to agree with IsFirst: the player's
    // own id in battle 2, the trainer's in battle 1.
    EXPECT_EQ(Datas::BattleInfo::GenInfo->Possession,
              c.playerLeads ? Datas::BattleInfo::UserInfo->UserId : "Trainer");
    EXPECT_EQ(Datas::BattleInfo::OpInfo->CardId, 131) << "the stick-man trainer";
    EXPECT_EQ(Datas::BattleInfo::UserInfo->CardId, 101);
    EXPECT_EQ(Datas::BattleInfo::UserInfo->MaxEnergy, 6);
    EXPECT_EQ(Datas::BattleInfo::UserInfo->NickName, "You");
    EXPECT_EQ(Tools::RandomTool::count, 0) << "the draw counter starts again";
    EXPECT_EQ(static_cast<bool>(Tools::SignalBus::OnPreItemCreate), c.colourHelp);
    EXPECT_EQ(Services::NetService::Instance()->PlayType, Types::PlayType::Tutorial);
  }
}

TEST_F(TrainingSetUp, TwoFirstBattlesDrawTheSameNumbers) {
  Services::PersistentService::Instance()->SaveTutorialLevel(1);
  presenter->ResetAIOpponent();
  const auto first = Tools::RandomTool::Next();
  // An extra draw moves the sequence on, so the number after the second setup can match only if
  // the generator is seeded again.
  Tools::RandomTool::Next();
  presenter->ResetAIOpponent();
  EXPECT_EQ(Tools::RandomTool::Next(), first);
}

TEST_F(TrainingSetUp, AFirstMatchTipLeavesTheBattleToASpecialTipOpenOverIt) {
  // A battle whose state machine calls are recorded, and a tip view whose tips keep
  // their completions for the test to run.
  auto battle =
      engine::SceneObject::Create("Match3Controller")->AddComponent<Controllers::Match3Controller>();
  // The object's name matters: the script below finds the view by searching the scene for "Tip".
  auto tip = engine::SceneObject::Create("Tip")->AddComponent<Views::TutorialGameTipView>();
  auto lua = engine::MakeRef<engine::LuaState>();
  // Replaces native methods with recorders. Pause, resume and sent events are appended to calls in
  // order, while each Open function shows nothing and only stores its completion in done. Calls()
  // empties the list as it reads it, so each check sees just what happened since the last one.
  lua->Run(R"(
    calls, done = {}, {}
    local function record(name) return function() calls[#calls + 1] = name end end
    Native.patch(Native.Match3Controller, "PauseFSM", record("pause"))
    Native.patch(Native.Match3Controller, "ContinueFSM", record("resume"))
    Native.patch(Native.Match3Controller, "SendEvent", function(_, event) calls[#calls + 1] = event end)
    Native.patch(Native.TutorialPresenter, "GetTutorialGameTip", function()
      return Native.engine.SceneObject.Find("Tip"):GetComponentOfType("TutorialGameTipView")
    end)
    for _, name in ipairs({ "OpenMatch3", "OpenMatchColor1", "OpenSpecial" }) do
      Native.patch(Native.TutorialGameTipView, name, function(_, _, onComplete) done[name] = onComplete end)
    end
    function Calls() local out = table.concat(calls, " "); calls = {}; return out end
  )",
           "tip_patches");
  auto calls = [&] { return lua->RunForTable("return { Calls() }", "calls")->GetAt<std::string>(1); };
  const struct {
    int level;
    const char* firstTip;
  } cases[] = {{1, "OpenMatch3"}, {2, "OpenMatchColor1"}};
  for (const auto& c : cases) {
    Services::PersistentService::Instance()->SaveTutorialLevel(c.level);
    // A null combo will do, because the replaced Open functions ignore every argument but the
    // completion.
    presenter->Match3Tip(nullptr);
    presenter->MatchSpecialTip(nullptr);
    EXPECT_EQ(calls(), "pause pause") << c.level;
    // Finishing the first tip while the special one is open must record nothing; resuming here
    // would let the battle run on beneath an open tip.
    lua->Run(std::string("done.") + c.firstTip + "()", "first_done");
    EXPECT_EQ(calls(), "") << "the special tip still holds the battle";
    lua->Run("done.OpenSpecial()", "special_done");
    EXPECT_EQ(calls(), "resume Next");
    // The same tip again with no special tip over it, which also shows that nothing from the
    // overlapping case is still remembered.
    presenter->Match3Tip(nullptr);
    lua->Run(std::string("done.") + c.firstTip + "()", "alone_done");
    EXPECT_EQ(calls(), "pause resume Next") << "alone, the first-match tip resumes the battle";
  }
  // The replacements sit on the native classes, not on these objects, so they would reach later
  // tests. The checks above do not abort on failure, so this part still runs after a failed one.
  lua->Run(R"(
    for _, name in ipairs({ "PauseFSM", "ContinueFSM", "SendEvent" }) do Native.patch(Native.Match3Controller, name, nil) end
    Native.patch(Native.TutorialPresenter, "GetTutorialGameTip", nil)
    for _, name in ipairs({ "OpenMatch3", "OpenMatchColor1", "OpenSpecial" }) do
      Native.patch(Native.TutorialGameTipView, name, nil)
    end
  )",
           "tip_unpatch");
  // Neither object belongs to the fixture's teardown, so both are destroyed here.
  tip->GetSceneObject()->DestroyNow();
  battle->GetSceneObject()->DestroyNow();
}

TEST_F(TrainingSetUp, NoHintAfterTheFirstRun) {
  // Levels 1 and 2 are the two training battles, so 3 means both are done.
  Services::PersistentService::Instance()->SaveTutorialLevel(3);
  presenter->ShowHint(glm::vec3(1, 2, 0));
  EXPECT_FALSE(presenter->_hint) << "no hand is made once both battles are over";
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
