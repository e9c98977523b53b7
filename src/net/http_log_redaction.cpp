#include "net/http_log_redaction.h"

#include <regex>

namespace Pelorin::Tools {

namespace {

// Member names compared without case; each holds a credential or a one-time code.
const std::regex& SecretMember() {
  static const std::regex pattern(
      R"re(("(?:token|accessToken|refreshToken|idToken|authorization|password|pwd|secret|redeemCode|firebaseToken|imUrl)"\s*:\s*)"(?:[^"\\]|\\.)*")re",
      std::regex::icase | std::regex::optimize);
  return pattern;
}

const std::regex& BearerCredential() {
  static const std::regex pattern(R"(Bearer\s+[^\s"',;]+)", std::regex::optimize);
  return pattern;
}

}  // namespace

std::string HttpLogRedaction::Redact(std::string_view text) {
  std::string masked = std::regex_replace(std::string(text), SecretMember(), R"($1"***")");
  return std::regex_replace(masked, BearerCredential(), "Bearer ***");
}

}  // namespace Pelorin::Tools
