/*
 * Builds requests, form bodies and outcome names, and looks up answer headers. The factories fill
 * in only the fields that differ from the struct's defaults, so time-outs, keep-alive and the rest
 * can be set on the returned value.
 */
#include "engine/net/http_request.h"

#include <cctype>

namespace engine {

namespace {
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter because `std::tolower` is undefined for a negative char, as a byte above 0x7F
  // can be.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// application/x-www-form-urlencoded: unreserved characters stay, a blank is '+'.
void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      // Two hex digits per byte, high half first: '&' (0x26) becomes "%26", so it can't be taken
      // for a field separator.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}
}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string_view body, std::string contentType) {
  HttpRequest r;
  r.method = "POST";
  r.url = std::move(url);
  r.body.assign(body.begin(), body.end());
  if (!contentType.empty()) r.headers.emplace_back("Content-Type", std::move(contentType));
  return r;
}

std::string HttpRequest::FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // An earlier field has written at least its '=', so even a blank first one gets its separator:
    // ("", ""), ("a", "b") gives "=&a=b".
    if (!out.empty()) out += '&';
    AppendEscaped(out, name);
    out += '=';
    AppendEscaped(out, value);
  }
  return out;
}

const char* ToString(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::Answered: return "answered";
    case HttpOutcome::TransportError: return "transport error";
    case HttpOutcome::ConnectTimeout: return "connect time-out";
    case HttpOutcome::TotalTimeout: return "total time-out";
    case HttpOutcome::Aborted: return "aborted";
  }
  return "?";
}

// An empty result can also mean that the header was there with an empty value.
std::string HttpResult::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (EqualNoCase(n, name)) return v;
  return {};
}

}  // namespace engine
