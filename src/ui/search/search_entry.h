// What both search screens share on the way to a battle: the sign-up record, the
// player's own panel and clocks, their parts found and set, the end of the opponents'
// roll, and the change to the battle scene.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/config_state_manager.h"
#include "core/date_time.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"

namespace Pelorin::Match3::Datas {
class SBattleSignupParam;
}  // namespace Pelorin::Match3::Datas

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Pelorin::Match3::Views {

class UIRollPollingPlayerView;

/// Sets the text of a part of a search screen; a part the layout lacks is left alone.
void SetPartText(const engine::Ref<engine::UiText>& text, std::string value);
/// Whether a button of a search screen takes presses; one the layout lacks is left alone.
void SetPartInteractable(const engine::Ref<engine::Button>& button, bool interactable);
/// The end of the opponents' roll: the found opponent's portrait drops in as its last
/// one, and the roll stops.
void EndRoll(const engine::Ref<UIRollPollingPlayerView>& roll);

/// The chosen perks of the battle set-up, each only when set.
std::vector<std::int32_t> ChosenPerks();

/// A sign-up for `type` with the chosen hero and `perks`; it also notes whether the
/// battle belongs to a win streak, and a win-streak battle names the running streak.
engine::Ref<Datas::SBattleSignupParam> MakeSignupParam(Managers::BattleType type,
                                                       std::vector<std::int32_t> perks);

/// The parts of a search screen that show the player and the wait.
struct ZIN_HIDDEN SearchPlayerParts {
  engine::Ref<engine::UiText> tip;
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::UiImage> flag;
  engine::Ref<engine::UiText> cups;
  engine::Ref<engine::UiText> name;
  engine::Ref<engine::UiText> wait;
};

/// The headline, the player's picture (the default portrait without one), flag, cups
/// and name, and the estimated wait.
void ShowSearchPlayer(const SearchPlayerParts& parts, std::int32_t estimatedSeconds);
/// The elapsed clock's text for `seconds`.
void ShowElapsed(const engine::Ref<engine::UiText>& text, std::int32_t seconds);

/// Builds a search screen from `layout` under `parent` and gives its presenter; a layout
/// that does not load is logged under `what` and gives none.
engine::Ref<engine::SceneObject> InstantiateSearchScreen(const std::string& layout, const char* what,
                                                         const engine::Ref<engine::Transform>& parent);

/// Runs `tick` on the next step and then once a second, until the tween is killed: a
/// clock shows its first value at once.
engine::Ref<engine::Tween> EverySecond(std::function<void()> tick);

/// Fills the player's own panel of a search screen and starts its elapsed clock from 0,
/// one step a second; a clock of an earlier search is stopped first.
template <class Screen>
void StartOwnSearchPanel(Screen& screen) {
  ShowSearchPlayer({.tip = screen._tipText,
                    .icon = screen._userIconImg,
                    .flag = screen._userFlagImg,
                    .cups = screen._userScoreText,
                    .name = screen._userNameText,
                    .wait = screen._estimatedWaitText},
                   screen._estimatedDuration);
  screen._searchStartTime = Pelorin::Tools::DateTime::Now();
  if (screen._timePassedTweener) screen._timePassedTweener->Kill();
  screen._timeStart = 0;
  engine::Weak<Screen> weak(&screen);
  screen._timePassedTweener = EverySecond([weak] {
    auto self = weak.Lock();
    if (!self) return;
    ShowElapsed(self->_elapsedTimeText, self->_timeStart);
    ++self->_timeStart;
  });
}

/// Shows the chosen loading screen over the change and opens the battle scene on the
/// seed the battle records installed.
void EnterBattleScene();

/// Takes the parts of a search screen that are still unset, by their names under it:
/// the cancel button, the headline, both players' panels, the clocks and the roll.
template <class Screen>
void FindSearchParts(Screen& screen) {
  auto find = [&screen]<class T>(engine::Ref<T>& part, const char* path) {
    if (part) return;
    if (auto child = screen.GetTransform()->Find(path)) part = child->Owner().template GetComponent<T>();
  };
  find(screen._cancelBtn, "Panel/CancelButton");
  find(screen._tipText, "Panel/Title");
  find(screen._userIconImg, "Panel/User/Body/Icon");
  find(screen._userFlagImg, "Panel/User/Body/Flag");
  find(screen._userScoreText, "Panel/User/Body/Cups/Value");
  find(screen._userNameText, "Panel/User/Body/Name");
  find(screen._otherNameText, "Panel/Other/Name");
  find(screen._otherFlagImg, "Panel/Other/Flag");
  find(screen._otherScoreText, "Panel/Other/Cups/Value");
  find(screen._estimatedWaitText, "Panel/Clocks/Wait");
  find(screen._elapsedTimeText, "Panel/Clocks/Elapsed");
  using Roll = std::remove_reference_t<decltype(*screen._rollPollingPlayerView)>;
  if (!screen._rollPollingPlayerView)
    screen._rollPollingPlayerView = screen.Owner().template GetComponentInChildren<Roll>(true);
}

}  // namespace Pelorin::Match3::Views
