// The hammer and shuffle lessons in battle: the tip over the own slot that pauses the
// battle, the tap that ends it, and the move or shuffle press that ends it too. The
// tutorial manager's overlay and stored flags are stood in for by a script that
// records, in order, what the battle asks of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/script/lua_state.h"
#include "perks/perks_fixture.h"
#include "perks/views/shuffle_view.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Testing {
namespace {

using Datas::TutorialType;
using Managers::TutorialManager;

// Native.patch swaps functions for ones that mostly append their name to calls, so the order can
// be read back as one string. The tip's arguments are kept so that a test can run onClick itself.
// Both lessons start as done, so a move or press ends none unless SetDone says otherwise.
constexpr const char* kRecorder = R"(
calls, tip = {}, nil
hammerDone, shuffleDone = true, true
local function note(text) calls[#calls + 1] = text end
local M, C = Native.TutorialManager, Native.Match3Controller
Native.patch(M, "ShowPerksTip", function(_, target, parent, key, onClick)
  note("ShowPerksTip")
  tip = { target = target, parent = parent, key = key, onClick = onClick }
end)
Native.patch(M, "HideClickView", function() note("HideClickView") end)
Native.patch(M, "SetHammerState", function(_, state) note("SetHammerState:" .. state) end)
Native.patch(M, "SetShuffleState", function(_, state) note("SetShuffleState:" .. state) end)
Native.patch(M, "IsHammerDone", function() return hammerDone end)
Native.patch(M, "IsShuffleDone", function() return shuffleDone end)
Native.patch(C, "PauseFSM", function() note("PauseFSM") end)
Native.patch(C, "ContinueFSM", function() note("ContinueFSM") end)
function Calls() return table.concat(calls, " ") end
)";

// Must name every function that kRecorder patches, or a recorder could stay in place after its
// test has ended.
constexpr const char* kUnpatch = R"(
for _, name in ipairs({ "ShowPerksTip", "HideClickView", "SetHammerState", "SetShuffleState",
    "IsHammerDone", "IsShuffleDone" }) do
  Native.patch(Native.TutorialManager, name, nil)
end
Native.patch(Native.Match3Controller, "PauseFSM", nil)
Native.patch(Native.Match3Controller, "ContinueFSM", nil)
)";

class BattlePerkLessons : public PerksTest {
 protected:
  void SetUp() override {
    PerksTest::SetUp();
    Layout<Views::ShuffleView>(kShuffle, true);
    lua = engine::MakeRef<engine::LuaState>();
    lua->Run(kRecorder, "lesson_recorder");
    // The hook is static and holds this, which is why TearDown clears it before the fixture goes.
    TutorialManager::OnHideTutorial = [this] { ++hidden; };
  }
  void TearDown() override {
    // Runs while lua still exists and before the base tears the battle down.
    lua->Run(kUnpatch, "lesson_recorder_end");
    TutorialManager::OnHideTutorial = nullptr;
    TutorialManager::Instance()->IsShowing = false;
    PerksTest::TearDown();
  }

  /// The player's chosen perks; the lesson reads only the ids.
  void Choose(std::int32_t first, std::int32_t second) {
    BattleInfo::UserInfo->Perks1Id = first;
    BattleInfo::UserInfo->Perks2Id = second;
  }
  // The patched functions read these globals when called, so a change counts from the next move or
  // press.
  void SetDone(bool hammer, bool shuffle) {
    lua->Run(std::string("hammerDone, shuffleDone = ") + (hammer ? "true" : "false") + ", " +
             (shuffle ? "true" : "false"));
  }
  std::string Calls() {
    lua->Run("result = Calls()");
    return lua->Globals()->Get<std::string>("result");
  }
  /// The tip's text key and target slot, "" and null while none was asked for.
  std::string TipKey() {
    // Without a tip, tip is nil and the expression falls through to the empty string.
    lua->Run("result = tip and tip.key or ''");
    return lua->Globals()->Get<std::string>("result");
  }
  engine::Ref<engine::RectTransform> TipTarget() {
    lua->Run("result = tip and tip.target");
    return lua->Globals()->Get<engine::Ref<engine::RectTransform>>("result");
  }
  engine::Ref<engine::Transform> Slot(const char* name) { return perks->Owner().GetTransform()->Find(name); }

