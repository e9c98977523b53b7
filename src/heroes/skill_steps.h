// Steps that several heroes take alike beyond the skill view's own: the question
// fading away once answered, the board's uncovered specials going off together at
// the end of a two-stage skill, a sound some time later, and the test whether an
// item is still on screen.
#pragma once

#include <string>

#include "heroes/base_skill_view.h"

namespace Pelorin::Tools {
class LurvikTools;
}

namespace Pelorin::Match3::Views {

class ItemView;

/// The item has a node in the scene, so its picture may be moved and scaled.
bool HasSceneObject(const engine::Ref<ItemView>& item);
/// Plays the sound `name` in `seconds`; nothing without the utility component.
void PlaySoundLater(const engine::Ref<Pelorin::Tools::LurvikTools>& tools, float seconds, std::string name);

class SkillSteps {
 public:
  /// Fades the tip to transparent over `seconds`, then hides it; nothing when it is not up.
  static void FadeOutTip(const engine::Ref<engine::UiText>& tip, float seconds);
  /// The cells whose item is an uncovered bomb, rocket or lightning, in board order.
  static BaseSkillView::CellList UncoveredSpecials(const engine::Ref<Presenters::GridPresenter>& grid);
  /// The specials' show and blast, for `view`: a short flash on each (with `flashSound`
  /// when given), a lasting light on all, the portrait's "Fire", `boomDelay` seconds,
  /// `boomSound` when given, the blast, and the lights' "Off"; one second to settle.
  static engine::Routine IEBlastSpecials(engine::Ref<BaseSkillView> view, BaseSkillView::CellList specials,
                                         std::string flashSound, float boomDelay, std::string boomSound);
};

}  // namespace Pelorin::Match3::Views
