/*
 * Registers four animated properties, each with a setter bound to one member of Color. A setter
 * reads a component's colour, replaces that channel and writes the colour back, so the other
 * channels keep their values.
 */
#include "engine/render/renderer_properties.h"

#include "engine/anim/animation_properties.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

using Channel = float Color::*;

/// Writes one colour channel on the node's sprites and both ends of its lines.
AnimationProperties::Setter ChannelSetter(Channel channel) {
  return [channel](SceneObject& node, float value) {
    for (const auto& sprite : node.GetComponents<SpriteRenderer>()) {
      Color c = sprite->GetColor();
      c.*channel = value;
      sprite->SetColor(c);
    }
    for (const auto& line : node.GetComponents<LineRenderer>()) {
      // Both ends take the same value: alphas of 1 and 0 animated to 0.5 both become 0.5.
      Color start = line->StartColor(), end = line->EndColor();
      start.*channel = value;
      end.*channel = value;
      line->SetStartColor(start);
      line->SetEndColor(end);
    }
  };
}

}  // namespace

void RegisterRendererAnimationProperties() {
  // The static's initialiser runs on the first call only, so later calls register nothing.
  static const bool registered = [] {
    AnimationProperties::Register("alpha", ChannelSetter(&Color::a));
    AnimationProperties::Register("color.r", ChannelSetter(&Color::r));
    AnimationProperties::Register("color.g", ChannelSetter(&Color::g));
    AnimationProperties::Register("color.b", ChannelSetter(&Color::b));
    return true;
  }();
  (void)registered;
}

}  // namespace engine
