// The login-sync document the scripts hand over: the answers of several later
// requests in one, which they then take instead of asking the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class Json;
}

namespace Pelorin::Match3::Services {

/// The eleven answers of a login-sync document, each kept as its JSON text until the
/// request it stands for reads it into that request's own record; absent when the
/// document lacks it (or holds null).
class LoginSyncDetail : public engine::Object {
 public:
  std::optional<std::string> initInfo;
  std::optional<std::string> shop;
  std::optional<std::string> loginGift;
  std::optional<std::string> season;
  std::optional<std::string> stageReward;
  std::optional<std::string> invite;
  std::optional<std::string> activityList;
  std::optional<std::string> activityInfo;
  std::optional<std::string> seasonPass;
  std::optional<std::string> matchConfig;
  std::optional<std::string> ClimbLadder;  // the server's capital letter

  ZIN_HIDDEN static engine::Ref<LoginSyncDetail> Read(const engine::Json& detail);
  /// The member of that JSON key; absent for a key the detail does not have.
  std::optional<std::string> Member(const std::string& name) const;
};

class LoginSyncData : public engine::Object {
 public:
  std::int32_t code = 0;  // not read by the client
  /// The detail; absent means that there is no login-sync data.
  engine::Ref<LoginSyncDetail> data;

  /// The document of a text; none for a text that holds no record ("null"). Text that
  /// is not JSON throws std::invalid_argument.
  static engine::Ref<LoginSyncData> Parse(std::string_view text);
  /// The JSON text of one member of the detail; absent when the detail lacks it.
  std::optional<std::string> Member(const std::string& name) const;
};

}  // namespace Pelorin::Match3::Services
