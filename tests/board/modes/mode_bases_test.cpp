/*
 * Tests what the battle modes have in common: the registry that turns a ModeType into a rule
 * object, the static multiplier tables with their getters, the Lua script that moves those tables,
 * and the base class of the special elements. Scene, controller and presenters are put together by
 * hand, and the modes take their presenters from that battle. The table modes work in two steps:
 * matched cells are noted first, then a settle raises the hook that changes the table. The tables
 * outlive a test, so releasing a mode has to put them back to their start values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content_scripts.h"

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/board_picture.h"
#include "board/modes/base_unusual_element.h"
#include "board/modes/mode_registry.h"
#include "board/modes/multiplier_modes.h"
#include "board/modes/score_hook_modes.h"
#include "board/robot_detect.h"
#include "board_view/item_presenter.h"
#include "core/heard_hub_slots.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Match3::Tools {
namespace {

using engine::Ref;
using Types::ColorType;
using Types::ModeType;
using Utilities::Match3Util;

/// A battle scene with a controller and a driver over a small board.
class ModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from an empty scene, with no controller left that a mode could find instead of the
    // one built here.
    engine::SceneManager::Shutdown();
    board = Testing::MakeBoard({"abc", "bca", "cab"});
    controller = engine::SceneObject::Create("Match3")->AddComponent<Controllers::Match3Controller>();
    controller->LevelPresenter = engine::MakeRef<Presenters::LevelPresenter>();
    // Has to be set before a mode starts, since the mode takes its grid from here.
    controller->LevelPresenter->GridPresenter = board;
    controller->LevelPresenter->ItemPresenter = engine::MakeRef<Presenters::ItemPresenter>();
    for (const auto& cell : board->ExistingCells)
      controller->LevelPresenter->ItemPresenter->Items.Add(cell->MatchItem);
    // A perk still in use from another test would keep the column multiples from growing.
    Managers::ConfigStateManager::ResetSingleton();
  }
  void TearDown() override {
    // Released while the controller still stands: the FreelyMove mode, for one, clears a flag on
    // its LevelPresenter at this point.
    for (auto& mode : modes) mode->Release();
    engine::SceneManager::Shutdown();
    Managers::ConfigStateManager::ResetSingleton();
  }

  Ref<BaseModeElement> Start(ModeType type) {
    auto data = engine::MakeRef<Datas::ModeData>();
    data->id = static_cast<int>(type);
    data->ModeType = type;
    // A type without a class gives an empty Ref, which is returned but not stored, so `modes`
    // holds no null that a release loop would trip over.
    auto mode = ModeRegistry::Create(type);
    if (mode) {
      mode->Init(data);
      modes.push_back(mode);
    }
    return mode;
  }
  // Empties the list too, so TearDown does not release the same modes again and a test can look at
  // the hub after the release.
  void ReleaseAll() {
    for (auto& mode : modes) mode->Release();
    modes.clear();
  }

  Ref<Presenters::GridPresenter> board;
  Ref<Controllers::Match3Controller> controller;
  std::vector<Ref<BaseModeElement>> modes;
};

TEST_F(ModeTest, RegistryBuildsTheModesWithAClassAndTheyHoldTheirHook) {
  EXPECT_FALSE(ModeRegistry::Create(ModeType::QuickDuel)) << "404 builds no rule object";
  EXPECT_FALSE(ModeRegistry::Create(static_cast<ModeType>(999)));
  const auto boom = Start(ModeType::ColorBoom);
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->ModeType, ModeType::ColorBoom);
  EXPECT_EQ(boom->GridPresenter.Get(), board.Get()) << "the battle's presenters";
  EXPECT_TRUE(SignalBus::OnModeColorBoom);
  // A combo with nothing filled in rates 0.
  EXPECT_EQ(SignalBus::OnModeColorBoom(engine::MakeRef<Datas::Combo>()), 0);

  Start(ModeType::FreelyMove);
  EXPECT_TRUE(controller->LevelPresenter->IsFreelyMove);
  ReleaseAll();
  EXPECT_FALSE(SignalBus::OnModeColorBoom) << "released, the slot is empty";
  EXPECT_FALSE(controller->LevelPresenter->IsFreelyMove);
}

// After a battle no hub slot keeps a handler of a play mode's.
TEST_F(ModeTest, EveryModeLeavesTheHubAsItFoundItWhenReleased) {
  const auto before = Testing::HeardHubSlots();
  int modesWithAClass = 0;
  for (int id = 400; id < 500; ++id) {
    const auto type = static_cast<ModeType>(id);
    // This object only shows whether the id has a class and is dropped without Init; Start makes
    // the one that listens.
    if (!ModeRegistry::Create(type)) continue;
    ++modesWithAClass;
    ASSERT_TRUE(Start(type)) << id;
    ReleaseAll();
    EXPECT_EQ(Testing::HeardHubSlots(), before) << id;
  }
  // Without this count the loop would also pass if the registry built nothing, since the ids
  // without a class are skipped.
  EXPECT_EQ(modesWithAClass, 24);
}

TEST_F(ModeTest, MultipliersAreOneWithoutTheirMode) {
  // Written straight into the static table to show that the getter goes by the mode and not by the
  // entry. The 1 is put back below, because no mode is running whose release would do it.
  ModeColumnMania::ColumnMultiples[2] = 9;
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(2), 1) << "whatever the table holds";
  ModeColumnMania::ColumnMultiples[2] = 1;
  EXPECT_EQ(Match3Util::GetModeCellMultiple(board->GetCell(2, 0)), 1);
  EXPECT_EQ(Match3Util::GetModeItemMultiple(nullptr), 1);
  EXPECT_EQ(Match3Util::GetModeCellMultiple(nullptr), 1);

  // One mode scales by colour and the other by column, and both apply at once: 35 is the product
  // of the two for Color4 in the seventh column, index 6. That column needs the wider board, as
  // the fixture's has three.
  Start(ModeType::BountyHunter);
  Start(ModeType::LadderColumns);
  auto item = engine::MakeRef<Views::ItemView>();
  item->ColorType = ColorType::Color4;
  auto wide = Testing::MakeBoard({"abcdefg"});
  EXPECT_EQ(Match3Util::GetModeItemMultiple(item) * Match3Util::GetModeCellMultiple(wide->GetCell(6, 0)), 35);
  EXPECT_EQ(ModeLadderColumns::GetColumnMultiple(7), 1) << "beyond the seventh column";
  item->ColorType = ColorType::Color1;
  EXPECT_EQ(Match3Util::GetModeItemMultiple(item), 1) << "a colour outside the table";
}

TEST_F(ModeTest, ColumnManiaGrowsMatchedColumnsToTenUnlessAPerkIsUsed) {
  auto mania = Start(ModeType::ColumnMania);
  // Both cells lie in column 1, yet a move raises the column by just 1, because a column is noted
  // once however many of its cells match.
  const auto column1 = engine::List<Ref<Views::CellView>>{board->GetCell(1, 0), board->GetCell(1, 1)};
  std::vector<int> updates;
  SignalBus::OnModeColumnMultipleUpdate.Add(
      [&](engine::List<int> multiples) { updates.push_back(multiples[1]); });
  // From 1, nine moves reach the limit of 10. Moves ten and eleven change nothing and send no
  // update, hence 9 updates for 11 moves.
  for (int move = 0; move < 11; ++move) {
    ModeColumnMania::AddColumns(column1);
    SignalBus::OnModeColumnMania(nullptr);
  }
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(1), 10);
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(0), 1);
  EXPECT_EQ(updates.size(), 9u) << "no update once nothing changes";

  // Noted before the perk is used. While the perk is in use the hook neither grows the column nor
  // forgets it, so the same note takes effect on the first settle after FinishPerks and 1 becomes
  // 2.
  ModeColumnMania::AddColumns({board->GetCell(0, 0)});
  Managers::ConfigStateManager::Instance()->UsePerks(Datas::PerksType::Hammer);
  SignalBus::OnModeColumnMania(nullptr);
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(0), 1) << "a perk's move changes nothing";
  Managers::ConfigStateManager::Instance()->FinishPerks();
  SignalBus::OnModeColumnMania(nullptr);
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(0), 2) << "its columns wait for the next update";
  SignalBus::OnModeColumnMultipleUpdate.Clear();

  ReleaseAll();
  // The table is static, so without this reset the next battle would start with the old multiples.
  for (int multiple : ModeColumnMania::ColumnMultiples) EXPECT_EQ(multiple, 1);
}

TEST_F(ModeTest, ScoreMarketDropsMatchedColoursAndRaisesTheRest) {
  Start(ModeType::ScoreMarket);
  auto cell = board->GetCell(0, 0);
  cell->MatchItem->ColorType = ColorType::Color4;
  engine::List<ColorType> changed;
  SignalBus::OnModeItemSpecialScoreUpdate.Add([&](engine::List<ColorType> colors) { changed = colors; });
  // The table holds Color3 to Color6, each starting at 3. The matched Color4 drops to 1 while the
  // other three rise by one to 4.
  ModeScoreMarket::AddColors({cell});
  SignalBus::OnModeScoreMarket(nullptr);
  EXPECT_EQ(ModeScoreMarket::GetColorTypeItemMultiple(ColorType::Color4), 1);
  EXPECT_EQ(ModeScoreMarket::GetColorTypeItemMultiple(ColorType::Color3), 4);
  EXPECT_EQ(
      std::vector<ColorType>(changed.begin(), changed.end()),
      (std::vector<ColorType>{ColorType::Color4, ColorType::Color3, ColorType::Color5, ColorType::Color6}))
      << "the matched colour first, then the rising ones in key order";
  // Ten more moves would take Color3 from 4 to 14; it stops at 10.
  for (int move = 0; move < 10; ++move) {
    ModeScoreMarket::AddColors({cell});
    SignalBus::OnModeScoreMarket(nullptr);
  }
  EXPECT_EQ(ModeScoreMarket::GetColorTypeItemMultiple(ColorType::Color3), 10) << "up to the maximum";
  SignalBus::OnModeItemSpecialScoreUpdate.Clear();
  ReleaseAll();
  for (const auto& [color, score] : ModeScoreMarket::ItemScoreDict) EXPECT_EQ(score, 3);
}

TEST_F(ModeTest, MovesMultiplierResetsThePlayerToMove) {
  Datas::BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::UserInfo->UserId = "me";
  Datas::BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::OpInfo->UserId = "you";
  Datas::BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  // The opponent is to move, so the reset has to follow SidePlayer and not the local user.
  Datas::BattleInfo::GenInfo->SidePlayer = "you";
  Datas::BattleInfo::OpInfo->ScoreMultiple = 4;
  Start(ModeType::MovesMultiplier);
  std::string reported;
  SignalBus::OnScoreMultiplierUpdate.Add([&](bool, std::string id, int) { reported = id; });
  SignalBus::OnRoundChange();
  EXPECT_EQ(Datas::BattleInfo::OpInfo->ScoreMultiple, 1);
  EXPECT_EQ(reported, "you");
  ReleaseAll();
  Datas::BattleInfo::OpInfo->ScoreMultiple = 4;
  SignalBus::OnTurnChange();
  EXPECT_EQ(Datas::BattleInfo::OpInfo->ScoreMultiple, 4) << "released";
  SignalBus::OnScoreMultiplierUpdate.Clear();

  Match3Util::AddScore(Datas::BattleInfo::UserInfo, 30);
  Match3Util::AddScore(Datas::BattleInfo::UserInfo, 12);
  EXPECT_EQ(Datas::BattleInfo::UserInfo->GetScore(), 42);
  // SetEnergy replaces the value and AddEnergy adds to it, 7 + 1 = 8. GetSavedInfo finds the same
  // player by id.
  Match3Util::SetEnergy(Datas::BattleInfo::OpInfo, 7);
  Match3Util::AddEnergy(Datas::BattleInfo::OpInfo, 1);
  EXPECT_EQ(Datas::BattleInfo::GetSavedInfo("you")->Energy, 8);
  Datas::BattleInfo::Reset();
}

TEST_F(ModeTest, TheBattleScriptsMoveTheMultiplierTablesWhenAMoveSettles) {
  // Column 1 is c from end to end, so one match touches a single column and a single colour, and
  // both tables are easy to follow.
  board = Testing::MakeBoard({"aca", "bcb", "aca"});
  // The presenter still holds the fixture's board, so it needs the new one before the modes start.
  controller->LevelPresenter->GridPresenter = board;
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->AddLoader(
      [](std::string_view module, std::string&) { return zintaro::testing::ContentScript(module); });
  auto match = engine::MakeRef<Datas::MatchCombo>();
  match->ComboCells =
      engine::List<Ref<Views::CellView>>{board->GetCell(1, 0), board->GetCell(1, 1), board->GetCell(1, 2)};
  lua->Globals()->Set("combos", engine::List<Ref<Datas::MatchCombo>>{match});
  // Kept in a Lua global, because each Run is a chunk of its own and would not see a local of
  // another.
  lua->Run(R"(Multipliers = require("Game/Battle/FSMStates/ModeMultipliers"))", "require");
  const auto move = [&] {
    lua->Run("Multipliers.NoteMatches(combos)", "match");
    lua->Run("Multipliers.Settle()", "settle");
  };

  move();
  EXPECT_TRUE(ModeColumnMania::ColumnSet.IsEmpty()) << "no mode runs: nothing is noted";
  Start(ModeType::ColumnMania);
  Start(ModeType::ScoreMarket);
  // Noting and settling are run apart here, because in between the tables must still hold the
  // values the matched items are scored with.
  lua->Run("Multipliers.NoteMatches(combos)", "match");
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(1), 1) << "the match explodes at the old values";
  lua->Run("Multipliers.Settle()", "settle");
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(1), 2);
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(0), 1);
  EXPECT_EQ(ModeScoreMarket::GetColorTypeItemMultiple(ColorType::Color3), 1) << "the matched colour";
  EXPECT_EQ(ModeScoreMarket::GetColorTypeItemMultiple(ColorType::Color4), 4);
  // Nothing was noted since the last settle, so neither table moves. Otherwise Color4 would climb
  // to 5 on a move without a match.
  lua->Run("Multipliers.Settle()", "settle");
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(1), 2) << "a move that matched nothing changes nothing";
  EXPECT_EQ(ModeScoreMarket::GetColorTypeItemMultiple(ColorType::Color4), 4);
  move();
  EXPECT_EQ(ModeColumnMania::GetColumnMultiple(1), 3);
  EXPECT_EQ(ModeScoreMarket::GetColorTypeItemMultiple(ColorType::Color4), 5);
}

/// An element that lays double-score covers, as a concrete element would set itself up.
class CoverElement : public BaseUnusualElement {
 public:
  // FindCellCoverCount takes no argument; it counts the covers of the type set here.
  void Init() override {
    UnusualType = Types::UnusualType::DoubleScore;
    CoverType = Types::CoverType::DoubleScore;
    CellType = Types::CellType::Normal;
    BaseUnusualElement::Init();
  }
};

TEST_F(ModeTest, ElementsCountTheBoardAndWaitForTheFirstFill) {
  auto element = engine::MakeRef<CoverElement>();
  element->Init();
  EXPECT_TRUE(element->InitialEnter);
  SignalBus::OnDropNoneStateDone();
  EXPECT_FALSE(element->InitialEnter);

  // Nine plain items less the exploding one leave 8.
  board->GetCell(0, 0)->MatchItem->IsExploding = true;
  EXPECT_EQ(element->FindItemCount(Types::ItemType::NormalColor), 8) << "an exploding item is not counted";
  auto cover = engine::MakeRef<Views::CellCoverView>();
  cover->CoverType = Types::CoverType::DoubleScore;
  board->GetCell(1, 1)->Cover = cover;
  EXPECT_EQ(element->FindCellCoverCount(), 1);
  EXPECT_EQ(element->FindCellCount(), 9);

  // Release empties this slot completely, along with handlers the element did not add.
  SignalBus::OnPreStart.Add([] {});
  element->Release();
  EXPECT_FALSE(SignalBus::OnPreStart) << "whoever had assigned it";
  // Release sets the flag back to true, and the settle raised afterwards cannot clear it because
  // the element's handler is gone.
  EXPECT_TRUE(element->InitialEnter);
  SignalBus::OnDropNoneStateDone();
  EXPECT_TRUE(element->InitialEnter) << "no longer listening";
}

TEST_F(ModeTest, RandomPicksDrawOncePerPick) {
  const auto list = engine::List<int>{10, 20, 30};
  RandomTool::SetSeed(77);
  // Five are asked for but three exist, so all three come back, in the order they were drawn.
  const auto picked = BaseUnusualElement::GetRandomItems(list, 5);
  RandomTool::SetSeed(77);
  std::vector<int> remaining{10, 20, 30}, want;
  // Repeats the picks by hand from the same seed. Each draw is bounded by what is left, 3, then 2,
  // then 1, and a picked value is taken out so that it cannot come twice.
  for (int i = 0; i < 3; ++i) {
    const int at = RandomTool::Next(static_cast<int>(remaining.size()));
    want.push_back(remaining[static_cast<std::size_t>(at)]);
    remaining.erase(remaining.begin() + at);
  }
  EXPECT_EQ(std::vector<int>(picked.begin(), picked.end()), want);
  EXPECT_EQ(list.Count(), 3) << "the given list stays";
  // Zero picks and an empty list must leave the random state alone, or later draws would shift;
  // the empty list gives the default int, 0.
  const auto seed = RandomTool::GetSeed();
  EXPECT_EQ(BaseUnusualElement::GetRandomItems(list, 0).Count(), 0);
  EXPECT_EQ(BaseUnusualElement::GetRandomItem(engine::List<int>::New()), 0);
  EXPECT_EQ(RandomTool::GetSeed(), seed) << "no draw";
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
