// The error record a script receives when its request failed, as JSON with its
// keys in this order.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace Pelorin::Tools {

class LuaHttpMsg : public engine::Object {
 public:
  std::int32_t code = 0;  // an HTTP status, or one of the task's negative codes
  std::string error_msg;  // "RespError", "Error", or the failure text
  std::int64_t seq = 0;
  std::string url;
  float duration = 0;  // seconds since the latest send, 4 decimals
};

}  // namespace Pelorin::Tools
