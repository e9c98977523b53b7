/*
 * Steps a pop tip through growing, staying and shrinking, reading its progress from the tip
 * object's x scale and active flag. Scene, tweens and clock are shared engine state, so SetUp
 * resets them before each test, and Run then moves time on by whole steps.
 */
#include "script_host/views/ui_simple_pop_tip.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Match3::Views {
namespace {

class PopTip : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Shutdown();
    engine::TweenEngine::Main().KillAll();
    engine::Time::Reset();
    auto root = engine::SceneObject::Create("PopTip");
    tipObject = engine::SceneObject::Create("Tip", root->GetTransform());
    tipObject->SetActive(false);
    // The root stays inactive until _tipPopView is set, so its activation finds the component
    // already wired.
    root->SetActive(false);
    tip = root->AddComponent<UISimplePopTip>();
    tip->_tipPopView = tipObject;
    root->SetActive(true);
  }
  void TearDown() override {
    engine::TweenEngine::Main().KillAll();
    engine::SceneManager::Shutdown();
  }
  void Run(double seconds) {
    for (auto n = engine::Time::StepsFor(seconds); n > 0; --n) {
      // The clock advances before the tweens tick, so each tick works with the new step's time.
      engine::Time::BeginStep();
      engine::TweenEngine::Main().Tick();
    }
  }
  float Scale() const { return tipObject->GetTransform()->LocalScale().x; }

  engine::Ref<engine::SceneObject> tipObject;
  engine::Ref<UISimplePopTip> tip;
};

TEST_F(PopTip, GrowsStaysAndShrinksAwayByItself) {
  EXPECT_EQ(Scale(), 0.0f) << "created at zero scale";
  tip->ShowTipInfo();
  EXPECT_TRUE(tipObject->ActiveSelf());
  Run(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  tip->ShowTipInfo();  // fully shown: the timer is not restarted
  // Counted from the first call, the tip must be gone after 0.3 + 2.0 = 2.3 s.
  Run(2.0);
  EXPECT_FALSE(tipObject->ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(PopTip, HideShrinksAShownTipAndIgnoresAHiddenOne) {
  tip->HideTipInfo();
  EXPECT_FALSE(tipObject->ActiveSelf());
  tip->ShowTipInfo();
  Run(0.5);
  tip->HideTipInfo();
  Run(0.3);
  EXPECT_FALSE(tipObject->ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
