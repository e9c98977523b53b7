/*
 * Keeps a header table in insertion order and writes the log lines of outgoing requests, with
 * bodies redacted before they are formatted.
 */
#include "net/util_steps.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "net/http_log_redaction.h"

namespace Pelorin::Tools {

void SetHeaderIn(HeaderList& headers, const std::string& name, const std::string& value) {
  // Names are compared exactly, so "Accept" and "accept" become two entries.
  auto same = std::ranges::find_if(headers, [&](const auto& header) { return header.first == name; });
  if (same != headers.end())
    same->second = value;
  else
    headers.emplace_back(name, value);
}

void SetHeadersIn(HeaderList& headers, const std::vector<std::string>& kvs) {
  if (kvs.empty()) return headers.clear();
  // Tested before the loop, because with three strings the second pass would read index 3, past
  // the end.
  if (kvs.size() % 2 != 0)
    return PLDebug::LogError("SetHeaders Error! headerString count is not multiple of 2");
  // Headers that are not listed stay, and a name listed twice keeps its last value.
  for (std::size_t i = 0; i < kvs.size(); i += 2) SetHeaderIn(headers, kvs[i], kvs[i + 1]);
}

void LogPostRequest(const std::string& time, std::int64_t seq, const std::string& url,
                    const std::string& rawContent, const std::optional<std::string>& displayJson) {
  // Just one of the two slots is filled: a display text, even an empty one, keeps the raw content
  // out of the line.
  const std::string shown = displayJson ? HttpLogRedaction::Redact(*displayJson) : std::string();
  const std::string body = displayJson ? std::string() : HttpLogRedaction::Redact(rawContent);
  PLDebug::Log(fmt::format("<HTTPRequest>Time->{0}~SEQ->{1}\n{2}\n{3}\n{4}", time, seq, url, shown, body));
}

void LogFormRequest(const std::string& time, std::int64_t seq, const std::string& url) {
  PLDebug::Log(fmt::format("<HTTPRequest>Time->{0}~SEQ->{1}\n{2}", time, seq, url));
}

void LogTextureRequest(const std::string& time, std::int64_t seq, const std::string& url,
                       const std::string& rawContent) {
  PLDebug::Log(fmt::format("<HTTPRequest_Texture>Time->{0}~SEQ->{1}\n{2}\n{3}", time, seq, url,
                           HttpLogRedaction::Redact(rawContent)));
}

void LogDownRequest(const std::string& time, std::int64_t seq, const std::string& url) {
  PLDebug::Log(fmt::format("<HTTPRequest_Down>Time->{0}~SEQ->{1}\n{2}", time, seq, url));
}

}  // namespace Pelorin::Tools
