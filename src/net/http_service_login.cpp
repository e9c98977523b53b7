// HttpService: the compiled side of the login, the basic-info refresh and the
// login-sync document. The scripts own the requests and the account model.
#include <fmt/format.h>

#include <stdexcept>

#include "config/config_data_manager.h"
#include "config/datas/meta_config_rows.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/locale_info.h"
#include "engine/platform/preferences.h"
#include "engine/script/json_record.h"
#include "engine/script/lua_ref.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/analytics/statistics_types.h"
#include "platform/android_bridge.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;
using Tools::SignalBus;

/// The analytics account of this login. A login that made the account creates it first
/// and starts the play time from now (the two preference keys named by the caller).
void LogAnalyticsLogin(const LuaDatas::SLoginResult& login, const std::string& uid,
                       const std::string& playTimeKey, const std::string& milestoneKey) {
  auto analytics = ::Pelorin::Tools::EventAnalyticsManager::Instance();
  const std::string nickName = login.nickName().value_or("");
  const bool isNew = login.isNew();
  if (isNew) {
    if (analytics) analytics->Create(uid, nickName);
    // Both preferences are written even when no analytics manager exists. The play time is stored
    // as a clock value, not a duration: it starts at the present moment and TrackPlayTime moves it
    // forward.
    engine::Preferences::SetString(playTimeKey, std::to_string(engine::Time::NowMs()));
    engine::Preferences::SetInt(milestoneKey, 0);
  }
  if (analytics) analytics->Login(uid, nickName, isNew);
}

/// Whether the device's region is one the login's black list names.
bool IsBlackListedRegion(const LuaDatas::SLoginResult& login) {
  const auto regions = login.countyBlackList();
  const std::string region = engine::LocaleInfo::RegionCode();
  for (int i = 0; regions && i < regions->Count(); ++i)
    if (regions->Item(i) == region) return true;
  return false;
}

// The last two names serve as keys in the callback dictionary. Adding, removing and the name
// handed to HandleHttpMsg must all agree, or the answer finds no record.
constexpr const char* kModelManager = "Game/Model/ModelManager";
constexpr const char* kGetUserInfoMatch = "OnResponseGetUserInfoMatch";
constexpr const char* kUpdateUserBasicInfo = "OnResponseUpdateUserBasicInfo";

// Accounts made up to 2021-09-27 15:59:59.999 UTC are not late users.
constexpr std::int64_t kLateUserSince = 1632758399999;
constexpr std::int64_t kDayMs = 86400000;
// The step is written twice, as the timer's interval in seconds and as the milliseconds added at
// every tick. Change both together, or the counted time drifts from the real time.
constexpr float kPlayTimeStepSeconds = 5;
constexpr std::int64_t kPlayTimeStepMs = 5000;
constexpr std::int64_t kTenMinutesMs = 600000;
constexpr std::int64_t kThirtyMinutesMs = 1800000;
constexpr std::int64_t kSixtyMinutesMs = 3600000;
constexpr std::int32_t kLastMilestone = 3;

/// The platform as the engine's platform names spell it.
std::string RunningPlatform() {
#if defined(__ANDROID__)
  return "Android";
#else
  // Any build that is not for Android reports this name.
  return "LinuxPlayer";
#endif
}

