// A background image that stretches from its own place to the top edge of the
// battle screen, whatever the screen's height: the HUD presenter sizes every one of
// them once it knows the camera and the canvas.
#pragma once

#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIBackImgScaler : public MonoBase {
 public:
  void Init() override;
};

}  // namespace Pelorin::Match3::Views
