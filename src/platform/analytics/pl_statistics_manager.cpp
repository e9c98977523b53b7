/*
 * Sends analytics records to the agent registered for their channel, catching and logging what an
 * agent throws. Init builds the step tables and the agent list, connects the hub slots, starts the
 * agents, then settles the previous session and opens a new one. Play time crosses from one run to
 * the next in two preference values, the stored seconds and an uploaded flag: IECountdown keeps
 * refreshing the seconds, OnDestroy sets the flag at a regular end, and ReportLastSession reads
 * both at the next start. Client and tutorial steps share LogStep, each with its own time base and
 * description table.
 */
#include "platform/analytics/pl_statistics_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "core/signal_bus.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/adjust_agent.h"
#include "platform/analytics/analytics_convert.h"
#include "platform/analytics/brindle_sdk_environment.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/analytics/firebase_agent.h"

namespace Pelorin::Tools {

namespace {

using engine::Preferences;
using engine::ScriptValue;
using Match3::Tools::SignalBus;

// Pairs a step id with its description; the views point at string literals, and the
// Init...EventDict methods copy them into the maps that LogStep searches.
struct StepDesc {
  std::string_view id;
  std::string_view desc;
};

// The client's start-up steps; the descriptions are sent as they stand.
constexpr StepDesc kClientSteps[] = {
    {"1001", "进入游戏"},         {"1002", "多语言初始化完毕"},
    {"1003", "Logo初始化完毕"},   {"1004", "字体和初始化图加载完毕"},
    {"1005", "配置文件读取完毕"}, {"1006", "服务器地址获取完毕"},
    {"1007", "强制更新弹窗"},     {"1008", "去GP更新游戏"},
    {"1009", "验证是否恢复数据"}, {"1010", "不存在数据"},
    {"1011", "存在数据"},         {"1012", "恢复数据弹窗"},
    {"1013", "恢复数据"},         {"1014", "不恢复数据"},
    {"1015", "读取主页资源完毕"}, {"1016", "用户注册/登录"},
    {"1017", "获取用户头像"},     {"1018", "获取用户信息"},
    {"1019", "获取商店信息"},     {"1020", "获取活动信息"},
    {"1021", "获取赛季信息"},     {"1022", "检测是否需要新手引导"},
    {"1023", "开启新手引导"},     {"1024", "全部信息加载完毕，读取主场景"},
    {"1025", "主场景加载完毕"},   {"1026", "卸载loading场景"},
};

// A step id outside this table is still sent by LogStep, but its record has no "EventDesc" entry.
constexpr StepDesc kTutorialSteps[] = {
    {"2001", "新手引导开始"}, {"2998", "点击跳过"}, {"2999", "新手引导完毕"}};

struct DurationBand {
  double upTo;  // seconds, inclusive
  std::string_view name;
};
// Keep the limits rising, because DurationBucket takes the first band whose upTo is not exceeded.
// A band's lower edge is the limit before it: 60 s falls in the first band, 60.5 s in the second,
// and 1800.5 s in none of them.
constexpr DurationBand kDurationBands[] = {{60, "Duration_1_Min"},
                                           {300, "Duration_1_5_Min"},
                                           {600, "Duration_5_10_Min"},
                                           {1200, "Duration_10_20_Min"},
                                           {1800, "Duration_20_30_Min"}};

// One play-time mark: the name its timer runs under, the delay, and the typed event raised when
// the delay is over.
struct PlayTimeMilestone {
  std::string_view timer;
  float seconds;
  StatisticsEventType event;
};
// The seconds must agree with the minutes in the timer and event names: 600, 1800 and 3600 s are
// 10, 30 and 60 minutes.
constexpr PlayTimeMilestone kMilestones[] = {
    {"gameTime>10min", 600, StatisticsEventType::lvgame_playtime_morethan10m},
    {"gameTime>30min", 1800, StatisticsEventType::lvgame_playtime_morethan30m},
    {"gameTime>60min", 3600, StatisticsEventType::lvgame_playtime_morethan60m},
};

/// The "event_id" of an agent's start-up record; none for a channel without one.
std::optional<std::string> InitEventId(StatisticsType type) {
  if (type == StatisticsType::Adjust) return "SDKAdjustInit";
  if (type == StatisticsType::Firebase) return "SDKFirebaseLogEvent";
  return std::nullopt;
}

// Both helpers copy a static name into a string for the error messages; a number outside the enum
// gives an empty text.
std::string TypeText(StatisticsType type) { return std::string(Match3::Types::StatisticsTypeName(type)); }
std::string EventText(StatisticsEventType type) {
  return std::string(Match3::Types::StatisticsEventName(type));
}

// Zero ticks stand for a step clock that has not started; StepElapsedMs uses this to recognise the
// first step.
constexpr bool IsMinimum(const DateTime& time) { return time.Ticks == 0; }

/// Installs `call` as the one handler of a hub slot; it does nothing once the manager is gone.
template <class... A, class F>
void Install(engine::Event<void(A...)>& slot, engine::Weak<PLStatisticsManager> self, F call) {
  // Emptying the slot first means that a repeated Init replaces the handler, so no record is sent
  // twice. The capture is weak, so a slot that outlives the manager does not keep it alive.
  slot = nullptr;
  slot.Add([self, call](A... args) {
    if (auto manager = self.Lock(); manager && manager->IsAlive()) call(*manager, args...);
  });
}

}  // namespace

// An exception while the channels are built or started is logged, and the session bookkeeping
// after the try block still runs. ReportLastSession has to come after InitAgents, as its bucket
// event goes to the Firebase agent, and before StartSession, which resets the two preference
// values it reads.
void PLStatisticsManager::Init() {
  PATCHABLE(Init);
  try {
    PLDebug::Log("PLStatisticsManager Inistialize");
    // SessionSeconds measures from this moment, so the time spent starting the agents counts as
    // play time.
    _gameStartTime = DateTime::Now();
    Env = engine::MakeRef<BrindleSDKEnvironment>(engine::DataFolder::Path().generic_string(), "android");
    InitClientEventDict();
    InitTutorialEventDict();
    RegisterAgents();
    // The handlers go in before the agents start: the attribution agent's start-up
    // reports retention through the hub, and those records must not be lost.
    PLDebug::Log("open log event");
    InstallHubHandlers();
    InitAgents();
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("Statistic Init Error ->{0}", {e.what()}));
  }
  ReportLastSession();
  StartSession();
}

