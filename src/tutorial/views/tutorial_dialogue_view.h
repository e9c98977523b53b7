// The welcome of the first tutorial battle: the battle dims, the guide walks in and
// says two lines in a speech frame, and leaves once the player has pressed on; the
// completion then resumes the battle and the view removes itself.
#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class TutorialDialogueView : public MonoBase {
 public:
  /// The two guides; the stick-man speaks when the stick-man trainer leads the battles.
  engine::Ref<engine::RectTransform> _spineCowboy;
  engine::Ref<engine::RectTransform> _spineStickMan;
  engine::Ref<engine::UiImage> _shadow;
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::RectTransform> _dialogFrame;
  engine::Ref<engine::UiText> _dialogText;
  std::function<void()> OnComplete;

  void Awake() override;
  void OnDestroy() override;

  /// Hides the guides, the frame and the button and starts the dimming.
  void Init() override;
  using MonoBase::Open;
  void Open(std::function<void()> onComplete);
  void Close() override;

 private:
  ZIN_HIDDEN engine::Routine IEStartTutorial();
  ZIN_HIDDEN engine::Routine IEContinueTutorial();
  void OnContinue();
  engine::Ref<engine::RectTransform> Guide() const;
};

}  // namespace Pelorin::Match3::Views
