// The debug panels and battle test components: the overlay's time scale from what was
// typed, the server panel's door server, the robot level panel's refusals, the
// cup-milestone replay and the best-first order of test swaps.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "core/frame_fixture.h"
#include "debug/tests/battle_test_components.h"
#include "debug/tests/battle_test_records.h"
#include "debug/tools/game_debug_setting.h"
#include "debug/tools/test_server_edit_view.h"
#include "debug/tools/test_speed_presenter.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "platform/persistent_service.h"

namespace {

// Gives each test an empty preferences file of its own and keeps every log line written during the
// test, so that a check can look at stored values and at what was logged.
class StoreTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's file. The
    // removal below clears what an earlier process with the same id may have left.
    file = std::filesystem::temp_directory_path() / ("debug_tools_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    engine::Preferences::UseFile(file);
    Pelorin::Match3::Services::PersistentService::ResetSingleton();
    sink = engine::AddLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The sink's lambda holds this fixture, so it is taken out before the fixture can go away.
    engine::RemoveLogSink(sink);
    std::filesystem::remove(file);
    FrameTest::TearDown();
  }
  bool Logged(std::string_view text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::filesystem::path file;
  std::vector<std::string> lines;
  int sink = 0;
};

TEST(TestSpeedPresenter, TypedSpeedsOutsideOneToTenRunAtOne) {
  // Both bounds are inclusive. "2.5" lies inside the range and still gives 1, so a fraction is
  // refused, not rounded.
  const struct {
    const char* typed;
    float scale;
  } cases[] = {{"10", 10}, {"1", 1},    {"3", 3}, {"11", 1}, {"0", 1},
               {"-2", 1},  {"fast", 1}, {"", 1},  {"2.5", 1}};
  for (const auto& c : cases) EXPECT_EQ(TestSpeedPresenter::TimeScaleOf(c.typed), c.scale) << c.typed;
}

TEST_F(StoreTest, TheServerPanelShowsAStoredDoorServerElseTheBuildsOwn) {
  using Pelorin::Test::TestServerEditView;
  // Read before anything is stored, so it is the baseline that the empty entry must fall back to.
  const std::string own = TestServerEditView::GetDoorServer();
  EXPECT_FALSE(own.empty());
  engine::Preferences::SetString(TestServerEditView::TestDoorServerKey, "");
  EXPECT_EQ(TestServerEditView::GetDoorServer(), own) << "an empty entry counts as none";
  engine::Preferences::SetString(TestServerEditView::TestDoorServerKey, "http://127.0.0.1:9999");
  EXPECT_EQ(TestServerEditView::GetDoorServer(), "http://127.0.0.1:9999");
}

TEST_F(StoreTest, TheRobotPanelIgnoresLevelsBelowOneAndABattleWithoutARobot) {
  auto root = engine::SceneObject::Create("RobotPanel");
  root->AddComponent<engine::RectTransform>();
  auto input = root->AddComponent<engine::InputField>();
  auto panel = root->AddComponent<Pelorin::Match3::Views::GameDebugSetting>();
  panel->_inputField = input;
  Steps(1);
  // "2" would be a valid level and is refused here just because there is no robot.
  for (const char* typed : {"0", "-3", "x", "2"}) {
    input->SetText(typed);
    panel->OnApplyClicked();
    EXPECT_TRUE(root->ActiveSelf()) << typed << ": without a robot nothing is set and the panel stays";
  }
  EXPECT_TRUE(Logged("no robot level 0"));
  root->DestroyNow();
}

TEST_F(StoreTest, TheMilestoneReplayStepsByTensFromTheStoredMark) {
  auto root = engine::SceneObject::Create("LogResult");
  auto replay = root->AddComponent<TestLogResult>();
  // On a fresh store 95 cups log 70, 80 and 90, and the mark ends at 90. The second click logs
  // nothing, as 90 is already above 95 - 10 = 85.
  replay->OnClick(95);
  for (const char* line : {"adjust log--->70", "adjust log--->80", "adjust log--->90"})
    EXPECT_TRUE(Logged(line));
  EXPECT_FALSE(Logged("adjust log--->100"));
  const auto store = Pelorin::Match3::Services::PersistentService::Instance();
  EXPECT_EQ(store->LoadPlayerLogMaxCup(), 90);
  // Without this the first click's lines would still be found and the check below would fail.
  lines.clear();
  replay->OnClick(95);
  EXPECT_FALSE(Logged("adjust log")) << "the mark has passed 95 - 10";
  // Names start at 70, round down to a ten (299 gives 290) and stop at 300, so 450 gives 300.
  EXPECT_EQ(TestLogResult::MilestoneName(69), "");
  EXPECT_EQ(TestLogResult::MilestoneName(299), "290");
  EXPECT_EQ(TestLogResult::MilestoneName(450), "300");
  root->DestroyNow();
}

TEST(TestComboScoreComparer, BestScoreFirst) {
  auto combo = [](std::int32_t score) {
    auto c = engine::MakeRef<Pelorin::Test::TestCombo>();
    c->Score = score;
    return c;
  };
  const Pelorin::Test::TestComboScoreComparer comparer;
  // A positive result puts the first argument later, so an ascending sort by this comparer yields
  // the high scores first.
  EXPECT_EQ(comparer.Compare(combo(1), combo(5)), 1);
  EXPECT_EQ(comparer.Compare(combo(5), combo(1)), -1);
  EXPECT_EQ(comparer.Compare(combo(3), combo(3)), 0);
}

}  // namespace