void PLStatisticsManager::RegisterAgents() {
  // Without the clear, a second Init would list each channel twice, and AgentOf would keep
  // returning the older agent.
  _statisticsAgents.clear();
  _statisticsAgents.emplace_back(StatisticsType::Adjust, engine::MakeRef<AdjustAgent>());
  _statisticsAgents.emplace_back(StatisticsType::Firebase, engine::MakeRef<FirebaseAgent>());
}

// Each agent starts inside its own try block, so one that throws does not stop the next. A
// "Request" record goes out before Init, and "Success" or "Failed" after it.
void PLStatisticsManager::InitAgents() {
  std::vector<StatisticsType> failed;
  for (const auto& [type, agent] : _statisticsAgents) {
    const auto eventId = InitEventId(type);
    try {
      SendConvertEventRecord(eventId, "Request");
      agent->Init();
      SendConvertEventRecord(eventId, "Success");
    } catch (const std::exception& e) {
      SendConvertEventRecord(eventId, "Failed");
      failed.push_back(type);
      PLDebug::LogError(std::string("Statistics Init Error ->") + e.what());
    }
  }
  // Failed agents are removed after the loop, because erasing inside it would invalidate the
  // iterators it runs on.
  std::erase_if(_statisticsAgents, [&](const auto& entry) {
    return std::find(failed.begin(), failed.end(), entry.first) != failed.end();
  });
}

