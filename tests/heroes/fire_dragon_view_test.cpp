// FireDragon: the cells its flames burn for a match list (worked out by hand from the
// reach of three cells each way), the swipe it takes over from the battle (a swap
// that makes no match is undone, a matching one goes to the battle with its burn
// cells), the opponent's relayed move and the robot's. Its use and endings are in the
// table of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "board/detect_util.h"
#include "board/match_records.h"
#include "heroes/card_presenter.h"
#include "heroes/fire_dragon_view.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

using Points = std::vector<std::pair<int, int>>;
using Types::MatchType;

// Row 2 makes "aaa" when (2, 2) and (3, 2) change places; (0, 0) with (1, 0) matches nothing.
const std::vector<std::string> kBoard = {"abcde", "bcdea", "aabac", "cdeab", "deabc"};

class FireDragonTest : public Testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Board(kBoard);
    dragon = MakeHero<FireDragonView>(121);
    cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
    cards->UserRole = dragon;
    cards->Init();
    controller->CardPresenter = cards;
    driver->_match3Controller = controller;    // a time-up finds the heroes through it
    Utilities::DetectUtil::Init(grid, false);  // the match test reads the board through it
    Record("OnMatch", SignalBus::OnMatch);
  }
  void TearDown() override {
    Utilities::DetectUtil::Release();
    SignalBus::OnMatch.Clear();
    controller->CardPresenter = nullptr;
    HeroTest::TearDown();
  }
  void Record(const std::string& name, engine::Event<void()>& slot) {
    slot.Add([this, name] { ++raised[name]; });
  }
  engine::Ref<Datas::MatchCombo> Combo(MatchType type, const Points& at) {
    auto combo = engine::MakeRef<Datas::MatchCombo>();
    combo->MatchType = type;
    for (auto [x, y] : at) combo->ComboCells.Add(At(x, y));
    return combo;
  }
  static Points Flat(const BaseSkillView::CellList& cells) {
    Points points;
    for (const auto& cell : cells) points.push_back({cell->X, cell->Y});
    return points;
  }
  /// What the battle does once its board has settled after the burn's match.
  void SettleTheBurn() {
    ASSERT_TRUE(SignalBus::OnContinueSkill);
    SignalBus::OnContinueSkill();
    Seconds(1.5);
  }
  void Swipe(int x0, int y0, int x1, int y1) {
    dragon->HandleSwipe(At(x0, y0)->transform, At(x1, y1)->transform);
  }

  engine::Ref<FireDragonView> dragon;
  engine::Ref<Presenters::CardPresenter> cards;
};

struct BurnCase {
  const char* name;
  std::vector<std::pair<MatchType, Points>> combos;
  Points burn;
  int centres;
};

class FireDragonBurnTest : public FireDragonTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(FireDragonBurnTest, BurnsThreeCellsEachWayAcrossEveryMatchedLine) {
  auto combos = FireDragonView::Combos::New();
  for (const auto& [type, cells] : GetParam().combos) combos.Add(Combo(type, cells));
  auto centres = FireDragonView::DragonCells::New();
  EXPECT_EQ(Flat(dragon->GetFireDragonSquare(combos, centres)), GetParam().burn);
  EXPECT_EQ(centres.Count(), GetParam().centres);
}

