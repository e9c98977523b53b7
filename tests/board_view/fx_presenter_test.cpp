/*
 * Runs an FXPresenter inside a small hand-built battle and checks which effects it shows, for how
 * long, and what they do to score, energy and steps. The tests raise SignalBus signals or call the
 * presenter directly, advance time with Steps() or Seconds(), and then look at the active children
 * of the presenter's transform. Records and signals live in static state shared by the whole
 * process, so SetUp fills them afresh and TearDown empties them. Many effects have two moments
 * that are checked apart: the value changes when a flight starts, and the signal announcing it
 * comes when the flight arrives.
 */
#include "board_view/effects/fx_presenter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../core/frame_fixture.h"
#include "battle/battle_records.h"
#include "battle/battle_scene.h"
#include "battle/battle_stored_data.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/match_records.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/effects/fx_lightning_view.h"
#include "board_view/effects/small_effect_views.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "config/datas/fx_datas.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/ai/behaviour_graph.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/pool.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "platform/persistent_service.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Datas::BattleInfo;
using engine::MakeRef;
using engine::Ref;
using Tools::SignalBus;
using Types::ColorType;
using Types::FXType;
using Types::ItemType;

/// An effect template as the content makes them: clips to play, a trail on the
/// first child, lightning arcs on the bolt.
class TestFX final : public engine::LayoutAsset {
 public:
  explicit TestFX(std::string name) : _name(std::move(name)) {}
  Ref<engine::SceneObject> Instantiate(const Ref<engine::Transform>& parent) override {
    auto fx = engine::SceneObject::Create(_name, parent);
    engine::SceneObject::Create("Trail", fx->GetTransform())->AddComponent<engine::TrailRenderer>();
    auto clips = fx->AddComponent<engine::ClipPlayer>();
    // All clips last 0.2 s, which is why tests that wait for an effect to close let at least 0.3 s
    // go by.
    for (const char* clip : {"Default", "Off", "Create", "Hide", "Idle"})
      clips->AddClip(MakeRef<engine::AnimationClip>(clip, 0.2f));
    if (_name == "FX_ExtraStep_Blue") {
      // A step marker whose glow line sits two orders above what it is given.
      auto line =
          engine::SceneObject::Create("Glow", fx->GetTransform())->AddComponent<engine::LineRenderer>();
      // The two lists are matched by index: the line at index 0 gets offset 2, so a marker created
      // at order 40 draws its line at 42.
      auto orders = fx->AddComponent<Views::RendererOrder>();
      orders->_renderers = engine::List<Ref<engine::Renderer>>({line});
      orders->_orders = engine::List<std::int32_t>({2});
    }
    // The lights need a sprite renderer because the sorting tests read their order from the first
    // one found among the children.
    if (_name.starts_with("FX_CommonLight"))
      engine::SceneObject::Create("Glow", fx->GetTransform())->AddComponent<engine::SpriteRenderer>();
    if (_name == "FX_LightningPath") {
      engine::SceneObject::Create("Arc", fx->GetTransform())->AddComponent<engine::LineRenderer>();
      fx->AddComponent<Views::FXLightningView>();
    }
    return fx;
  }

 private:
  std::string _name;
};

class FXPresenterTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The object a template builds carries the name from FXName(), and that name is what Showing()
    // and CountShowing() compare with.
    for (int i = 1; i <= 66; ++i) {
      auto type = static_cast<FXType>(i);
      if (!missing.count(type))
        Loader()->FXPrefabDict.Set(Services::BattleResourceLoader::FXName(type),
                                   MakeRef<TestFX>(Services::BattleResourceLoader::FXName(type)));
    }
    Loader()->CreatePools();
    StartBattle(/*ownTurn=*/true, /*leader=*/true);
    controllerObject = engine::SceneObject::Create("Match3Controller");
    controller = controllerObject->AddComponent<Controllers::Match3Controller>();
    controller->FXConfig = MakeRef<Datas::FXDatas>();
    controller->UIBattlePresenter = controllerObject->AddComponent<UIBattlePresenter>();
    level = controllerObject->AddComponent<LevelPresenter>();
    level->BattleStoredData = MakeRef<Datas::BattleStoredData>();
    grid = MakeRef<GridPresenter>();
    grid->Resize(7, 7);
    board = engine::SceneObject::Create("Board");
    for (int i = 0; i < grid->TotalCells.Count(); ++i) {
      auto cell = grid->TotalCells[i];
      cell->Awake(engine::SceneObject::Create("Cell", board->GetTransform())->GetTransform());
      cell->Exists = true;
      // Cells stand 1.5 units apart and y is negated, so a higher row number lies lower on the
      // screen: cell (3, 4) is at (4.5, -6).
      cell->transform->SetPosition({cell->X * 1.5f, -cell->Y * 1.5f, 0});
    }
    level->GridPresenter = grid;
    controller->LevelPresenter = level;
    Pelorin::Tools::LurvikTools::Instance();
    // The process id keeps test processes that run at the same time from writing to one
    // preferences file.
    prefs = std::filesystem::temp_directory_path() / ("fx_presenter_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(prefs);
    engine::Preferences::UseFile(prefs);
    // Dropped once the preferences point to the new file, so that the next Instance() starts fresh
    // and carries nothing over from an earlier test.
    Services::PersistentService::ResetSingleton();
    presenter = engine::SceneObject::Create("FXPresenter")->AddComponent<FXPresenter>();
    // Level 5 is past the tutorial's second level, below which matched items give no energy. This
    // call also runs the presenter's first Init().
    TutorialLevel(5);
  }
  /// The stored tutorial level, which the presenter reads when it starts.
  void TutorialLevel(int level) {
    Services::PersistentService::Instance()->SaveTutorialLevel(level);
    // The level is read in Init(), so storing a new one has no effect until Init() runs again.
    // Repeating it is fine: it leaves a single handler on OnCrushDownExplode.
    presenter->Init();
  }
  // The signals cleared here are the ones that tests add handlers to. Those handlers capture
  // locals of the test by reference, so one left behind would write to a dead stack frame when a
  // later test raises the signal. A test that listens to a further signal has to clear it here
  // too.
  void TearDown() override {
    // Tests that end the presenter themselves set the Ref to null. Otherwise it goes first, while
    // the controller, level and board it works with still exist.
    if (presenter) presenter->Owner().DestroyNow();
    controllerObject->DestroyNow();
    board->DestroyNow();
    grid->Destroy();
    Loader()->Release();
    Pelorin::Tools::LurvikTools::Destroy();
    BattleInfo::Reset();
    SignalBus::OnAddScore.Clear();
    SignalBus::OnEnergyAdded.Clear();
    SignalBus::OnUserStepAdded.Clear();
    SignalBus::OnModeShareEnergy.Clear();
    SignalBus::OnCrushDownExplode.Clear();
    Services::NetService::Instance()->ScoreMultiple = 0;
    std::filesystem::remove(prefs);
    FrameTest::TearDown();
  }
  static Ref<Services::BattleResourceLoader> Loader() { return Services::BattleResourceLoader::Instance(); }

  // Replaces the battle records with fresh ones. `leader` decides which colour belongs to the
  // local player, and `ownTurn` decides whose score and energy an explosion feeds. It can be
  // called again in the middle of a test, since the presenter looks the records up when a signal
  // arrives.
  static void StartBattle(bool ownTurn, bool leader) {
    BattleInfo::UserSavedInfo.Reset();
    BattleInfo::OpSavedInfo.Reset();
    BattleInfo::UserInfo = MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::UserInfo->MaxEnergy = 10;
    BattleInfo::OpInfo = MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "robot";
    BattleInfo::OpInfo->MaxEnergy = 10;
    BattleInfo::InitInfo = MakeRef<Datas::WInitBattleInfoResult>();
    // The extra-step test counts on this 3 as the most steps a player can reach.
    BattleInfo::InitInfo->step = 3;
    BattleInfo::GenInfo = MakeRef<Datas::BattleGenInfo>();
    BattleInfo::GenInfo->IsFirst = leader;
    BattleInfo::GenInfo->SidePlayer = ownTurn ? "me" : "robot";
  }

  /// The effects showing now, by kind, in the order they were shown.
  std::vector<std::string> Showing() const {
    std::vector<std::string> names;
    auto t = presenter->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
      if (t->GetChild(i)->Owner().ActiveSelf()) names.push_back(t->GetChild(i)->Owner().Name());
    return names;
  }
  int CountShowing(const std::string& name) const {
    int n = 0;
    for (const auto& s : Showing()) n += s == name;
    return n;
  }
  // Puts a new item into the cell and links the two in both directions, replacing whatever item
  // the cell held. Score 1 makes a plain item worth one point and one flyer.
  Ref<Views::ItemView> Item(int x, int y, ItemType type, ColorType color) {
    auto cell = grid->GetCell(x, y);
    auto item = MakeRef<Views::ItemView>();
    item->Awake(engine::SceneObject::Create("Item", cell->transform)->GetTransform());
    item->ItemType = type;
    item->ColorType = color;
    item->Score = 1;
    item->Cell = cell;
    cell->MatchItem = item;
    return item;
  }

  std::filesystem::path prefs;
  std::set<FXType> missing;
  Ref<engine::SceneObject> controllerObject;
  Ref<engine::SceneObject> board;
  Ref<Controllers::Match3Controller> controller;
  Ref<LevelPresenter> level;
  Ref<GridPresenter> grid;
  Ref<FXPresenter> presenter;
};

