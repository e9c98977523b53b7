// UIResultView: the ladder-event points a battle earns and their report to the server.
#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/battle_stored_data.h"
#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/link/battle_link_records.h"
#include "battle/match3_controller.h"
#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"
#include "records/battle_request_records.h"
#include "ui/battle_hud/ui_result_view.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::BattleInfo;
using Datas::TasksCardLevelType;
using Datas::TasksColorCleanerType;
using Datas::TasksSpecialType;
using LuaDatas::TasksType;
using Pelorin::Tools::PLDebug;
using Types::ColorType;
using Types::ItemType;

/// An event that ends this close to now takes no more points: the post would land late.
constexpr std::int64_t kLadderClosingMs = 5000;

// The classes overlap: a card of quality 6 matches both `Diamond2` and `AllDiamond`, so it can
// earn two tasks at once. `Legend` has no upper bound, and a quality below 1 matches no class.
bool InClass(TasksCardLevelType type, std::int32_t quality) {
  switch (type) {
    case TasksCardLevelType::CopperSilver: return quality == 1 || quality == 2;
    case TasksCardLevelType::Gold: return quality == 3 || quality == 4;
    case TasksCardLevelType::Diamond1: return quality == 5;
    case TasksCardLevelType::Diamond2: return quality == 6;
    case TasksCardLevelType::Diamond3: return quality == 7;
    case TasksCardLevelType::AllDiamond: return quality >= 5 && quality <= 7;
    case TasksCardLevelType::Legend: return quality >= 8;
    case TasksCardLevelType::None: return false;
  }
  // Reached by a number outside the enum, which is possible because callers cast a task's `param`
  // to this type.
  return false;
}

/// The quality of a hero card, or nothing (logged) when the card has no row.
std::optional<std::int32_t> CardQuality(std::int32_t cardId) {
  if (auto row = Services::ConfigResourceLoader::Instance()->GetCardConfig(cardId)) return row->cardQuality;
  PLDebug::LogErrorFormat("Current Card No Config Data : {0}", {std::to_string(cardId)});
  return std::nullopt;
}

// A map that was never created and a key that was never counted both read as 0.
template <class K>
std::int32_t CountOf(const engine::Map<K, std::int32_t>& counts, K key) {
  std::int32_t value = 0;
  return counts && counts.TryGetValue(key, value) ? value : 0;
}

// Without an `EndInfo` the battle counts as not won. `IsDefeated` also answers 0 then, so the two
// are not exact opposites.
bool IsWon() { return BattleInfo::EndInfo && BattleInfo::EndInfo->win; }

engine::Ref<LuaDatas::RewardActivityResult> LadderEvent() {
  return Managers::ActivityManager::Instance()->GetActivityInfoResult(
      static_cast<std::int32_t>(LuaDatas::ActivityType::PapaLadder));
}

}  // namespace

// The view waits inactive until the battle ends, and a view that never woke gets no
// OnDestroy: it asks the controller for the driver rather than keeping the battle alive.
engine::Ref<Presenters::LevelPresenter> UIResultView::Driver() const {
  // The result may be null when neither the view nor a controller has a driver; the counting
  // methods below then report 0.
  if (_levelPresenter) return _levelPresenter;
  auto controller = Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}

// Like the other yes-or-no conditions here, this answers 1 or 0 so that `GetPapaLadderScore` can
// multiply it by the task's points.
std::int32_t UIResultView::IsDefeated() {
  PATCHABLE(IsDefeated);
  return BattleInfo::EndInfo && !BattleInfo::EndInfo->win ? 1 : 0;
}

// The match is exact: a three-star battle earns the `WinStar3` task but not this one as well.
std::int32_t UIResultView::Is2Star() {
  PATCHABLE(Is2Star);
  return BattleInfo::EndInfo && BattleInfo::EndInfo->star == 2 ? 1 : 0;
}

std::int32_t UIResultView::Is3Star() {
  PATCHABLE(Is3Star);
  return BattleInfo::EndInfo && BattleInfo::EndInfo->star == 3 ? 1 : 0;
}

std::int32_t UIResultView::ExtraMoveCount() {
  PATCHABLE(ExtraMoveCount);
  auto driver = Driver();
  return driver && driver->BattleStoredData ? driver->BattleStoredData->UserExtraMove : 0;
}

