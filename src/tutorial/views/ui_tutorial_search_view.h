// The staged matchmaking before each first-run battle: the player's cups against the
// trainer's name, picture and cups, and after a fixed pause the battle scene. Nothing
// is asked of any server; the trainer and the numbers come from the tutorial level.
#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UITutorialSearchView : public MonoBase {
 public:
  engine::Ref<engine::UiText> _opponentNameText;
  engine::Ref<engine::UiText> _opponentCupText;
  engine::Ref<engine::UiText> _selfCupText;
  engine::Ref<engine::UiImage> _opponentAvatarImage;
  /// Seconds the screen stays before the battle scene loads.
  float _lastDuration = 1.5f;

  void Awake() override;
  /// Remembers the view's own rectangle.
  void Init() override;
  /// Fills the parent.
  void SetDefaultSize();
  /// Shows the staged search and schedules the battle; once opened it cannot be undone.
  void Open() override;
  void FadeGo2Battle();

  /// The loading screen's address for a tutorial level (the level-1 screen past the battles).
  static std::string LoadingAddress(std::int32_t tutorialLevel);

 private:
  void ShowLevelTexts(std::int32_t tutorialLevel);
  engine::Ref<engine::RectTransform> _rtsfm;
};

}  // namespace Pelorin::Match3::Views
