// The encrypted request load test: as soon as its panel starts, ten thousand
// enciphered profile requests go to the local server at once, without waiting for
// one another, and the panel counts the answers. It talks to a server on this machine
// only: against any other address it sends nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Tools {

class TestEncryptionHttp : public engine::Component {
 public:
  /// How many requests one run sends.
  static constexpr std::int32_t kRequestCount = 10000;
  /// The user-service method every request asks for.
  static inline const std::string kMethod = "getUserGeneralInfo";

  void Awake() override;
  void Start() override;

  /// The plain body of request `n`, before it is enciphered.
  static std::string RequestJson(const std::string& matchUid, const std::string& uid, std::int32_t n);
  /// Whether `baseUrl` names this machine (loopback), the only place the test may load.
  static bool IsLocalServer(const std::string& baseUrl);

  std::int32_t SuccessCount() const noexcept { return _successCount; }
  std::int32_t FailCount() const noexcept { return _failCount; }

 private:
  void OnSuccess();
  void OnFail(std::int32_t code, const std::string& message);
  void ShowCounts();

  std::int32_t _successCount = 0;
  std::int32_t _failCount = 0;
  engine::Ref<engine::UiText> _countsText;
};

}  // namespace Pelorin::Tools