// Accepts text only when all of it is a number. "123abc" stops after 3 of 6 characters and gives
// the fallback; empty or out-of-range text makes stoll throw and gives it too.
std::int64_t ParseInt64Or(const std::string& text, std::int64_t fallback) {
  try {
    std::size_t used = 0;
    const std::int64_t value = std::stoll(text, &used);
    return used == text.size() ? value : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

// Can be called repeatedly: it does nothing once the handler is held, and tries again later if the
// script environment was not ready. It must have succeeded before UserLogin or UpdateUserBasicInfo
// can send anything.
void HttpService::SetLuaHallMsgHandler() {
  PATCHABLE(SetLuaHallMsgHandler);
  if (_hallMsgHandler) return;
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return;
  _hallMsgHandler = env->RequireAndGetLocalTable(_hallMessage);
  if (auto models = env->RequireAndGetLocalTable(kModelManager))
    _luaModelMgr = models->CallStaticFor<engine::Ref<engine::LuaTable>>("GetInstance");
}

// Holds one record per key, so a second request under the same key replaces the first. The
// callbacks are stored as std::any, and the response methods must cast to exactly the type stored
// here; another type reads as no callback.
void HttpService::AddCallback(std::any onSuccess, std::any onFailure, HttpMessageHandle handler,
                              const std::string& callbackKey) {
  PATCHABLE(AddCallback, onSuccess, onFailure, handler, callbackKey);
  auto record = engine::MakeRef<HttpServiceCallback>();
  record->OnSuccess = std::move(onSuccess);
  record->OnFailure = std::move(onFailure);
  record->Handler = std::move(handler);
  _cachedCallbackDict[callbackKey] = record;
}

void HttpService::RemoveFromCallbackDict(const std::string& key,
                                         const engine::Ref<HttpServiceCallback>& callback) {
  PATCHABLE(RemoveFromCallbackDict, key, callback);
  auto found = _cachedCallbackDict.find(key);
  // The entry goes only if it still holds this very record, so finishing an old request cannot
  // drop a newer one stored under the same key.
  if (found != _cachedCallbackDict.end() && found->second == callback) _cachedCallbackDict.erase(found);
}

void HttpService::UserLogin(const engine::Ref<Datas::SLoginParam>& param, LoginSuccess onSuccess,
                            CodeFailure onFailed) {
  PATCHABLE(UserLogin, param, onSuccess, onFailed);
  // With a login-sync document at hand no request is sent, and onFailed is not used.
  if (LuaLoginSyncData && LuaLoginSyncData->data) return HandleUserLogin(onSuccess);
  // The service keeps its own callbacks: they must not keep the service.
  engine::Weak<HttpService> self(this);
  // Stored before the request is sent, so that an answer arriving during the script call already
  // finds its record.
  AddCallback(
      std::move(onSuccess), std::move(onFailed),
      [self](const auto& callback, std::int32_t code, const std::string& errorMsg) {
        if (auto service = self.Lock()) service->OnResponseGetUserInfoMatch(callback, code, errorMsg);
      },
      kGetUserInfoMatch);
  if (!_hallMsgHandler) return;
  // A null param is sent as a guest with isLogin false.
  _hallMsgHandler->CallStatic("SendRequestGetUserInfoMatch", engine::LocaleInfo::RegionCode(),
                              static_cast<std::int32_t>(param ? param->uType : Datas::UserType::Guest),
                              engine::LocaleInfo::LanguageCode(), RunningPlatform(),
                              ::Pelorin::Tools::AndroidBridge::DeviceId(), param && param->isLogin);
}

// Works in two stages: everything that can throw comes first, then the session is changed. Rows
// that cannot be read are reported as invalid_argument with "matchConfig" in the text, and the
// document held before stays in place.
void HttpService::HandleLoginSync(const std::string& msg) {
  PATCHABLE(HandleLoginSync, msg);
  auto document = LoginSyncData::Parse(msg);
  // The season road is read before anything is replaced: a document whose road is no
  // ladder is refused whole, as one that is no JSON, and the session keeps what it held.
  ConfigList<Datas::HighLadderConfig> rows;
  if (document && document->data && document->data->matchConfig) {
    try {
      rows = engine::FromJson<Datas::HighLadderConfigs>(*document->data->matchConfig)->configs;
    } catch (const std::exception& error) {
      throw std::invalid_argument(fmt::format("login-sync document: matchConfig: {}", error.what()));
    }
  }
  LuaLoginSyncData = document;
  // A document without data is stored all the same, but the other methods test for data as well
  // and so keep asking the server.
  if (!LuaLoginSyncData || !LuaLoginSyncData->data) return;
  // The season road rows come with the document and are stored at once; without them
  // the configuration manager keeps to the tables' own rows.
  ConfigDataManager::Instance()->SetHighLadderConfigs(rows);
}

void HttpService::HandleHttpMsg(const std::string& callbackName, std::int32_t code,
                                const std::string& errorMsg) {
  PATCHABLE(HandleHttpMsg, callbackName, code, errorMsg);
  auto found = _cachedCallbackDict.find(callbackName);
  if (found == _cachedCallbackDict.end()) return PLDebug::LogError("No Cached Callback Handlers");
  const auto record = found->second;  // the handler may replace the entry
  // The response methods take the record out of the dictionary, so the local reference is what
  // keeps it, and the handler now running inside it, alive until the call returns.
  if (record->Handler) record->Handler(record, code, errorMsg);
}

void HttpService::OnResponseGetUserInfoMatch(const engine::Ref<HttpServiceCallback>& callback,
                                             std::int32_t code, const std::string& errorMsg) {
  RemoveFromCallbackDict(kGetUserInfoMatch, callback);
  if (code == static_cast<std::int32_t>(HTTPResultCode::SUCCESS)) {
    if (!callback->OnSuccess.has_value()) return;
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The login is
    // then still applied, just without a callback.
    const auto* onSuccess = std::any_cast<LoginSuccess>(&callback->OnSuccess);
    return HandleUserLogin(onSuccess ? *onSuccess : LoginSuccess());
  }
  if (!callback->OnFailure.has_value()) return;
  PLDebug::LogWarning(fmt::format("OnResponseGetUserInfoMatch Error:{0}\n{1}", code, errorMsg));
  if (const auto* onFailed = std::any_cast<CodeFailure>(&callback->OnFailure); onFailed && *onFailed)
    (*onFailed)(code, errorMsg);
}

// Stores no failure callback, because the response runs onSuccess after a failure too.
void HttpService::UpdateUserBasicInfo(std::function<void()> onSuccess) {
  PATCHABLE(UpdateUserBasicInfo, onSuccess);
  // The service keeps its own callbacks: they must not keep the service.
  engine::Weak<HttpService> self(this);
  AddCallback(
      std::move(onSuccess), std::any(),
      [self](const auto& callback, std::int32_t code, const std::string& errorMsg) {
        if (auto service = self.Lock()) service->OnResponseUpdateUserBasicInfo(callback, code, errorMsg);
      },
      kUpdateUserBasicInfo);
  if (_hallMsgHandler) _hallMsgHandler->CallStatic("SendRequestUpdateUserBasicInfo");
}

void HttpService::OnResponseUpdateUserBasicInfo(const engine::Ref<HttpServiceCallback>& callback,
                                                std::int32_t code, const std::string& errorMsg) {
  RemoveFromCallbackDict(kUpdateUserBasicInfo, callback);
  // A failed refresh still releases its waiter (the home page waits for it), after a log.
  if (code != static_cast<std::int32_t>(HTTPResultCode::SUCCESS))
    PLDebug::LogWarning(fmt::format("OnResponseUpdateUserBasicInfo Error:{0}\n{1}", code, errorMsg));
  if (const auto* onSuccess = std::any_cast<std::function<void()>>(&callback->OnSuccess);
      onSuccess && *onSuccess)
    (*onSuccess)();
}

// Both login paths end here. The account fields are set before onSuccess so that the callback can
// read them; analytics and play time follow it. If no record can be loaded, the callback receives
// null and the fields keep their earlier values.
void HttpService::HandleUserLogin(const LoginSuccess& onSuccess) {
  PATCHABLE(HandleUserLogin, onSuccess);
  LoginResult = LoadLuaData<LuaDatas::SLoginResult>("GetUserInfoData");
  if (LoginResult) {
    PayLevel = LoginResult->payLevel();
    Uid = LoginResult->uid().value_or("");
    ApplyAccountAge();
    if (IsBlackListedRegion(*LoginResult)) ShowInter = false;
  }
  if (onSuccess) onSuccess(LoginResult);
  if (LoginResult) LogAnalyticsLogin(*LoginResult, Uid, _inGameDuration, _adjustLogIdx);
  StartPlayTimeTracking();
}

void HttpService::StartPlayTimeTracking() {
  // Only accounts in their first day are tracked, and only until the last milestone has been
  // reported. The milestone is kept in the preferences, so a restart does not repeat it.
  if (!Is1DayUser || engine::Preferences::GetInt(_adjustLogIdx, 0) == kLastMilestone) return;
  auto tools = ::Pelorin::Tools::LurvikTools::Instance();
  if (!tools) return;
  // A later login replaces the earlier tracking: two of them would count the time twice.
  if (_timeoutTweener) tools->StopExec(_timeoutTweener);
  // The timer holds only a weak reference, so it does not keep the service alive.
  engine::Weak<HttpService> weak(this);
  _timeoutTweener = tools->LoopExec(
      kPlayTimeStepSeconds,
      [weak] {
        if (auto self = weak.Lock()) self->TrackPlayTime();
      },
      false);
}

void HttpService::TrackPlayTime() {
  // Advances the stored clock value by one step. For an account made at 1000000 with the clock
  // starting there, 120 ticks bring it to 1600000, an elapsed time of 600000 ms, which reaches the
  // ten-minute mark. Time with the game closed adds nothing. A missing or unreadable value
  // restarts from the present.
  const std::int64_t stored =
      ParseInt64Or(engine::Preferences::GetString(_inGameDuration, ""), engine::Time::NowMs()) +
      kPlayTimeStepMs;
  engine::Preferences::SetString(_inGameDuration, std::to_string(stored));
  const std::int64_t elapsed = stored - _userCreateTime;
  if (elapsed < kTenMinutesMs) return;
  const std::int32_t reported = engine::Preferences::GetInt(_adjustLogIdx, 0);
  using Event = Types::StatisticsEventType;
  // The milestone is saved even when nobody listens to the signal.
  auto report = [this](Event event, std::int32_t milestone) {
    if (SignalBus::OnLogD1Player) SignalBus::OnLogD1Player(event);
    engine::Preferences::SetInt(_adjustLogIdx, milestone);
  };
  // At most one milestone is reported per tick, in order: with 65 minutes elapsed and none
  // reported, three successive ticks send the 10, 30 and 60 minute events.
  if (reported == 0) return report(Event::lvgame_playtime_morethan10m, 1);
  if (reported == 1 && elapsed >= kThirtyMinutesMs) return report(Event::lvgame_playtime_morethan30m, 2);
  if (reported != 2 || elapsed < kSixtyMinutesMs) return;
  report(Event::lvgame_playtime_morethan60m, kLastMilestone);
  // The last event ends the timer, and clearing the handle keeps a later login from stopping it
  // again.
  if (auto tools = ::Pelorin::Tools::LurvikTools::Instance()) tools->StopExec(_timeoutTweener);
  _timeoutTweener = nullptr;
}

// Needs a loaded LoginResult. The day flags are only raised here, not lowered, and the late-user
// flag is only cleared; without a team record they all stay as they were.
void HttpService::ApplyAccountAge() {
  auto team = LoginResult->team();
  if (!team) return;
  // An unreadable time becomes 0, which makes the account an old one: not a late user and outside
  // the day windows.
  _userCreateTime = ParseInt64Or(team->create_time().value_or(""), 0);
  if (_userCreateTime <= kLateUserSince) IsLateUser = false;
  const std::int64_t now = engine::Time::NowMs();
  // The windows are nested: an account 12 hours old gets all three flags, one 3 days old only the
  // last.
  if (now < _userCreateTime + kDayMs) Is1DayUser = true;
  if (now < _userCreateTime + 2 * kDayMs) Is2DayUser = true;
  if (now < _userCreateTime + 7 * kDayMs) Is7DayUser = true;
}

}  // namespace Pelorin::Match3::Services
