// Recomputes the layout of a subtree at once: sizes are gathered bottom-up and
// applied top-down, widths before heights (a wrapped text's height depends on
// its width). Fitters size an object before its group places the children.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
