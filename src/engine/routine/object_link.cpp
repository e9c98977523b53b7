/*
 * Pairs an object with a captureless function that casts it back to the type it was linked as and
 * asks whether it is active.
 */
#include "engine/routine/object_link.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

ObjectLink ObjectLink::To(const SceneObject& object) {
  return ObjectLink(object,
                    [](const Object& o) { return static_cast<const SceneObject&>(o).ActiveInHierarchy(); });
}

ObjectLink ObjectLink::To(const Component& component) {
  return ObjectLink(component, [](const Object& o) {
    auto owner = static_cast<const Component&>(o).GetSceneObject();
    // A component without an owner counts as inactive.
    return owner && owner->ActiveInHierarchy();
  });
}

}  // namespace engine
