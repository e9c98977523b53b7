/*
 * Sends the controller "Next" as soon as the state is entered, and does nothing when no controller
 * exists.
 */
#include "battle/fsm/matched_state.h"

#include "battle/match3_controller.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::FSM {

void MatchedState::OnExecute() {
  PATCHABLE(OnExecute);
  if (auto agent = Controllers::Match3Controller::Instance()) agent->SendEvent("Next");
}

}  // namespace Pelorin::Match3::FSM
