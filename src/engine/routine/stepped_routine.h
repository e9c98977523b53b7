// A routine whose steps come from outside C++: each step calls `next`, which does the
// step's work and answers the wait to hold for, or nothing once the routine is over.
// The script binding runs a script coroutine this way (`next` resumes it and turns
// what it yielded into a `Wait`), so script and C++ routines can wait for each other
// through their handles.
#pragma once

#include <functional>
#include <optional>

#include "engine/routine/routine.h"

namespace engine {

Routine SteppedRoutine(std::function<std::optional<Wait>()> next);

}  // namespace engine
