// The login-sync document the scripts hand over: the answers of several later
// requests in one, which they then take instead of asking the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Pelorin::Match3::Services {

class LoginSyncData : public engine::Object {
 public:
  std::int32_t code = 0;  // not read by the client
  /// The JSON text of the detail (its members "initInfo", "shop", ...); absent means no data.
  std::optional<std::string> data;

  /// The document of a text; none for a text that holds no record ("null", not JSON).
  static engine::Ref<LoginSyncData> Parse(std::string_view text);
  /// The JSON text of one member of the detail; absent when the detail lacks it.
  std::optional<std::string> Member(const std::string& name) const;
};

}  // namespace Pelorin::Match3::Services
