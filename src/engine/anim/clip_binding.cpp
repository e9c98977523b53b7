/*
 * Resolves a clip's curve paths and property names once into setter closures, so that Show has
 * only to evaluate curves and pass on the numbers. The clip and the target objects are held
 * weakly, so a binding keeps neither alive.
 */
#include "engine/anim/clip_binding.h"

#include "engine/anim/animation_properties.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

ClipBinding::ClipBinding(const Ref<AnimationClip>& clip, const SceneObject& root) : _clip(clip) {
  if (clip.IsEmpty()) return;
  const auto& curves = clip->Curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const auto& curve = curves[i];
    Ref<Transform> node = curve.path.empty() ? root.GetTransform() : root.GetTransform()->Find(curve.path);
    auto setter = AnimationProperties::Find(curve.property);
    if (node.IsEmpty() || !setter) {
      LogFormat(LogLevel::Debug, "clip '{}': nothing to animate at '{}' {}", clip->Name(), curve.path,
                curve.property);
      continue;
    }
    Weak<SceneObject> target(node->GetSceneObject());
    // The index ties a channel to its curve, since skipped curves leave gaps: with curve 1 of 3
    // unresolved, the channels hold 0 and 2.
    _channels.push_back(Channel{i, [target, setter](float v) {
                                  if (target) setter(*target.Raw(), v);
                                }});
  }
}

void ClipBinding::Show(float time) const {
  const AnimationClip* clip = _clip.Raw();
  if (!clip) return;
  const auto& curves = clip->Curves();
  for (const auto& c : _channels)
    if (c.curve < curves.size()) c.set(curves[c.curve].Evaluate(time));
}

}  // namespace engine