// ---- Wiring and primitives ---------------------------------------------------------

TEST_F(FXPresenterTest, AnExplodedItemFliesItsScoreBeforeItsBurst) {
  SignalBus::OnExplodeItem(Item(2, 2, ItemType::NormalColor, ColorType::Color3));
  auto shown = Showing();
  ASSERT_GE(shown.size(), 2u);
  // Children are listed in the order they were shown, so the first name proves that the flyer left
  // before the burst. It is blue because the local player has the turn.
  EXPECT_EQ(shown.front(), "FX_Score_Blue");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "FX_Explode"), shown.end());
}

TEST_F(FXPresenterTest, SlotNinetyOneIsThePresentersAloneAndEmptiedWithIt) {
  int before = 0;
  // This handler joins the one set up by SetUp. The Init() below replaces both, so the count is 1
  // afterwards and not 2.
  SignalBus::OnCrushDownExplode.Add([&](auto, auto) { ++before; });
  presenter->Init();
  EXPECT_EQ(SignalBus::OnCrushDownExplode.Count(), 1u);
  presenter->Owner().DestroyNow();
  presenter = nullptr;
  EXPECT_TRUE(SignalBus::OnCrushDownExplode.IsEmpty());
  SignalBus::OnExplodeItem(Item(1, 1, ItemType::NormalColor, ColorType::Color3));  // nobody hears it
  EXPECT_EQ(before, 0);
}

TEST_F(FXPresenterTest, AnEndedPresenterLetsItsBattleGo) {
  level->FXPresenter = presenter;  // as the battle scene links them
  presenter->Init();
  // Weak references watch the two objects without keeping them alive. The level and the presenter
  // are linked to each other, so a strong link left in place after DestroyNow() would keep both in
  // memory.
  const engine::Weak<FXPresenter> presenterLeft(presenter);
  const engine::Weak<LevelPresenter> levelLeft(level);
  presenter->Owner().DestroyNow();
  controllerObject->DestroyNow();
  // The fixture's own references have to go before the check, or they alone would keep the objects
  // alive. controllerObject stays set because TearDown calls it without a null check.
  presenter = nullptr, level = nullptr, controller = nullptr;
  EXPECT_FALSE(presenterLeft.Raw());
  EXPECT_FALSE(levelLeft.Raw());
}

TEST_F(FXPresenterTest, WithoutTheSoloActionsExplosionsScoreNothingButLightningStillShows) {
  // Takes away the handling of exploded items and cells and leaves that of lightning, which is why
  // the first two signals show nothing and the third shows its bolt.
  presenter->RemoveSoloReplaceAction();
  SignalBus::OnExplodeItem(Item(2, 2, ItemType::NormalColor, ColorType::Color3));
  SignalBus::OnExplodeCell(grid->GetCell(3, 3));
  EXPECT_EQ(BattleInfo::UserInfo->GetScore(), 0);
  EXPECT_TRUE(Showing().empty());
  engine::List<Ref<Views::CellView>> targets = engine::List<Ref<Views::CellView>>::New();
  targets.Add(grid->GetCell(5, 5));
  SignalBus::OnExplodeLightning(grid->GetCell(0, 0), targets);
  EXPECT_EQ(CountShowing("FX_LightningPath"), 1);
}

