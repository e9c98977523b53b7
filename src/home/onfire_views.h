// Two widgets of the home tab. The on-fire widget shows the player's run of wins
// toward the on-fire state (up to three fire icons and a text of wins out of 3); its
// script draws it, and the compiled side fixes the lit-icon rule, the entry points and
// the clean-up. The protection-card widget counts down the player's protection card
// once a second (hours:minutes:seconds) and hides itself without an active card.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"
#include "tutorial/tutorial_types.h"

namespace Pelorin::Match3::Services {
class HttpService;
}

namespace Pelorin::Match3::Views {

/// The row of fire icons and the text of wins out of 3.
class UIMainPageOnfireCountView : public MonoBase {
 public:
  /// The fire icons in display order.
  std::vector<engine::Ref<engine::SceneObject>> _OnfirePlaybtnImg;
  engine::Ref<engine::UiText> _OnfireText;

  void Awake() override;
  /// Lights the first `fireCount` icons (0 to 3), one fire sound each.
  void SetFire(std::int32_t fireCount);
};

/// The on-fire animation: a character and a badge of wins; all of it is the script's.
class UIMainPageOnfireAnim : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _personImage;
  engine::Ref<engine::SceneObject> _winCountImg;
  engine::Ref<engine::UiText> _winText;
  engine::Ref<engine::UiText> _winCountText;
  /// Kept for the script.
  std::function<void()> OnAnimationComplete;

  void Awake() override;
  void playonfireAnim();
  void StayOnfire();
  void OnFinishfireAnim();
  void ShowWinCount(std::int32_t Wincount);
  void CloseWinCount();
  void CloseWinAnimation();
  void SetOnAnimationComplete(std::function<void()> onAnimationComplete);
};

/// The on-fire counter of the home tab; its script plays the counter's animation and
/// runs the callback it is handed when the animation has ended.
class UIMainPageOnfireView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _OnfirePlaybtnImg;
  engine::Ref<UIMainPageOnfireCountView> _OnfireCountView;
  engine::Ref<UIMainPageOnfireAnim> uIMainPageOnfireAnim;
  engine::Ref<engine::UiText> _uIOnfireText;
  engine::Ref<engine::UiText> _uIOnfireCountText;
  engine::Ref<engine::UiText> _uIOnfireTimeText;
  /// The short explanation the script shows when the widget is tapped.
  engine::Ref<class UICommonPopTip> _commonPopTip;
  engine::Ref<engine::Button> _fireClickBtn;
  engine::Ref<Services::HttpService> _httpServer;
  /// Milliseconds, kept by the script.
  std::int64_t _nowTime = 0;
  std::int64_t _endTime = 0;
  /// The script's countdown.
  engine::Ref<engine::Tween> _onFireTimeDown;

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  /// Hands `onComplete` to the script ("SetOnAnimationComplete").
  void OnAnimationComplete(std::function<void()> onComplete);
  void SetFireState();
  void firefire();
  void ShowFireText();
  /// The handler of the hub's `OnHideCommonPopTip`; the script gives it its behaviour.
  void OnHidePopTip();
  /// The handler of the tutorial's start event; the script attaches it and gives it
  /// its behaviour.
  void OnTutorialStart(Datas::TutorialType type, engine::Ref<engine::RectTransform> maskRect);
};

/// The protection card's countdown; shown only while the month card and the
/// protection card both run and the protection card has a use left.
class UIMainProtectCardView : public MonoBase {
 public:
  engine::Ref<engine::UiText> _timeDown;
  /// The one-second ticker.
  engine::Ref<engine::Tween> _protectCardTimewDown;
  engine::Ref<Services::HttpService> _httpService;

  void Awake() override;
  void OnDestroy() override;
  /// Takes the server-data service and listens to `OnCheckProtectCardType`.
  void Init() override;
  /// Checks the card again and replaces the ticker.
  void CheckPCtype();
  void Release();
  /// Only hides the widget (no dismiss callback).
  void Close() override;

  /// "{hours}:{mm}:{ss}" of a remaining time in milliseconds (hours unpadded; none below 0).
  static std::string FormatRemaining(std::int64_t remainingMs);

 private:
  void Tick();
  /// Milliseconds the protection card still runs, or none without a card.
  std::int64_t Remaining() const;
};

}  // namespace Pelorin::Match3::Views
