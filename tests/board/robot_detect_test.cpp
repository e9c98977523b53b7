/*
 * Checks how the robot player rates possible swaps and picks one. Separate score terms for
 * position, special shapes, items, cell covers, colour and mode hooks are tested one by one, then
 * the sorting of scored swaps, the choice of an index by robot level, and DetectSwap, which runs
 * the whole path. The fixture builds a board four wide and eight high and shares it between the
 * static DetectUtil and the controller given to each robot. Session data, configuration,
 * preferences and both random generators are global, so they are set before each test, and most
 * are put back afterwards.
 */
#include "board/robot_detect.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>
#include <string>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/detect_util.h"
#include "board_picture.h"
#include "config/config_resource_loader.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Datas::Combo;
using engine::Ref;
using Types::ColorType;
using Types::ComboType;
using Types::ItemType;

class RobotDetectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side from sharing one preferences file.
    prefs = std::filesystem::temp_directory_path() / ("robot_detect_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(prefs);
    engine::Preferences::UseFile(prefs);
    // The reset comes after UseFile, so that the instance created on the next line works on the
    // temporary file.
    Services::PersistentService::ResetSingleton();
    Services::PersistentService::Instance()->SaveTutorialLevel(3);
    Services::NetService::ResetSingleton();
    Services::NetService::Instance()->PlayType = Types::PlayType::LocalAI;
    Datas::BattleInfo::Reset();
    Tools::RandomTool::SetSeed(5);
    // This generator is separate from RandomTool, so it needs a seed of its own for repeatable
    // results.
    engine::Random::InitState(9);
    // Two swaps, a line of three in the top row and one in the bottom row.
    UseBoard({"aaba", "decd", "ceef", "cfdc", "effd", "dcee", "ddee", "aaca"});
  }
  void TearDown() override {
    DetectUtil::Release();
    Datas::BattleInfo::Reset();
    // The loader is a singleton, so a table left here would reach the next test.
    Services::ConfigResourceLoader::Instance()->AILevelConfigs = nullptr;
    Services::PersistentService::ResetSingleton();
    std::filesystem::remove(prefs);
  }

  void UseBoard(const std::vector<std::string>& rows) {
    board = Testing::MakeBoard(rows);
    // DetectUtil keeps the board statically, so it has to be given the same board as the
    // controller, or detection and scoring would look at different cells.
    DetectUtil::Init(board, true);
    controller = engine::MakeRef<Controllers::Match3Controller>();
    controller->LevelPresenter = engine::MakeRef<Presenters::LevelPresenter>();
    controller->LevelPresenter->GridPresenter = board;
  }
  Ref<RobotDetect> Robot(int level = 1) {
    auto robot = engine::MakeRef<RobotDetect>(Services::NetService::Instance(), controller);
    robot->RobotLevel = level;
    return robot;
  }
  /// A swap over the given cells of the board; the first two are the slot and the mover.
  Ref<Combo> Swap(ComboType type, std::vector<std::pair<int, int>> cells) {
    auto combo = engine::MakeRef<Combo>();
    combo->ComboType = type;
    combo->ComboCells = RobotDetect::Cells::New();
    for (auto [x, y] : cells) combo->ComboCells.Add(board->GetCell(x, y));
    combo->NativeCell = combo->ComboCells[0];
    // The mover is the right neighbour of the slot, even when it is not in the list, as with a
    // vertical line. The first cell therefore needs an x of at most 2 on this board.
    combo->MovedCell = board->GetCell(cells[0].first + 1, cells[0].second);
    return combo;
  }
  // Each outer entry is one robot level, starting with level 1, and each triple is a band's min,
  // max and Ratio. Min and max are percentages of the way through the sorted swaps.
  static void Levels(std::vector<std::vector<std::array<int, 3>>> rows) {
    auto table = Services::ConfigList<Datas::AILevelConfig>::New();
    for (const auto& bands : rows) {
      auto row = engine::MakeRef<Datas::AILevelConfig>();
      for (auto [min, max, ratio] : bands) {
        auto band = engine::MakeRef<Datas::AIAreaRatio>();
        band->min = min;
        band->max = max;
        band->Ratio = ratio;
        row->AreaRatios.Add(band);
      }
      table.Add(row);
    }
    Services::ConfigResourceLoader::Instance()->AILevelConfigs = table;
  }

  std::filesystem::path prefs;
  Ref<Presenters::GridPresenter> board;
  Ref<Controllers::Match3Controller> controller;
};