TEST_F(FXPresenterTest, AChainThatOutlivesItsBattleScoresNobodyAndLogsNothing) {
  auto graph = MakeRef<engine::BehaviourGraph>();
  graph->AddState("CheckInputState");
  graph->AddState("SurrenderEndState");
  graph->AddAnyStateTransition("Surrender", "SurrenderEndState");
  graph->Start();
  // The presenter learns through the controller's graph that the battle has ended. Other tests
  // leave it unset and still score, so it is here for the surrender state.
  controller->FsmOwner = graph;
  std::vector<std::string> errors;
  // Collects lines of level Error and above, so an explosion that trips over the dropped records
  // shows up even if it does not crash.
  const int sink = engine::AddLogSink([&](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Error) errors.emplace_back(line);
  });
  SignalBus::OnExplodeItem(Item(1, 1, ItemType::NormalColor, ColorType::Color3));
  ASSERT_EQ(BattleInfo::UserInfo->GetScore(), 1) << "a battle still on scores";
  // Taken while the battle is on. No time passes in this test, so these flyers are still in the
  // air at the end and any extra one would raise the count.
  const int flyers = CountShowing("FX_Score_Blue");

  // A surrender cuts into a chain; its result screen then drops the battle records.
  graph->SendEvent("Surrender");
  SignalBus::OnExplodeItem(Item(2, 2, ItemType::NormalColor, ColorType::Color3));
  SignalBus::OnExplodeCell(grid->GetCell(3, 3));
  EXPECT_EQ(BattleInfo::UserInfo->GetScore(), 1);
  EXPECT_GE(CountShowing("FX_Explode"), 2) << "the blast still shows";
  // The score cannot be read from here on, so what follows is checked by the flyers and the log.
  BattleInfo::Reset();
  SignalBus::OnExplodeItem(Item(4, 4, ItemType::NormalColor, ColorType::Color3));
  EXPECT_EQ(CountShowing("FX_Score_Blue"), flyers) << "no flight leaves after the end";
  // The message is built only when the check fails, so front() is not called on an empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  engine::RemoveLogSink(sink);
}

TEST_F(FXPresenterTest, LightsGoBackAfterTheirTimeAndOffClipOrStayWithTheirOwner) {
  presenter->ShowLight(FXType::FX_CommonLight_Blue, {0, 0, 0}, 1.0f, 50);
  // A duration of 0 means no timed return: the light stays until its owner gives it back.
  presenter->ShowLight(FXType::FX_CommonLight_Red, {0, 0, 0}, 0.0f, 50);
  // The checks at 1.15 s and 1.20 s enclose the moment of return, which comes later than the one
  // second asked for because the light still has to close.
  Seconds(1.15);
  EXPECT_EQ(CountShowing("FX_CommonLight_Blue"), 1);
  Seconds(0.05);
  EXPECT_EQ(CountShowing("FX_CommonLight_Blue"), 0) << "returned 1.17 s after it was shown";
  Seconds(5);
  EXPECT_EQ(CountShowing("FX_CommonLight_Red"), 1);
}

// A light glows under its item, but one that marks a skill's cells over the dimmed board
// draws above the dark shadow, or it would be dimmed with the board.
TEST_F(FXPresenterTest, ALightShownWhileTheBoardIsDimmedDrawsAboveTheShadow) {
  auto order = [](const FXPresenter::Clip& light) {
    return light->GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>()->SortingOrder();
  };
  EXPECT_EQ(order(presenter->ShowLight(FXType::FX_CommonLight_Blue, {}, 0.0f, 50)), 50) << "no shadow";
  // Gives the level its shadow. The shadow existing is not enough to lift a light, as the next
  // check shows; the board must also be dimmed.
  Controllers::BattleScene::MakeOverlays(*controllerObject, *level);
  const int above = level->_blackShadow->SortingOrder() + 1;
  EXPECT_EQ(order(presenter->ShowLight(FXType::FX_CommonLight_Blue, {}, 0.0f, 50)), 50) << "the board is lit";
  // No time passes before the next checks, so the lift has to apply from the start of the fade and
  // not from its end.
  level->FadeShowMask(0.5f, nullptr);
  EXPECT_EQ(order(presenter->ShowLight(FXType::FX_CommonLight_Red, {}, 0.0f, 50)), above);
  EXPECT_EQ(order(presenter->ShowCobraLight(FXType::FX_CommonLight_Red, {}, 0.0f, 50, nullptr)), above);
  EXPECT_EQ(order(presenter->CreateCommonLight(FXType::FX_CommonLight_Green, {}, 50)), above);
  // The shadow sets a floor and adds no offset: 50 is raised to one above the shadow, while an
  // order already higher is kept as it is.
  EXPECT_EQ(order(presenter->ShowLight(FXType::FX_CommonLight_Red, {}, 0.0f, above + 50)), above + 50)
      << "a light above the shadow keeps its order";
  level->FadeHideMask(0.2f, nullptr);
  // Longer than the 0.2 s fade, so the mask is fully gone when the next light is made.
  Seconds(0.3);
  EXPECT_EQ(order(presenter->ShowLight(FXType::FX_CommonLight_Blue, {}, 0.0f, 50)), 50) << "lit again";
}

