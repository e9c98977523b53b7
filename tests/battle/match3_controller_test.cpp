/*
 * Checks how the battle controller turns signals from the global bus into events of its state
 * graph. The fixture builds a small graph by hand, records the event of each transition, and lets
 * one frame pass so that the controller's Start can subscribe. The tests then raise signals and
 * compare the recorded events. The bus is static and outlives a test, so the controller has to be
 * destroyed for its handlers to go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/match3_controller.h"
#include "core/frame_fixture.h"
#include "core/signal_bus.h"
#include "engine/ai/graph_task.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Controllers {
namespace {

using Tools::SignalBus;

class Match3ControllerTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    controller = engine::SceneObject::Create("Match3Controller")->AddComponent<Match3Controller>();
    graph = engine::MakeRef<engine::BehaviourGraph>();
    for (const char* state : {"CheckInputState", "CheckMatchState", "BattleEndState", "SurrenderEndState"})
      graph->AddState(state);
    graph->AddTransition("CheckInputState", "Next", "CheckMatchState");
    graph->AddTransition("CheckMatchState", "Back", "CheckInputState");
    // These two leave from whichever state is current, so a surrender needs no transition of its
    // own in each state.
    graph->AddAnyStateTransition("Surrender", "SurrenderEndState");
    graph->AddAnyStateTransition("End", "BattleEndState");
    graph->StateChanged.Add([this](const std::string&, const std::string&, const std::string& event) {
      events.push_back(event);
    });
    graph->Start();
    controller->FsmOwner = graph;
    Steps(1);  // Start installs the flow handlers
  }
  void TearDown() override {
    // The destruction test has already cleared the reference.
    if (controller) controller->GetSceneObject()->DestroyNow();
    FrameTest::TearDown();
  }

  engine::Ref<Match3Controller> controller;
  engine::Ref<engine::BehaviourGraph> graph;
  std::vector<std::string> events;
};

TEST_F(Match3ControllerTest, HubFlowSlotsBecomeStateMachineEvents) {
  EXPECT_EQ(Match3Controller::Instance(), controller);
  SignalBus::OnNext();
  SignalBus::OnCancelSkill();
  SignalBus::OnNext();
  SignalBus::OnBack();
  // Only transitions that took place are recorded. Each of the two states answers just one of the
  // events, so Next and Back have to alternate for all four to appear.
  EXPECT_EQ(events, (std::vector<std::string>{"Next", "Back", "Next", "Back"}))
      << "cancelling a skill and the back button both send Back";
  EXPECT_FALSE(controller->IsEndState());
  SignalBus::OnSurrender();
  EXPECT_TRUE(controller->IsEndState());
}

TEST_F(Match3ControllerTest, ASecondInitReplacesTheHandlers) {
  controller->InitFSMSignals();
  // Start has subscribed once already. The count is the telling check: after the first Next the
  // graph is in CheckMatchState, which has no Next, so a doubled handler would still record one
  // event.
  EXPECT_EQ(SignalBus::OnNext.Count(), 1u);
  SignalBus::OnNext();
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(Match3ControllerTest, TracksWhetherTheBattleIsPlaying) {
  SignalBus::OnBattleNetStart();
  EXPECT_TRUE(controller->IsBattlePlaying);
  SignalBus::OnBattleNetEnd();
  EXPECT_FALSE(controller->IsBattlePlaying);
}

TEST_F(Match3ControllerTest, DestructionLeavesNoHandlerOfTheBattle) {
  int drops = 0;
  SignalBus::OnDropEnd.Add([&drops](bool&) { ++drops; });
  controller->GetSceneObject()->DestroyNow();
  // The test's own reference goes too, so the instance check below is not held up by it and
  // TearDown has nothing left to destroy.
  controller = nullptr;
  SignalBus::OnNext();
  // The signal passes its argument by reference, so it needs a variable and not a literal.
  bool needDrop = false;
  SignalBus::OnDropEnd(needDrop);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(drops, 0) << "a mode's drop handler goes with the battle";
  EXPECT_FALSE(Match3Controller::Instance());
}

}  // namespace
}  // namespace Pelorin::Match3::Controllers