void PLStatisticsManager::InstallHubHandlers() {
  engine::Weak<PLStatisticsManager> self(this);
  using M = PLStatisticsManager;
  Install(SignalBus::OnLogConstant, self,
          [](M& m, StatisticsType s, StatisticsEventType e, StatisticsParams p) { m.LogEvent(s, e, p); });
  Install(SignalBus::OnLogCustom, self,
          [](M& m, StatisticsType s, std::string name, StatisticsParams p) { m.LogEvent(s, name, p); });
  Install(SignalBus::OnLogEvents, self,
          [](M& m, std::string name, StatisticsParams p) { m.LogEvent(name, p); });
  Install(SignalBus::OnLogFront, self, [](M& m, std::string id) { m.LogFront(id); });
  Install(SignalBus::OnLogFrontDuration, self,
          [](M& m, std::string id, bool ok, float duration) { m.LogFrontDuration(id, ok, duration); });
  Install(SignalBus::OnLogTutorial, self, [](M& m, std::string id) { m.LogTutorial(id); });
  // The hub carries the start as milliseconds since 1970; the session clock is local.
  Install(SignalBus::OnLogGameTime, self, [](M& m, std::int64_t startMs, std::string prefix) {
    m.LogGameTime(DateTime::FromUnixMs(startMs).ToLocal(), prefix);
  });
  Install(SignalBus::OnLogD1Player, self, [](M& m, StatisticsEventType e) { m.LogD1Player(e); });
  Install(SignalBus::OnLogNewD1Player, self, [](M& m, StatisticsEventType e) { m.LogNewD1Player(e); });
  Install(SignalBus::OnLogD2Player, self, [](M& m, StatisticsEventType e) { m.LogD2Player(e); });
  Install(SignalBus::OnLogD7Player, self, [](M& m, StatisticsEventType e) { m.LogD7Player(e); });
}

void PLStatisticsManager::ReportLastSession() {
  // The default of 1 makes the very first start, which has no earlier session, report nothing. A
  // session that ended without OnDestroy leaves 0 here; with 130 s stored, it is now sent as
  // "Duration_1_5_Min".
  if (Preferences::GetInt(_lastDurationUploaded, 1) != 0) return;
  const float stored = Preferences::GetFloat(_gameDuration, 0.0f);
  // A stored 0 means that the session ended before IECountdown's first store, so there is no time
  // to report.
  if (std::abs(stored) > 1e-6f) LogGameTime(stored, std::nullopt);
}

void PLStatisticsManager::StartSession() {
  // The 0 marks this session as open until OnDestroy writes 1. The stored time is cleared with it,
  // or a session killed before its first store would be reported with the seconds of the one
  // before.
  Preferences::SetInt(_lastDurationUploaded, 0);
  Preferences::SetFloat(_gameDuration, 0.0f);
  Preferences::Save();
  // Keeps a repeated Init from subscribing the pause handler twice; OnDestroy reads the same flag
  // to see whether there is a session to close.
  if (!_initialised) {
    _initialised = true;
    engine::AppLifecycle::PauseChanged.Add(this, &PLStatisticsManager::OnPauseChanged);
  }
  engine::StartRoutine(*this, IECountdown());
}

engine::Routine PLStatisticsManager::IECountdown() {
  PATCHABLE_ROUTINE(IECountdown);
  // Stored again and again, not once: a session killed after its first minutes must
  // not be reported at the next start as the few seconds of its first store.
  while (true) {
    // The wait comes before the store, so the first value is written about five seconds into the
    // session, and a killed session loses roughly the time since its last store.
    co_await engine::WaitRealSeconds(kDurationStoreSeconds);
    Preferences::SetFloat(_gameDuration, static_cast<float>(SessionSeconds()));
    Preferences::Save();
  }
}

double PLStatisticsManager::SessionSeconds() const {
  // This is the difference of two clock readings, so time spent paused is included. The cast comes
  // before the division to keep fractions of a second.
  return static_cast<double>(DateTime::Now() - _gameStartTime) / DateTime::kTicksPerSecond;
}

