/*
 * Drives behaviour graphs through states whose tasks log their init, start and end, then checks
 * the state names and the order of that log. States and transitions are added first, Start enters
 * the first state added, and from there an event or the status returned by a task's update picks
 * the next one. A state can hold a nested graph in place of a task, and that graph is offered
 * events before the outer one. Each test builds its own graphs, so nothing carries over between
 * tests.
 */
#include "engine/ai/behaviour_graph.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Records every step of every state in one log, so a test reads the whole course.
struct Recorder {
  // The tasks made here append to this log through a captured pointer, so a Recorder has to be
  // declared before the graphs that use it and outlive them.
  std::vector<std::string> log;
  Ref<FunctionTask> Task(const std::string& name, std::function<TaskStatus()> update = nullptr) {
    auto t = MakeRef<FunctionTask>();
    t->init = [this, name] { log.push_back(name + ".init"); };
    t->start = [this, name] { log.push_back(name + ".start"); };
    t->end = [this, name] { log.push_back(name + ".end"); };
    t->update = std::move(update);
    return t;
  }
};

TEST(BehaviourGraphTest, NamedEventsMoveTheGraphAndUnhandledOnesAreIgnored) {
  Recorder r;
  auto g = MakeRef<BehaviourGraph>();
  g->AddState("TurnStartState", r.Task("turn"));
  g->AddState("CheckMatchState", r.Task("check"));
  g->AddState("SurrenderEndState", r.Task("surrender"));
  g->AddTransition("TurnStartState", "Next", "CheckMatchState");
  g->AddTransition("CheckMatchState", "Unmatch", "TurnStartState");
  g->AddAnyStateTransition("Surrender", "SurrenderEndState");
  g->Start();
  EXPECT_EQ(g->CurrentStateName(), "TurnStartState");
  EXPECT_EQ(g->PreviousStateName(), "");

  // A refused event returns false and leaves the current state and the log untouched.
  EXPECT_FALSE(g->SendEvent("Unmatch"));  // not handled in this state
  EXPECT_EQ(g->CurrentStateName(), "TurnStartState");
  EXPECT_TRUE(g->SendEvent("Next"));
  EXPECT_TRUE(g->SendEvent("Unmatch"));
  EXPECT_EQ(g->CurrentStateName(), "TurnStartState");
  EXPECT_EQ(g->PreviousStateName(), "CheckMatchState");
  EXPECT_TRUE(g->SendEvent("Surrender"));
  EXPECT_EQ(g->CurrentStateName(), "SurrenderEndState");
  EXPECT_EQ(g->PreviousStateName(), "TurnStartState");

  // The turn state is entered twice but has one init: init runs on the first entry, start on every
  // entry. The check state's init comes when it is entered, not when the graph starts.
  EXPECT_EQ(r.log, (std::vector<std::string>{"turn.init", "turn.start", "turn.end", "check.init",
                                             "check.start", "check.end", "turn.start", "turn.end",
                                             "surrender.init", "surrender.start"}));
}

TEST(BehaviourGraphTest, FinishedTasksFollowTheirFinishTransitions) {
  Recorder r;
  int updates = 0;
  auto g = MakeRef<BehaviourGraph>();
  // The first two updates return Running and keep the state; the third returns Failure. With both
  // finish transitions present, the status alone has to choose NoneMatched over Matched.
  g->AddState("Drop",
              r.Task("drop", [&] { return ++updates == 3 ? TaskStatus::Failure : TaskStatus::Running; }));
  g->AddState("Matched", r.Task("matched"));
  g->AddState("NoneMatched", r.Task("none"));
  g->AddFinishTransition("Drop", "Matched", FinishOn::Success);
  g->AddFinishTransition("Drop", "NoneMatched", FinishOn::Failure);
  g->Start();
  g->Update();
  g->Update();
  EXPECT_EQ(g->CurrentStateName(), "Drop");
  g->Update();
  EXPECT_EQ(g->CurrentStateName(), "NoneMatched");
  EXPECT_EQ(g->PreviousStateName(), "Drop");

  // A state without a finish transition stays, and its task is not updated again.
  int after = 0;
  auto h = MakeRef<BehaviourGraph>();
  // The comma counts the call and then returns Success, so the count shows whether a finished task
  // is updated a second time.
  h->AddState("Only", r.Task("only", [&] { return ++after, TaskStatus::Success; }));
  h->Start();
  h->Update();
  h->Update();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(h->CurrentStateName(), "Only");
}

