/*
 * Follows a targeted skill from its start through waiting for a cell to its finish, quit or
 * cancel. The cell comes from the player's touch, a robot's timer or a network click, and each
 * reaches the same continuation. The tests drive time by hand and count raised signals, since a
 * doubled or late signal is what they guard against. The last two go through the card presenter,
 * which raises signals beside the hero's own.
 */
#include <gtest/gtest.h>

#include "battle/link/custom_net_data.h"
#include "heroes/card_presenter.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

using Testing::HeroTest;

/// A targeted hero: it waits for a cell, remembers it and finishes.
class TargetHero : public BaseSkillView {
 public:
  void ExecuteCard() override {
    BaseSkillView::ExecuteCard();
    SetIsCancelAvailable(true);
    StartCheckingClick();
  }
  // The cell is stored and cancelling closed before the wait, so the skill can't be cancelled
  // halfway. Finishing comes a frame later, which is why the tests run a few steps before they
  // look.
  engine::Routine IEContinueCard(CellRef cell) override {
    chosen = cell;
    SetIsCancelAvailable(false);
    co_await engine::NextFrame();
    FinishCard();
  }
  // Null until a cell is accepted, so the tests read it as "has the skill gone on?".
  CellRef chosen;
};

class BaseSkillViewTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Board({"abc", "bca", "cab"});
    hero = MakeHero<TargetHero>();
  }
  engine::Ref<TargetHero> hero;
};

TEST_F(BaseSkillViewTest, FinishAfterQuitRaisesNothing) {
  hero->ExecuteCard();
  hero->QuitCard();
  // Drops what starting and quitting raised, so the counts below belong to FinishCard alone.
  raised.clear();
  hero->FinishCard();
  EXPECT_EQ(Raised("OnFinish"), 0);
  EXPECT_EQ(Raised("OnHigherMusic"), 0);
  EXPECT_FALSE(hero->GetIsSkillActivating());
}

TEST_F(BaseSkillViewTest, OwnTouchOnAColouredCellContinuesAndFinishesOnce) {
  hero->ExecuteCard();
  EXPECT_TRUE(hero->GetIsCancelAvailable());
  At(1, 1)->MatchItem->ColorType = Types::ColorType::Any;
  input->OnDown(At(1, 1)->transform);  // refused: the handler stays bound
  EXPECT_FALSE(hero->chosen);
  input->OnDown(At(2, 0)->transform);
  Steps(3);
  ASSERT_TRUE(hero->chosen);
  EXPECT_EQ(hero->chosen->X, 2);
  EXPECT_EQ(sent.Count("SyncClickCell"), 1);  // the opponent learns the cell first
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  // The driver has the press back: a later touch reaches no skill.
  input->OnDown(At(0, 0)->transform);
  Steps(3);
  EXPECT_EQ(hero->chosen->X, 2);
}

TEST_F(BaseSkillViewTest, RobotPicksACellOneSecondAfterItStartsWaiting) {
  OpponentsTurn();
  hero->ExecuteCard();
  // 0.9 and then 1.4 seconds in all bracket the one-second wait, with time left over for the
  // finish a frame later.
  Seconds(0.9);
  EXPECT_FALSE(hero->chosen);
  Seconds(0.5);
  ASSERT_TRUE(hero->chosen);
  EXPECT_TRUE(BaseSkillView::IsColouredCell(hero->chosen));
  EXPECT_EQ(Raised("OnFinish"), 1);
}

TEST_F(BaseSkillViewTest, RobotWithNoNormalItemCancelsInstead) {
  OpponentsTurn();
  // With every cell locked the robot has nothing to pick, so the end of its wait must cancel
  // rather than leave the turn hanging.
  for (const auto& cell : grid->ExistingCells) cell->LockCount = 1;
  hero->ExecuteCard();
  Seconds(1.2);
  EXPECT_FALSE(hero->chosen);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(Raised("OnCancelSkill"), 1);
}