void PLStatisticsManager::OnDestroy() {
  // Unsubscribes ahead of the early return below, so the pause handler comes off even when no
  // closing records are sent.
  if (_initialised) engine::AppLifecycle::PauseChanged.Remove(this, &PLStatisticsManager::OnPauseChanged);
  if (!_initialised || !IsRecorded()) return;
  // The bucket is sent first; the flag and the cleared time after it keep ReportLastSession from
  // sending the same session again at the next start.
  LogGameTime(SessionSeconds(), std::nullopt);
  Preferences::SetInt(_lastDurationUploaded, 1);
  Preferences::SetFloat(_gameDuration, 0.0f);
  Preferences::Save();
  LogEvent(StatisticsType::Brindles, StatisticsEventType::role_logout, nullptr);
}

void PLStatisticsManager::OnPauseChanged(bool paused) {
  const auto event = paused ? StatisticsEventType::pause : StatisticsEventType::resume;
  try {
    LogEvent(StatisticsType::Brindles, event, nullptr);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat(paused ? "LogPause e->{0}" : "LogResume e->{0}", {e.what()}));
  }
}

// Gives null for a channel that was not registered or whose agent failed to start; the callers
// test for this and drop the record without an error.
engine::Ref<IStatisticsAgent> PLStatisticsManager::AgentOf(StatisticsType type) const {
  for (const auto& [registered, agent] : _statisticsAgents)
    if (registered == type) return agent;
  return nullptr;
}

// An exception from the agent is logged here and not passed on to the game code that raised the
// event.
void PLStatisticsManager::LogEvent(StatisticsType sType, StatisticsEventType eType,
                                   StatisticsParams paramDict) {
  PATCHABLE(LogEvent, sType, eType, paramDict);
  try {
    if (auto agent = AgentOf(sType)) agent->LogEvent(eType, paramDict);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("LogEvent Error sType:{0}  eType:{1}  e->{2}",
                                          {TypeText(sType), EventText(eType), e.what()}));
  }
}

void PLStatisticsManager::LogEvent(StatisticsType sType, const std::string& eventName,
                                   StatisticsParams paramDict) {
  PATCHABLE(LogEvent, sType, eventName, paramDict);
  try {
    if (auto agent = AgentOf(sType)) agent->LogEvent(eventName, paramDict);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("LogEvent Error sType:{0}  eventName:{1}  e->{2}",
                                          {TypeText(sType), eventName, e.what()}));
  }
}

// A record named without a channel goes to the Brindles channel.
void PLStatisticsManager::LogEvent(const std::string& eventName, StatisticsParams paramDict) {
  PATCHABLE(LogEvent, eventName, paramDict);
  try {
    LogEvent(StatisticsType::Brindles, eventName, paramDict);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("LogEvent eventName:{0}  e->{1}", {eventName, e.what()}));
  }
}

// The first call on a base sets it and returns 0; a step 1.5 s later returns 1500. The base is the
// caller's field, so client and tutorial steps run on separate clocks.
double PLStatisticsManager::StepElapsedMs(DateTime& timeBase) {
  const DateTime now = DateTime::Now();
  if (IsMinimum(timeBase)) timeBase = now;  // the session's first step is the time base
  return static_cast<double>(now - timeBase) / DateTime::kTicksPerMs;
}

void PLStatisticsManager::LogFront(const std::string& eventTargetId) {
  PATCHABLE(LogFront, eventTargetId);
  static constexpr StepKind kClient{"client.event", "client_start", "client_event_id", true,
                                    "LogFront eventTargetId:{0}  e->{1}"};
  LogStep(kClient, eventTargetId, _frontStartTime, _clientEventDict);
}

