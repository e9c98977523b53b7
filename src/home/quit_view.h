// The quit dialog of the home page: quit, or two ways to stay. Closing it destroys
// it, so the next exit key opens a fresh one.
#pragma once

#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

class QuitView : public Pelorin::Match3::Views::MonoBase {
 public:
  engine::Ref<engine::Button> _quitBtn;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _noBtn;

  void Awake() override;
  /// Wires the buttons and shows the dialog.
  void Init() override;
  /// Destroys the dialog.
  void Close() override;
};