const BurnCase kBurns[] = {
    // A vertical run at the left edge burns across: the three cells to its right, row by row.
    {"EdgeColumn",
     {{MatchType::Line3, {{0, 0}, {0, 1}, {0, 2}}}},
     {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}},
     3},
    // A T: row arm (1,0), (2,0), (0,0); column arm (1,1), (1,2), (0,0). The column arm burns
    // across, the row arm down; matched cells leave the list; (0,0) is a centre twice.
    {"TShape",
     {{MatchType::TL, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}}},
     {{2, 1}, {0, 1}, {3, 1}, {4, 1}, {2, 2}, {0, 2}, {3, 2}, {4, 2}, {3, 0}, {1, 3}, {2, 3}, {0, 3}},
     6},
    // A square whose first two cells differ in X burns down its columns.
    {"Square",
     {{MatchType::Square, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
     {{0, 2}, {0, 3}, {1, 2}, {1, 3}, {0, 4}, {1, 4}},
     4},
    // Two runs sharing (2, 2): burn cells listed once, never a matched one.
    {"SharedCell",
     {{MatchType::Line3, {{0, 2}, {1, 2}, {2, 2}}}, {MatchType::Line3, {{2, 2}, {2, 3}, {2, 4}}}},
     {{0, 3},
      {0, 1},
      {0, 4},
      {0, 0},
      {1, 3},
      {1, 1},
      {1, 4},
      {1, 0},
      {2, 1},
      {2, 0},
      {3, 2},
      {4, 2},
      {3, 3},
      {4, 3},
      {3, 4},
      {4, 4}},
     6},
};

INSTANTIATE_TEST_SUITE_P(Heroes, FireDragonBurnTest, ::testing::ValuesIn(kBurns),
                         [](const auto& info) { return std::string(info.param.name); });

// The matching swipe's burn and the dragon's end are in the table of cases.
TEST_F(FireDragonTest, AnUnmatchedSwipeIsUndoneAndBothAreSentToTheOpponent) {
  dragon->ExecuteCard();
  Seconds(2.5);
  ASSERT_TRUE(dragon->GetIsCancelAvailable());
  Swipe(0, 0, 1, 0);
  Seconds(1.5);
  EXPECT_EQ(Picture(), "abcde/bcdea/aabac/cdeab/deabc") << "the swap went back";
  EXPECT_EQ(sent.Count("SyncMove"), 1);
  EXPECT_TRUE(dragon->GetIsCancelAvailable()) << "the owner may swipe again";

  Swipe(2, 2, 3, 2);
  Seconds(1.0);
  EXPECT_EQ(sent.Count("SyncMove"), 2);
  EXPECT_FALSE(dragon->GetIsCancelAvailable()) << "a matching swipe cannot be taken back";
  Seconds(3.0);
  SettleTheBurn();
}

// The skill ends where the battle has settled the burn, not on a timer: ended while the
// battle already took the next move, that move went to the battle on one client and to
// the hero (which undoes it) on the other, and the boards parted.
TEST_F(FireDragonTest, TheSkillEndsOnlyOnceTheBattleHasSettledTheBurn) {
  OpponentsTurn();
  net->PlayType = Types::PlayType::NetPlayer;
  dragon->ExecuteCard();
  Seconds(2.5);
  auto move = engine::MakeRef<Datas::MoveData>();
  move->FromX = 2, move->FromY = 2, move->ToX = 3, move->ToY = 2;
  net->OnMove(move);
  Seconds(4.0);
  ASSERT_EQ(Raised("OnMatch"), 1);
  Seconds(10.0);  // the battle is still exploding, dropping and refilling
  EXPECT_EQ(Raised("OnFinish"), 0);
  EXPECT_TRUE(dragon->GetIsSkillActivating());
  ASSERT_TRUE(SignalBus::OnContinueSkill) << "the end waits for the battle";

  SettleTheBurn();
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_FALSE(dragon->GetIsSkillActivating());
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  int asked = 0;  // the hero's replay stops and reopens the queue; the battle's does not
  SignalBus::OnOpCardNeedOperation.Add([&asked](bool) { ++asked; });
  net->OnMove(move);
  EXPECT_EQ(asked, 0) << "the next move is the battle's again";
}

// A swipe over a held cell is neither swapped nor sent: the opponent would replay it
// once its board is free, and the two boards would part.
TEST_F(FireDragonTest, SwipesItCannotUseSendNothingALockedCellIsNeitherSentNorSwapped) {
  dragon->ExecuteCard();
  Seconds(2.5);
  dragon->HandleSwipe(At(4, 2)->transform, Types::Direction::Right);  // off the board
  dragon->HandleSwipe(At(1, 1)->transform, Types::Direction::RightUp);
  Swipe(0, 0, 2, 0);  // not neighbours
  EXPECT_EQ(sent.Count("SyncMove"), 0);
  ++At(3, 2)->LockCount;
  Swipe(2, 2, 3, 2);
  Seconds(1.5);
  EXPECT_EQ(sent.Count("SyncMove"), 0);
  EXPECT_EQ(Picture(), "abcde/bcdea/aabac/cdeab/deabc");
  EXPECT_TRUE(dragon->GetIsCancelAvailable());
}

TEST_F(FireDragonTest, ARelayedMoveTheBoardRefusesReopensTheQueueForTheNextOne) {
  auto network = engine::MakeRef<Datas::MoveData>();
  OpponentsTurn();
  net->PlayType = Types::PlayType::NetPlayer;  // a live opponent: no robot swipe
  int opened = 0;
  SignalBus::OnOpCardNeedOperation.Add([&opened](bool need) { opened += need ? 1 : 0; });
  dragon->ExecuteCard();
  Seconds(2.5);
  const int before = opened;
  for (auto [fx, fy, tx, ty] : std::vector<std::array<int, 4>>{{9, 9, 9, 8}, {0, 0, 2, 0}}) {
    network->FromX = fx, network->FromY = fy, network->ToX = tx, network->ToY = ty;
    net->OnMove(network);
  }
  EXPECT_EQ(opened - before, 2) << "each refused move reopens the queue";
  EXPECT_EQ(Picture(), "abcde/bcdea/aabac/cdeab/deabc");
}

TEST_F(FireDragonTest, TheRobotSwipesTheLastPossibleSwapAfterASecond) {
  OpponentsTurn();
  dragon->ExecuteCard();
  Seconds(2.0);
  EXPECT_TRUE(dragon->GetIsCancelAvailable());
  Seconds(3.0);
  EXPECT_FALSE(dragon->GetIsCancelAvailable()) << "the robot's swipe matched";
  EXPECT_EQ(sent.Count("SyncMove"), 0) << "a robot battle runs on one client";
  Seconds(5.0);
  SettleTheBurn();
  EXPECT_EQ(Raised("OnFinish"), 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
