// The tips of the first-run battles after the player's first matches: the battle dims,
// the matched cells light up and a panel explains the match beside them; a match that
// makes a special item also grants one extra step, whose ball flies to the step marks.
// Each tip ends by calling its completion, which resumes the battle, and then removes
// the view; the next tip makes it again.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "board/match_records.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Services {
class NetService;
}

namespace Pelorin::Match3::Views {

class TutorialGameTipView : public MonoBase {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::UiImage> _backImg;
  engine::Ref<engine::CanvasGroup> _match3Tip;
  engine::Ref<engine::CanvasGroup> _matchHRocketTip;
  engine::Ref<engine::CanvasGroup> _matchVRocketTip;
  engine::Ref<engine::CanvasGroup> _matchColor1Tip;
  engine::Ref<engine::UiImage> _hRocket;
  engine::Ref<engine::UiImage> _vRocket;

  void Awake() override;
  void OnDestroy() override;

  /// Closed, with no panel shown.
  void Init() override;
  void Open() override;
  void SetDefaultSize();
  /// The first line of three of battle 1.
  void OpenMatch3(engine::Ref<Datas::MatchCombo> combo, Action onComlpete);
  /// The first match of battle 2: a line of three explained, any other shape as a special.
  void OpenMatchColor1(engine::Ref<Datas::MatchCombo> combo, Action onComlpete);
  /// A match that made a special item: one extra step while the turn has room for it.
  void OpenSpecial(engine::Ref<Datas::MatchCombo> combo, Action onComlpete);
  void SetColoredHRocket(Types::ColorType colorType);
  void SetColoredVRocket(Types::ColorType colorType);

  /// The rocket sprite of a colour: "rocket-<colour>-h" or "-s"; Color1 and Color2 swap
  /// in tutorial level 1, where the trainer leads.
  static std::string RocketSpriteName(Types::ColorType colorType, bool horizontal,
                                      std::int32_t tutorialLevel);
  /// Where the match-of-three panel goes for a line of three: beside its second cell,
  /// `vertical` units across for a column, `horizontal` units up or down for a row.
  ZIN_HIDDEN static glm::vec3 LinePanelPosition(const Datas::MatchCombo& combo, float vertical,
                                                float horizontal);
  /// Where the rocket panel goes; sorts the combo's cells as it reads them.
  ZIN_HIDDEN static glm::vec3 RocketPanelPosition(Datas::MatchCombo& combo, std::int32_t gridWidth);

 private:
  void OpenCommon();
  void ShowCellLights(const Datas::MatchCombo& combo, float duration);
  void OpenLineTip(const engine::Ref<engine::CanvasGroup>& panel, const Datas::MatchCombo& combo,
                   float vertical, float horizontal, float removalDelay, Action onComlpete);
  void EndLineTip(engine::Ref<engine::CanvasGroup> panel, float removalDelay, Action onComlpete);
  void StepBallPhase(engine::Ref<Datas::MatchCombo> combo, engine::Ref<engine::SceneObject> extraMove,
                     Action onComlpete);
  void ShowRocketPanel(Datas::MatchCombo& combo);
  void FinishSpecial(engine::Ref<engine::SceneObject> ball, Action onComlpete);
  /// Removes the view `seconds` later, unless an earlier removal already did.
  void ScheduleRemoval(float seconds);
  void Later(float seconds, Action action, bool keep);

  engine::Ref<Services::NetService> _netService;
  engine::Ref<engine::Tween> _lateTweener;
  std::int32_t _openedTips = 0;
};

}  // namespace Pelorin::Match3::Views