TEST_F(FXPresenterTest, ColoursFollowThePlayersOnEachClient) {
  struct Case {
    bool leader;
    ColorType color;
    FXType light;
  };
  // Color1 belongs to the leader and Color2 to the other player, and each client sees its own
  // colour as blue. So Color1 is blue for the leader and red for the other, and Color2 is blue
  // when the local player does not lead.
  const Case cases[] = {{true, ColorType::Color1, FXType::FX_CommonLight_Blue},
                        {false, ColorType::Color1, FXType::FX_CommonLight_Red},
                        {false, ColorType::Color2, FXType::FX_CommonLight_Blue},
                        {true, ColorType::Color4, FXType::FX_CommonLight_Yellow},
                        {true, ColorType::Color12, FXType::FX_CommonLight_Blue},
                        {true, ColorType::Any, FXType::FX_CommonLight_Blue}};
  for (const auto& c : cases) {
    // Changed without a new Init(), so the method has to read the record at the time of the call.
    BattleInfo::GenInfo->IsFirst = c.leader;
    EXPECT_EQ(presenter->GetFXCommonLightType(c.color), c.light)
        << static_cast<int>(c.color) << " " << c.leader;
  }
}

TEST_F(FXPresenterTest, AStepMarkerSetsItsRendererOrders) {
  auto step = presenter->CreateBlueStep(glm::vec3(0), 40);
  ASSERT_TRUE(step);
  // The 40 passed in plus the offset 2 that TestFX gives the glow line.
  EXPECT_EQ(step->GetComponentInChildren<engine::LineRenderer>()->SortingOrder(), 42);
  EXPECT_FALSE(presenter->CreateStep(FXType::None, glm::vec3(0), 40)) << "no template, no marker";
}

TEST_F(FXPresenterTest, AnglesLengthsAndExtraMovePlaces) {
  float angle = 1, length = 1;
  presenter->GetAngleAndLength(grid->GetCell(0, 0), grid->GetCell(2, 0), angle, length);
  EXPECT_FLOAT_EQ(angle, 0);
  EXPECT_FLOAT_EQ(length, 1);
  presenter->GetAngleAndLength(grid->GetCell(0, 0), grid->GetCell(0, 2), angle, length);
  // Row 2 lies below row 0 because y is negated, so the direction is (0, -3) and its angle is -90
  // degrees.
  EXPECT_FLOAT_EQ(angle, -90);
  // Without a cell there is nothing to stand beside, so a fixed place is used.
  EXPECT_EQ(presenter->GetExtraMovePos(nullptr), glm::vec3(0, -3, 0));
  const auto& c = *controller->FXConfig;
  // In the last column the x offset is subtracted and in the first it is added, while the y offset
  // is added in both.
  EXPECT_EQ(presenter->GetExtraMovePos(grid->GetCell(6, 2)),
            grid->GetCell(6, 2)->Position() + glm::vec3(-c.ExtramovePosOffsetX, c.ExtramovePosOffsetY, 0));
  EXPECT_EQ(presenter->GetExtraMovePos(grid->GetCell(0, 2)),
            grid->GetCell(0, 2)->Position() + glm::vec3(c.ExtramovePosOffsetX, c.ExtramovePosOffsetY, 0));
}

