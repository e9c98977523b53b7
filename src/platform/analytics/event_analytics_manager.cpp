/*
 * Turns the game's calls into event-tracker records. Awake takes the app id that StartAnalytics
 * needs, so it must run first; StartAnalytics then picks the endpoint, sets the device identity
 * and turns tracking on. Create and Login fill UID, NickName and GUID, which DynamicProp reads
 * back whenever the tracker calls the provider they install. Property maps pass through ToMembers
 * and ToJson before tracking, while the fixed records build their JSON members directly. CustomLog
 * collects properties step by step and takes the same conversion in EndLog.
 */
#include "platform/analytics/event_analytics_manager.h"

#include <cmath>
#include <sstream>

#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/platform/device_info.h"
#include "engine/platform/event_tracker.h"
#include "engine/platform/guid.h"
#include "engine/platform/locale_info.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/sdk/pl_sdk_manager.h"
#include "platform/sdk/sdk_settings.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/shop_records.h"

namespace Pelorin::Tools {

namespace {

using engine::Json;
using engine::ScriptValue;
using Match3::Services::HttpService;

/// The id a device reports when it has none of its own.
constexpr std::string_view kPlaceholderDeviceId = "1e4a1b03d1b6cd8a174a826f76e009f4";
// 24 * 60 * 60 * 1000 milliseconds, in 64 bits to match the time stamps it divides.
constexpr std::int64_t kMsPerDay = 86'400'000;

// Both views point at string literals, which live as long as the program, so the table owns
// nothing.
struct Cluster {
  std::string_view country;
  std::string_view cluster;
};
// Matched exactly, including case: "UA" gives "RU", but "ua" finds no row and falls back to "EU".
constexpr Cluster kClusters[] = {
    {"IN", "IN"}, {"RU", "RU"}, {"UA", "RU"}, {"CN", "SG"}, {"IE", "EU"}, {"EE", "EU"}, {"AT", "EU"},
    {"BG", "EU"}, {"BE", "EU"}, {"PL", "EU"}, {"DK", "EU"}, {"DE", "EU"}, {"FR", "EU"}, {"FI", "EU"},
    {"NL", "EU"}, {"CZ", "EU"}, {"HR", "EU"}, {"LV", "EU"}, {"LT", "EU"}, {"RO", "EU"}, {"LU", "EU"},
    {"MT", "EU"}, {"PT", "EU"}, {"SE", "EU"}, {"CY", "EU"}, {"SK", "EU"}, {"SI", "EU"}, {"HU", "EU"},
    {"ES", "EU"}, {"GR", "EU"}, {"IT", "EU"}, {"US", "EU"}, {"GB", "EU"},
};

// Declared early because ListToJson and ToJson call each other to convert nested values.
Json ToJson(const ScriptValue& value);

// Tests whether the object is a list of exactly this element type. None means "another type, try
// the next one", which differs from an empty list: that gives an empty JSON array.
template <class T>
std::optional<Json> ListToJson(const engine::Ref<engine::Object>& object) {
  auto* body = dynamic_cast<engine::ListBody<T>*>(object.Get());
  if (!body) return std::nullopt;
  Json::Array items;
  for (const auto& item : body->items) items.push_back(ToJson(ScriptValue(item)));
  return Json(std::move(items));
}

/// A property value as the service records it: lists and maps by their elements.
Json ToJson(const ScriptValue& value) {
  // The integer test comes before the general number test, so integers are taken through
  // AsInteger. Whatever is neither a scalar, a string nor an object becomes null.
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return value.AsInteger();
  if (value.IsNumber()) return value.AsNumber();
  if (value.IsString()) return value.AsString();
  if (!value.IsObject()) return nullptr;
  const auto object = value.AsObject();
  // Each element type is a separate ListBody class, so each needs its own cast. A list of a type
  // not tried here ends as the text "[object]".
  if (auto list = ListToJson<ScriptValue>(object)) return *list;
  if (auto list = ListToJson<std::string>(object)) return *list;
  if (auto list = ListToJson<std::int32_t>(object)) return *list;
  // Only maps from strings to script values are opened; their items are converted recursively, so
  // a list inside a map keeps its structure.
  if (auto* map = dynamic_cast<engine::MapBody<std::string, ScriptValue>*>(object.Get())) {
    Json::Members members;
    for (const auto& [key, item] : map->entries) members.emplace_back(key, ToJson(item));
    return Json(std::move(members));
  }
  return "[object]";
}

Json::Members ToMembers(const AnalyticsProps& props) {
  Json::Members members;
  // A null map counts as no properties, so callers may pass one without checking.
  if (!props) return members;
  for (const auto& [key, value] : props) members.emplace_back(key, ToJson(value));
  return members;
}

/// A value read from a script-backed record, or `fallback` when the record lacks it.
template <class T, class F>
T ReadOr(F read, T fallback) {
  // T comes from the fallback alone, and the result is converted to it. That is why 64-bit fields
  // pass std::int64_t{0}: a plain 0 would make T an int and narrow a large coin total.
  try {
    return read();
  } catch (const std::exception&) {
    return fallback;
  }
}

std::string NewGuidText() { return engine::Guid::NewRandom().ToString(); }

}  // namespace

// ---- CustomLog

engine::Ref<EventAnalyticsManager::CustomLog> EventAnalyticsManager::CustomLog::StartLog(
    const std::string& eName) {
  PATCHABLE(StartLog, eName);
  // Only the name is replaced. Properties already in param stay, so a reused builder still carries
  // them, and adding one of those keys again throws.
  evtName = eName;
  return engine::Ref<CustomLog>(this);
}

engine::Ref<EventAnalyticsManager::CustomLog> EventAnalyticsManager::CustomLog::AddLog(
    const std::string& key, engine::ScriptValue value) {
  PATCHABLE(AddLog, key, value);
  AddProperty(param, key, value);
  return engine::Ref<CustomLog>(this);
}

engine::Ref<EventAnalyticsManager::CustomLog> EventAnalyticsManager::CustomLog::AddLuaTableList(
    const std::string& key, engine::List<engine::ScriptValue> value) {
  PATCHABLE(AddLuaTableList, key, value);
  // A null list still takes up the key, with a default ScriptValue as its value.
  AddProperty(param, key, value ? ScriptValue(value.Body()) : ScriptValue());
  return engine::Ref<CustomLog>(this);
}

engine::Ref<EventAnalyticsManager::CustomLog> EventAnalyticsManager::CustomLog::AddLuaTable(
    const std::string& key, AnalyticsProps value) {
  PATCHABLE(AddLuaTable, key, value);
  AddProperty(param, key, value ? ScriptValue(value.BodyRef()) : ScriptValue());
  return engine::Ref<CustomLog>(this);
}

void EventAnalyticsManager::CustomLog::EndLog() {
  PATCHABLE(EndLog);
  // Neither the name nor param is cleared, so a second call tracks the same event with the same
  // properties again.
  engine::EventTracker::Track(evtName, ToMembers(param));
}

// ---- DynamicProp

AnalyticsProps EventAnalyticsManager::DynamicProp::GetDynamicSuperProperties() {
  PATCHABLE(GetDynamicSuperProperties);
  auto http = HttpService::Instance();
  auto manager = EventAnalyticsManager::Instance();
  auto tools = LurvikTools::Instance();
  // While the application quits the scene's singletons are gone: the app-end event then goes
  // out with the static properties alone.
  if (!manager || !tools) return AnalyticsProps::New();
  // Every record on the way may be missing, before login or in an incomplete reply. Each field is
  // therefore read on its own through ReadOr, and a gap costs that one field its value instead of
  // failing the event.
  const auto login = http->LoginResult;
  auto team = login ? ReadOr([&] { return login->team(); }, engine::Ref<Match3::LuaDatas::UserTeamData>())
                    : engine::Ref<Match3::LuaDatas::UserTeamData>();
  const std::int32_t cups = team ? ReadOr([&] { return team->g_cup(); }, 0) : 0;
  const std::int64_t coins = team ? ReadOr([&] { return team->coin(); }, std::int64_t{0}) : 0;
  const std::int64_t teamId = team ? ReadOr([&] { return team->tid(); }, std::int64_t{0}) : 0;
  const std::int32_t likes = login ? ReadOr([&] { return login->likeNum(); }, 0) : 0;

  std::int32_t monthCardDays = 0;
  const auto info = http->InitInfo;
  const auto card =
      info ? ReadOr([&] { return info->monthlyCard(); }, engine::Ref<Match3::LuaDatas::MonthlyCard>())
           : engine::Ref<Match3::LuaDatas::MonthlyCard>();
  if (card) {
    // A missing expiry time reads as 0, which makes the difference strongly negative and the
    // result below 0 days.
    const std::int64_t left =
        ReadOr([&] { return card->expireTime(); }, std::int64_t{0}) - tools->GetTimeStamp(false);
    // A started day counts as a whole one: 36 hours left are 129,600,000 ms, so 1 + 1 = 2 days. A
    // card that ended two days ago gives -2 + 1 = -1, which is raised to 0.
    monthCardDays = std::max<std::int32_t>(0, static_cast<std::int32_t>(left / kMsPerDay) + 1);
  }

  auto props = AnalyticsProps::New();
  props.Set("os_version", ScriptValue(std::string("Android")));
  props.Set("channel_id", ScriptValue(std::string("Google Play")));
  props.Set("server_id", ScriptValue(std::string(Match3::Datas::Defines::HttpVal::Uri)));
  props.Set("account_id", ScriptValue(manager->UID));
  // Here "role_id" is the account id, while the user property of the same name, set in Create and
  // SetAccountProperties, holds the nickname.
  props.Set("role_id", ScriptValue(manager->UID));
  props.Set("role_name", ScriptValue(manager->NickName));
  props.Set("role_cup", ScriptValue(cups));
  props.Set("role_coin_total", ScriptValue(coins));
  // Read at call time, so events after a new Create or Login carry the new session id.
  props.Set("session_id", ScriptValue(manager->GUID));
  props.Set("season_level", ScriptValue(std::int32_t{0}));
  props.Set("month_card", ScriptValue(monthCardDays));
  props.Set("current_season", ScriptValue(std::string("Load Fail")));
  props.Set("ram", ScriptValue(std::int32_t{engine::DeviceInfo::SystemMemoryMB()}));
  props.Set("like_total", ScriptValue(likes));
  // Sent as text; a player without a team, or with no login yet, gives "0".
  props.Set("team_id", ScriptValue(std::to_string(teamId)));
  return props;
}

// ---- EventAnalyticsManager

void EventAnalyticsManager::Awake() { AnalyticsAppId = SDKSettings::Instance()->AnalyticsAppId; }

std::string EventAnalyticsManager::ClusterOf(const std::string& countryCode) {
  PATCHABLE_STATIC(EventAnalyticsManager, ClusterOf, countryCode);
  for (const auto& entry : kClusters)
    if (entry.country == countryCode) return std::string(entry.cluster);
  return "EU";
}

void EventAnalyticsManager::AddProperty(AnalyticsProps& props, const std::string& key,
                                        engine::ScriptValue value) {
  // The parameter is a reference so that a null map can be replaced here and the caller sees the
  // new one.
  if (!props) props = AnalyticsProps::New();
  if (props.ContainsKey(key))
    throw engine::ArgumentError("an item with the same key has already been added: " + key);
  props.Set(key, std::move(value));
}

void EventAnalyticsManager::StartAnalytics() {
  PATCHABLE(StartAnalytics);
  std::string region = engine::LocaleInfo::RegionCode();
  if (const auto login = HttpService::Instance()->LoginResult) {
    const auto city = ReadOr([&] { return login->city(); }, std::optional<std::string>());
    // The login record's value wins over the device's region; an empty or unreadable one leaves
    // the device's region in place.
    if (city && !city->empty()) region = *city;
  }
  // The cluster chooses the endpoint: "PL" leads to the "EU" endpoint, and so does an unlisted
  // code such as "JP".
  const std::string cluster = ClusterOf(region);
  const std::string endpoint = SDKSettings::Instance()->EndpointOf(cluster);
  engine::EventTracker::EnableConsoleLog(false);
  PLDebug::Log("EventAnalyticsManager: the analytics service's console log is off");
  engine::EventTracker::Start(AnalyticsAppId, endpoint, "UTC");
  // Set before SendLogEvent turns tracking on below. The raw region is kept beside the cluster,
  // since several regions share one cluster.
  engine::EventTracker::SetSuperProperties({{"ta_local_region", region}, {"ta_cluster_region", cluster}});

  std::string id = LurvikTools::Instance()->GetDeviceId(false);
  // A missing id or the shared placeholder would merge many devices into one, so the tracker's own
  // distinct id takes its place. It is asked for only after Start.
  if (id.empty() || id == kPlaceholderDeviceId) {
    const std::string distinctId = engine::EventTracker::GetDistinctId();
    PLDebug::LogError("EventAnalyticsManager deviceId:" + id + " distinctId:" + distinctId);
    id = distinctId;
  }
  DeviceId = id;
  engine::EventTracker::Identify(id);
  SendLogEvent(true);
}

void EventAnalyticsManager::SendLogEvent(bool isSend) {
  PATCHABLE(SendLogEvent, isSend);
  // Automatic events are set up whatever isSend is; only the tracking switch below follows the
  // argument.
  EnableAutoTrack();
  engine::EventTracker::EnableTracking(isSend);
}

void EventAnalyticsManager::EnableAutoTrack() {
  PATCHABLE(EnableAutoTrack);
  using engine::EventTracker;
  // The flags are combined as bits: application start, end and installation are tracked without a
  // call from the game.
  EventTracker::EnableAutoTrack(EventTracker::AppStart | EventTracker::AppEnd | EventTracker::AppInstall);
}

void EventAnalyticsManager::InstallDynamicProp() {
  auto provider = engine::MakeRef<DynamicProp>();
  // The lambda holds its own reference to the provider, which keeps it alive after this method
  // returns. Each call builds a fresh map from the current state.
  engine::EventTracker::SetDynamicSuperProperties(
      [provider] { return ToMembers(provider->GetDynamicSuperProperties()); });
}

void EventAnalyticsManager::SetAccountProperties(const std::string& roleId) {
  // "role_id" carries the nickname here, as the account's first record always has.
  engine::EventTracker::UserSet({{"account_id", UID}, {"role_id", roleId}});
  engine::EventTracker::Login(UID);
}

// Sets the id, the session and the provider before tracking "role_create", so that event already
// carries them. NickName is left for Login to set.
void EventAnalyticsManager::Create(const std::string& uid, const std::string& nickName) {
  PATCHABLE(Create, uid, nickName);
  UID = uid;
  GUID = NewGuidText();
  InstallDynamicProp();
  engine::EventTracker::UserSet({{"account_id", uid}, {"role_id", nickName}});
  engine::EventTracker::Login(UID);
  LogEvent("role_create");
}

void EventAnalyticsManager::Login(const std::string& uid, const std::string& nickName, bool isNew) {
  PATCHABLE(Login, uid, nickName, isNew);
  // An id already held, as after Create, is kept.
  if (UID.empty()) UID = uid;
  NickName = nickName;
  // For a new account, Create must have run first: it has already made the session id, installed
  // the provider and logged the account in, so repeating that here would split the session in two.
  if (!isNew) {
    GUID = NewGuidText();
    InstallDynamicProp();
    SetAccountProperties(NickName);
  }
  engine::EventTracker::Track("role_login");
  // No deeplink data, or data without a type, becomes an empty text, which makes "from_deeplink"
  // false.
  const std::string type = PLSDKManager::Instance()->GetAdjustDeeplinkData("type", '&').value_or("");
  auto props = AnalyticsProps::New();
  props.Set("from_deeplink", ScriptValue(!type.empty()));
  props.Set("deeplink_type", ScriptValue(type));
  Instance()->LogEvent("app_start", props);
}

void EventAnalyticsManager::SetUserProperty(const std::string& key, std::int32_t value) {
  PATCHABLE(SetUserProperty, key, value);
  engine::EventTracker::UserSet({{key, value}});
}

void EventAnalyticsManager::SetUserProperty(const std::string& key, engine::List<std::string> value) {
  PATCHABLE(SetUserProperty, key, value);
  // A null list is sent as a default Json value under the same key; otherwise the list becomes a
  // JSON array through ToJson.
  engine::EventTracker::UserSet({{key, value ? ToJson(ScriptValue(value.Body())) : Json()}});
}

void EventAnalyticsManager::SetUserProperty(const std::string& key, engine::List<std::int32_t> value) {
  PATCHABLE(SetUserProperty, key, value);
  engine::EventTracker::UserSet({{key, value ? ToJson(ScriptValue(value.Body())) : Json()}});
}

void EventAnalyticsManager::LogEvent(const std::string& evtName) {
  PATCHABLE(LogEvent, evtName);
  engine::EventTracker::Track(evtName);
}

void EventAnalyticsManager::LogEvent(const std::string& evtName, AnalyticsProps parme) {
  PATCHABLE(LogEvent, evtName, parme);
  engine::EventTracker::Track(evtName, ToMembers(parme));
}

void EventAnalyticsManager::LogEvent(const std::string& evtName, AnalyticsProps parme,
                                     AnalyticsListProps listValue) {
  PATCHABLE(LogEvent, evtName, parme, listValue);
  // Lists are merged before Track, so the event goes out as one record. A null parme is fine:
  // AddProperty creates the map with the first list.
  if (listValue && listValue.Count() > 0)
    for (const auto& [key, list] : listValue)
      AddProperty(parme, key, list ? ScriptValue(list.Body()) : ScriptValue());
  engine::EventTracker::Track(evtName, ToMembers(parme));
}

void EventAnalyticsManager::LogNewGuide(const std::string& evtDoc) {
  PATCHABLE(LogNewGuide, evtDoc);
  engine::EventTracker::Track("new_guide", {{"eventTargetId", evtDoc}});
}

void EventAnalyticsManager::LogAdEvent(const std::string& eName, const std::string& scene,
                                       const std::string& placement, const std::string& guid,
                                       const std::string& adType) {
  PATCHABLE(LogAdEvent, eName, scene, placement, guid, adType);
  // The scene goes out as "eventTargetId", the same key that LogNewGuide uses for its step, and
  // the guid as "eventAdId".
  engine::EventTracker::Track(
      eName,
      {{"eventTargetId", scene}, {"eventAdId", guid}, {"ad_type", adType}, {"ad_placement_name", placement}});
}

void EventAnalyticsManager::LogAdEventByGuid(const std::string& eName, const std::string& scene,
                                             const std::string& placement, const std::string& guid,
                                             const std::string& adType) {
  PATCHABLE(LogAdEventByGuid, eName, scene, placement, guid, adType);
  LogAdEvent(eName, scene, placement, guid, adType);
}

void EventAnalyticsManager::LogShopEvent(const std::string& evtName, const std::string& item) {
  PATCHABLE(LogShopEvent, evtName, item);
  Json::Array pieces;
  std::size_t from = 0;
  // Splits at each comma and keeps empty pieces: "a,b" gives "a" and "b", and "a," gives "a" and
  // "".
  for (std::size_t comma; (comma = item.find(',', from)) != std::string::npos; from = comma + 1)
    pieces.emplace_back(item.substr(from, comma - from));
  // The piece after the last comma, or the whole text when there is none; an empty item therefore
  // gives a list with one empty string.
  pieces.emplace_back(item.substr(from));
  engine::EventTracker::Track("shop_function",
                              {{"shop_type", evtName}, {"shop_content_list", Json(std::move(pieces))}});
}

void EventAnalyticsManager::LogLotteryTicketEvent(std::int32_t luckeyId, std::int32_t redeem,
                                                  std::int32_t idx, std::int32_t claim, std::int32_t id,
                                                  std::int32_t count) {
  PATCHABLE(LogLotteryTicketEvent, luckeyId, redeem, idx, claim, id, count);
  // The parameter names differ from the keys they fill: redeem is sent as the ticket id, idx as
  // the reward level and claim as the ticket count before. The reward's id and count are nested in
  // one object.
  engine::EventTracker::Track(
      "luck_way_scratch", {{"luck_way_id", luckeyId},
                           {"luck_way_ticket_id", redeem},
                           {"luck_way_reward_level", idx},
                           {"luck_way_ticket_num_before", claim},
                           {"luck_way_reward_info", Json::Members{{"item_id", id}, {"item_cnt", count}}}});
}

}  // namespace Pelorin::Tools
