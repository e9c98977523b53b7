/*
 * Turns a JSON description into a linked behaviour graph, calling itself for nested graphs. Build
 * adds every state before any transition, because the graph rejects transitions to names it does
 * not know. Mistakes surface as ArgumentError, from here or from the graph, and the public
 * function turns them into an empty result with a message.
 */
#include "engine/ai/graph_description.h"

#include <boost/json.hpp>

#include "engine/core/errors.h"

namespace engine {
namespace json = boost::json;

namespace {

// A missing key and a value of another type both give an empty string. For a state's name the
// graph then throws, while an empty "start" keeps the first state as the start.
std::string Text(const json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  return v && v->is_string() ? std::string(v->get_string()) : std::string();
}

/// Throws ArgumentError (from the graph or here) on anything that does not fit.
Ref<BehaviourGraph> Build(const json::value& value, const GraphTaskFactory& makeTask) {
  const auto* root = value.if_object();
  const auto* states = root ? root->if_contains("states") : nullptr;
  if (!states || !states->is_array() || states->get_array().empty())
    throw ArgumentError("a graph needs a non-empty \"states\" list");
  auto graph = MakeRef<BehaviourGraph>();
  for (const auto& s : states->get_array()) {
    const auto* o = s.if_object();
    if (!o) throw ArgumentError("a state is not an object");
    const std::string task = Text(*o, "task");
    Ref<BehaviourGraph> sub;
    if (const auto* g = o->if_contains("graph")) sub = Build(*g, makeTask);
    // A state without a "task" text, or a call without a factory, gets no task; such a state can
    // still hold a subgraph and transitions.
    graph->AddState(Text(*o, "name"), task.empty() || !makeTask ? nullptr : makeTask(task), sub);
  }
  for (const auto& s : states->get_array()) {
    const auto& o = s.get_object();
    const std::string name = Text(o, "name");
    // A target that is not a string becomes an empty name, which the graph refuses: {"Next": 5}
    // fails the whole build.
    if (const auto* on = o.if_contains("on"); on && on->is_object())
      for (const auto& [event, to] : on->get_object())
        graph->AddTransition(name, std::string(event),
                             to.is_string() ? std::string_view(to.get_string()) : "");
    if (const auto* f = o.if_contains("finish")) {
      if (f->is_string()) {
        graph->AddFinishTransition(name, f->get_string());
      } else if (f->is_object()) {
        // Either outcome may be absent. With only "success" given, a failed task leaves its state
        // current until an event moves it.
        if (auto to = Text(f->get_object(), "success"); !to.empty())
          graph->AddFinishTransition(name, to, FinishOn::Success);
        if (auto to = Text(f->get_object(), "failure"); !to.empty())
          graph->AddFinishTransition(name, to, FinishOn::Failure);
      }
    }
  }
  if (const auto* any = root->if_contains("any"); any && any->is_object())
    for (const auto& [event, to] : any->get_object())
      graph->AddAnyStateTransition(std::string(event),
                                   to.is_string() ? std::string_view(to.get_string()) : "");
  if (auto start = Text(*root, "start"); !start.empty()) graph->SetStartState(start);
  return graph;
}

}  // namespace

Ref<BehaviourGraph> BuildBehaviourGraph(std::string_view text, const GraphTaskFactory& makeTask,
                                        std::string* error) {
  boost::system::error_code ec;
  const json::value value = json::parse(text, ec);
  try {
    // The parse reports bad syntax through the code, not by throwing; raising it inside the try
    // gives it the same exit as the other errors.
    if (ec) throw ArgumentError("not JSON: " + ec.message());
    return Build(value, makeTask);
  } catch (const ArgumentError& e) {
    // Written only on failure, so a caller's string is left as it was on success. Exceptions of
    // other types, say from the factory, pass through.
    if (error) *error = e.what();
    return nullptr;
  }
}

}  // namespace engine
