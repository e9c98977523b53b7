// Builds a behaviour graph from its description, a JSON text that content ships:
//
//   {"start": "InitState",
//    "states": [{"name": "InitState", "task": "Game/Battle/States/InitState",
//                "on": {"Next": "PreStartState"}, "finish": "PreStartState"},
//               {"name": "SkillState", "graph": { ...a nested description... }}],
//    "any": {"Surrender": "SurrenderEndState"}}
//
// "finish" is a state name, or {"success": NAME, "failure": NAME}. The tasks come from
// a factory given the "task" text (the script binding makes script tasks from module paths).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ai/behaviour_graph.h"

namespace engine {

using GraphTaskFactory = std::function<Ref<GraphTask>(const std::string& task)>;

/// The graph, or empty (with the reason in `error`) when the text is malformed or names
/// a state that does not exist. `makeTask` may return empty for a state without work.
Ref<BehaviourGraph> BuildBehaviourGraph(std::string_view json, const GraphTaskFactory& makeTask,
                                        std::string* error = nullptr);

}  // namespace engine
