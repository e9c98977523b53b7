// Keeps secrets out of the log: request and reply texts go into log lines, and the
// logs are saved and uploaded, so login tokens, passwords and redeem codes are
// masked before a line is written.
#pragma once

#include <string>
#include <string_view>

namespace Pelorin::Tools {

class HttpLogRedaction {
 public:
  HttpLogRedaction() = delete;
  /// `text` with the value of every secret JSON member ("token", "password", ...)
  /// and every "Bearer" credential replaced by "***".
  static std::string Redact(std::string_view text);
};

}  // namespace Pelorin::Tools