TEST_F(FXPresenterTest, TheTimeUpCompletionComesEvenWithoutItsBanner) {
  int done = 0;
  presenter->ShowTimeup([&] { ++done; });
  EXPECT_EQ(CountShowing("FX_Timeup_Blue"), 1);
  Seconds(1.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(CountShowing("FX_Timeup_Blue"), 0);
  // The completion must hang on time and not on the banner, because the turn waits for it. With no
  // template left there is no effect that could report its end.
  Loader()->FXPrefabDict = decltype(Loader()->FXPrefabDict)::New();  // no templates at all
  presenter->ShowTimeup([&] { ++done; });
  Seconds(1.2);
  EXPECT_EQ(done, 2) << "the turn still ends";
}

// ---- Explosions ------------------------------------------------------------------------

TEST_F(FXPresenterTest, EachKindShowsItsBurstAndBeams) {
  SignalBus::OnExplodeItem(Item(2, 2, ItemType::NormalColor, ColorType::Color3));
  // One explosion shows this effect twice: one goes after a frame and the other lives on for up to
  // a second. The colour burst outlasts both.
  EXPECT_EQ(CountShowing("FX_Explode"), 2);
  EXPECT_EQ(CountShowing("FX_Explode_Color3"), 1);
  Steps(2);
  EXPECT_EQ(CountShowing("FX_Explode"), 1) << "the first burst lasts one frame";
  Seconds(1.0);
  EXPECT_EQ(CountShowing("FX_Explode"), 0);
  EXPECT_EQ(CountShowing("FX_Explode_Color3"), 1);
  Seconds(2.0);
  EXPECT_EQ(CountShowing("FX_Explode_Color3"), 0);

  // The item stands at the bottom, in row 6, but its beam covers the whole column and so is placed
  // at row 3, the middle of seven.
  presenter->ShowExplode(Item(3, 6, ItemType::VRocket, ColorType::Color1));
  auto beams = presenter->GetTransform()->Find("FX_VRocket");
  ASSERT_TRUE(beams);
  EXPECT_EQ(beams->Position(), grid->GetCell(3, 3)->Position()) << "the column beam stands mid-board";
}

TEST_F(FXPresenterTest, CombinedSpecialsShowTheirExtraEvenWhenTheItemShowsTheRest) {
  auto item = Item(1, 4, ItemType::HRocketBomb, ColorType::Color2);
  // Says that the item shows its own explosion. The presenter then leaves out the beam and the
  // burst, and adds just the bomb that makes up the second half of the combination.
  item->IsExplodeFX = true;
  presenter->ShowExplode(item);
  EXPECT_EQ(Showing(), std::vector<std::string>{"FX_Bomb"});
  // Lets the first bomb end, so that the counts below belong to the second call alone.
  Seconds(2);
  item->IsExplodeFX = false;
  presenter->ShowExplode(item);
  EXPECT_EQ(CountShowing("FX_Bomb"), 1);
  EXPECT_EQ(CountShowing("FX_HRocket"), 1);
  EXPECT_EQ(CountShowing("FX_Explode"), 1);
  EXPECT_EQ(CountShowing("FX_Explode_Color2"), 0) << "no colour burst after a beam";
  auto row = presenter->GetTransform()->Find("FX_HRocket");
  // The row beam keeps the item's row 4 and moves to the middle column 3.
  EXPECT_EQ(row->Position(), grid->GetCell(3, 4)->Position());
  EXPECT_NEAR(row->LocalEulerAngles().z, 270.0f, 1e-3);
  Seconds(2);
  presenter->ShowExplode(Item(5, 5, ItemType::Treasure, ColorType::None));
  EXPECT_TRUE(Showing().empty());
}

TEST_F(FXPresenterTest, PreExplodeGlowsOnceAndHidesOnce) {
  auto lightning = Item(0, 0, ItemType::Lightning, ColorType::Color1);
  // A lightning item gets no glow, so its PreExplodeFX stays empty.
  presenter->ShowPreExplode(lightning);
  EXPECT_FALSE(lightning->PreExplodeFX);
  auto item = Item(1, 1, ItemType::Bomb, ColorType::Color1);
  presenter->ShowPreExplode(item);
  auto glow = item->PreExplodeFX;
  // A second call must keep the running glow. A new one would overwrite the reference, and the
  // first would loop on with nobody to hide it.
  presenter->ShowPreExplode(item);
  EXPECT_EQ(item->PreExplodeFX, glow);
  EXPECT_EQ(CountShowing("FX_PreExplode"), 1);
  presenter->HidePreExplode(item);
  presenter->HidePreExplode(item);
  // The reference is cleared at once, though the effect itself needs a moment more to close. That
  // makes the second hide call above do nothing.
  EXPECT_FALSE(item->PreExplodeFX);
  Seconds(0.3);
  EXPECT_EQ(CountShowing("FX_PreExplode"), 0);
}

TEST_F(FXPresenterTest, TheGlowGoesWhenTheBoardExplodesItsItem) {
  auto cells = engine::SceneObject::Create("CellPresenter", controllerObject->GetTransform())
                   ->AddComponent<CellPresenter>();
  // The cell presenter reaches the effects through the level, so both links are set before its
  // Init().
  level->FXPresenter = presenter;
  level->CellPresenter = cells;
  cells->Init();
  auto item = Item(1, 1, ItemType::NormalColor, ColorType::Color1);
  presenter->ShowPreExplode(item);
  ASSERT_TRUE(item->PreExplodeFX);
  cells->RealExplodeAllCells(engine::List<Ref<Views::CellView>>({grid->GetCell(1, 1)}), nullptr, true);
  EXPECT_FALSE(item->PreExplodeFX);
  Seconds(0.3);
  EXPECT_EQ(CountShowing("FX_PreExplode"), 0) << "the looping glow does not stay behind";
}

TEST_F(FXPresenterTest, BoltsGrowToTheirTargetsThenFade) {
  engine::List<Ref<Views::CellView>> targets = engine::List<Ref<Views::CellView>>::New();
  for (int x : {2, 4, 6}) targets.Add(grid->GetCell(x, 5));
  SignalBus::OnExplodeLightning(grid->GetCell(0, 0), targets);
  EXPECT_EQ(CountShowing("FX_LightningPath"), 3);
  EXPECT_EQ(CountShowing("FX_LightningDot"), 3);
  const auto& c = *controller->FXConfig;
  // The extra 0.02 s is a little more than one frame, so that the step which completes the growth
  // has surely run.
  Seconds(c.LightningExpandDuration + 0.02);
  auto arc = presenter->GetTransform()
                 ->Find("FX_LightningPath")
                 ->Find("Arc")
                 ->Owner()
                 .GetComponent<engine::LineRenderer>();
  // The last point of the line is its growing tip. Find() returns the first bolt, which belongs to
  // the first target added, (2, 5).
  EXPECT_EQ(arc->Positions().back(), grid->GetCell(2, 5)->Position()) << "the first bolt reached its cell";
  Seconds(c.LightningDuration + c.LightningHideDuration);
  EXPECT_EQ(CountShowing("FX_LightningPath"), 0);
}

// ---- Score, energy, steps -----------------------------------------------------------

TEST_F(FXPresenterTest, AnItemAddsItsUnitsAndEveryFlightAnnouncesWhatItCarries) {
  std::vector<int> announced;
  SignalBus::OnAddScore.Add([&](bool isUser, int score) {
    EXPECT_TRUE(isUser);
    announced.push_back(score);
  });
  // The total is (3 + 1) units x 2 from the item x 3 from here = 24. Four units make four flyers,
  // each carrying 24 / 4 = 6. The player's own multiplier of 0 does not turn the score into
  // nothing.
  Services::NetService::Instance()->ScoreMultiple = 3;
  BattleInfo::UserInfo->ScoreMultiple = 0;
  auto item = Item(2, 2, ItemType::NormalColor, ColorType::Color3);
  item->Score = 3;
  item->ExtraScore = 1;
  item->Multiple = 2;
  presenter->ShowScore(item);
  EXPECT_EQ(BattleInfo::UserInfo->GetScore(), 24) << "added at once, before the flyers leave";
  EXPECT_EQ(CountShowing("FX_Score_Blue"), 4);
  EXPECT_EQ(level->_roundScore, 24) << "the round expects what the flights deliver";
  // The flights land between 0.2 s and 0.3 s, so the first check finds them all under way and the
  // second finds them all arrived.
  Seconds(0.2);
  EXPECT_TRUE(announced.empty());
  Seconds(0.1);
  EXPECT_EQ(announced, (std::vector<int>{6, 6, 6, 6}));
  Seconds(2);
  EXPECT_EQ(CountShowing("FX_Score_Blue"), 0);
}

TEST_F(FXPresenterTest, AFlyerThatCannotShowStillDeliversItsScore) {
  // With no templates the flyer has nothing to show. Its score must be announced all the same, or
  // the round would expect points that never come in.
  Loader()->FXPrefabDict = decltype(Loader()->FXPrefabDict)::New();
  int delivered = 0;
  SignalBus::OnAddScore.Add([&](bool, int score) { delivered += score; });
  SignalBus::OnExplodeCell(grid->GetCell(3, 3));  // no item: one point
  Seconds(1);
  EXPECT_EQ(BattleInfo::UserInfo->GetScore(), 1);
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(level->_roundScore, delivered);
}

TEST_F(FXPresenterTest, ConchesAnnounceFifteenAndTheOpponentsChestOpensHigher) {
  // Now the opponent moves, so the flyer is red and the signal reports false for isUser.
  StartBattle(/*ownTurn=*/false, /*leader=*/true);
  int delivered = 0;
  SignalBus::OnAddScore.Add([&](bool isUser, int score) {
    EXPECT_FALSE(isUser);
    delivered += score;
  });
  SignalBus::OnConchExplored(Item(1, 1, ItemType::Conch, ColorType::None), 3);
  EXPECT_EQ(CountShowing("FX_Score_Red"), 1);
  Seconds(1);
  // A single flyer brings the whole 15 in one announcement.
  EXPECT_EQ(delivered, 15);
  EXPECT_EQ(BattleInfo::OpInfo->GetScore(), 0) << "announced, never added";
}

TEST_F(FXPresenterTest, EnergyGoesToTheMoverForItsOwnColourOnly) {
  int arrivals = 0;
  SignalBus::OnEnergyAdded.Add([&] { ++arrivals; });
  // Of the next three items just the first gives energy: Color1 is the mover's own, Color2 is the
  // other player's, and Color3 belongs to neither.
  presenter->ShowScore(Item(0, 0, ItemType::NormalColor, ColorType::Color1));  // the leader's colour
  presenter->ShowScore(Item(1, 0, ItemType::NormalColor, ColorType::Color2));  // the other's, no sharing
  presenter->ShowScore(Item(2, 0, ItemType::NormalColor, ColorType::Color3));
  EXPECT_EQ(BattleInfo::UserInfo->GetEnergy(), 1) << "raised when the flight starts";
  // With a handler on this signal the other player's colour feeds the mover too, taking the energy
  // from 1 to 2.
  SignalBus::OnModeShareEnergy.Add([](auto) { return 0; });
  presenter->ShowScore(Item(3, 0, ItemType::NormalColor, ColorType::Color2));
  EXPECT_EQ(BattleInfo::UserInfo->GetEnergy(), 2);
  EXPECT_EQ(arrivals, 0);
  Seconds(2);
  // Two flights started, so two arrivals are reported, each with its own burst. The energy itself
  // was already there before they landed.
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(CountShowing("FX_Collect_Explode_Blue"), 2);

  // Lowers the limit to the energy already held, so the next item of the right colour has no room
  // left.
  BattleInfo::UserInfo->MaxEnergy = 2;
  presenter->ShowScore(Item(4, 0, ItemType::NormalColor, ColorType::Color1));
  EXPECT_EQ(BattleInfo::UserInfo->GetEnergy(), 2) << "full: no flyer";
  TutorialLevel(1);
  // The limit is raised again so that the tutorial level is the one thing that can hold the energy
  // back.
  BattleInfo::UserInfo->MaxEnergy = 10;
  presenter->ShowScore(Item(5, 0, ItemType::NormalColor, ColorType::Color1));
  EXPECT_EQ(BattleInfo::UserInfo->GetEnergy(), 2) << "no energy before the tutorial's second level";
  // Skips the tutorial rule: 2 + 3 = 5 even at level 1.
  presenter->ShowTreatureEnergy(Item(6, 0, ItemType::Treasure, ColorType::None), 3);
  EXPECT_EQ(BattleInfo::UserInfo->GetEnergy(), 5) << "chests give energy all the same";
}

TEST_F(FXPresenterTest, ExtraStepsStopAtTheLimitButTheLightsStillShow) {
  int added = 0;
  SignalBus::OnUserStepAdded.Add([&] { ++added; });
  auto combo = MakeRef<Datas::MatchCombo>();
  combo->ComboCells.Add(grid->GetCell(1, 1));
  combo->ComboCells.Add(grid->GetCell(2, 1));
  // One below the limit of 3, so the first combination still gives its step and the second does
  // not. The step counts at once, while the signal and the marker follow within 0.85 s.
  BattleInfo::UserInfo->Step = 2;
  SignalBus::OnMatchSpecial(combo);
  EXPECT_EQ(BattleInfo::UserInfo->Step, 3);
  EXPECT_EQ(CountShowing("FX_CommonLight_Blue"), 2);
  Seconds(0.85);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(CountShowing("FX_ExtraStep_Blue"), 1);
  SignalBus::OnMatchSpecial(combo);
  EXPECT_EQ(BattleInfo::UserInfo->Step, 3) << "at the limit";
  // Longer than the first announcement took, so a late second one would be noticed.
  Seconds(1);
  EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
