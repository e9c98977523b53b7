// The request bodies of the account calls that the scripts send: device binding and
// change, team change, the push token, coin increases, surveys, the client version
// and the server information. A text never set goes out as null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

class SChangeDeviceParam : public SCommonParam {
 public:
  std::optional<std::string> deviceId;
};

class SGetDeviceBindingParam : public SCommonParam {
 public:
  std::optional<std::string> deviceId;
};

class SChangeTeamParam : public SCommonParam {
 public:
  std::int64_t tid = 0;
};

/// The device's push notification token.
class SFirebaseTokenParam : public SCommonParam {
 public:
  std::optional<std::string> token;
};

class SIncreaseUserInfoParam : public SCommonParam {
 public:
  std::int32_t coin = 0;
};

class SSurveyDataParam : public SCommonParam {
 public:
  std::int32_t type = 0;
};

class SVersionParam : public SCommonParam {
 public:
  std::optional<std::string> version;
};

/// The client's version, for the server-information call.
class SServerInfoParam : public engine::Object {
 public:
  std::optional<std::string> appVersion;
};

}  // namespace Pelorin::Match3::Datas