  engine::Ref<engine::LuaState> lua;
  int hidden = 0;
};

TEST_F(BattlePerkLessons, ALessonPausesTheBattleUnderATipOverTheOwnSlotOfItsPerk) {
  // With the shuffle in both slots the first is taken. A lesson whose perk is in neither slot is
  // ignored, and so is the PerksBombUse type, even with both perks chosen.
  const struct {
    TutorialType type;
    std::int32_t first, second;
    const char* slot;  // null: the step is ignored and nothing pauses
    const char* key;
  } cases[] = {
      {TutorialType::Shuffle, kHammer, kShuffle, "UserPerks2", "item.info.guide202"},
      {TutorialType::Shuffle, kShuffle, kShuffle, "UserPerks1", "item.info.guide202"},
      {TutorialType::Hammer, kHammer, 205, "UserPerks1", "item.info.guide201"},
      {TutorialType::Shuffle, kHammer, 205, nullptr, ""},
      {TutorialType::PerksBombUse, kShuffle, kHammer, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.first);
    lua->Run("calls, tip = {}, nil");
    events.clear();
    // The tip of the case before has closed the input and no tap reopened it; without this the
    // ignored cases would fail their input check.
    input->StartCheckInput();
    Choose(c.first, c.second);
    // The lessons arrive through the tutorial manager's event, which the presenter's Init joined.
    TutorialManager::OnTutorialStart(c.type, nullptr);
    if (!c.slot) {
      EXPECT_EQ(Calls(), "");
      EXPECT_EQ(events["PauseTime"], 0);
      EXPECT_TRUE(input->IsInputAvailable());
      continue;
    }
    EXPECT_EQ(Calls(), "PauseFSM ShowPerksTip");
    EXPECT_EQ(events["PauseTime"], 1);
    EXPECT_FALSE(input->IsInputAvailable()) << "the board waits for the tap";
    EXPECT_EQ(TipKey(), c.key);
    EXPECT_EQ(engine::Ref<engine::Transform>(TipTarget()), Slot(c.slot));
  }
}

TEST_F(BattlePerkLessons, TheLessonPointsAtTheChosenSlotEvenWhenItIsLocked) {
  // Locks both slots, so the target can come from the chosen ids alone.
  BattleInfo::UserInfo->IsPerks1Unlocked = BattleInfo::UserInfo->IsPerks2Unlocked = false;
  Choose(205, kShuffle);
  TutorialManager::OnTutorialStart(TutorialType::Shuffle, nullptr);
  EXPECT_EQ(engine::Ref<engine::Transform>(TipTarget()), Slot("UserPerks2"));
}

TEST_F(BattlePerkLessons, ATapOnTheTipClosesItResumesTheBattleAndStoresTheLesson) {
  for (const auto type : {TutorialType::Hammer, TutorialType::Shuffle}) {
    lua->Run("calls, tip = {}, nil");
    events.clear();
    Choose(kHammer, kShuffle);
    TutorialManager::OnTutorialStart(type, nullptr);
    // The log is emptied first, so what is compared is the tap's work alone: tip hidden, battle
    // resumed, lesson stored.
    lua->Run("calls = {} tip.onClick()");
    EXPECT_EQ(Calls(), type == TutorialType::Hammer ? "HideClickView ContinueFSM SetHammerState:1"
                                                    : "HideClickView ContinueFSM SetShuffleState:1");
    EXPECT_EQ(events["ContinueTime"], 1);
    EXPECT_TRUE(input->IsInputAvailable()) << "the board takes moves again";
  }
}

