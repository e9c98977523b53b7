/*
 * Runs explosion chains on a 5x5 board and tells from the time the completion callback takes which
 * waits the chain went through. A chain works in passes: a pass waits as long as the specials in
 * it require, the cells those specials reach go into the next pass, and a pass without specials
 * waits the common delay and ends the chain. ExplodeCells then adds the items' explosion delay,
 * while PreExplodeCells hands over the reached cells. Effect lengths come from handlers on static
 * SignalBus slots or, in the second fixture, from a Lua script. Time advances in steps of a
 * sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/swap_records.h"
#include "board_view/cell_board_fixture.h"
#include "board_view/cells/explode_item_util.h"
#include "board_view/effects/fx_presenter.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Tools::SignalBus;
using Types::ItemType;
using CellList = CellPresenter::CellList;

class ChainTest : public Testing::CellBoardTest {
 protected:
  void SetUp() override {
    CellBoardTest::SetUp();
    auto& c = *controller->BattleConfig;
    // The delays differ so that a total shows which passes ran: a bomb, then a rocket, then a
    // plain pass add up to 0.5 + 0.3 + 0.1 = 0.9 s. Changing one shifts the sums the tests below
    // expect.
    c.CheckCommonDelay = 0.1f;
    c.CheckSpecialBombDelay = 0.5f;
    c.CheckSpecialRocketDelay = 0.3f;
    c.CheckSpecialCupidHeartDelay = 0.7f;
    c.ItemExplodeDelay = 0.2f;
    // Each row is the one above shifted by one letter, so no two adjacent cells start alike and a
    // test decides by its own Put calls which specials take part.
    Board({"abcde", "bcdea", "cdeab", "deabc", "eabcd"});
    Utilities::Match3Util::ClearPreLightnings();
  }
  // The slots are static and outlive the fixture, while several handlers capture a test's locals
  // by reference. A handler left in place would be called by a later test with dangling
  // references, and its return value would change that test's waits.
  void TearDown() override {
    for (auto* slot : {&SignalBus::OnModeButterflyEffect}) slot->Clear();
    SignalBus::OnExplodeButterfly.Clear();
    SignalBus::OnExplodeMushroom.Clear();
    SignalBus::OnExplodeBatLightning.Clear();
    CellBoardTest::TearDown();
  }
  /// Steps until `done` or `seconds` pass; the seconds it took.
  double RunUntil(const bool& done, double seconds = 10) {
    // `done` is a reference, so a callback that sets it during Steps ends the loop. The default
    // limit of 10 s allows 600 steps; when it runs out, the limit itself is returned, which fails
    // the duration checks that follow.
    int steps = 0;
    while (!done && steps < seconds * 60) Steps(1), ++steps;
    return steps / 60.0;
  }
};

TEST_F(ChainTest, PlainItemsTakeOnePassAndCompleteOnceAfterTheLastExplosion) {
  bool done = false;
  int completions = 0;
  // The getter is true while no chain runs, so it reads the other way round from its name.
  EXPECT_TRUE(cells->GetIsCheckingSpecial());
  cells->ExplodeCells(CellList({At(0, 0), At(1, 0), At(2, 0)}), [&] { done = true, ++completions; }, true);
  EXPECT_TRUE(At(0, 0)->IsLocked()) << "pre-exploding holds the cell";
  Steps(1);
  EXPECT_FALSE(cells->GetIsCheckingSpecial()) << "false while a chain runs";
  // The single step taken above is not part of `took`. The tolerance of 0.05 s, three frames,
  // absorbs it.
  const double took = RunUntil(done);
  EXPECT_EQ(completions, 1);
  // one frame, the pass's common wait, then the items' explosion delay
  EXPECT_NEAR(took, 1.0 / 60 + 0.1 + 0.2, 0.05);
  EXPECT_TRUE(cells->GetIsCheckingSpecial());
  for (int x = 0; x < 3; ++x) {
    EXPECT_FALSE(At(x, 0)->MatchItem);
    EXPECT_FALSE(At(x, 0)->IsLocked());
  }
  EXPECT_EQ(cells->GetPreCreateCount(cells->CellRoutes[0]), 1) << "each explosion owes its route an item";
}

TEST_F(ChainTest, ABombSetsOffARocketInItsAreaAndTheCompletionGetsBoth) {
  Put(2, 2, ItemType::Bomb);
  Put(2, 4, ItemType::HRocket);  // inside the bomb's diamond
  CellList reached;
  bool done = false;
  cells->PreExplodeCells(CellList({At(2, 2)}), [&](CellList cells) { reached = cells, done = true; });
  const double took = RunUntil(done);
  // The callback assigns `reached`, so it is still unset if the chain never completed; the test
  // has to stop here before using it.
  ASSERT_TRUE(reached);
  // pass 1 waits for the bomb, pass 2 for the rocket, pass 3 the common wait
  EXPECT_NEAR(took, 1.0 / 60 + 0.5 + 0.3 + 0.1, 0.05);
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(reached.Contains(At(x, 4))) << "the rocket's row, x " << x;
  // The rocket's own cell is reached twice, by the bomb and by the rocket's row, but may be listed
  // only once.
  for (const auto& cell : reached) EXPECT_EQ(std::count(reached.begin(), reached.end(), cell), 1);
  EXPECT_TRUE(reached.Contains(At(0, 2)) && reached.Contains(At(2, 0)));
  // PreExplodeCells marks items without exploding them, so the rocket is still on its cell after
  // the completion.
  EXPECT_EQ(At(2, 4)->MatchItem->ItemState, States::ItemState::PreExplode);
}

// Both specials share the first pass, and their waits neither add up nor fall to the bomb. The
// mushroom's wait is the larger of its effect (0.6) and the cupid-heart delay (0.7), so the chain
// ends near 0.017 + 0.7 + 0.1 = 0.82 s. With the bomb's 0.5 it would be over by 0.62 s, before the
// check at 0.71 s.
TEST_F(ChainTest, AMushroomPassWaitsForTheMushroomNotTheBomb) {
  Put(0, 0, ItemType::Mushroom);
  Put(4, 4, ItemType::Bomb);
  SignalBus::OnExplodeMushroom.Add([](engine::Ref<Views::CellView>, CellList) { return 0.6f; });
  bool done = false;
  cells->PreExplodeCells(CellList({At(0, 0), At(4, 4)}), [&](CellList) { done = true; });
  Seconds(1.0 / 60 + 0.69);
  EXPECT_FALSE(done) << "the cupid-heart delay, larger than the effect";
  // pass 2 catches the mushroom's colour; none of them is special
  EXPECT_TRUE(RunUntil(done) < 0.2);
}

TEST_F(ChainTest, ABatWhoseFlightTakesNoTimeStillWaitsASecond) {
  Put(1, 1, ItemType::BatNormal, Types::ColorType::Color2);
  // The returned number is the flight's length in seconds. Zero counts as no length, and the chain
  // falls back to one second.
  SignalBus::OnExplodeBatLightning.Add([](engine::Ref<Views::CellView>, CellList) { return 0.0f; });
  bool done = false;
  cells->PreExplodeCells(CellList({At(1, 1)}), [&](CellList) { done = true; });
  EXPECT_NEAR(RunUntil(done), 1.0 / 60 + 1.0 + 0.1, 0.05);
}

TEST_F(ChainTest, EmptyAndSpentInputsCompleteAtOnce) {
  int calls = 0;
  // No Steps call follows in this test, so each completion has to run before the call that
  // received it returns.
  cells->ExplodeCells(CellList::New(), [&] { ++calls; }, true);
  EXPECT_EQ(calls, 1);
  At(3, 3)->MatchItem = nullptr;
  cells->StrikeCell(At(3, 3), [&] { ++calls; });
  EXPECT_EQ(calls, 2) << "striking an empty cell waits for nothing";
  // An item already marked cannot be marked again, which leaves PreExplodeCells nothing to take.
  // The completion still runs, but with a list that tests false, so callers have to check it
  // before use.
  At(0, 0)->MatchItem->PreExplode(true);
  CellList got = CellList::New();
  cells->PreExplodeCells(CellList({At(0, 0)}), [&](CellList cells) { got = cells, ++calls; });
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(got) << "nothing could be pre-exploded";
}

TEST_F(ChainTest, ButterfliesWithoutAHandlerExplodeAtOnce) {
  // Only the mode slot gets a handler; OnExplodeButterfly stays empty, so nobody would ever call
  // back to release the cells.
  SignalBus::OnModeButterflyEffect.Add([](engine::Ref<Datas::Combo>) { return 1; });
  Put(0, 0, ItemType::Butterfly);
  bool done = false;
  cells->ExplodeCells(CellList({At(0, 0), At(1, 0)}), [&] { done = true; }, true);
  RunUntil(done, 3);
  EXPECT_TRUE(done) << "no handler must not leave the cells locked for ever";
  EXPECT_FALSE(At(0, 0)->IsLocked());
}

TEST_F(ChainTest, TwoButterfliesGoOneIntervalApartAndTheLastOneReleasesTheCells) {
  controller->BattleConfig->ButterflyExplodeInterval = 0.3f;
  SignalBus::OnModeButterflyEffect.Add([](engine::Ref<Datas::Combo>) { return 1; });
  Put(0, 0, ItemType::Butterfly);
  Put(1, 0, ItemType::Butterfly);
  std::vector<std::function<void()>> callbacks;
  std::vector<std::int64_t> frames;
  // The handler keeps each `done` instead of calling it, so the test decides when, and in which
  // order, the butterflies finish.
  SignalBus::OnExplodeButterfly.Add([&](engine::Ref<Views::ItemView>, std::function<void()> done) {
    callbacks.push_back(done);
    frames.push_back(engine::Time::FrameCount());
  });
  bool done = false;
  cells->OnlyExplodeCells(CellList({At(0, 0), At(1, 0), At(2, 0)}), [&] { done = true; }, true);
  Seconds(0.4);
  ASSERT_EQ(callbacks.size(), 2u);
  // 0.3 s at 60 frames a second is 18 frames. The 0.4 s stepped above is enough for the second
  // butterfly to have started.
  EXPECT_NEAR(static_cast<double>(frames[1] - frames[0]), 18, 1);
  callbacks[1]();  // the last one answers first: the cells go
  // The first butterfly's answer arrives after the cells have been released and must do no harm.
  callbacks[0]();
  RunUntil(done, 1);
  EXPECT_TRUE(done);
}

TEST_F(ChainTest, ABoardEndedMidChainLetsItsItemsGo) {
  // A rocket caught by a bomb holds its row, its own cell among them, and a bat merged
  // on its own cell aims at itself: both still in play when the battle scene goes.
  Put(2, 2, ItemType::Bomb);
  // Held weakly so that the test itself does not keep the rocket alive; the checks at the end
  // depend on that.
  engine::Weak<Views::ItemView> rocket(Put(2, 4, ItemType::HRocket));
  cells->PreExplodeCells(CellList({At(2, 2)}), [](CellList) {});
  // The bomb's pass ends at about 0.52 s and the rocket's at about 0.82 s, so 0.6 s falls inside
  // the rocket's pass.
  Seconds(0.6);
  ASSERT_TRUE(rocket && rocket->RelatedCells.Contains(At(2, 4))) << "the rocket's pass is under way";
  auto bat = Put(0, 0, ItemType::Bat);
  cells->ExplodeMergeItem(At(1, 0)->MatchItem, bat, nullptr);
  // The bat now refers to itself. If that were a counted reference nobody cleared, the bat would
  // outlive the board.
  ASSERT_EQ(bat->TriggerItem, bat);
  engine::Weak<Views::ItemView> batView(bat);
  // Drops the test's own strong reference; otherwise batView could not expire.
  bat = nullptr;

  // The fixture's references go before the pools and scenes are torn down, so that an item still
  // alive at the end is held by something other than the test.
  grid = nullptr, driver->GridPresenter = nullptr;
  cells = nullptr, drops = nullptr, items = nullptr, driver = nullptr, controller = nullptr;
  Services::BattleResourceLoader::ResetSingleton();
  engine::Pools::DestroyAll();
  engine::SceneManager::Shutdown();
  Steps(1);  // the routines of the objects that went end on the next step
  EXPECT_FALSE(rocket.Raw());
  EXPECT_FALSE(batView.Raw());
}

TEST_F(ChainTest, AHeroSkillsChainKeepsItsOwnWaitsAndFiresOnlyItsOwnSpecials) {
  // The effect's own length does not hold up a hero's chain: the mushroom waits its
  // delay only. A musical note is no special of this chain and keeps its diagonals.
  Put(0, 0, ItemType::Mushroom);
  Put(3, 3, ItemType::MusicalNote);
  // At 3.0 s the effect is far longer than the 0.7 s delay, so a chain that waited for it would
  // miss the expected 1.02 s by a wide margin.
  SignalBus::OnExplodeMushroom.Add([](engine::Ref<Views::CellView>, CellList) { return 3.0f; });
  bool done = false;
  Tools::ExplodeItemUtil::ExplodeCells(CellList({At(0, 0), At(3, 3)}), [&] { done = true; }, true);
  // a frame, the cupid-heart delay, the last empty wave, the items' explosion delay
  EXPECT_NEAR(RunUntil(done), 1.0 / 60 + 0.7 + 0.1 + 0.2, 0.05);
  EXPECT_FALSE(At(3, 3)->MatchItem);
  EXPECT_TRUE(At(2, 2)->MatchItem) << "a note's diagonal is not taken";
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

namespace Pelorin::Match3::Presenters {
namespace {

// Neither butterfly slot has a handler here, unlike in the match test above, and the hero's chain
// still has to empty and unlock the cell.
TEST_F(ChainTest, AHeroSkillsButterflyWithoutAHandlerGoesStraightOn) {
  Put(2, 2, ItemType::Butterfly);
  bool done = false;
  Tools::ExplodeItemUtil::ExplodeCells(CellList({At(2, 2), At(3, 2)}), [&] { done = true; }, true);
  RunUntil(done, 3);
  EXPECT_TRUE(done);
  EXPECT_FALSE(At(2, 2)->MatchItem);
  EXPECT_FALSE(At(2, 2)->IsLocked());
}

TEST_F(ChainTest, AHeroSkillsBombChainsLikeAMatch) {
  Put(1, 1, ItemType::Bomb);
  bool done = false;
  Tools::ExplodeItemUtil::ExplodeCells(CellList({At(1, 1)}), [&] { done = true; }, true);
  RunUntil(done, 5);
  EXPECT_TRUE(done);
  // (1, 3) is two cells straight below the bomb, while (4, 4) is three away on both axes and keeps
  // its item.
  EXPECT_FALSE(At(1, 3)->MatchItem) << "in the bomb's diamond";
  EXPECT_TRUE(At(4, 4)->MatchItem);
}

// The effects presenter's script tells the chain how long the mushroom's and the bat's
// effects last, in place of their hub handlers; it is asked only while the slot has one.
constexpr const char* kEffectLengths = R"(
local Lengths = {}
Lengths.__index = Lengths
function Lengths.new() return setmetatable({ asked = "" }, Lengths) end
function Lengths:ShowMushroom(cell, cells) self.asked = self.asked .. "mushroom " return 1.5 end
function Lengths:ShowExplodeBatLightning(cell, cells) self.asked = self.asked .. "bat " return 1.2 end
return Lengths
)";

// Adds an effects presenter with a bound Lua script to the chain board. The script notes each
// question it gets in `asked`, so a test can check both the wait and who supplied it.
class ChainScriptTest : public ChainTest {
 protected:
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override {
    // The file name without its extension is the path SetUp gives to the script component, so the
    // two have to change together.
    files.push_back({"EffectLengths.txt", "script", {"LuaScripts"}, kEffectLengths});
  }
  void SetUp() override {
    ChainTest::SetUp();
    // The environment has to exist before the component is activated and binds its script.
    OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    // Made inactive, as the battle scene makes it, so that the script binds with its path.
    auto object = engine::SceneObject::Create("FXPresenter", driver->GetSceneObject()->GetTransform());
    object->SetActive(false);
    driver->FXPresenter = object->AddComponent<FXPresenter>();
    script = object->AddComponent<OrlamEngine::Lua::LuaObjectBehaviour>();
    script->SetLuaScriptPath("EffectLengths");
    object->SetActive(true);
  }
  void TearDown() override {
    // The object goes first because its component holds a table that lives in the Lua environment
    // destroyed below.
    if (auto object = script ? script->GetSceneObject() : nullptr) object->DestroyNow();
    script = nullptr;
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    ChainTest::TearDown();
  }
  std::string Asked() const {
    // Also empty while no table is bound, so an empty answer alone does not prove that the script
    // was loaded.
    return script->GetTable() ? script->GetTable()->Get<std::string>("asked") : "";
  }
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> script;
};

TEST_F(ChainScriptTest, TheEffectsScriptAnswersInPlaceOfTheHubHandlers) {
  Put(0, 0, ItemType::Mushroom);
  int raised = 0;
  SignalBus::OnExplodeMushroom.Add([&](engine::Ref<Views::CellView>, CellList) { return ++raised, 0.1f; });
  bool done = false;
  cells->PreExplodeCells(CellList({At(0, 0)}), [&](CellList) { done = true; });
  // Checked at about 1.47 s, while the chain is due at 0.017 + 1.5 + 0.1 = 1.62 s. With the
  // handler's 0.1 s the cupid-heart delay would decide, and the chain would be over by 0.82 s.
  Seconds(1.0 / 60 + 1.45);
  EXPECT_FALSE(done) << "the script's 1.5 s, longer than the cupid-heart delay";
  EXPECT_LT(RunUntil(done), 0.2);
  EXPECT_EQ(raised, 0) << "the slot's handler is not raised while the script answers";
  EXPECT_EQ(Asked(), "mushroom ");
}

TEST_F(ChainScriptTest, ABatFlightTakesTheScriptsLength) {
  Put(1, 1, ItemType::BatNormal, Types::ColorType::Color2);
  SignalBus::OnExplodeBatLightning.Add([](engine::Ref<Views::CellView>, CellList) { return 0.0f; });
  bool done = false;
  cells->PreExplodeCells(CellList({At(1, 1)}), [&](CellList) { done = true; });
  // The handler's zero would mean the one-second fallback and a total of 1.12 s, outside the
  // tolerance around 1.32 s.
  EXPECT_NEAR(RunUntil(done), 1.0 / 60 + 1.2 + 0.1, 0.05);
  EXPECT_EQ(Asked(), "bat ");
}

TEST_F(ChainScriptTest, WithoutASlotHandlerTheScriptIsNotAsked) {
  Put(1, 1, ItemType::BatNormal, Types::ColorType::Color2);
  bool done = false;
  cells->PreExplodeCells(CellList({At(1, 1)}), [&](CellList) { done = true; });
  // Had the script been asked, its 1.2 s would have made this 1.32 s.
  EXPECT_NEAR(RunUntil(done), 1.0 / 60 + 1.0 + 0.1, 0.05) << "no flight length: a second";
  EXPECT_EQ(Asked(), "");
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
