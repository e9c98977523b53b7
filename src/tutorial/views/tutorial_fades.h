// The tutorial views' fades: an image's or a canvas group's alpha tweened to a value.
// Each tween names what it fades as its target, for `TweenEngine::KillTarget`, and
// holds it weakly, so a destroyed view ends its fades quietly.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Pelorin::Match3::Views::TutorialFades {

engine::Ref<engine::Tween> Fade(const engine::Ref<engine::Graphic>& graphic, float alpha, float seconds);
engine::Ref<engine::Tween> Fade(const engine::Ref<engine::CanvasGroup>& group, float alpha, float seconds);
/// The canvas group on `object`, added when it has none.
engine::Ref<engine::CanvasGroup> GroupOf(engine::SceneObject& object);

}  // namespace Pelorin::Match3::Views::TutorialFades
