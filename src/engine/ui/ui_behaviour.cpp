/*
 * Casts the owner's transform to RectTransform, so both a missing owner and a plain Transform give
 * an empty result.
 */
#include "engine/ui/ui_behaviour.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Ref<RectTransform> UiBehaviour::GetRectTransform() const {
  auto owner = GetSceneObject();
  return owner ? RefCast<RectTransform>(owner->GetTransform()) : nullptr;
}

}  // namespace engine
