// The result panel of a battle between friends: both players' pictures, scores and
// names, the outcome, and the rematch offer. Once the chat link is up its parts come in
// one after another and a 10-second ring counts down; each side's answer travels to
// the other over the link (message type 64). When both say yes the rematch is stored
// for the home page, which goes straight back to the hero selection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Tools {
class LurvikTools;
}  // namespace Pelorin::Tools

namespace Pelorin::Match3::Services {
class HttpService;
class NetService;
}  // namespace Pelorin::Match3::Services

namespace Pelorin::Match3::Datas {
class FriendMatchData;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class UIFriendMatchResultView : public MonoBase {
 public:
  // Out of line: the services are only declared here.
  UIFriendMatchResultView();
  ~UIFriendMatchResultView() override;

  // The panel's parts; any the layout leaves empty are found by their usual names.
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfFlagImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _otherFlagImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfIconImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _selfScoreText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _selfNickText;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _otherIconImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherScoreText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherNickText;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfYes;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _selfNo;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _otherYes;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _otherNo;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _resultImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _TimeDownImg;
  ZIN_SERIALIZED engine::Ref<engine::Button> _reMatchBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _noThankBtn;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _topWinImg;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _vspanel;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _selfState;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _otherState;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _okbtn;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _nobtn;

  /// Seconds of the rematch countdown, and of one of its ticks.
  std::int32_t _timeDown = 10;
  float _deltaTime = 0.02f;
  /// Run once when the panel is done; whoever opens the panel sets it.
  std::function<void()> OnComplete;
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<Services::NetService> _netService;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  /// The opponent's user id.
  std::string _otherId;
  engine::Ref<engine::Tween> _TWTimeDown;
  bool _selfReMatch = false;
  bool _otherReMatch = false;
  /// The outcome pictures by the battle-over message's win type less one.
  std::vector<engine::Ref<engine::Sprite>> _resultSprites;
  bool _isCountDownTimeOut = false;

  void Init() override;
  void Open() override;
  /// The chat link is up: the parts come in and the countdown starts.
  void OnMatchSocketConnect();
  /// A friend-battle message of the chat link; only the opponent's rematch answers count.
  void OnMatchDataReceived(std::int32_t type, engine::Ref<Datas::FriendMatchData> data);
  /// Stores the rematch once both sides said yes.
  void Rematch();
  /// The player's no (also the countdown's end).
  void DontReMatch();
  /// Starts the countdown ring.
  void DownTime();
  /// The entrance: the parts one after another, then the countdown.
  engine::Routine IEOpen();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void ShowOutcome();
  void ShowPlayers();
  void ListenForTheLink();
  void StopListening();
  void StopCountdown();
  void OnRematchPressed();
  void OnNoThanksPressed();
  void DisableButtons();
  /// Runs `OnComplete` 0.5 s from now, once for the panel.
  void CompleteLater();
  bool _buttonsHooked = false;
  /// The panel has settled (a rematch or a no) and completes 0.5 s later.
  bool _completeScheduled = false;
  float _timeLeft = 0.0f;
  /// Game time at the countdown's start: the ticks come no finer than the frame steps,
  /// so the time left is measured, not counted in ticks.
  double _countdownStartedAt = 0.0;
  engine::RoutineHandle _openRoutine;
};

}  // namespace Pelorin::Match3::Views
