/*
 * Marks the owner, on Awake, to outlive a scene change.
 */
#include "core/dont_destroy.h"

#include "engine/scene/scene_object.h"

namespace Pelorin::Tools {

void DontDestroy::Awake() { Owner().DontDestroyOnLoad(); }

}  // namespace Pelorin::Tools
