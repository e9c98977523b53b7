/*
 * Drives a normal and a super spin wheel by stepping the application, with no real waiting.
 * StartRot begins a turn, StopRot names the slot to settle on, and the wheel reports its end
 * through a callback that the fixture counts. The tests check the settle angle, the minimum
 * turning time, the single report, and what closing or aborting leaves behind.
 */
#include "ui/rewards/spin_wheels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/motion_systems.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::SceneObject;

/// A normal and a super wheel, each with its picture, counting their finishes.
class Wheels : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The reset comes first, so the motion systems are installed on a fresh application.
    engine::Application::Reset();
    engine::InstallMotionSystems();
    auto normalRoot = SceneObject::Create("Normal");
    SceneObject::Create("Wheel", normalRoot->GetTransform());
    normal = normalRoot->AddComponent<UINormalSpinView>();
    normal->OnNormalSpinFinish = [this] { ++normalEnds; };
    auto superRoot = SceneObject::Create("Super");
    SceneObject::Create("Wheel", superRoot->GetTransform());
    super = superRoot->AddComponent<UISuperSpinView>();
    super->OnSuperSpinFinish = [this] { ++superEnds; };
  }
  void TearDown() override {
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  // The cast drops the fraction and one step is added, so a run is not cut short: with steps of
  // 0.25 s, 0.5 s gives 3 steps.
  static int Steps(float seconds) { return static_cast<int>(seconds / engine::Time::DeltaTime()) + 1; }
  void Run(float seconds) {
    for (int i = 0; i < Steps(seconds); ++i) engine::Application::RunStep();
  }
  // fmod keeps the sign, so a negative angle is lifted by one turn: -450 becomes -90, then 270.
  static float ShownZ(const engine::Ref<SceneObject>& picture) {
    const float z = std::fmod(picture->GetTransform()->LocalEulerAngles().z, 360.0f);
    return z < 0 ? z + 360.0f : z;
  }

  engine::Ref<UINormalSpinView> normal;
  engine::Ref<UISuperSpinView> super;
  int normalEnds = 0, superEnds = 0;
};

// A slot is 30 degrees wide, added to two full turns: 3 gives -(720 + 90) = -810. Index 12 wraps
// to slot 0, and -3 counts like 3.
TEST_F(Wheels, SettleAnglesLieTwoToThreeTurnsOn) {
  const struct {
    int index;
    float end;
  } cases[] = {{0, -720.0f}, {3, -810.0f}, {12, -720.0f}, {-3, -810.0f}};
  for (const auto& c : cases) {
    normal->StopRot(c.index);
    EXPECT_FLOAT_EQ(normal->EndAngle(), c.end) << c.index;
  }
}

TEST_F(Wheels, AnEarlyAnswerKeepsTurningForTheMinimumThenSettlesOnItsSlotOnce) {
  normal->StartRot();
  normal->StopRot(3);
  Run(0.5f);
  EXPECT_EQ(normal->CurState, SpinWheelState::Prepared) << "the normal wheel turns at least a second";
  EXPECT_GT(ShownZ(normal->_normalSpinImg), 0.0f);
  Run(8.0f);
  EXPECT_EQ(normal->CurState, SpinWheelState::None);
  EXPECT_EQ(normalEnds, 1);
  EXPECT_NEAR(ShownZ(normal->_normalSpinImg), 90.0f, 1.01f) << "slot 3 sits at 90 degrees";
  Run(1.0f);
  EXPECT_EQ(normalEnds, 1);
}

TEST_F(Wheels, TheSuperWheelsShorterMinimumAndItsOpeningAnimation) {
  auto player = super->Owner().AddComponent<engine::ClipPlayer>();
  super->_selfAnimator = player;
  super->Open();
  super->StartRot();
  Run(0.1f);
  super->StopRot(5);
  Run(0.2f);
  EXPECT_EQ(super->CurState, SpinWheelState::End) << "0.2 s is the super wheel's minimum";
  Run(UISuperSpinView::kOpeningSeconds);
  EXPECT_FALSE(player->IsEnabled()) << "after its opening the turning is the wheel's";
  Run(8.0f);
  EXPECT_EQ(superEnds, 1);
  EXPECT_NEAR(ShownZ(super->_superSpinImg), 150.0f, 1.01f);
  // The first opening switched the player off, so it is switched on again before the second one.
  player->SetEnabled(true);
  super->Open();
  super->Close();
  // Runs past the opening time, when a switch-off still pending after Close would have struck.
  Run(UISuperSpinView::kOpeningSeconds + 0.1f);
  EXPECT_TRUE(player->IsEnabled()) << "closing before a second keeps the animation on";
}

TEST_F(Wheels, AnAbortedTurnStandsStillAndNeverReportsAnEnd) {
  normal->StartRot();
  Run(0.5f);
  normal->AbortRot();
  const float z = normal->_normalSpinImg->GetTransform()->LocalEulerAngles().z;
  Run(4.0f);
  EXPECT_EQ(normal->CurState, SpinWheelState::None);
  EXPECT_FLOAT_EQ(normal->_normalSpinImg->GetTransform()->LocalEulerAngles().z, z);
  EXPECT_EQ(normalEnds, 0);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
