// The one gateway to the event-tracking analytics service: it starts the service on
// the receiver of the player's region cluster, identifies the device and the account,
// keeps the account id, nickname and a per-login session id, supplies the dynamic
// super properties that every event carries, and offers the generic event and the
// fixed records of tutorial steps, adverts, the shop and the scratch tickets.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "engine/core/list.h"
#include "engine/script/script_value.h"

namespace Pelorin::Tools {

/// Event properties: a name and a value of any kind (lists and maps as their bodies).
using AnalyticsProps = engine::Map<std::string, engine::ScriptValue>;
using AnalyticsListProps = engine::Map<std::string, engine::List<engine::ScriptValue>>;

class EventAnalyticsManager : public ComponentSingleton<EventAnalyticsManager> {
 public:
  static engine::Ref<EventAnalyticsManager> Instance() { return ComponentSingleton::Instance(); }

  /// A builder of one event, for scripts.
  class CustomLog : public engine::Object {
   public:
    std::string evtName;
    AnalyticsProps param = AnalyticsProps::New();

    engine::Ref<CustomLog> StartLog(const std::string& eName);
    /// A key added before fails the call, as the map refuses a second entry.
    engine::Ref<CustomLog> AddLog(const std::string& key, engine::ScriptValue value);
    engine::Ref<CustomLog> AddLuaTableList(const std::string& key, engine::List<engine::ScriptValue> value);
    engine::Ref<CustomLog> AddLuaTable(const std::string& key, AnalyticsProps value);
    /// Tracks the event; a builder may be ended more than once.
    void EndLog();
  };

  /// The provider of the super properties that the service asks for at every event.
  class DynamicProp : public engine::Object {
   public:
    AnalyticsProps GetDynamicSuperProperties();
  };

  bool isDebug = true;
  bool isInHeart = false;
  std::string UID;
  std::string NickName;
  std::string GUID;
  /// The analytics project's app id, from the SDK settings at start.
  std::string AnalyticsAppId;
  std::string DeviceId;

  void Awake() override;

  void StartAnalytics();
  void SendLogEvent(bool isSend);
  void EnableAutoTrack();
  void Create(const std::string& uid, const std::string& nickName);
  void Login(const std::string& uid, const std::string& nickName, bool isNew);
  void SetUserProperty(const std::string& key, std::int32_t value);
  void SetUserProperty(const std::string& key, engine::List<std::string> value);
  void SetUserProperty(const std::string& key, engine::List<std::int32_t> value);
  void LogEvent(const std::string& evtName);
  void LogEvent(const std::string& evtName, AnalyticsProps parme);
  /// A list key that `parme` already has fails the call: nothing is tracked.
  void LogEvent(const std::string& evtName, AnalyticsProps parme, AnalyticsListProps listValue);
  void LogNewGuide(const std::string& evtDoc);
  void LogAdEvent(const std::string& eName, const std::string& scene, const std::string& placement,
                  const std::string& guid, const std::string& adType);
  void LogAdEventByGuid(const std::string& eName, const std::string& scene, const std::string& placement,
                        const std::string& guid, const std::string& adType);
  void LogShopEvent(const std::string& evtName, const std::string& item);
  void LogLotteryTicketEvent(std::int32_t luckeyId, std::int32_t redeem, std::int32_t idx, std::int32_t claim,
                             std::int32_t id, std::int32_t count);

  /// The region cluster of a country code ("DE" -> "EU"); "EU" for a code not listed.
  static std::string ClusterOf(const std::string& countryCode);
  /// Adds `key` to `props`, failing (ArgumentError) when it is there already.
  ZIN_HIDDEN static void AddProperty(AnalyticsProps& props, const std::string& key,
                                     engine::ScriptValue value);

 private:
  void InstallDynamicProp();
  void SetAccountProperties(const std::string& roleId);
};

}  // namespace Pelorin::Tools
