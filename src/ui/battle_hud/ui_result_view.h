// The result screen at the end of a battle: its script chooses win, loss or the
// friend result; the result stage then reports the battle's end and opens the win
// or lose panel, whose button leads back to the home page.
#pragma once

#include <cstdint>
#include <functional>

#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// The win and the lose panel: each forwards to its script.
class UIResultPanel : public MonoBase {
 public:
  void Init() override;
  void Open() override;
  /// This battle's ladder points; 0 when none.
  void IsPapaScore(std::int32_t score);
  /// The action that ends the result stage.
  void SetCompleteAction(std::function<void()> onComplete);
};

class UIResultWinView : public UIResultPanel {};
class UIResultLoseView : public UIResultPanel {};

class UIResultView : public MonoBase {
 public:
  void Init() override;
  void ShowWin();
  void ShowLose();
  void ShowFriendResult();
  /// The result stage: the ladder points, then the score result.
  void ShowResultView(bool win);
  /// Reports the battle's end and opens the panel for the outcome.
  void ShowScoreResult(bool isWin, std::int32_t score);
  /// The "battle_end" analytics record, to the attribution channel and the analytics service.
  void LogBattleEnd();
  /// The first-day milestone events, for a player in the first day after sign-up.
  void LogDay1User();
  void ShowWinScore(std::int32_t score);
  void ShowLoseScore(std::int32_t score);
  void Open() override;
  void Close() override;

 private:
  /// Creates the panel layout under the view; the panel is nothing when it cannot be made.
  engine::Ref<UIResultPanel> CreatePanel(const std::string& layoutName);
  void OpenPanel(const engine::Ref<UIResultPanel>& panel, std::int32_t score, std::function<void()>& action);
  void SetCanvasOrder();

  std::function<void()> _winAction;
  std::function<void()> _loseAction;
};

}  // namespace Pelorin::Match3::Views
