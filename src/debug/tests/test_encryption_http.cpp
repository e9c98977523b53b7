#include "debug/tests/test_encryption_http.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "core/defines.h"
#include "core/localized_format.h"
#include "core/pl_debug.h"
#include "debug/debug_parts.h"
#include "engine/script/patch.h"
#include "net/http_enums.h"
#include "net/http_service.h"
#include "net/lib_http_post_task.h"
#include "net/lib_http_util.h"
#include "net/pl_encryption.h"

namespace Pelorin::Tools {

namespace {

using Match3::Datas::Defines;

constexpr std::int32_t kGameId = 15;
constexpr const char* kAppVersion = "1.2.0";
// How long one request of the test may wait for its answer, seconds.
constexpr int kAnswerWaitSeconds = 600;

/// The host of "scheme://host[:port]/path", brackets of an IPv6 address kept.
std::string_view HostOf(std::string_view url) {
  const auto scheme = url.find("://");
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find('/'));
  if (url.starts_with('[')) return url.substr(0, url.find(']') + 1);
  return url.substr(0, url.find(':'));
}

}  // namespace

void TestEncryptionHttp::Awake() { Test::DebugParts::Take(*this, _countsText, "Window/Body/Counts"); }

std::string TestEncryptionHttp::RequestJson(const std::string& matchUid, const std::string& uid,
                                            std::int32_t n) {
  PATCHABLE_STATIC(TestEncryptionHttp, RequestJson, matchUid, uid, n);
  // Built by hand: the keys go in this order.
  return fmt::format(R"({{"matchUid":"{}","gid":{},"uid":"{}","appVersion":"{}","num":{}}})", matchUid,
                     kGameId, uid, kAppVersion, n);
}

bool TestEncryptionHttp::IsLocalServer(const std::string& baseUrl) {
  PATCHABLE_STATIC(TestEncryptionHttp, IsLocalServer, baseUrl);
  constexpr std::array<std::string_view, 3> kLoopback = {"127.0.0.1", "localhost", "[::1]"};
  const auto host = HostOf(baseUrl);
  for (const auto name : kLoopback)
    if (host == name) return true;
  return false;
}

void TestEncryptionHttp::Start() {
  PATCHABLE(Start);
  const std::string base = Defines::HttpVal::Uri;
  if (!IsLocalServer(base)) {
    PLDebug::LogError("TestEncryptionHttp: the load test runs against a server on this machine only, not '" +
                      base + "'");
    return;
  }
  PLEncryption::Init();
  const auto http = LibHttpUtil::Create();
  // The test asks for the player's own profile: the one account the local server surely has.
  const std::string uid = Match3::Services::HttpService::Instance()->Uid;
  const std::string url =
      Match3::Services::HttpService::MakeUrl(base, Defines::HttpVal::S_UserService, kMethod);
  _successCount = 0;
  _failCount = 0;
  ShowCounts();
  // Ten thousand requests at once queue up at the server: each waits its turn for as long
  // as the whole test may take, where a game request gives up after a few seconds. The
  // longer wait is set for these requests only, as each takes its times when it is sent.
  const int gameTimeoutMs = LibHttpPostTask::TimeoutMs;
  const float gameGuaranteeSeconds = ALibPostTask::GuaranteeSeconds;
  LibHttpPostTask::TimeoutMs = kAnswerWaitSeconds * 1000;
  ALibPostTask::GuaranteeSeconds = static_cast<float>(kAnswerWaitSeconds);
  engine::Weak<TestEncryptionHttp> weak(this);
  for (std::int32_t n = 0; n < kRequestCount; ++n) {
    const std::string json = RequestJson(uid, uid, n);
    http->Post(
        url, PLEncryption::SyncEncryptHttp(json), json,
        [weak](const std::string&) {
          if (auto self = weak.Lock()) self->OnSuccess();
        },
        [weak](std::int32_t code, const std::string& message) {
          if (auto self = weak.Lock()) self->OnFail(code, message);
        },
        Match3::Datas::PostRetryType::NoExtraRetry);
  }
  LibHttpPostTask::TimeoutMs = gameTimeoutMs;
  ALibPostTask::GuaranteeSeconds = gameGuaranteeSeconds;
}

void TestEncryptionHttp::OnSuccess() {
  ++_successCount;
  PLDebug::Log(fmt::format("Success:{0}", _successCount));
  ShowCounts();
}

void TestEncryptionHttp::OnFail(std::int32_t code, const std::string& message) {
  ++_failCount;
  PLDebug::Log(fmt::format("Fail:{0}", _failCount));
  PLDebug::Log(fmt::format("Fail->{0}  s->{1}", code, message));
  ShowCounts();
}

void TestEncryptionHttp::ShowCounts() {
  if (!_countsText) return;
  _countsText->SetText(::Pelorin::Tools::LocalizedFormat(
      "debug.load.counts", "{0} of {1} answered\n{2} succeeded · {3} failed",
      {_successCount + _failCount, kRequestCount, _successCount, _failCount}));
}

}  // namespace Pelorin::Tools