TEST_F(BattlePerkLessons, AMoveUnderTheTipEndsTheLessonThatIsStillDue) {
  // With both lessons due, one move ends the hammer's and not the shuffle's.
  const struct {
    bool hammerDone, shuffleDone;
    const char* calls;  // "": the move leaves the battle as it is
  } cases[] = {
      {false, false, "SetHammerState:1 ContinueFSM"},
      {true, false, "SetShuffleState:1 ContinueFSM"},
      {true, true, ""},
  };
  // A swipe off the board's edge moves nothing, but still ends a lesson.
  const auto corner = grid->GetCell(0, 0)->transform;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calls);
    lua->Run("calls = {}");
    events.clear();
    hidden = 0;
    SetDone(c.hammerDone, c.shuffleDone);
    // Set for each case, since a move ends a lesson only while a tip is showing.
    TutorialManager::Instance()->IsShowing = true;
    driver->HandleSwipe(corner, Types::Direction::Left);
    EXPECT_EQ(Calls(), c.calls);
    // The first character of calls is the terminator for "", so the expected count is 0 there and
    // 1 otherwise.
    EXPECT_EQ(events["ContinueTime"], *c.calls ? 1 : 0);
    // No hide by 0.9 s, then one by 1.1 s: the hide is delayed and falls between the two.
    Seconds(0.9);
    EXPECT_EQ(hidden, 0) << "the tip stays a moment";
    Seconds(0.2);
    EXPECT_EQ(hidden, *c.calls ? 1 : 0);
  }
}

TEST_F(BattlePerkLessons, AMoveEndsNoLessonWithoutATipOrOnTheOpponentsTurn) {
  SetDone(false, false);
  const auto corner = grid->GetCell(0, 0)->transform;
  // This first swipe is on the own turn but with no tip showing; the second has the tip but comes
  // on the opponent's turn. Either one is enough to leave both lessons due.
  driver->HandleSwipe(corner, Types::Direction::Left);
  TutorialManager::Instance()->IsShowing = true;
  SetTurn(false);
  driver->HandleSwipe(corner, Types::Direction::Left);
  EXPECT_EQ(Calls(), "");
  // Longer than the 1.1 s by which a hide has come in the test above, so a delayed one would be
  // caught.
  Seconds(1.2);
  EXPECT_EQ(hidden, 0);
}

TEST_F(BattlePerkLessons, AShufflePressedWhileItsLessonIsDueEndsItBeforeTheShuffleRuns) {
  Loadout(kShuffle, 0, 0, 0);
  auto shuffle = perks->UserPerks1;
  SetDone(true, false);
  // Starts true, so the check below also fails if the hook is not called at all.
  bool ranBeforeHide = true;
  // Reads the shuffle's state at the moment of the hide, which the checks after Press could no
  // longer tell.
  TutorialManager::OnHideTutorial = [&] { ranBeforeHide = shuffle->GetIsExecuting(); };
  Press(shuffle);
  EXPECT_EQ(Calls(), "SetShuffleState:1 ContinueFSM");
  EXPECT_FALSE(ranBeforeHide) << "the tip goes and the battle resumes first";
  EXPECT_EQ(events["ContinueTime"], 1);
  EXPECT_EQ(sent.Count("SyncPerks"), 1);
  EXPECT_TRUE(shuffle->GetIsExecuting());
}

TEST_F(BattlePerkLessons, AShufflePressedWithItsLessonDoneOnlyShuffles) {
  Loadout(kShuffle, 0, 0, 0);
  // The recorder's flags are still true here, so no lesson is due and the press goes straight to
  // the shuffle.
  Press(perks->UserPerks1);
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(events["ContinueTime"], 0);
  EXPECT_TRUE(perks->UserPerks1->GetIsExecuting());
}

}  // namespace
}  // namespace Pelorin::Match3::Testing