TEST_F(RobotDetectTest, PositionShapeAndSpecialTerms) {
  auto robot = Robot();
  const auto bottom = Swap(ComboType::Line3H, {{0, 7}, {1, 7}, {2, 7}});
  EXPECT_EQ(robot->GetPosScore(bottom), 36) << "3y + 15 in the bottom row of eight";
  // A plain line of three is no special match and earns nothing here.
  EXPECT_EQ(robot->GetSpecialMatchPosScore(bottom), 0);

  const auto four = Swap(ComboType::Line4V, {{0, 2}, {0, 3}, {0, 4}, {0, 5}});
  EXPECT_EQ(robot->GetPosScore(four), 3 + 4 + 5 + 6) << "a column earns no spread bonus";
  board->GetCell(0, 3)->MatchItem->ItemType = ItemType::Bomb;
  board->GetCell(0, 3)->MatchItem->Cover = engine::MakeRef<Views::CoverView>();
  EXPECT_EQ(robot->GetSpecialMatchScore(four), 200);
  // The terms for rows 2 to 5 fall by two per row, so this score favours higher cells, while
  // GetPosScore favours lower ones.
  EXPECT_EQ(robot->GetSpecialMatchPosScore(four), 11 + 9 + 7 + 5);
  EXPECT_EQ(robot->GetCellItemScore(four).second, 0) << "a covered bomb earns nothing";
  // The same bomb without its cover earns 50, so the cover alone made the difference.
  board->GetCell(0, 3)->MatchItem->Cover = nullptr;
  EXPECT_EQ(robot->GetCellItemScore(four).second, 50);

  auto merge = Swap(ComboType::SingleSpecial, {{1, 0}, {2, 0}});
  board->GetCell(1, 0)->MatchItem->ItemType = ItemType::Bomb;
  board->GetCell(2, 0)->MatchItem->ItemType = ItemType::HRocket;
  merge->MovedCell = board->GetCell(2, 0);
  EXPECT_EQ(robot->GetSingleSpecialScore(merge), 72);
  EXPECT_EQ(robot->GetCellItemScore(merge).second, 0) << "merging specials earn no item term";
  // Scoring a merge may rearrange ComboCells on the way, so the caller must get the list back with
  // the slot still first.
  EXPECT_EQ(merge->ComboCells[0].Get(), board->GetCell(1, 0).Get()) << "the cell list is restored";
}

TEST_F(RobotDetectTest, ItemsAndCoversAmongTheCells) {
  auto robot = Robot();
  const struct {
    ItemType type;
    int score;
  } items[] = {{ItemType::Crown, 5}, {ItemType::Monster, 20}, {ItemType::Crystal, 3 + 5},
               {ItemType::Arrow, 7}, {ItemType::Treasure, 0}, {ItemType::Lightning, 50}};
  for (const auto& i : items) {
    auto item = engine::MakeRef<Views::ItemView>();
    item->ItemType = i.type;
    // The same Score on every item shows which types read it: Crystal gives 3 + 5 = 8, while Crown
    // stays at 5 and Treasure at 0.
    item->Score = 3;
    EXPECT_EQ(robot->GetItemScore(ComboType::Line3H, item), i.score) << static_cast<int>(i.type);
  }
  const struct {
    Types::CoverType cover;
    int score;
  } covers[] = {{Types::CoverType::DoubleScore, 5},
                {Types::CoverType::Rainbow, 20},
                {Types::CoverType::Bullseye, 5},
                {Types::CoverType::ExtraMove, 0}};
  for (const auto& c : covers) {
    auto cell = board->GetCell(0, 0);
    // A new cover replaces the one from the previous pass, so each score belongs to a single cover
    // type.
    cell->Cover = engine::MakeRef<Views::CellCoverView>();
    cell->Cover->CoverType = c.cover;
    EXPECT_EQ(robot->GetCellScore(cell), c.score) << static_cast<int>(c.cover);
  }
}