TEST_F(BaseSkillViewTest, ASecondRobotTimerReplacesTheFirst) {
  OpponentsTurn();
  hero->ExecuteCard();
  Seconds(0.5);
  // Restarted at 0.5, the wait ends at 1.5: nothing at 1.2, when the first timer would be past its
  // 1.0, and a cell by 1.7.
  hero->CheckAIInput();
  Seconds(0.7);
  EXPECT_FALSE(hero->chosen);  // the first timer would have fired by now
  Seconds(0.5);
  EXPECT_TRUE(hero->chosen);
}

TEST_F(BaseSkillViewTest, NetworkOpponentIsWaitedForAndItsOffBoardClickIgnored) {
  OpponentsTurn();
  // Set before the skill starts, so that no robot timer picks a cell during the two seconds that
  // follow.
  net->PlayType = Types::PlayType::NetPlayer;
  hero->ExecuteCard();
  Seconds(2);
  EXPECT_FALSE(hero->chosen);
  auto click = engine::MakeRef<Datas::CellClickData>();
  // Column 7 is off the three-column board. The refusal must not end the waiting: the next click,
  // at (1, 2), still has to arrive.
  click->X = 7, click->Y = 0;
  net->OnCellClick(click);
  EXPECT_FALSE(hero->chosen);
  click->X = 1, click->Y = 2;
  net->OnCellClick(click);
  Steps(3);
  ASSERT_TRUE(hero->chosen);
  EXPECT_EQ(hero->chosen->Y, 2);
}

TEST_F(BaseSkillViewTest, CancelDropsAParkedContinuationAndGivesInputBack) {
  hero->ExecuteCard();
  bool ran = false;
  // Stands in for a follow-up left waiting for the board to settle; cancelling must empty the slot
  // without running it.
  SignalBus::OnContinueSkill.Assign(engine::HandlerKey::Of(this), [&ran] { ran = true; });
  hero->CancelCard();
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(Raised("OnContinueTime"), 1);
  input->OnDown(At(0, 0)->transform);
  Steps(3);
  EXPECT_FALSE(hero->chosen);
  EXPECT_FALSE(ran);
}

TEST_F(BaseSkillViewTest, EndBattleQuitsThenCancelsOnlyARunningSkill) {
  auto cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
  cards->UserRole = hero;
  cards->EndBattle();  // nothing runs yet
  EXPECT_EQ(Raised("OnCancelSkill"), 0);
  hero->ExecuteCard();
  cards->EndBattle();
  // One from the presenter and one from the hero. The hero stays marked as quit although the
  // cancel comes after.
  EXPECT_EQ(Raised("OnCancelSkill"), 2);
  EXPECT_EQ(Raised("OnHigherMusic"), 2);
  EXPECT_TRUE(hero->IsQuit);
  EXPECT_FALSE(hero->GetIsSkillActivating());
}

TEST_F(BaseSkillViewTest, PlayedAndCancelledCardsReachTheirSideOnly) {
  auto cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
  // Init ties the presenter to the card signals; the test before calls EndBattle directly and does
  // without it. The flag they carry picks the side, true for the user.
  cards->Init();
  cards->UserRole = hero;
  int skills = 0;
  SignalBus::OnSkill.Add([&skills] { ++skills; });
  SignalBus::OnCardUsed(false);  // the opponent has no hero: nothing enters the skill
  EXPECT_EQ(skills, 0);
  SignalBus::OnCardUsed(true);
  EXPECT_EQ(skills, 1);
  EXPECT_TRUE(hero->GetIsSkillActivating());
  SignalBus::OnCardCancel(true);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(Raised("OnCancelSkill"), 2);  // the presenter's and the hero's own
  // These slots outlive the test, and one handler refers to the local `skills`, so they are
  // emptied before it goes out of scope.
  SignalBus::OnCardUsed.Clear();
  SignalBus::OnCardCancel.Clear();
  SignalBus::OnSkill.Clear();
}

}  // namespace
}  // namespace Pelorin::Match3::Views
