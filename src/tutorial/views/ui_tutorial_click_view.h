// The overlay through which the home page's feature tutorials guide the player: it
// darkens the screen with a hole over the control to press (a rounded rectangle or a
// circle) and lets touches through that hole only, and shows a tapping or sliding
// hand, a guide who walks in beside a speech frame, a speech pop-up with an arrow, a
// perk tip, a text beside a board item, a button that takes a touch anywhere and a
// skip button. It knows nothing of which tutorial runs: the manager's overlay
// requests place it and call these operations for each step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"
#include "tutorial/tutorial_types.h"

namespace Pelorin::Match3::Controllers {
class CircleShaderController;
class RectShaderController;
}  // namespace Pelorin::Match3::Controllers

namespace Pelorin::Match3::Views {

class HintView;
class UITutorialDialogPop;

class UITutorialClickView : public MonoBase {
 public:
  enum class MaskType : std::int32_t { None = 0, Circle = 1, Rect = 2, Ellipse = 3 };

  engine::Ref<Controllers::CircleShaderController> _circleController;
  engine::Ref<Controllers::RectShaderController> _rectController;
  /// The hand's layout.
  std::string _hintPrefab = "tutorial/HintView.lua";
  /// The guide; its clip player plays "walk".
  engine::Ref<engine::RectTransform> _spine;
  engine::Ref<engine::RectTransform> _dialogFrame;
  engine::Ref<engine::UiText> _dialogText;
  engine::Ref<engine::RectTransform> _dialogSharp;
  /// Takes a touch anywhere.
  engine::Ref<engine::Button> _clickBtn;
  engine::Ref<engine::UiText> _clickContiuneText;
  engine::Ref<engine::RectTransform> _tipArrow;
  engine::Ref<engine::UiText> _txtPerks;
  engine::Ref<engine::SceneObject> _perkMaskClickTip;
  engine::Ref<engine::Button> _JumpTutoBtn;
  engine::Ref<engine::UiText> _txtSpecialItemMerge;
  engine::Ref<UITutorialDialogPop> _dialogPop;
  /// The layout's values for a guide on the left: its x and x-scale, the frame's x,
  /// the pointer's x-scale and the content box's x. A guide on the right mirrors them.
  float _roleX = 0.0f, _roleScaleX = 1.0f, _dialogX = 0.0f, _dialogSharpScaleX = 1.0f, _dialogContentX = 0.0f;
  Types::Direction Direction = Types::Direction::Left;
  /// Kept for the scripts; the view never raises it.
  std::function<void(Datas::TutorialTrack, Datas::TutorialType)> JumpTutor;
  engine::RoutineHandle _hintCoroutineHandle;
  engine::Ref<HintView> _hintView;

  void Awake() override;
  void OnDestroy() override;

  /// Every part off and the rectangle hole closed, for a new step.
  void Init() override;
  /// Ends a step; the next hole grows in fresh.
  void Close() override;
  /// Ends a step but keeps the rectangle hole's geometry, so the next one slides from it.
  void Hide();
  void SetHighlightedArea(engine::Ref<engine::RectTransform> target, glm::vec2 centerOffset, MaskType type);
  void SetHighlightedSizeScale(glm::vec2 sizeScale);
  /// Moves the touch area to `target`; the drawn hole stays.
  void SetHandTarget(engine::Ref<engine::RectTransform> target);
  /// The whole screen dark, no hole.
  void ShowAlphaMask();
  /// Taps the hand on `target`; none stops the hand. A zero size is half size.
  void SetHandArea(engine::Ref<engine::RectTransform> target, glm::vec3 handsize);
  void ShowSlide(glm::vec3 from, glm::vec3 to, float duration);
  void SetHandParent(engine::Ref<engine::Transform> parent);
  /// The listener is installed even when the button stays hidden.
  void SetTouchAnyEnable(bool enable, bool showTxt, std::function<void()> touchEnd);
  void ShowRoleAsideTip(std::string localKey, Types::Direction dir, std::function<void()> touchEnd);
  void SetRoleDirection(Types::Direction direction);
  void ShowPerksTip(std::string localKey, engine::Ref<engine::RectTransform> target);
  void ShowSpecialItemMergeTip(std::string txt, glm::vec3 itemPosition, Types::Direction direction);
  void ShowDialogPop(std::string text, glm::vec3 worldPos, Types::Direction arrowDir, float arrowX,
                     bool skipPivot);
  void HideDialogPop();
  /// Shows the skip button: it stores `type` as done on `track` and hides the overlay.
  void SetJumpTutorial(Datas::TutorialTrack track, Datas::TutorialType type);
  /// Moves the full-screen button's caption `dx` units right of its layout place;
  /// `Init` puts it back, so reopening never adds up.
  void ShiftContinueText(float dx);

  /// The tap point for a target: its pivot moved to its centre, with the constants of a
  /// 1080 x 1920 canvas under a camera of half-height 5 (x too is divided by 1080).
  static glm::vec3 TapPoint(const engine::RectTransform& target);

 private:
  ZIN_HIDDEN engine::Routine IEShowHint(engine::Ref<engine::RectTransform> target, glm::vec3 handsize);
  ZIN_HIDDEN engine::Routine IEShowRoleAsideTutorial(std::string localKey, Types::Direction dir);
  ZIN_HIDDEN engine::Routine IEUpdateTxtSpecialPos(glm::vec3 itemPosition, Types::Direction direction);
  void FindParts();
  /// Steps 1 and 2 of closing, shared with hiding.
  void EndStep();
  void StopHand();
  void KillHintRoutine();
  /// The caption's anchored x as laid out.
  float _continueTextX = 0.0f;
};

}  // namespace Pelorin::Match3::Views
