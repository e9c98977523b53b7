#include "core/signal_bus.h"
#include "perks/views/double_score_view.h"
#include "perks/views/free_move_view.h"

namespace Pelorin::Match3::Views {

// The HUD raises the step decrement in place of the step a successful swap costs.
engine::Event<void()>& FreeMoveView::ArmedSlot() { return Tools::SignalBus::OnStepDecrease; }

// The move's match check raises it before it doubles the match's multipliers.
engine::Event<void()>& DoubleScoreView::ArmedSlot() { return Tools::SignalBus::OnDoubleScore; }

}  // namespace Pelorin::Match3::Views
