// The pop tip: a short text that scales in, stays for a while and scales out. Scripts
// show it; opening any popup window hides every tip on screen at once.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UICommonPopTip : public MonoBase {
 public:
  /// Seconds of the scale in and of the scale out.
  static constexpr float kScaleSeconds = 0.25f;

  // Parts the layout names; any left empty are found by their usual names.
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _bgTransform;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _itemContainer;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _txtContent;
  /// The pending delayed hide, or none.
  engine::Ref<engine::Tween> _waitToCloseTweener;

  void Awake() override;
  /// Shows `txt` for `delayHide` seconds; `onComplete` runs once the tip has scaled out
  /// and gone. A tip already on screen takes the text and hides instead.
  void Show(std::string txt, std::function<void()> onComplete, float delayHide);
  engine::Routine IEShow(std::function<void()> onComplete, float delayHide);
  /// Fits the background's height to the content.
  void UpdateLayout();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindParts();
  /// Scales to nothing, then deactivates and runs `onComplete`.
  void ScaleOut(std::function<void()> onComplete);
  void HideForPopup();
  void KillWaitToClose();
};

}  // namespace Pelorin::Match3::Views
