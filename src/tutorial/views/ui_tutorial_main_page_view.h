// The tutorial's own home page between the two first-run battles: a play button and
// the cup progress bar towards the ladder's first reward. Its behaviour is its script's ("Init",
// "SetDefaultSize", "Open", "Close", "ResetEvents"); the press of play reaches the tutorial through `OnPlay`.
#pragma once

#include <functional>

#include "engine/ui/widgets/button.h"
#include "home/cup_road_views.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UITutorialMainPageView : public MonoBase {
 public:
  engine::Ref<engine::Button> _playBtn;
  engine::Ref<UICupProgressView> _cupProgress;
  /// What a press of play does; the tutorial presenter sets it.
  std::function<void()> OnPlay;

  void Awake() override;
};

}  // namespace Pelorin::Match3::Views
