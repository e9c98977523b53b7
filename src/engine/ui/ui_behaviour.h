// The base of every UI component: it lives on an object with a RectTransform and
// hears when that rectangle changes size, which layouts and graphics rebuild on.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

class UiBehaviour : public Component {
 public:
  /// The object's RectTransform; empty when the object has a plain Transform.
  Ref<RectTransform> GetRectTransform() const;

  /// After the rectangle's size (or pivot) changed.
  virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace engine