TEST(BehaviourGraphTest, EventsRaisedDuringATransitionRunAfterItInOrder) {
  Recorder r;
  auto g = MakeRef<BehaviourGraph>();
  auto matched = r.Task("matched");
  // The graph holds the task, and the task's start function holds this handle. A strong reference
  // here would close a cycle and keep both alive.
  Weak<BehaviourGraph> weak(g);
  matched->start = [&r, weak] {
    r.log.push_back("matched.start");
    weak->SendEvent("Next");  // as a compiled state that moves on at once
    r.log.push_back("matched.start returns");
  };
  g->AddState("Exec", r.Task("exec"));
  g->AddState("Matched", matched);
  g->AddState("Drop", r.Task("drop"));
  g->AddTransition("Exec", "Match", "Matched");
  g->AddTransition("Matched", "Next", "Drop");
  g->Start();
  // Drops the entries from entering Exec, so the expected log begins with the transition under
  // test.
  r.log.clear();
  g->SendEvent("Match");
  EXPECT_EQ(g->CurrentStateName(), "Drop");
  EXPECT_EQ(g->PreviousStateName(), "Matched");
  // The event sent from inside start is put off: start returns first, and only then does Matched
  // end and Drop begin. The outer SendEvent works through the waiting event before it returns,
  // which is why the state is already Drop above.
  EXPECT_EQ(r.log,
            (std::vector<std::string>{"exec.end", "matched.init", "matched.start", "matched.start returns",
                                      "matched.end", "drop.init", "drop.start"}));
}

TEST(BehaviourGraphTest, NestedGraphsTakeEventsFirstAndReportTheInnermostState) {
  Recorder r;
  auto inner = MakeRef<BehaviourGraph>();
  inner->AddState("Aim", r.Task("aim"));
  inner->AddState("Fire", r.Task("fire"));
  inner->AddTransition("Aim", "Next", "Fire");
  auto g = MakeRef<BehaviourGraph>();
  g->AddState("Input", r.Task("input"));
  // A state with a nested graph needs no task. Entering it starts the inner graph at Aim.
  g->AddState("Skill", nullptr, inner);
  g->AddTransition("Input", "Next", "Skill");
  // Aim handles "Next" as well. If the outer graph were asked first, the second "Next" would lead
  // to Input instead of Fire.
  g->AddTransition("Skill", "Next", "Input");
  g->AddTransition("Skill", "Back", "Input");
  g->Start();
  g->SendEvent("Next");
  EXPECT_EQ(g->CurrentStateName(), "Aim");
  // Passing false asks for the outer graph's own state, not the innermost one.
  EXPECT_EQ(g->CurrentStateName(false), "Skill");
  g->SendEvent("Next");  // the inner graph takes it
  EXPECT_EQ(g->CurrentStateName(), "Fire");
  g->EndCurrent(true);  // no finish transition inside: stays
  EXPECT_EQ(g->CurrentStateName(), "Fire");
  g->SendEvent("Back");  // the inner graph does not handle it: the outer one does
  EXPECT_EQ(g->CurrentStateName(), "Input");
  // The previous name is the outer state that was left, not the inner Fire. Leaving it also stops
  // the inner graph.
  EXPECT_EQ(g->PreviousStateName(), "Skill");
  EXPECT_FALSE(inner->IsRunning());
}

TEST(BehaviourGraphTest, APausedGraphIgnoresEventsAndUpdates) {
  int updates = 0;
  auto g = MakeRef<BehaviourGraph>();
  auto t = MakeRef<FunctionTask>();
  t->update = [&] { return ++updates, TaskStatus::Running; };
  g->AddState("A", t);
  g->AddState("B");
  g->AddTransition("A", "Next", "B");
  g->Start();
  g->Pause();
  g->Update();
  // An event sent during a pause is dropped, not kept for later: after Resume the update still
  // reaches A's task, and "Next" has to be sent again to leave A.
  EXPECT_FALSE(g->SendEvent("Next"));
  EXPECT_EQ(updates, 0);
  g->Resume();
  g->Update();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(g->SendEvent("Next"));
  // Both ends of a transition must be known states, so a misspelt target fails while the graph is
  // built, not when the event arrives.
  EXPECT_THROW(g->AddTransition("A", "Next", "Nowhere"), ArgumentError);
}

TEST(BehaviourGraphTest, DestroyingAGraphDestroysItsTasksAndForgetsItsStates) {
  Recorder r;
  auto inner = MakeRef<BehaviourGraph>();
  auto innerTask = r.Task("inner");
  inner->AddState("Inner", innerTask);
  auto outerTask = r.Task("outer");
  auto g = MakeRef<BehaviourGraph>();
  g->AddState("First", outerTask);
  g->AddState("Nested", nullptr, inner);
  g->AddTransition("First", "Next", "Nested");
  g->Start();
  g->SendEvent("Next");
  // The graph is stopped while the nested state is current. Destroying it must then reach the
  // inner graph and that graph's task, as well as the task of a state left earlier.
  g->Stop();
  g->Destroy();
  EXPECT_TRUE(outerTask->IsDestroyed());
  EXPECT_TRUE(inner->IsDestroyed());
  EXPECT_TRUE(innerTask->IsDestroyed());
  // The names read as none rather than indexing the states that went.
  EXPECT_EQ(g->CurrentStateName(), "");
  EXPECT_EQ(g->PreviousStateName(), "");
}

}  // namespace
}  // namespace engine
