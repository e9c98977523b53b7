// The roll of opponents: the made-up cups around the player's own, the strips that
// scroll with game time, and the end drop that settles on the real opponent.
#include "ui/search/ui_roll_polling_player_view.h"

#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "core/frame_fixture.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {
namespace {

// Each row gives the own cups and the expected bounds. From 88 up the range is 15 percent either
// way, cut to whole cups: 88 gives 13, so 75 to 101, and 1000 gives 850 to 1150. 87 and less share
// the fixed range 60 to 120, so 87 and 88 pin both sides of the switch.
TEST(UIRollPollingPlayerView, MadeUpCupsLieNearTheOwn) {
  const struct {
    std::int32_t own, low, high;
  } cases[] = {{1000, 850, 1150}, {87, 60, 120}, {88, 75, 101}, {0, 60, 120}, {10, 60, 120}, {700, 595, 805}};
  for (const auto& c : cases) {
    // Neither bound can be -1 in the table, so a bound the call left unwritten would show as a
    // mismatch.
    std::int32_t low = -1, high = -1;
    UIRollPollingPlayerView::MadeUpCupsRange(c.own, low, high);
    EXPECT_EQ(low, c.low) << c.own;
    EXPECT_EQ(high, c.high) << c.own;
  }
}

// Builds a window with three strips and a column. The view gets no reference to them from the
// test, so it has to find them in the hierarchy; that is why they exist before the component is
// added.
class RollTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto root = engine::SceneObject::Create("Window");
    root->AddComponent<engine::RectTransform>();
    for (const char* name : {"Strip0", "Strip1", "Strip2", "Column"}) {
      auto child = engine::SceneObject::Create(name);
      child->AddComponent<engine::RectTransform>();
      child->GetTransform()->SetParent(root->GetTransform());
      rects.push_back(child->GetComponent<engine::RectTransform>());
    }
    roll = root->AddComponent<UIRollPollingPlayerView>();
  }
  void TearDown() override {
    // Set only by tests that go through EndDropAfter. The text is not a child of the window, so
    // destroying the window would not remove it.
    if (name) name->GetSceneObject()->DestroyNow();
    roll->GetSceneObject()->DestroyNow();
    // The opponent record is static and outlives the test; the test without an opponent depends on
    // finding it null.
    Datas::BattleInfo::OpInfo = nullptr;
    FrameTest::TearDown();
  }
  // Looks at the three strips only; rects[3] is the column of the end drop and moves by its own
  // rule.
  float LowestStripY() const {
    float y = 1e9f;
    for (int i = 0; i < 3; ++i) y = std::min(y, rects[static_cast<std::size_t>(i)]->AnchoredPosition().y);
    return y;
  }
  // Rolls, ends the roll into the name text and lets `seconds` pass; the number of times
  // the roll reported its end.
  int EndDropAfter(float seconds) {
    name = engine::SceneObject::Create("Name")->AddComponent<engine::UiText>();
    roll->InitRolling(nullptr, nullptr, name, nullptr);
    int ended = 0;
    roll->OnRollingEnded = [&ended] { ++ended; };
    roll->StartRolling();
    roll->EndRolling();
    Seconds(seconds);
    // The handler holds a reference to the local counter, so it must be gone before this method
    // returns.
    roll->OnRollingEnded = nullptr;
    return ended;
  }
  engine::Ref<UIRollPollingPlayerView> roll;
  engine::Ref<engine::UiText> name;
  std::vector<engine::Ref<engine::RectTransform>> rects;
};

TEST_F(RollTest, StripsScrollAtTheirSpeedAndFollowOneAnother) {
  roll->StartRolling();
  EXPECT_EQ(LowestStripY(), 0) << "one strip starts in the window, the others park above";
  Seconds(0.5);
  // 0.5 s at 2500 units a second is 1250 units down from 0. The tolerance of 45 units equals 18 ms
  // of travel, about one frame.
  EXPECT_NEAR(LowestStripY(), -1250, 45) << "2500 units a second";
  // After 0.9 s the first strip has covered about 2250 units and passed -1800, so a second one is
  // on its way. Parked strips rest at 500, hence the count of those below 500.
  Seconds(0.4);
  int inWindow = 0;
  for (int i = 0; i < 3; ++i)
    inWindow += rects[static_cast<std::size_t>(i)]->AnchoredPosition().y < 500 ? 1 : 0;
  EXPECT_EQ(inWindow, 2) << "past -1800 the next strip follows one period above";
  roll->StopRolling();
  const float stopped = LowestStripY();
  Seconds(0.2);
  EXPECT_EQ(LowestStripY(), stopped);
}

TEST_F(RollTest, EndDropSettlesOnTheOpponentAndReportsOnce) {
  // The record has to be there before the drop reaches the point where the real opponent is shown.
  Datas::BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::OpInfo->NickName = "Robo";
  EXPECT_EQ(EndDropAfter(1.1f), 1);
  EXPECT_EQ(name->Text(), "Robo");
  EXPECT_NEAR(rects[3]->AnchoredPosition().y, -1000, 0.5f);
  EXPECT_EQ(LowestStripY(), 500) << "the strips were parked 0.2 s after the end began";
}

TEST_F(RollTest, ALongStepShowsOneMadeUpOpponentAndCarriesTheRest) {
  // Each made-up opponent clicks, login or not.
  int opponents = 0;
  Tools::SignalBus::OnPlayAudioOnce.Add([&](const std::string&, float) { ++opponents; });
  roll->StartRolling();
  roll->_preTime -= 0.25;  // the next step scrolls 625 units more: 250 + 250 + 125 carried
  Steps(1);
  EXPECT_EQ(opponents, 1) << "one a step";
  Steps(1);
  EXPECT_EQ(opponents, 2) << "the carried distance shows another at once";
  roll->StopRolling();
  // The signal is static and its listener refers to a local counter, so it is removed before the
  // test returns.
  Tools::SignalBus::OnPlayAudioOnce.Clear();
}

TEST_F(RollTest, WithoutAnOpponentTheDropIsCutShortAndNeverReports) {
  // 1.5 s is longer than the 1.1 s in which a drop with an opponent reports, so a zero here is not
  // just a late report.
  EXPECT_EQ(EndDropAfter(1.5f), 0);
  EXPECT_GT(rects[3]->AnchoredPosition().y, -1000) << "the column stopped where the real opponent was due";
}

TEST_F(RollTest, StoppedDuringTheDropItNeverReports) {
  Datas::BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
  // This local hides the fixture's member of the same name. The member stays null, so TearDown
  // leaves the text alone and the test destroys it itself.
  auto name = engine::SceneObject::Create("Name")->AddComponent<engine::UiText>();
  roll->InitRolling(nullptr, nullptr, name, nullptr);
  int ended = 0;
  roll->OnRollingEnded = [&] { ++ended; };
  roll->StartRolling();
  roll->EndRolling();
  // 0.3 s falls inside the drop. The further second after the stop takes the total past the 1.1 s
  // at which an undisturbed drop has reported.
  Seconds(0.3);
  roll->StopRolling();
  Seconds(1);
  EXPECT_EQ(ended, 0);
  name->GetSceneObject()->DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Views