void PLStatisticsManager::LogStep(const StepKind& kind, const std::string& eventTargetId, DateTime& timeBase,
                                  const engine::Map<std::string, std::string>& descriptions) {
  try {
    const double elapsed = StepElapsedMs(timeBase);
    auto record = StatisticsParams::New();
    record.Set("eventTargetId", eventTargetId);
    if (const auto* desc = descriptions.Find(eventTargetId)) record.Set("EventDesc", *desc);
    // Written as text because StatisticsParams holds strings; the analytics properties below take
    // the same value as a number.
    record.Set("Time", fmt::format("{}", elapsed));
    // A missing agent skips just this send. An agent that throws also prevents the analytics
    // record below, since both share one try block.
    if (auto agent = AgentOf(StatisticsType::Brindles)) agent->LogEvent(kind.agentEvent, record);
    auto props = AnalyticsProps::New();
    props.Set(kind.idKey, ScriptValue(eventTargetId));
    if (kind.withDuration) props.Set("duration", ScriptValue(elapsed));
    EventAnalyticsManager::Instance()->LogEvent(kind.analyticsEvent, props);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat(kind.errorFormat, {eventTargetId, e.what()}));
  }
}

void PLStatisticsManager::LogFrontDuration(const std::string& eventTargetId, bool isSuccess, float duration) {
  PATCHABLE(LogFrontDuration, eventTargetId, isSuccess, duration);
  try {
    auto record = StatisticsParams::New();
    record.Set("eventTargetId", eventTargetId);
    // No table is consulted here: the id itself serves as the description.
    record.Set("EventDesc", eventTargetId);
    record.Set("IsSuccess", isSuccess ? "True" : "False");
    record.Set("Duration", fmt::format("{}", duration));
    if (auto agent = AgentOf(StatisticsType::Brindles)) agent->LogEvent("client.event", record);
    auto props = AnalyticsProps::New();
    props.Set("eventTargetId", ScriptValue(eventTargetId));
    props.Set("EventDesc", ScriptValue(eventTargetId));
    props.Set("IsSuccess", ScriptValue(isSuccess));
    props.Set("Duration", ScriptValue(duration));
    EventAnalyticsManager::Instance()->LogEvent("http_interval", props);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("LogFront eventTargetId:{0}  e->{1}", {eventTargetId, e.what()}));
  }
}

void PLStatisticsManager::LogTutorial(const std::string& eventTargetId) {
  PATCHABLE(LogTutorial, eventTargetId);
  // With withDuration false, the analytics record of a tutorial step carries the id alone, while
  // the agent's record still has its "Time".
  static constexpr StepKind kTutorial{"new_guide", "new_guide", "guide_event_id", false,
                                      "LogTutorial eventTargetId:{0}  e->{1}"};
  LogStep(kTutorial, eventTargetId, _guidStartTime, _tutorialEventDict);
}

std::optional<std::string> PLStatisticsManager::DurationBucket(double seconds) {
  PATCHABLE_STATIC(PLStatisticsManager, DurationBucket, seconds);
  // A start time later than the end gives negative seconds, so it ends here and no event is sent.
  if (seconds <= 0) return std::nullopt;
  for (const auto& band : kDurationBands)
    if (seconds <= band.upTo) return std::string(band.name);
  return "Duration_30+_Min";
}

void PLStatisticsManager::LogGameTime(const DateTime& startLevelTime,
                                      const std::optional<std::string>& prefix) {
  PATCHABLE(LogGameTime, startLevelTime, prefix);
  // The start must be local time like the end taken here, or the duration would be off by the time
  // zone's offset; the hub handler converts for this reason.
  LogGameTime(startLevelTime, DateTime::Now(), prefix);
}

void PLStatisticsManager::LogGameTime(const DateTime& startLevelTime, const DateTime& endLevelTime,
                                      const std::optional<std::string>& prefix) {
  PATCHABLE(LogGameTime, startLevelTime, endLevelTime, prefix);
  try {
    LogGameTime(static_cast<double>(endLevelTime - startLevelTime) / DateTime::kTicksPerSecond, prefix);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("LogLevelTime eventId:{0}  e->{1}", {"", e.what()}));
  }
}

