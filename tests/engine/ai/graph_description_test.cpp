/*
 * Builds behaviour graphs from JSON text and runs them to see that states, tasks, transitions and
 * nested graphs come out as written. A callback turns each task name into a task while the graph
 * is built, after which events and updates drive it like one assembled in code. Malformed text
 * yields no graph and a message with the reason.
 */
#include "engine/ai/graph_description.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The nested graph names no start state, so it begins at its first one, Aim. States without a task
// are allowed.
constexpr const char* kBattle = R"({
  "start": "TurnStartState",
  "states": [
    {"name": "TurnStartState", "task": "States/TurnStart", "on": {"Next": "CheckMatchState"}},
    {"name": "CheckMatchState", "task": "States/CheckMatch",
     "finish": {"success": "TurnStartState", "failure": "NoneMatchedState"}},
    {"name": "NoneMatchedState", "on": {"Next": "SkillState"}},
    {"name": "SkillState", "graph": {"states": [{"name": "Aim", "on": {"Next": "Fire"}}, {"name": "Fire"}]},
     "on": {"Back": "TurnStartState"}},
    {"name": "SurrenderEndState"}
  ],
  "any": {"Surrender": "SurrenderEndState"}
})";

TEST(GraphDescriptionTest, BuildsStatesTasksTransitionsAndNestedGraphs) {
  std::vector<std::string> made;
  TaskStatus checkResult = TaskStatus::Failure;
  // Called for states that name a task, in the order they are written; hence two calls for six
  // states at two levels.
  auto graph = BuildBehaviourGraph(kBattle, [&](const std::string& task) -> Ref<GraphTask> {
    made.push_back(task);
    auto t = MakeRef<FunctionTask>();
    if (task == "States/CheckMatch") t->update = [&] { return checkResult; };
    return t;
  });
  ASSERT_TRUE(graph);
  EXPECT_EQ(made, (std::vector<std::string>{"States/TurnStart", "States/CheckMatch"}));
  graph->Start();
  EXPECT_EQ(graph->CurrentStateName(), "TurnStartState");
  graph->SendEvent("Next");
  graph->Update();  // the check fails: the failure transition
  EXPECT_EQ(graph->CurrentStateName(), "NoneMatchedState");
  EXPECT_EQ(graph->PreviousStateName(), "CheckMatchState");
  graph->SendEvent("Next");
  EXPECT_EQ(graph->CurrentStateName(), "Aim");
  graph->SendEvent("Next");
  EXPECT_EQ(graph->CurrentStateName(), "Fire");
  // Fire is current inside the nested graph, and the outer graph's "any" entry still applies
  // there.
  graph->SendEvent("Surrender");
  EXPECT_EQ(graph->CurrentStateName(), "SurrenderEndState");
}

TEST(GraphDescriptionTest, RefusesMalformedDescriptionsWithTheReason) {
  // Each second string must occur in the message. For a bad reference or a duplicate it is the
  // quoted state name, so the message has to say which state is at fault.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not JSON"},
      {R"({"states": []})", "states"},
      {R"({"states": [{"name": "A", "on": {"Next": "B"}}]})", "\"B\""},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "\"A\""},
      {R"({"start": "Z", "states": [{"name": "A"}]})", "\"Z\""},
      {R"({"states": [{"name": "A", "graph": {"states": 3}}]})", "states"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(BuildBehaviourGraph(text, nullptr, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
  }
}

}  // namespace
}  // namespace engine
