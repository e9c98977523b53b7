// The client's one facade for the game server's JSON API. Every call builds a
// request record, turns it into a URL (base address / service / method) and a JSON
// body, and posts both through the HTTP utility with a retry policy; the client
// headers (bearer token, platform and versions) go with every request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/singleton.h"
#include "engine/core/script_marks.h"
#include "engine/script/json_record.h"
#include "net/i_http_util.h"

namespace Pelorin::Match3::Services {

class HttpService : public ::Pelorin::Tools::Singleton<HttpService> {
 public:
  enum class HTTPResultCode : std::int32_t { SUCCESS = 200, DEVICE_EXIST = 4118 };

  /// Takes the process's HTTP utility; the scripts call it before the first request.
  void Init();
  /// The headers of every later request; an absent token gives "Bearer ".
  void SetHeaders(const std::optional<std::string>& token, const std::string& version,
                  const std::string& resVersion);
  /// Drops the service: the next use makes a fresh one, without a utility until `Init`.
  void Dispose();

  /// "{uri}/{service}/{method}", or "{uri}/{the one that is not empty}"; the record is not read.
  template <class T>
  ZIN_HIDDEN std::string SetParam(T& param, const std::string& uri, const std::string& service,
                                  const std::string& method) {
    return MakeUrl(uri, service, method);
  }
  /// (JSON text of the record, absent); with `skipEncryption` (empty text, JSON text).
  template <class T>
  ZIN_HIDDEN std::pair<std::string, std::optional<std::string>> SerializeParam(const T& param,
                                                                               bool skipEncryption = false) {
    std::string json = engine::ToJson(param);
    if (skipEncryption) return {std::string(), std::move(json)};
    return {std::move(json), std::nullopt};
  }

  static std::string MakeUrl(const std::string& uri, const std::string& service, const std::string& method);
  /// "Android", "iOS", else "Windows".
  static std::string PlatformName();
  engine::Ref<::Pelorin::Tools::IHttpUtil> HttpUtil() const { return _httpUtil; }

 private:
  engine::Ref<::Pelorin::Tools::IHttpUtil> _httpUtil;
};

}  // namespace Pelorin::Match3::Services
