/*
 * Checks how the update components count frames and sum times between raises, using the scene
 * fixture's Step to run one frame at a time. Listeners record what they receive in local vectors,
 * which are then compared with multiples of the fixed step. The interval can change while a count
 * is running, and the tests pin what happens then.
 */
#include "script_host/update_behaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_fixture.h"

namespace OrlamEngine {
namespace {

using engine::testing::SceneTest;

struct Raise {
  float dt;
  float unscaled;
};

class UpdateBehaviourTest : public SceneTest {};

TEST_F(UpdateBehaviourTest, RaisesEveryIntervalWithTheSummedTimesInBothPhases) {
  auto o = engine::SceneObject::Create("ticks");
  auto update = o->AddComponent<UpdateBehaviour>();
  auto late = o->AddComponent<LateUpdateBehaviour>();
  update->IntervalFrame = late->IntervalFrame = 3;
  std::vector<std::string> order;
  std::vector<Raise> raises;
  update->UpdateEvent.Add([&](float dt, float u) {
    order.push_back("update");
    raises.push_back({dt, u});
  });
  late->LateUpdateEvent.Add([&](float, float) { order.push_back("late"); });
  bool everyFrameCalled = false;
  update->UpdateEveryFrameEvent.Add([&](float, float) { everyFrameCalled = true; });

  engine::Time::SetTimeScale(0);  // scaled time stands still, unscaled keeps growing
  for (int frame = 1; frame <= 6; ++frame) {
    Step();
    // Integer division gives the raises expected so far: 0 after frames 1 and 2, 1 after frames 3
    // to 5, and 2 after frame 6.
    EXPECT_EQ(raises.size(), static_cast<std::size_t>(frame / 3)) << "frame " << frame;
  }
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "update", "late"}));
  ASSERT_EQ(raises.size(), 2u);
  EXPECT_FLOAT_EQ(raises[0].dt, 0.0f);
  EXPECT_FLOAT_EQ(raises[0].unscaled, 3 * engine::Time::kStep);
  EXPECT_FALSE(everyFrameCalled);
}

TEST_F(UpdateBehaviourTest, CountersResetWithoutListenersAndALoweredIntervalRaisesNextFrame) {
  auto update = engine::SceneObject::Create("ticks")->AddComponent<UpdateBehaviour>();
  update->IntervalFrame = 3;
  Step();
  Step();
  Step();  // no listener: still resets
  EXPECT_FLOAT_EQ(update->m_FrameCount(), 0.0f);
  Step();
  Step();
  std::vector<Raise> raises;
  update->UpdateEvent.Add([&](float dt, float u) { raises.push_back({dt, u}); });
  // The next step is the third since the reset, so the raise carries 3 steps of unscaled time. Had
  // the listenerless round kept its sums, it would carry 6.
  update->IntervalFrame = 0;  // below the two frames already counted
  Step();
  ASSERT_EQ(raises.size(), 1u);
  EXPECT_FLOAT_EQ(raises[0].unscaled, 3 * engine::Time::kStep) << "only the time since the last reset";
  Step();
  EXPECT_EQ(raises.size(), 2u) << "interval 0 raises every frame";
}

TEST_F(UpdateBehaviourTest, EveryFrameVariantCallsItsFunctionEachFrame) {
  auto every = engine::SceneObject::Create("ticks")->AddComponent<UpdateEveryFrameBehaviour>();
  Step();  // unset: nothing to call
  int calls = 0;
  every->UpdateEvent = [&](float, float u) {
    ++calls;
    // Each call gets a single step's time, not a running sum.
    EXPECT_FLOAT_EQ(u, engine::Time::kStep);
  };
  Step();
  Step();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace OrlamEngine
