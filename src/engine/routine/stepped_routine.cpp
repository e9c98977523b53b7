/*
 * Awaits each wait that `next` returns, ending at once when `next` is empty.
 */
#include "engine/routine/stepped_routine.h"

namespace engine {

Routine SteppedRoutine(std::function<std::optional<Wait>()> next) {
  if (!next) co_return;
  for (;;) {
    std::optional<Wait> wait = next();
    if (!wait) co_return;
    co_await std::move(*wait);
  }
}

}  // namespace engine
