// Settings shared by a UI subtree: an alpha that multiplies every graphic below,
// whether its controls answer (interactable) and whether its graphics catch
// pointers at all (blocks raycasts). Groups nest unless one ignores its parents.
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class SceneObject;

class CanvasGroup : public UiBehaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Products and conjunctions over the enabled groups from `object` up.
  static float AlphaOf(const SceneObject& object);
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace engine
