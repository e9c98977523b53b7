// Clip properties of the world renderers, so effect clips can fade and tint what
// they animate: "alpha" and "color.r/g/b" act on every sprite and line renderer of
// the node. Registering twice is harmless.
#pragma once

namespace engine {

void RegisterRendererAnimationProperties();

}  // namespace engine
