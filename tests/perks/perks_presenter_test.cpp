/*
 * Checks how the perk buttons are dealt, pressed, used by relay from the opponent and cancelled,
 * and which perk lesson falls due. Loadout fills the slots in the order user 1, user 2, opponent
 * 1, opponent 2; the tests then act through Press or through the presenter's and driver's own
 * calls. Results are read from the views' states, the counts in `events` and the messages in
 * `sent`. The turn matters: a relayed use is taken only after SetTurn(false). The lesson rule
 * needs no fixture and is checked as a plain table.
 */
#include <gtest/gtest.h>

#include "core/random_tool.h"
#include "perks/perks_fixture.h"
#include "perks/views/mini_wand_view.h"
#include "perks/views/shuffle_view.h"
#include "perks/views/star_maker_view.h"

namespace Pelorin::Match3::Testing {
namespace {

using Tools::RandomTool;
using Types::PerksBtnClickType;

class PerksPresenterTest : public PerksTest {
 protected:
  void SetUp() override {
    PerksTest::SetUp();
    Layout<Views::ShuffleView>(kShuffle, true);
    Layout<Views::StarMakerView>(kGemMaker);
    Layout<Views::MiniWandView>(kMiniWand);
  }
  /// The generator's next raw draw after `draws` modulo-100 draws and `ranged` range
  /// draws from the seed: what the deal must have left behind.
  static std::uint32_t NextAfter(std::uint32_t seed, int draws) {
    // Reseeds the one generator that the deal also uses, so whatever state the deal left is gone
    // after this call.
    RandomTool::SetSeed(seed);
    for (int i = 0; i < draws; ++i) RandomTool::Next();
    return RandomTool::Next();
  }
};

TEST_F(PerksPresenterTest, OnlyUnlockedSlotsWithAnIdGetAViewAndOnlyOwnViewsAreAvailable) {
  Loadout(kShuffle, 0, kShuffle, kGemMaker);
  EXPECT_TRUE(perks->UserPerks1);
  EXPECT_FALSE(perks->UserPerks2) << "an empty slot";
  EXPECT_TRUE(perks->OpPerks1 && perks->OpPerks2);
  EXPECT_TRUE(perks->IsUserPerks1Available);
  EXPECT_FALSE(perks->IsUserPerks2Available);
  EXPECT_TRUE(perks->IsPerksAvailable(perks->UserPerks1));
  EXPECT_FALSE(perks->IsPerksAvailable(perks->OpPerks1)) << "the opponent's buttons never react";
  // The animator's object hangs directly under the anchor named after its slot, so the view landed
  // in the right place and not merely in the right field.
  EXPECT_EQ(perks->UserPerks1->GetAnim()->Owner().GetTransform()->Parent(),
            perks->Owner().GetTransform()->Find("UserPerks1"));
  EXPECT_TRUE(perks->UserPerks1->IsSelf);
  EXPECT_FALSE(perks->OpPerks2->IsSelf);

  // With false as the fifth argument no slot gets a view, although all four hold an id.
  Loadout(kShuffle, kShuffle, kShuffle, kShuffle, false);
  EXPECT_FALSE(perks->UserPerks1 || perks->UserPerks2 || perks->OpPerks1 || perks->OpPerks2);
}

TEST_F(PerksPresenterTest, TheDealDrawsTenAWandAndSeventyAGemMakerPlusTenCountsInThatOrder) {
  struct Case {
    std::int32_t user1, user2, op1, op2;
    int draws;
  };
  // Each row gives four slot ids and the total of draws. The last row adds 10 for the one wand, 70
  // for each of the two gem makers and 10 for the counts: 160.
  const Case cases[] = {
      {kShuffle, 0, kShuffle, 0, 0},           // no draw at all
      {kMiniWand, 0, kMiniWand, 0, 20},        // one list for both wands
      {kGemMaker, kGemMaker, 0, 0, 140 + 10},  // counted twice, the counts ten whatever the number
      {kMiniWand, kGemMaker, kShuffle, kGemMaker, 10 + 140 + 10},
  };
  for (const auto& c : cases) {
    RandomTool::SetSeed(77);
    Loadout(c.user1, c.user2, c.op1, c.op2);
    // Taken before the comparison, because NextAfter sets the seed again.
    const auto after = RandomTool::Next();
    EXPECT_EQ(after, NextAfter(77, c.draws)) << c.user1 << "," << c.user2 << "," << c.op1 << "," << c.op2;
  }
}

TEST_F(PerksPresenterTest, WithoutAnOwnGemMakerTheOpponentsGivesTheCountRange) {
  // Equal bounds draw nothing: only the 70 cell draws move the generator.
  auto layout = engine::MakeRef<CodePerksLayout>(kGemMaker, [](engine::SceneObject& root) {
    auto view = root.AddComponent<Views::StarMakerView>();
    view->_perksId = kGemMaker;
    view->_minBlueCount = view->_maxBlueCount = 6;
  });
  // The layout must be in the dictionary before Loadout builds the views. With both bounds at 6
  // the ten counts cost nothing, so one gem maker costs 70 draws and not 80.
  Services::BattleResourceLoader::Instance()->PerksPrefabDict.Set("Perks_208", layout);
  RandomTool::SetSeed(5);
  Loadout(kShuffle, 0, 0, kGemMaker);
  EXPECT_EQ(RandomTool::Next(), NextAfter(5, 70));
}

TEST_F(PerksPresenterTest, ARelayedUseIsTakenOnlyOnTheOpponentsTurnForAnUnusedSlot) {
  Loadout(kShuffle, 0, kShuffle, kShuffle);
  // No SetTurn has been called yet, so this still counts as the own turn and the relay is dropped.
  perks->OnExecOtherPerks(kShuffle);
  EXPECT_FALSE(perks->OpPerks1->GetIsExecuting()) << "not during the own turn";
  SetTurn(false);
  perks->OnExecOtherPerks(203);
  EXPECT_EQ(events["Perks"], 0) << "an id the opponent does not hold";
  perks->OnExecOtherPerks(kShuffle);
  EXPECT_TRUE(perks->OpPerks1->GetIsExecuting());
  perks->OnExecOtherPerks(kShuffle);
  EXPECT_FALSE(perks->OpPerks2->GetIsExecuting()) << "never a second perk while one runs";
  // Two seconds are enough for the shuffle to finish, which marks the first slot as used both in
  // the presenter and in the driver's stored data.
  Seconds(2);
  EXPECT_EQ(events["Finish"], 1);
  EXPECT_FALSE(perks->IsOpPerks1Available);
  EXPECT_TRUE(driver->BattleStoredData->IsOtherPerks1Used);
  // Both opponent slots hold the same id, so the id alone does not pick the slot: the first one
  // still unused is taken.
  perks->OnExecOtherPerks(kShuffle);
  EXPECT_TRUE(perks->OpPerks2->GetIsExecuting()) << "the used slot is skipped for the second";
  Seconds(2);
  perks->OnExecOtherPerks(kShuffle);
  EXPECT_EQ(events["Perks"], 2) << "both used: a repeat is ignored";
}

TEST_F(PerksPresenterTest, ARelayedCancelIsTakenOnlyWhileThePerkWaits) {
  Loadout(kShuffle, 0, kShuffle, 0);
  SetTurn(false);
  perks->OnExecOtherPerks(kShuffle);
  perks->OnCancelOtherPerks(kShuffle);
  EXPECT_TRUE(perks->OpPerks1->GetIsExecuting()) << "the shuffle never waits: a cancel mid-effect is refused";
  Seconds(2);
  // The finish event shows that the effect ran to its natural end after the refused cancel.
  EXPECT_EQ(events["Finish"], 1);
}

// ---- The button and the driver's perk steps.

TEST_F(PerksPresenterTest, APressStartsTheUseAndTheButtonSettlesAfterFourTenths) {
  Loadout(kShuffle, kShuffle, 0, 0);
  auto first = perks->UserPerks1;
  Press(first);
  EXPECT_EQ(sent.Count("SyncPerks"), 1) << "the id goes to the opponent first";
  EXPECT_EQ(perks->CurPerks, first);
  EXPECT_TRUE(first->GetIsExecuting());
  EXPECT_EQ(events["Perks"], 1);
  EXPECT_EQ(events["PauseTime"], 1);
  EXPECT_EQ(first->GetClickState(), PerksBtnClickType::Clicking);
  // Neither press sends anything, since a perk is already current: the count stays at the 1 from
  // the first press.
  Press(first);
  Press(perks->UserPerks2);
  EXPECT_EQ(sent.Count("SyncPerks"), 1) << "a second press and the other perk wait";
  // Just past the 0.4 seconds at which the button settles; the perk itself is still running and
  // finishes during the next 1.5 seconds.
  Seconds(0.45);
  EXPECT_EQ(first->GetClickState(), PerksBtnClickType::Clicked);
  Seconds(1.5);
  EXPECT_EQ(events["Finish"], 1);
  EXPECT_FALSE(perks->CurPerks);
  EXPECT_FALSE(perks->IsUserPerks1Available);
  EXPECT_TRUE(driver->BattleStoredData->IsUserPerks1Used);
  EXPECT_EQ(Managers::ConfigStateManager::Instance()->IsPerksUsing(Datas::PerksType::Shuffle), true)
      << "the use counter stays raised after a finish";
}

// A current perk blocks the other button, so a refused press that left CurPerks set would lock
// both. Each refusal is therefore followed by a look at CurPerks, and the last press proves that
// the second perk can still start.
TEST_F(PerksPresenterTest, ARefusedPressLeavesNoCurrentPerkBehind) {
  Loadout(kShuffle, kShuffle, kShuffle, 0);
  Press(perks->OpPerks1);
  EXPECT_FALSE(perks->CurPerks) << "the opponent's button";
  SetTurn(false);
  Press(perks->UserPerks1);
  EXPECT_FALSE(perks->CurPerks) << "the opponent's turn";
  SetTurn(true);
  hud->IsUIInputAvailable = false;
  Press(perks->UserPerks1);
  EXPECT_FALSE(perks->CurPerks) << "input closed";
  hud->IsUIInputAvailable = true;
  Press(perks->UserPerks1);
  // Lets the first use run out, so that the next press meets a used perk and not a running one.
  Seconds(2.5);
  Press(perks->UserPerks1);
  EXPECT_FALSE(perks->CurPerks) << "a used perk";
  Press(perks->UserPerks2);
  EXPECT_EQ(perks->CurPerks, perks->UserPerks2) << "so the other perk is free to start";
  // One message for each of the two accepted presses; the four refused ones sent nothing.
  EXPECT_EQ(sent.Count("SyncPerks"), 2);
}

TEST_F(PerksPresenterTest, TimeUpCancelsOnlyAWaitingPerkAndHandsInputBack) {
  Loadout(kShuffle, 0, kShuffle, 0);
  driver->TryCancelPerks(perks->UserPerks1);
  EXPECT_EQ(sent.Count("SyncCancelPerks"), 0) << "a perk that does not wait is not touched";
  // The shuffle never waits by itself, so the waiting state, cancellable and executing, is set by
  // hand.
  perks->UserPerks1->SetIsCancelAvailable(true);
  perks->UserPerks1->SetIsExecuting(true);
  // Emptied first, so that a handler found after the cancel can only have been put there by it.
  input->OnDown.Clear();
  driver->TryCancelPerks(perks->UserPerks1);
  EXPECT_EQ(sent.Count("SyncCancelPerks"), 1);
  EXPECT_FALSE(perks->UserPerks1->GetIsExecuting());
  EXPECT_FALSE(perks->UserPerks1->GetIsCancelAvailable());
  EXPECT_TRUE(input->OnDown) << "the board's presses belong to the driver again";
  // A null perk must be accepted without a crash; there is nothing else to check.
  driver->TryCancelPerks(nullptr);
}

TEST_F(PerksPresenterTest, TheClocksStayPausedWhileTheCurrentPerkRuns) {
  Loadout(kShuffle, 0, 0, 0);
  Press(perks->UserPerks1);
  // Compared with a saved count and not with zero, so that earlier ContinueTime events do not
  // disturb the result.
  const int before = events["ContinueTime"];
  driver->CheckContinueTime();
  EXPECT_EQ(events["ContinueTime"], before);
  Seconds(2);
  driver->CheckContinueTime();
  EXPECT_EQ(events["ContinueTime"], before + 1);
}

TEST(PerkLessonRule, OnlyARobotBattleRaisesTheHammerBeforeTheShuffleAndOnlyForABroughtPerk) {
  using Datas::TutorialType;
  using Presenters::PerkLessonFacts;
  struct Case {
    const char* what;
    PerkLessonFacts facts;
    TutorialType due;
  };
  // The state in which both lessons are still open; the facts not named here keep their defaults.
  const PerkLessonFacts fresh{.isRobotBattle = true, .hasHammer = true, .hasShuffle = true};
  // Changes a copy, so each row differs from `fresh` only in what its own lambda sets and the rows
  // cannot affect one another.
  auto with = [&](auto change) {
    auto facts = fresh;
    change(facts);
    return facts;
  };
  const Case cases[] = {
      {"both due: the hammer first", fresh, TutorialType::Hammer},
      {"hammer seen: the shuffle", with([](auto& f) { f.hammerDone = true; }), TutorialType::Shuffle},
      {"both seen", with([](auto& f) { f.hammerDone = f.shuffleDone = true; }), TutorialType::None},
      {"no hammer brought", with([](auto& f) { f.hasHammer = false; }), TutorialType::Shuffle},
      {"neither brought", with([](auto& f) { f.hasHammer = f.hasShuffle = false; }), TutorialType::None},
      {"shuffle seen, no hammer", with([](auto& f) { f.hasHammer = false, f.shuffleDone = true; }),
       TutorialType::None},
      {"first-run training battle", with([](auto& f) { f.isTutorialBattle = true; }), TutorialType::None},
      {"online battle", with([](auto& f) { f.isRobotBattle = false, f.isNetwork = true; }),
       TutorialType::None},
      {"not a robot battle", with([](auto& f) { f.isRobotBattle = false; }), TutorialType::None},
  };
  for (const auto& c : cases) EXPECT_EQ(Presenters::PerksPresenter::DueLesson(c.facts), c.due) << c.what;
}

}  // namespace
}  // namespace Pelorin::Match3::Testing
