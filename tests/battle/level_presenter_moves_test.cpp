/*
 * Drives the level presenter on a small fixed board with swipes, presses, opponent moves, hero
 * cards and shuffles. The outcome is read from the two cells the cell presenter recorded, from the
 * OnNext count and from the operations that `sent` captured. The battle state is static
 * (BattleInfo, the NetService instance, the SignalBus signals), so SetUp fills it and TearDown
 * empties it around each test. Seconds() lets time pass where a result comes late or is animated.
 * The derived fixtures keep this battle and change only which item templates the board can use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "battle/battle_records.h"
#include "battle/link/custom_net_data.h"
#include "battle/net_service.h"
#include "battle/sent_operations.h"
#include "board_view/cell_board_fixture.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/items/hero_item_views.h"
#include "core/signal_bus.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Datas::BattleInfo;
using Tools::SignalBus;
using Types::Direction;

// A 4 x 4 board without a match, the own player to move in a robot battle.
class DriverMovesTest : public Testing::CellBoardTest {
 protected:
  // Each row is the one above shifted by one letter, so no row or column holds a letter twice and
  // no line of equal pieces exists before a test moves something.
  void SetUp() override {
    CellBoardTest::SetUp();
    Board({"abcd", "bcda", "cdab", "dabc"});
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "robot";
    BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    BattleInfo::GenInfo->SidePlayer = "me";
    Services::NetService::Instance()->PlayType = Types::PlayType::LocalAI;
    // The driver gets the very instance whose PlayType was just set, so it sees the robot battle.
    driver->_netService = Services::NetService::Instance();
    SignalBus::OnNext.Add([this] { ++nexts; });
  }
  void TearDown() override {
    // The handlers capture the fixture or a test's locals by reference. Left in the static
    // signals, they would be called after those objects are gone.
    SignalBus::OnNext.Clear();
    SignalBus::OnCardUsed.Clear();
    SignalBus::OnCardCancel.Clear();
    BattleInfo::Reset();
    // The service instance is shared between tests, so the play type goes back to None by hand.
    Services::NetService::Instance()->PlayType = Types::PlayType::None;
    CellBoardTest::TearDown();
  }
  /// The swap the cell presenter recorded, as "x0,y0>x1,y1", or "none".
  std::string Recorded() const {
    // A swap counts only when both cells are set.
    auto a = cells->GetMovedCell0(), b = cells->GetMovedCell1();
    if (!a || !b) return "none";
    return std::to_string(a->X) + "," + std::to_string(a->Y) + ">" + std::to_string(b->X) + "," +
           std::to_string(b->Y);
  }
  // Coordinates are taken unchecked, so a test can also build a move that starts or ends off the
  // board.
  static engine::Ref<Datas::MoveData> Move(int fromX, int fromY, int toX, int toY) {
    auto move = engine::MakeRef<Datas::MoveData>();
    move->FromX = fromX, move->FromY = fromY, move->ToX = toX, move->ToY = toY;
    return move;
  }
  // OnNext signals since SetUp, or since a test last set it back to zero.
  int nexts = 0;
  // Counts by operation name over the whole test; nothing here sets it back between steps.
  Testing::SentOperations sent;
};

// Up adds one to y, so Up from 1,1 records 1,2, and Up from 3,3 would need row 4 where the last is
// 3. Four of the seven cases have a neighbour to swap with, which gives the four SyncMove at the
// end.
TEST_F(DriverMovesTest, ADirectionalSwipeTakesTheNeighbourOnScreenAndNothingOffTheBoard) {
  // Rows count from the top; the input calls a finger moving up the screen Down.
  struct Case {
    int x, y;
    Direction direction;
    const char* recorded;
  };
  const Case cases[] = {{1, 1, Direction::Up, "1,1>1,2"},   {1, 1, Direction::Down, "1,1>1,0"},
                        {1, 1, Direction::Left, "1,1>0,1"}, {1, 1, Direction::Right, "1,1>2,1"},
                        {0, 0, Direction::Left, "none"},    {3, 3, Direction::Up, "none"},
                        {1, 1, Direction::None, "none"}};
  for (const auto& c : cases) {
    // The pair outlives a swipe: without the reset, the case at 0,0 would still read 1,1>2,1 from
    // the case before it.
    cells->ResetMovedCells();
    nexts = 0;
    driver->HandleSwipe(At(c.x, c.y)->transform, c.direction);
    EXPECT_EQ(Recorded(), c.recorded) << c.x << "," << c.y << " " << static_cast<int>(c.direction);
    EXPECT_EQ(nexts, std::string(c.recorded) == "none" ? 0 : 1);
  }
  EXPECT_EQ(sent.Count("SyncMove"), 4) << "a swipe off the board sends nothing";
}

TEST_F(DriverMovesTest, ATwoCellSwipeMovesOnlyBetweenNeighboursThatAreFree) {
  driver->HandleSwipe(At(0, 0)->transform, At(2, 0)->transform);
  EXPECT_EQ(Recorded(), "none") << "not neighbours";
  EXPECT_EQ(sent.Count("SyncMove"), 0);
  At(1, 0)->LockCount = 1;
  driver->HandleSwipe(At(0, 0)->transform, At(1, 0)->transform);
  EXPECT_EQ(Recorded(), "none") << "a locked cell refuses the swap here";
  EXPECT_EQ(sent.Count("SyncMove"), 0) << "nor sent: the opponent would replay it later, on a settled board";
  At(1, 0)->LockCount = 0;
  At(1, 0)->IsMoving = true;
  // ExecSwipe takes the cells themselves, so the check for a moving cell is tested on this step
  // alone, without the lookup from transforms.
  driver->ExecSwipe(At(0, 0), At(1, 0));
  EXPECT_EQ(Recorded(), "none") << "so does a moving one";
  At(1, 0)->IsMoving = false;
  driver->HandleSwipe(At(0, 0)->transform, At(1, 0)->transform);
  EXPECT_EQ(Recorded(), "0,0>1,0");
  // Counted from SetUp, so 1 also shows that the three refused swipes raised no OnNext.
  EXPECT_EQ(nexts, 1);
}

// The same board with the game's own plain items, whose animators carry the press.
class PressedItemTest : public DriverMovesTest {
 protected:
  // Trades the six plain pieces of the fixture for the game's own layouts and adds the board's
  // images.
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override {
    namespace fs = std::filesystem;
    files.push_back({"board/item_templates.lua",
                     "layout",
                     {},
                     zintaro::testing::ContentFile("layouts/board/item_templates.lua")});
    for (int c = 1; c <= 6; ++c) {
      const auto plain = "BattleItems/Item" + std::to_string(c) + ".lua";
      // The old entry has another address than the new one, so adding the new one would not
      // replace it; it has to be erased first.
      std::erase_if(files, [&plain](const auto& f) { return f.address == plain; });
      const auto name = "board/items/Item" + std::to_string(c) + ".lua";
      files.push_back({name, "layout", {"BT_Items"}, zintaro::testing::ContentFile("layouts/" + name)});
    }
    // The order of a directory listing is unspecified, which does no harm here: each image is
    // stored under an address made from its own file name.
    for (const auto& e : fs::directory_iterator(fs::path(zintaro::testing::ContentDir()) / "art/board"))
      if (e.path().extension() == ".svg")
        files.push_back({"board/" + e.path().filename().string(),
                         "image",
                         {},
                         zintaro::testing::ContentFile("art/board/" + e.path().filename().string())});
  }
  /// Puts a piece of the game's own template, in the same colour, on the cell.
  engine::Ref<Views::ItemView> Replace(int x, int y) {
    // The cell must hold an item already. Its colour is read before RemoveItem, and the cell's
    // reference is cleared so that the new piece goes onto an empty cell.
    auto cell = At(x, y);
    const auto color = cell->MatchItem->ColorType;
    cell->MatchItem->RemoveItem();
    cell->MatchItem = nullptr;
    return items->CreateColorItem(cell, color);
  }
  // Reads the sprite's own object, not the item's root, as the press squeezes the sprite.
  static float Scale(const engine::Ref<Views::ItemView>& item) {
    return item->SpriteImage->GetSceneObject()->GetTransform()->LocalScale().x;
  }
};

TEST_F(PressedItemTest, APressedPieceIsWholeAgainOnceARefusedSwipeIsOver) {
  // One move out and one back, plus a tenth of a second of margin: a move of 0.2 s would give 0.5
  // s.
  const float swapBack = 2 * controller->BattleConfig->SwapMoveDuration + 0.1f;
  // No match: the pieces swap and swap back, as the battle's rule check has it.
  auto pressed = Replace(1, 1);
  Replace(2, 1);
  driver->HandleClick(At(1, 1)->transform);
  ASSERT_TRUE(pressed->Animator);
  Seconds(0.1);
  EXPECT_LT(Scale(pressed), 1.0f) << "the press squeezes the piece";
  driver->HandleSwipe(At(1, 1)->transform, At(2, 1)->transform);
  // HandleSwipe has only recorded the pair. The swap is run here by hand, and its callback sends
  // the pieces back, which stands for a rule check that found no match.
  cells->SwapCells(nullptr, [this] { cells->RecoverSwapCells(); }, nullptr);
  Seconds(swapBack);
  // The same piece must be home again before its scale says anything about a refused swipe.
  EXPECT_EQ(At(1, 1)->MatchItem, pressed);
  EXPECT_FLOAT_EQ(Scale(pressed), 1.0f);
  // A swipe off the board: nothing moves at all.
  auto corner = Replace(0, 0);
  driver->HandleClick(At(0, 0)->transform);
  driver->HandleSwipe(At(0, 0)->transform, Direction::Left);
  Seconds(swapBack);
  EXPECT_FLOAT_EQ(Scale(corner), 1.0f);
}

TEST_F(DriverMovesTest, TheOpponentsMoveRunsBehindTheFingerAndAMoveOffTheBoardIsDropped) {
  driver->HandleNetMove(Move(2, 2, 2, 3));
  EXPECT_EQ(Recorded(), "none") << "the finger leads the move";
  // The move must wait for the finger but be recorded within a quarter of a second.
  Seconds(0.25);
  EXPECT_EQ(Recorded(), "2,2>2,3");
  cells->ResetMovedCells();
  // In turn: a target past the last column 3, a start left of the board, two cells that are not
  // neighbours, and a start far below the last row. None of them may leave a pair behind.
  for (auto move : {Move(3, 0, 4, 0), Move(-1, 0, 0, 0), Move(0, 0, 2, 0), Move(0, 9, 0, 8)}) {
    driver->HandleNetMove(move);
    Seconds(0.25);
    EXPECT_EQ(Recorded(), "none") << move->FromX << "," << move->FromY << ">" << move->ToX << ","
                                  << move->ToY;
  }
  auto click = engine::MakeRef<Datas::CellClickData>();
  click->X = 7;
  driver->HandleNetClick(click);  // off the board: nothing to press
  Seconds(0.4);
  // Only the valid move from 2,2 to 2,3 raised OnNext; the four dropped moves and the click added
  // nothing.
  EXPECT_EQ(nexts, 1);
}

TEST_F(DriverMovesTest, ACardFiresOnlyOnAnExactlyFullCharge) {
  // Keyed by isSelf. Reading a missing key creates it as 0, so a side that never fired compares as
  // zero.
  std::map<bool, int> used, cancelled;
  SignalBus::OnCardUsed.Add([&used](bool isSelf) { ++used[isSelf]; });
  SignalBus::OnCardCancel.Add([&cancelled](bool isSelf) { ++cancelled[isSelf]; });
  BattleInfo::UserInfo->MaxEnergy = 10;
  BattleInfo::OpInfo->MaxEnergy = 8;
  struct Case {
    const char* userId;
    int energy;
    bool fires;
  };
  // The charge must equal MaxEnergy: with a maximum of 10, both 9 and 11 leave the card unused.
  // The robot has its own maximum of 8, so a mix-up of the two sides would show.
  for (const Case& c : {Case{"me", 9, false}, Case{"me", 11, false}, Case{"me", 10, true},
                        Case{"robot", 7, false}, Case{"robot", 8, true}}) {
    const bool self = std::string(c.userId) == "me";
    (self ? BattleInfo::UserInfo : BattleInfo::OpInfo)->SetEnergy(c.energy);
    // The map sums over all cases, so each case is judged by the difference it made.
    const int before = used[self];
    driver->Card(c.userId);
    EXPECT_EQ(used[self] - before, c.fires ? 1 : 0) << c.userId << " " << c.energy;
  }
  EXPECT_EQ(sent.Count("SyncCard"), 1) << "only the own card is sent";
  driver->CancelCard("robot");
  EXPECT_EQ(cancelled[false], 0) << "no hero of the robot waits for a target";
  EXPECT_EQ(cancelled[true], 0);
  EXPECT_EQ(sent.Count("SyncCancelCard"), 0);
}

TEST_F(DriverMovesTest, AnImmediateShuffleRelinksEveryItemAtOnceAndKeepsTheColours) {
  BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  // Matches the four letters a to d on the board.
  BattleInfo::InitInfo->colorNum = 4;
  std::map<int, int> before, after;
  for (const auto& cell : grid->ExistingCells) ++before[static_cast<int>(cell->MatchItem->ColorType)];
  const auto firstItem = At(0, 0)->MatchItem;
  // Belongs to the item, not to the cell: the shuffle may link the item to another cell, and its
  // transform is still expected to stay here.
  const auto firstPos = firstItem->transform->Position();
  EXPECT_FLOAT_EQ(driver->ShuffleItems(true), 0.85f);
  for (const auto& cell : grid->ExistingCells) {
    ASSERT_TRUE(cell->MatchItem);
    // The link has to hold both ways. The item's side is weak, hence the Lock before comparing.
    EXPECT_EQ(cell->MatchItem->Cell.Lock(), cell);
    ++after[static_cast<int>(cell->MatchItem->ColorType)];
  }
  EXPECT_EQ(before, after) << "items move; none is made or recoloured";
  // Longer than the 0.85 s the shuffle returned, so a movement would have had time to show.
  Seconds(1.0);
  EXPECT_EQ(firstItem->transform->Position(), firstPos) << "no movement when immediate";
}

// A level with holes: the reshuffle used to read an item on every position and failed
// on the first hole.
TEST_F(DriverMovesTest, AShuffleLeavesTheHolesEmptyAndDealsOnlyTheCellsThatExist) {
  // Replaces the board from SetUp. The two # are holes at 1,1 and 2,2, which leaves 14 of the 16
  // positions in ExistingCells.
  Board({"abca", "b#da", "cd#b", "dabc"});
  BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  BattleInfo::InitInfo->colorNum = 4;
  std::map<int, int> before, after;
  for (const auto& cell : grid->ExistingCells) ++before[static_cast<int>(cell->MatchItem->ColorType)];
  EXPECT_FLOAT_EQ(driver->ShuffleItems(true), 0.85f);
  // At still returns a cell for a hole; only its item is missing.
  EXPECT_FALSE(At(1, 1)->MatchItem);
  EXPECT_FALSE(At(2, 2)->MatchItem);
  for (const auto& cell : grid->ExistingCells) {
    ASSERT_TRUE(cell->MatchItem) << cell->X << "," << cell->Y;
    EXPECT_EQ(cell->MatchItem->Cell.Lock(), cell);
    ++after[static_cast<int>(cell->MatchItem->ColorType)];
  }
  EXPECT_EQ(before, after);
}

class DriverSkullsTest : public DriverMovesTest {
 protected:
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override { AddSkillItemTemplates(files); }
};

TEST_F(DriverSkullsTest, ACollectedSkullTakesOverTheSkillsMarkInOrder) {
  driver->FXPresenter = engine::SceneObject::Create("FXPresenter", driver->GetSceneObject()->GetTransform())
                            ->AddComponent<FXPresenter>();
  // Both cells are emptied first, so that each skull is put onto a free cell.
  At(1, 1)->MatchItem->RemoveItem();
  At(1, 1)->MatchItem = nullptr;
  At(2, 2)->MatchItem->RemoveItem();
  At(2, 2)->MatchItem = nullptr;
  auto bySkill = engine::RefCast<Views::SkullItemView>(Put(1, 1, Types::ItemType::Skull));
  auto plain = engine::RefCast<Views::SkullItemView>(Put(2, 2, Types::ItemType::Skull));
  ASSERT_TRUE(bySkill && plain);
  // Only one of the two is marked, so a mark copied to every flying skull, or to the wrong one,
  // would be noticed.
  bySkill->IsCreatedBySkill = true;
  // The order matters: the marked skull is collected first and must come out as _skullGos[0].
  auto cellsToCollect = engine::List<engine::Ref<Views::CellView>>::New();
  cellsToCollect.Add(At(1, 1));
  cellsToCollect.Add(At(2, 2));
  driver->CreateSkulls(cellsToCollect);
  ASSERT_EQ(driver->_skullGos.Count(), 2);
  EXPECT_TRUE(driver->_skullGos[0]->IsCreatedBySkill);
  EXPECT_FALSE(driver->_skullGos[1]->IsCreatedBySkill);
  EXPECT_FALSE(bySkill->IsCreatedBySkill) << "the mark moves to the flying skull";
  driver->ClearSkullGos();
}

TEST_F(DriverMovesTest, NoWaitingSkullFliesNothingAndPlaysNothing) {
  int sounds = 0;
  SignalBus::OnPlayAudioOnce.Add([&sounds](std::string, float) { ++sounds; });
  EXPECT_FALSE(driver->FlySkulls());
  EXPECT_EQ(sounds, 0);
  // TearDown does not clear this signal, and its handler refers to the local counter, so it has to
  // go before the test returns.
  SignalBus::OnPlayAudioOnce.Clear();
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