// Counts explosions by kind. Rockets of both directions go into one task: 3 horizontal and 2
// vertical ones give 5.
std::int32_t UIResultView::SpecialCount(TasksSpecialType specialType) {
  PATCHABLE(SpecialCount, specialType);
  auto driver = Driver();
  if (!driver || !driver->BattleStoredData) return 0;
  const auto& explodes = driver->BattleStoredData->UserSpecialExplodeDict;
  switch (specialType) {
    case TasksSpecialType::AnywayCleaner:
      return CountOf(explodes, ItemType::HRocket) + CountOf(explodes, ItemType::VRocket);
    case TasksSpecialType::BombCleaner: return CountOf(explodes, ItemType::Bomb);
    case TasksSpecialType::LightningCleaner: return CountOf(explodes, ItemType::Lightning);
    case TasksSpecialType::None: return 0;
  }
  return 0;
}

std::int32_t UIResultView::ColorCount(TasksColorCleanerType colorType) {
  PATCHABLE(ColorCount, colorType);
  auto driver = Driver();
  if (!driver || !driver->BattleStoredData) return 0;
  // The task's colour numbers follow the event's own order, not the board's.
  static constexpr std::pair<TasksColorCleanerType, ColorType> kColours[] = {
      {TasksColorCleanerType::blue, ColorType::Color1},   {TasksColorCleanerType::purple, ColorType::Color5},
      {TasksColorCleanerType::yellow, ColorType::Color4}, {TasksColorCleanerType::green, ColorType::Color3},
      {TasksColorCleanerType::orange, ColorType::Color6},
  };
  // A colour outside the table, such as an unknown `param`, falls through to 0.
  for (const auto& [task, colour] : kColours)
    if (task == colorType) return CountOf(driver->BattleStoredData->ColorIndependentlyDict, colour);
  return 0;
}

// The card's class only decides whether the uses count at all. With 7 uses and a card of quality
// 4, a `Gold` task gets 7 and a `Diamond1` task gets 0.
std::int32_t UIResultView::SkillCount(TasksCardLevelType cardLevelType) {
  PATCHABLE(SkillCount, cardLevelType);
  // This is `selfCardId`, while `IsWinOpCard` reads `cardId` from the same record; the two must
  // not be swapped.
  const std::int32_t cardId = BattleInfo::InitInfo ? BattleInfo::InitInfo->selfCardId : 0;
  const auto quality = CardQuality(cardId);
  if (!quality || !InClass(cardLevelType, *quality)) return 0;
  auto driver = Driver();
  return driver && driver->BattleStoredData ? driver->BattleStoredData->UserSkillCount : 0;
}

std::int32_t UIResultView::IsOnfire() {
  PATCHABLE(IsOnfire);
  if (!IsWon()) return 0;
  const bool onFire = _httpService && _httpService->OnfireStage;
  // `IsWon` has already established that `EndInfo` exists. The conditional operator binds last, so
  // either condition alone gives 1.
  return BattleInfo::EndInfo->doubleCup >= 2 || onFire ? 1 : 0;
}

// Needs both a win and a card of the wanted class; a card without a config row gives 0 and leaves
// a log entry.
std::int32_t UIResultView::IsWinOpCard(TasksCardLevelType cardLevelType) {
  PATCHABLE(IsWinOpCard, cardLevelType);
  if (!IsWon()) return 0;
  const std::int32_t cardId = BattleInfo::InitInfo ? BattleInfo::InitInfo->cardId : 0;
  const auto quality = CardQuality(cardId);
  return quality && InClass(cardLevelType, *quality) ? 1 : 0;
}

// Adds up, over the event's tasks, how often each one was met times its points. For example, a
// defeat worth 5 and three extra moves worth 2 each give 1 * 5 + 3 * 2 = 11. It changes no state,
// and it returns 0 when the service, the ladder flag, the event or its task list is absent.
std::int32_t UIResultView::GetPapaLadderScore() {
  PATCHABLE(GetPapaLadderScore);
  auto event = LadderEvent();
  if (!_httpService || !_httpService->PapaLadderState || !event) return 0;
  const auto tasks = event->activityInfo()->tasks();
  if (!tasks) return 0;
  std::int32_t total = 0;
  for (int i = 0; i < tasks->Count(); ++i) {
    const auto task = tasks->Item(i);
    // Only the narrowed kinds carry a `param`.
    const auto param = [&task] { return task->param(); };
    std::int32_t count = 0;
    switch (task->type()) {
      case TasksType::LoseMatch: count = IsDefeated(); break;
      case TasksType::WinStar2: count = Is2Star(); break;
      case TasksType::WinStar3: count = Is3Star(); break;
      case TasksType::EveryExtraMove: count = ExtraMoveCount(); break;
      // `param()` is called inside the cases that need it, so a task of another kind is not asked
      // for one.
      case TasksType::EverySpecialMove: count = SpecialCount(static_cast<TasksSpecialType>(param())); break;
      case TasksType::EveryColorCleaner:
        count = ColorCount(static_cast<TasksColorCleanerType>(param()));
        break;
      case TasksType::EveryUseSkill: count = SkillCount(static_cast<TasksCardLevelType>(param())); break;
      case TasksType::OnFireWin: count = IsOnfire(); break;
      case TasksType::TriumphOpponent: count = IsWinOpCard(static_cast<TasksCardLevelType>(param())); break;
      default: break;  // None, Tournament and unknown kinds earn nothing
    }
    total += count * task->score();
  }
  return total;
}

