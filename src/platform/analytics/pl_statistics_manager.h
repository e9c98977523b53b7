// The router of the game's analytics records. Game code raises the hub's analytics
// events; this manager, their one handler, hands each record to the agent of the
// requested channel, and the start-up steps, tutorial steps and agent start-ups also
// to the event analytics manager. It measures the session's play time, keeps it in
// the preferences every few seconds so that a killed session is still reported at the
// next start, and reports it in duration buckets.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/singleton.h"
#include "engine/routine/routine.h"
#include "platform/analytics/brindle_sdk_environment.h"
#include "platform/analytics/statistics_types.h"

namespace Pelorin::Tools {

class PLStatisticsManager : public ComponentSingleton<PLStatisticsManager> {
 public:
  static engine::Ref<PLStatisticsManager> Instance() { return ComponentSingleton::Instance(); }

  /// The registered agents in order of registration.
  ZIN_HIDDEN std::vector<std::pair<StatisticsType, engine::Ref<IStatisticsAgent>>> _statisticsAgents;
  engine::Ref<BrindleSDKEnvironment> Env;
  DateTime _frontStartTime;
  DateTime _guidStartTime;
  engine::Map<std::string, std::string> _clientEventDict = engine::Map<std::string, std::string>::New();
  engine::Map<std::string, std::string> _tutorialEventDict = engine::Map<std::string, std::string>::New();
  static inline const std::string EmptyDesc = "client.undefined";
  static inline const std::string _gameDuration = "PLGameDuration";
  static inline const std::string _lastDurationUploaded = "PLLastDurationUploaded";
  DateTime _gameStartTime;
  /// Seconds between two stores of the running session's play time.
  static constexpr double kDurationStoreSeconds = 5.0;

  void Init();
  void OnDestroy() override;

  void LogEvent(StatisticsType sType, StatisticsEventType eType, StatisticsParams paramDict);
  void LogEvent(StatisticsType sType, const std::string& eventName, StatisticsParams paramDict);
  void LogEvent(const std::string& eventName, StatisticsParams paramDict);
  void LogFront(const std::string& eventTargetId);
  void LogFrontDuration(const std::string& eventTargetId, bool isSuccess, float duration);
  void LogTutorial(const std::string& eventTargetId);
  void LogGameTime(const DateTime& startLevelTime, const std::optional<std::string>& prefix);
  void LogGameTime(const DateTime& startLevelTime, const DateTime& endLevelTime,
                   const std::optional<std::string>& prefix);
  /// `duration` in seconds; nothing is sent for 0 or less.
  void LogGameTime(double duration, const std::optional<std::string>& prefix);
  void LogShop(const std::string& shopType, const std::string& productId, const std::string& price,
               const std::string& goodsId, const std::string& goodsName, const std::string& result);
  void LogD1Player(StatisticsEventType eType);
  void LogNewD1Player(StatisticsEventType eType);
  void LogD2Player(StatisticsEventType eType);
  void LogD7Player(StatisticsEventType eType);
  void StartGameTimeLog();
  void InitClientEventDict();
  void InitTutorialEventDict();
  /// Stores the session's play time every few seconds while the manager lives.
  ZIN_HIDDEN engine::Routine IECountdown();

  /// The bucket event of a play time in seconds ("Duration_1_5_Min"), or none for 0 or less.
  static std::optional<std::string> DurationBucket(double seconds);
  /// The agent registered for a channel, or none.
  engine::Ref<IStatisticsAgent> AgentOf(StatisticsType type) const;

 private:
  void RegisterAgents();
  void InitAgents();
  void InstallHubHandlers();
  void ReportLastSession();
  void StartSession();
  void OnPauseChanged(bool paused);
  /// A client start-up step or a tutorial step: what each kind sends where.
  struct StepKind {
    const char* agentEvent;      // to the in-house channel's agent, with the description
    const char* analyticsEvent;  // to the event analytics manager
    const char* idKey;
    bool withDuration;
    const char* errorFormat;
  };
  void LogStep(const StepKind& kind, const std::string& eventTargetId, DateTime& timeBase,
               const engine::Map<std::string, std::string>& descriptions);
  /// Milliseconds since the first step of its kind, which sets `timeBase`.
  double StepElapsedMs(DateTime& timeBase);
  double SessionSeconds() const;

  bool _initialised = false;
};

}  // namespace Pelorin::Tools