void PLStatisticsManager::LogGameTime(double duration, const std::optional<std::string>& prefix) {
  PATCHABLE(LogGameTime, duration, prefix);
  const auto bucket = DurationBucket(duration);
  if (!bucket) return;
  try {
    // Prefix "level" with 75 s gives "level_Duration_1_5_Min"; a missing or empty prefix gives the
    // bare bucket name, without a leading underscore.
    const std::string name = prefix && !prefix->empty() ? fmt::format("{0}_{1}", *prefix, *bucket) : *bucket;
    LogEvent(StatisticsType::Firebase, name, nullptr);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("LogLevelTime eventId:{0}  e->{1}", {*bucket, e.what()}));
  }
}

void PLStatisticsManager::LogShop(const std::string& shopType, const std::string& productId,
                                  const std::string& price, const std::string& goodsId,
                                  const std::string& goodsName, const std::string& result) {
  PATCHABLE(LogShop, shopType, productId, price, goodsId, goodsName, result);
  try {
    auto agent = AgentOf(StatisticsType::Brindles);
    if (!agent) return;
    auto record = StatisticsParams::New();
    // Pointers avoid copying the six strings; they refer to the caller's arguments and are not
    // kept beyond this call.
    const std::pair<const char*, const std::string*> fields[] = {
        {"shop_type", &shopType}, {"shop_productid", &productId}, {"shop_price", &price},
        {"shop_buyid", &goodsId}, {"shop_buyname", &goodsName},   {"shop_result", &result}};
    record.Set("EventDesc", "shop_desc");
    for (const auto& [key, value] : fields) record.Set(key, *value);
    agent->LogEvent("shop_function", record);
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("LogShop eventId:{0}  e->{1}", {"shop_function", e.what()}));
  }
}

void PLStatisticsManager::LogD1Player(StatisticsEventType eType) {
  PATCHABLE(LogD1Player, eType);
  // No user-day flag is checked here, unlike in the three methods below; the play-time milestones
  // arrive this way.
  LogEvent(StatisticsType::Adjust, eType, nullptr);
}

void PLStatisticsManager::LogNewD1Player(StatisticsEventType eType) {
  PATCHABLE(LogNewD1Player, eType);
  // The flag is read when the event arrives, and for other users the event is dropped. The two
  // methods below work alike with their own flags.
  if (Match3::Services::HttpService::Instance()->Is1DayUser) LogEvent(StatisticsType::Adjust, eType, nullptr);
}

void PLStatisticsManager::LogD2Player(StatisticsEventType eType) {
  PATCHABLE(LogD2Player, eType);
  if (Match3::Services::HttpService::Instance()->Is2DayUser) LogEvent(StatisticsType::Adjust, eType, nullptr);
}

void PLStatisticsManager::LogD7Player(StatisticsEventType eType) {
  PATCHABLE(LogD7Player, eType);
  if (Match3::Services::HttpService::Instance()->Is7DayUser) LogEvent(StatisticsType::Adjust, eType, nullptr);
}

void PLStatisticsManager::StartGameTimeLog() {
  PATCHABLE(StartGameTimeLog);
  auto timer = PLTimer::CreateInstance();
  for (const auto& milestone : kMilestones) {
    const auto event = milestone.event;
    timer->StartEndTimer(std::string(milestone.timer), milestone.seconds, [event] {
      // Goes through the hub and not through a captured manager, so a timer that fires late relies
      // on the handler's own check that the manager is alive. An empty slot is skipped.
      if (SignalBus::OnLogD1Player) SignalBus::OnLogD1Player(event);
    });
  }
}

void PLStatisticsManager::InitClientEventDict() {
  PATCHABLE(InitClientEventDict);
  // Init fills both tables before it installs the hub handlers, so a step arriving through the hub
  // finds its description.
  _clientEventDict.Clear();
  for (const auto& step : kClientSteps) _clientEventDict.Set(std::string(step.id), std::string(step.desc));
}

void PLStatisticsManager::InitTutorialEventDict() {
  PATCHABLE(InitTutorialEventDict);
  _tutorialEventDict.Clear();
  for (const auto& step : kTutorialSteps)
    _tutorialEventDict.Set(std::string(step.id), std::string(step.desc));
}

}  // namespace Pelorin::Tools
