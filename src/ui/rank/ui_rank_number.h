// The badge that marks the top places of a ranking row; its script picks the
// picture and the effect for the place.
#pragma once

#include <vector>

#include "engine/ui/graphics/ui_image.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UiRankNumber : public MonoBase {
 public:
  std::vector<engine::Ref<engine::SceneObject>> _effectObj;
  engine::Ref<engine::UiImage> _numberImg;

  /// Shows the badge (its object first, if hidden) for the place `index`.
  void Show(std::int32_t index);
};

}  // namespace Pelorin::Match3::Views
