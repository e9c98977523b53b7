// The battle's offline watch: it hears the own battle link drop and come back, the
// server's word that the opponent dropped or came back, the end of a time-out
// countdown and the application's pause. It adds up how long the player was offline,
// runs the driver's time-out countdowns, marks the opponent offline, and ends the
// battle through the settlement when the player stayed away too long or a countdown
// ran out. One per battle scene.
#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/singleton.h"

namespace Pelorin::Tools {
class LurvikTools;
}
namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Services {
class NetService;
}

namespace Pelorin::Match3::Presenters {

class LevelPresenter;

class BattleOfflinePresenter : public Pelorin::Tools::SceneSingleton<BattleOfflinePresenter> {
 public:
  enum class NetType : std::int32_t { Http = 0, WS = 1 };

  /// The battle scene's watch, for the scripts; none outside a battle.
  static engine::Ref<BattleOfflinePresenter> Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void InitCallbacks();
  void ClearCallbacks();
  /// Run when the application is paused (true) or resumed (false).
  void AppPause(bool isPaused);
  /// Seconds left of the opponent's way back; 0 when it is online, negative past it.
  std::int32_t GetOpTimeLeft();
  void RequestResult(NetType netType);
  /// Set the offline marks; true only when the mark changed.
  bool SetUserDisconnected(bool value);
  bool SetOpDisconnected(bool value);
  /// Test wiring: four buttons of the scene drop and bring back either side.
  void InitTest();

  void HandleUserDisconnected();
  void HandleUserReconnected();
  void HandleOpDisconnected(std::int32_t expireTime);
  void HandleOpReconnected();
  void HandleTimeout(bool isUser);

  /// Seconds the player has been offline in this battle.
  float _totalUserDiscDuration = 0;
  /// Seconds of offline allowance; a scene may set another.
  float _offlineThreshold = 45;

 private:
  bool IsLocalAI() const;
  bool IsLastTurn() const;
  bool IsSelfTurn() const;
  bool IsHigherScore() const;
  bool IsBattlePlaying() const;
  /// Decides, after the player came back, whether the battle ends (the table of rules).
  void JudgeUserReturn();
  void LeaveBattle(bool isNormal);
  static float SecondsSince(const Pelorin::Tools::DateTime& since);
  void CallBattleManager(const char* function);

  engine::Ref<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Services::NetService> _netService;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<LevelPresenter> _levelPresenter;
  Pelorin::Tools::DateTime _preTime;
  std::int32_t _waitDuration = 0;
  Pelorin::Tools::DateTime _preUserDiscDt;
  float _preUserDiscDuration = 0;
  bool _isUserDisconnected = false;
  bool _isOpDisconnected = false;
  Pelorin::Tools::DateTime _preOpDiscDt;
  float _preOpDiscDuration = 0;
  float _totalOpDiscDuration = 0;
  float _lastThreshold = 10;
  std::int32_t _opExpireSeconds = 0;
  bool _robotSettled = false;
};

}  // namespace Pelorin::Match3::Presenters
