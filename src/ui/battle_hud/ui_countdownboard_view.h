// The two turn clocks: one bar for each side, filled when it opens and drained
// over the turn. The last ten seconds of the own turn count aloud and show a big
// digit; at zero the clock announces the time-up and confirms it `safeTime`
// seconds later (pausing or restarting the clock in between cancels it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// One side's clock bar with its text.
class UICountdownView : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _progressImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _progressText;
  ZIN_SERIALIZED glm::vec3 _bigScale{1.2f, 1.2f, 0.0f};
  /// Called when a progress set with the callback flag reaches 0.
  std::function<void()> OnProgressComplete;

  void Init() override;
  using MonoBase::Open;
  /// Shows the bar with `displayText` and fills it; `onComplete` runs when it is full.
  void Open(const std::string& displayText, std::function<void()> onComplete);
  void Close() override;
  void SetProgress(float progress, bool needCallback);
  float Progress() const { return _progress; }
  void SetText(const std::string& text);
  /// Sets the text and pops it from nothing.
  void PlayTextScale(const std::string& text);
  void ScaleText(glm::vec3 from);
  /// A tap on the board in the opponent's turn pops the opponent's text.
  void ScaleOpponentTurnText();

  void OnDestroy() override;

 private:
  float _progress = 0.0f;
  engine::Ref<engine::Tween> _countdownTweener;
  engine::Ref<engine::Sequence> _scaleSeq;
};

class UICountdownboardView : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<UICountdownView> _userCountdown;
  ZIN_SERIALIZED engine::Ref<UICountdownView> _otherCountdown;
  ZIN_SERIALIZED std::string _yourTurn = "Your Turn";
  ZIN_SERIALIZED std::string _opponentsTurn = "Opponent's Turn";
  /// Seconds left of the running clock; -1 once the time is up.
  float TimeLeft = 0.0f;
  /// Seconds from the time-up announcement to its confirmation.
  std::int32_t safeTime = 2;

  void Init() override;
  void SetRoundDuration(float duration);
  void ShowUserCountdown();
  void ShowOtherCountdown();
  void SetUserCountdown(float timeLeft);
  void SetOtherCountdown(float timeLeft);
  void PauseCountdown();
  void ContinueCountdown();
  void StopCountdown();
  void StartCountdown(engine::Ref<UICountdownView> view);
  void CheckTimeup();
  /// The countdown's tip step: `timeCount` is the next second to announce.
  ZIN_HIDDEN void SetCountdownTip(std::int32_t& timeCount, float curTime,
                                  const engine::Ref<UICountdownView>& view);

  float RoundDuration() const { return _roundDuration; }
  float CurrentTime() const { return _currentTime; }

  void OnDestroy() override;

 private:
  void OpenBar(const engine::Ref<UICountdownView>& open, const engine::Ref<UICountdownView>& close,
               const std::string& text);
  void RunCountdown(const engine::Ref<UICountdownView>& view, float from, float fullTime);
  bool IsSelfTurn() const;
  bool IsNetwork() const;
  /// The opponent's reported time left drives its bar in a network battle.
  void WireOpponentTime();

  engine::Ref<engine::Tween> _countdownTweener;
  float _roundDuration = 0.0f;
  float _currentTime = 0.0f;
  bool _subscribed = false;
};

}  // namespace Pelorin::Match3::Views