TEST_F(RobotDetectTest, ColourTermsBySessionLeaderAndSharedEnergy) {
  // In a NetPlayer session the robot favours Color1 when IsFirst is set. In a LocalAI session it
  // takes the opposite side, so the same flag makes it favour Color2. Shared energy raises both
  // colours to 40, and Color12 counts only under LocalAI.
  const struct {
    Types::PlayType play;
    bool leads, shared;
    int color1, color2, bean;
  } cases[] = {
      {Types::PlayType::NetPlayer, true, false, 40, 20, 0},
      {Types::PlayType::NetPlayer, false, false, 20, 40, 0},
      {Types::PlayType::LocalAI, true, false, 20, 40, 40},
      {Types::PlayType::LocalAI, true, true, 40, 40, 40},
      {Types::PlayType::LocalAI, false, false, 40, 20, 40},
      {Types::PlayType::LocalAI, false, true, 40, 40, 40},
  };
  const auto swap = Swap(ComboType::Line3H, {{0, 0}, {1, 0}, {0, 1}});
  for (const auto& c : cases) {
    Services::NetService::Instance()->PlayType = c.play;
    Datas::BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    Datas::BattleInfo::GenInfo->IsFirst = c.leads;
    Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    if (c.shared) Datas::BattleInfo::InitInfo->modeArray = {401, 403};
    // The robot is made after the session data, so the result holds whether it reads them on
    // construction or while scoring.
    auto robot = Robot();
    for (auto [color, want] : {std::pair{ColorType::Color1, c.color1},
                               {ColorType::Color2, c.color2},
                               {ColorType::Color12, c.bean},
                               {ColorType::Color3, 0}}) {
      // All three cells get the colour under test, so nothing is left over from the previous one.
      for (const auto& cell : swap->ComboCells) cell->MatchItem->ColorType = color;
      EXPECT_EQ(robot->GetColorScore(swap), want) << int(c.play) << c.leads << c.shared << int(color);
    }
  }
  Services::PersistentService::Instance()->SaveTutorialLevel(1);
  EXPECT_EQ(Robot()->GetColorScore(swap), 0) << "the first tutorial scores no colour";
}

TEST_F(RobotDetectTest, ASwapsColourSkipsASlotThatStartsTheList) {
  auto robot = Robot();
  // The swap has not been carried out, so the slot at (2, 0) still holds its old b and the colour
  // has to come from the cells after it.
  auto cells = RobotDetect::Cells{board->GetCell(2, 0), board->GetCell(0, 0), board->GetCell(1, 0)};
  EXPECT_EQ(robot->GetColor(cells), ColorType::Color1) << "b in the slot, then a, a";
  EXPECT_EQ(robot->GetColor(RobotDetect::Cells::New()), ColorType::None);
}

TEST_F(RobotDetectTest, ModeHooksAddTheirScoresInTheirOrder) {
  std::vector<int> calls;
  // The hooks are added in another order than the one they are called in, so the recorded 1, 2
  // cannot come from the order of adding. The sum is 5 + 7 = 12, without the 100 of the third
  // hook.
  Tools::SignalBus::OnModeColorBoom.Add([&](Ref<Combo>) { return calls.push_back(2), 7; });
  Tools::SignalBus::OnModeShareEnergy.Add([&](Ref<Combo>) { return calls.push_back(1), 5; });
  Tools::SignalBus::OnModeMusicalNote.Add([&](Ref<Combo>) { return calls.push_back(3), 100; });
  EXPECT_EQ(Robot()->GetModeScore(Swap(ComboType::Line3H, {{0, 0}})), 12)
      << "the later hooks are not consulted";
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // The lambdas hold a reference to the local calls vector, so they must leave the static slots
  // before the test returns.
  Tools::SignalBus::OnModeColorBoom.Clear();
  Tools::SignalBus::OnModeShareEnergy.Clear();
  Tools::SignalBus::OnModeMusicalNote.Clear();
}

TEST_F(RobotDetectTest, EqualScoresAreOrderedByTheBattleGenerator) {
  auto robot = Robot();
  std::set<std::string> orders;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    // Both lines lie in row 4 and so tie on position. They are built anew for each seed because
    // CalScore writes the score into them.
    auto first = Swap(ComboType::Line3H, {{0, 4}, {1, 4}, {2, 4}});
    auto second = Swap(ComboType::Line3H, {{1, 4}, {2, 4}, {3, 4}});
    Tools::RandomTool::SetSeed(seed);
    auto sorted = robot->CalScore(RobotDetect::Swaps{first, second});
    ASSERT_EQ(first->Score, second->Score);
    orders.insert(sorted[0].Get() == first.Get() ? "kept" : "turned");
    const auto after = Tools::RandomTool::GetSeed();
    // Replaying the seed with one draw by hand must end in the same generator state, which proves
    // that sorting the pair drew exactly once.
    Tools::RandomTool::SetSeed(seed);
    Tools::RandomTool::RangeInclusive(0, 1);
    EXPECT_EQ(after, Tools::RandomTool::GetSeed()) << "one tie, one draw";
  }
  // Eight seeds are enough to see both orders, so a tie is not always settled the same way.
  EXPECT_EQ(orders.size(), 2u);
}

