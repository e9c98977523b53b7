// The expression panel opened from the settings menu: the player's expressions in a
// grid. It animates in and out and is destroyed a moment after it closes, so each
// opening makes a fresh one.
#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIExpView : public MonoBase {
 public:
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _bgCloseButton;
  /// Triggers "in", "out" and "set".
  engine::Ref<engine::Animator> InfoAnimator;

  void Awake() override;
  /// Both close buttons click and close the panel.
  void Init() override;
  void Open() override;
  /// Plays the way out and destroys the panel 0.3 s later, finished or not.
  void Close() override;
  /// The end of the way out: the panel is hidden.
  void OutAnimFinish();

 private:
  void SetTriggers(const char* first);
};

}  // namespace Pelorin::Match3::Views
