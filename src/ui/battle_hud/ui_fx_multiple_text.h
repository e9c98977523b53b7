// The label of a score multiplier tip over the board: a text drawn in the world, in
// front of the items, that the effects presenter sets when it shows the tip.
#pragma once

#include <string>

#include "engine/render/world_text.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIFXMultipleText : public MonoBase {
 public:
  engine::Ref<engine::WorldText> _multipleTxt;

  /// Finds the label below the tip, or gives the tip one.
  void Awake() override;
  void SetMultipleText(const std::string& text);
};

}  // namespace Pelorin::Match3::Views
