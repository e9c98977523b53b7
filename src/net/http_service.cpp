/*
 * Sets up and tears down the game server facade and builds its request addresses and client
 * headers. Init creates the HTTP utility that SetHeaders needs; without it, SetHeaders logs an
 * error and sets nothing. Dispose lets go of the script tables before it resets the singleton.
 */
#include "net/http_service.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/lib_http_util.h"

namespace Pelorin::Match3::Services {

engine::Ref<HttpService> HttpService::Instance() { return Singleton::Instance(); }

void HttpService::Init() {
  PATCHABLE(Init);
  _httpUtil = ::Pelorin::Tools::LibHttpUtil::Create();
  SetLuaHallMsgHandler();
  // Calls still parked from an earlier Init are dropped without an answer.
  _cachedCallbackDict.clear();
  InitData();
}

void HttpService::SetHeaders(const std::optional<std::string>& token, const std::string& version,
                             const std::string& resVersion) {
  PATCHABLE(SetHeaders, token, version, resVersion);
  if (!_httpUtil) return ::Pelorin::Tools::PLDebug::LogError(" HttpService is not Init !");
  // The list alternates names and values, so an entry must be added or removed as a pair.
  _httpUtil->SetHeaders({"Authorization", "Bearer " + token.value_or(std::string()), "x-client-os",
                         PlatformName(), "x-client-version", version, "x-client-res-version", resVersion});
}

void HttpService::Dispose() {
  PATCHABLE(Dispose);
  _hallMsgHandler = {};
  _luaModelMgr = {};
  ResetSingleton();
}

std::string HttpService::MakeUrl(const std::string& uri, const std::string& service,
                                 const std::string& method) {
  PATCHABLE_STATIC(HttpService, MakeUrl, uri, service, method);
  if (!service.empty() && !method.empty()) return fmt::format("{}/{}/{}", uri, service, method);
  // At least one part is empty here: "base" with only the method "login" gives "base/login", and
  // with neither part "base/".
  return fmt::format("{}/{}", uri, service.empty() ? method : service);
}

std::string HttpService::PlatformName() {
  PATCHABLE_STATIC(HttpService, PlatformName);
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && defined(TARGET_OS_IOS)
  return "iOS";
#else
  return "Windows";
#endif
}

}  // namespace Pelorin::Match3::Services
