// The state after a match was found: it moves straight on, so the graph reaches the
// pre-explosion state through the same "Next" the scripts' states use.
#pragma once

#include "engine/ai/behaviour_graph.h"
#include "engine/ai/graph_task.h"

namespace Pelorin::Match3::FSM {

class MatchedState : public engine::GraphTask {
 public:
  virtual void OnExecute();

 protected:
  void OnStart() final { OnExecute(); }
};

}  // namespace Pelorin::Match3::FSM