// Decides whether this battle reports ladder points before the result appears. Each refusal shows
// the result at once with 0 points; otherwise `PostPapaLadderScore` shows it when the reply comes.
void UIResultView::ShowResultView(bool win) {
  PATCHABLE(ShowResultView, win);
  // Has to come first: the checks below read `_httpService` and `_lurvikTools`.
  TakeServices();
  const auto battleType = Managers::ConfigStateManager::Instance()->BattleType;
  auto event = LadderEvent();
  if (battleType == Managers::BattleType::TournamentMode || !event || !_httpService)
    return ShowScoreResult(win, 0);
  // Taken before the post, because a successful reply adds the new points to this same total.
  const std::int32_t before = _httpService->UserPapaData ? _httpService->UserPapaData->integral() : 0;
  const std::int64_t now = _lurvikTools ? _lurvikTools->GetTimeStamp(false) : 0;
  // Times are in milliseconds. An end at 12000 with the clock at 8000 leaves 4000, which is
  // refused; exactly 5000 left is still accepted. An event that is already over gives a negative
  // difference and is refused too.
  if (event->endTime() - now < kLadderClosingMs) {
    // `GetPapaLadderScore` tests the same flag, so later calls return 0 as well while it stays
    // cleared.
    _httpService->PapaLadderState = false;
    return ShowScoreResult(win, 0);
  }
  if (!_httpService->PapaLadderState) return ShowScoreResult(win, 0);
  PostPapaLadderScore(win, before, event->activityInfo()->climbId());
}

// Computes the points once and uses that number for the analytics record, the request and the
// result screen, so the three agree. A score of 0 is posted as well.
void UIResultView::PostPapaLadderScore(bool win, std::int32_t pointsBefore, std::int32_t climbId) {
  const std::int32_t score = GetPapaLadderScore();
  auto record = ::Pelorin::Tools::AnalyticsProps::New();
  record.Set("climb_ladder_id", engine::ScriptValue(climbId));
  record.Set("score_change_type", engine::ScriptValue(std::int32_t{1}));
  record.Set("score_change_cnt", engine::ScriptValue(score));
  // The expected total, logged before the server answers: 120 points before and 15 earned give
  // 135.
  record.Set("score_after", engine::ScriptValue(pointsBefore + score));
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("climb_ladder_score", record);

  auto param = engine::MakeRef<Datas::SPapaLadderScoreParam>();
  param->score = score;
  // The reply can arrive after the view is gone. A weak reference lets the callbacks notice that
  // without keeping the view alive.
  engine::Weak<UIResultView> weak(this);
  // The success callback holds its own reference to the service, so the points are booked even if
  // the view no longer exists.
  auto http = _httpService;
  http->RequestBattleEndPapaLadderScore(
      param,
      [weak, http, win, score] {
        // The booking comes before `ShowScoreResult`, so whatever that call reads from the service
        // already includes this battle.
        http->PapaFromBattle = score;
        if (http->UserPapaData)
          http->UserPapaData->integral(http->UserPapaData->integral() + score);
        else
          PLDebug::LogError("UserPapaData Is Null");
        if (auto view = weak.Lock()) view->ShowScoreResult(win, score);
      },
      [weak, win](std::int32_t, const std::string&) {
        // On failure the stored totals stay untouched and the player still gets the result, with 0
        // ladder points.
        if (auto view = weak.Lock()) view->ShowScoreResult(win, 0);
      },
      Datas::PostRetryType::NoExtraRetry);
}

}  // namespace Pelorin::Match3::Views