TEST_F(RobotDetectTest, TheLevelPicksABandOfTheSortedList) {
  // Level 1 always takes the start of the list and level 2 always its end, so of ten swaps they
  // pick index 0 and index 9.
  Levels({{{0, 0, 100}}, {{100, 100, 100}}});
  auto robot = Robot(7);
  EXPECT_EQ(robot->GetComboIndex(10), 9) << "the last row serves a level beyond the table";
  EXPECT_EQ(robot->RobotLevel, 2) << "and the level is lowered for good";
  robot->RobotLevel = 1;
  EXPECT_EQ(robot->GetComboIndex(10), 0);
  EXPECT_EQ(robot->GetComboIndex(1), 0) << "one swap";

  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    // The first argument is the last valid index, not the count, and the band is given as
    // fractions from 0 to 1.
    const int index = robot->GetComboResult(9, 0.0f, 1.0f);
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 9);
    seen.insert(index);
  }
  EXPECT_EQ(seen.size(), 10u) << "a band of 0 to 100 reaches every index";

  // The ratios add up to only 20, so larger draws match no band.
  Levels({{{0, 10, 10}, {50, 60, 10}}});
  std::set<int> bands;
  for (int i = 0; i < 200; ++i) {
    int draw = 0, index = -1;
    const auto band =
        robot->GetRandomArea(Services::ConfigResourceLoader::Instance()->AILevelConfigs[0], draw, index);
    // Ratios are summed until they reach the draw, and the reported index counts from 1. A draw of
    // 14 passes 10 but not 10 + 10, giving band 2; a draw of 37 passes both, giving index 0
    // together with the last band.
    EXPECT_EQ(index, draw <= 10 ? 1 : draw <= 20 ? 2 : 0) << draw;
    EXPECT_EQ(band->min, draw <= 10 ? 0 : 50);
    bands.insert(index);
  }
  // All three outcomes have to occur, otherwise the checks in the loop could have missed a branch.
  EXPECT_EQ(bands, (std::set<int>{0, 1, 2}));
  Levels({});
  EXPECT_THROW(robot->GetComboIndex(3), std::exception) << "no rows";
}

TEST_F(RobotDetectTest, DetectSwapChoosesAndReportsTheMove) {
  // A band of 100 to 100 always takes the last swap of the list, which is sorted with the best
  // score at the end.
  Levels({{{100, 100, 100}}});
  auto robot = Robot(0);
  Ref<Views::CellView> native, moved;
  int count = -1;
  EXPECT_FALSE(robot->DetectSwap(native, moved, count)) << "level 0 makes no move";
  // Without a move the outputs stay untouched, so a caller has to check the returned swap first.
  EXPECT_EQ(count, -1);

  robot->RobotLevel = 3;
  const auto chosen = robot->DetectSwap(native, moved, count);
  ASSERT_TRUE(chosen);
  // The count is the number of swaps found on the board, not the index chosen.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(moved.Get(), chosen->MovedCell.Get());
  EXPECT_EQ(native.Get(), chosen->NativeCell.Get());
  EXPECT_EQ(chosen->NativeCell->Y, 7) << "the best swap: the lower one";
  EXPECT_EQ(chosen->Score, 36 + 40) << "position 3y + 15, and the colour of the side that does not lead";

  DetectUtil::Release();
  // The outputs still hold the previous move and have to be cleared, or the checks below would
  // read old values.
  native = moved = nullptr;
  count = -1;
  const auto random = robot->DetectSwap(native, moved, count);
  ASSERT_TRUE(random) << "a failed detection moves at random";
  // The random move reports its cells only through the returned swap: native stays empty although
  // the swap's own NativeCell is set.
  EXPECT_FALSE(native);
  EXPECT_EQ(count, -1);
  EXPECT_TRUE(random->MovedCell->GetNeighbours().Contains(random->NativeCell));
}

TEST_F(RobotDetectTest, VerticalCellsClimbOneColumn) {
  auto robot = Robot();
  auto result = RobotDetect::Cells::New();
  // The cell at (1, 6) stands in another column and is skipped, so the climb starts at (0, 5) and
  // goes on to rows 4 and 3.
  robot->GetVerticalCells(
      {board->GetCell(1, 6), board->GetCell(0, 5), board->GetCell(0, 4), board->GetCell(0, 3)}, result);
  ASSERT_EQ(result.Count(), 3);
  EXPECT_EQ(result[0]->Y, 5);
  // The list from the first call is passed in again; a count of 3 and not 6 shows that old entries
  // are dropped.
  robot->GetVerticalCells({board->GetCell(0, 5), board->GetCell(1, 4), board->GetCell(0, 3)}, result);
  ASSERT_EQ(result.Count(), 3) << "the first three when none climb";
  EXPECT_EQ(result[1]->X, 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities
