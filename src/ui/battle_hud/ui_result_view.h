// The result screen at the end of a battle: its script chooses win, loss or the
// friend result; the result stage then reports the battle's end and opens the win
// or lose panel, whose button leads back to the home page.
#pragma once

#include <cstdint>
#include <functional>

#include "records/tasks_param_types.h"
#include "script_host/views/mono_base.h"
#include "ui/battle_hud/ui_result_panels.h"

namespace Pelorin::Tools {
class IPostTask;
class LurvikTools;
}  // namespace Pelorin::Tools
namespace Pelorin::Match3::Services {
class HttpService;
class NetService;
}  // namespace Pelorin::Match3::Services
namespace Pelorin::Match3::Presenters {
class LevelPresenter;
}

namespace Pelorin::Match3::Views {

class UIResultView : public MonoBase {
 public:
  // The services the result stage reads; `Init` fills those still empty.
  engine::Ref<Services::NetService> _netService;
  engine::Ref<Presenters::LevelPresenter> _levelPresenter;
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<::Pelorin::Tools::LurvikTools> _lurvikTools;
  /// A pending tournament settlement (the scripts set it); stopped with the view.
  engine::Ref<::Pelorin::Tools::IPostTask> _tournamentSettleHttpTask;

  // Out of line: the services are only declared here.
  UIResultView();
  ~UIResultView() override;

  void Init() override;
  void ShowWin();
  void ShowLose();
  void ShowFriendResult();
  /// The result stage: the ladder points, then the score result.
  void ShowResultView(bool win);
  /// This battle's ladder-event points: each task's count times its points.
  std::int32_t GetPapaLadderScore();
  // The ladder tasks' counts for the battle just ended.
  std::int32_t IsDefeated();
  std::int32_t Is2Star();
  std::int32_t Is3Star();
  std::int32_t ExtraMoveCount();
  std::int32_t SpecialCount(Datas::TasksSpecialType specialType);
  std::int32_t ColorCount(Datas::TasksColorCleanerType colorType);
  std::int32_t SkillCount(Datas::TasksCardLevelType cardLevelType);
  std::int32_t IsOnfire();
  std::int32_t IsWinOpCard(Datas::TasksCardLevelType cardLevelType);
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

  void OnDestroy() override;

 private:
  /// Posts this battle's ladder points, then opens the panel with what was granted.
  void PostPapaLadderScore(bool win, std::int32_t pointsBefore, std::int32_t climbId);
  engine::Ref<Presenters::LevelPresenter> Driver() const;
  /// Fills the service references the script left empty.
  void TakeServices();
  /// Creates the panel layout under the view; the panel is nothing when it cannot be made.
  engine::Ref<UIResultPanel> CreatePanel(const std::string& layoutName);
  void OpenPanel(const engine::Ref<UIResultPanel>& panel, std::int32_t score, std::function<void()>& action);
  void SetCanvasOrder();

  std::function<void()> _winAction;
  std::function<void()> _loseAction;
};

}  // namespace Pelorin::Match3::Views
