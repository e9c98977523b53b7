/*
 * Chooses the kind of link by behaviour, so KillOnDestroy ties differently from the other two.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine {

Tween& Tween::SetLink(const SceneObject& object, LinkBehaviour behaviour) {
  return SetLink(
      behaviour == LinkBehaviour::KillOnDestroy ? ObjectLink::ToObject(object) : ObjectLink::To(object),
      behaviour);
}

}  // namespace engine
