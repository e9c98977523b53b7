/*
 * Tweens an alpha through a getter and a setter that hold the graphic or group weakly. A null
 * target gives a null tween, so a caller that hangs a completion on the result must check it
 * first.
 */
#include "tutorial/views/tutorial_fades.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views::TutorialFades {

engine::Ref<engine::Tween> Fade(const engine::Ref<engine::Graphic>& graphic, float alpha, float seconds) {
  if (!graphic) return nullptr;
  engine::Weak<engine::Graphic> weak(graphic.Get());
  // The start value comes from the getter, so a fade sets off from whatever alpha the graphic has.
  // Once the graphic is gone, the getter answers 0 and the setter does nothing.
  auto tween = engine::tweens::To([weak] { return weak ? weak.Lock()->color.a : 0.0f; },
                                  [weak](float a) {
                                    if (auto g = weak.Lock()) g->color.a = a;
                                  },
                                  alpha, seconds);
  // Not linked to the object's being shown: a view fades in while it is still closed.
  tween->SetTarget(*graphic);
  return tween;
}

engine::Ref<engine::Tween> Fade(const engine::Ref<engine::CanvasGroup>& group, float alpha, float seconds) {
  if (!group) return nullptr;
  engine::Weak<engine::CanvasGroup> weak(group.Get());
  auto tween = engine::tweens::To([weak] { return weak ? weak.Lock()->alpha : 0.0f; },
                                  [weak](float a) {
                                    if (auto g = weak.Lock()) g->alpha = a;
                                  },
                                  alpha, seconds);
  tween->SetTarget(*group);
  return tween;
}

engine::Ref<engine::CanvasGroup> GroupOf(engine::SceneObject& object) {
  // A group already there is reused, so repeated calls do not add a second one.
  auto group = object.GetComponent<engine::CanvasGroup>();
  return group ? group : object.AddComponent<engine::CanvasGroup>();
}

}  // namespace Pelorin::Match3::Views::TutorialFades
