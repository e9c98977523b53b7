/*
 * Supplies the scripts' requests with sequence numbers, time values, JSON error records and JSON
 * header texts. Both header overloads pass their builder through one wrapper, which turns an
 * exception into a logged warning and an empty text. A failed conversion can therefore be told
 * from an answer without headers, which gives "{}". The sequence counter is the only state that
 * changes between calls.
 */
#include "net/http_helper.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/core/json.h"
#include "engine/script/patch.h"
#include "net/lib_http_util.h"
#include "net/lua_http_msg.h"

namespace Pelorin::Tools {

namespace {

/// A JSON string literal of any text: quotes, backslashes and control characters escaped.
std::string Quoted(const std::string& text) { return engine::Json(text).Dump(); }

/// `build`'s text, or the empty text (logged) when building fails.
template <class Build>
std::string ConvertHeaders(Build build) {
  // Catches what derives from std::exception; anything else thrown still reaches the caller.
  try {
    return build();
  } catch (const std::exception& error) {
    PLDebug::LogWarning(fmt::format("Headers Convert Failed Error:{0}", error.what()));
    return {};
  }
}

// Groups first and writes afterwards, because a repeated name may come after other headers:
// ("A","1"), ("B","2"), ("A","3") becomes {"A":["1","3"],"B":["2"]}.
std::string LibraryForm(const std::vector<std::pair<std::string, std::string>>& headers) {
  std::vector<std::pair<std::string, std::vector<std::string>>> grouped;
  for (const auto& [name, value] : headers) {
    // The comparison is exact, so "Date" and "date" stay two entries. A vector is searched instead
    // of a map being used, because a map would sort the names and lose the order of arrival.
    auto same = std::ranges::find_if(grouped, [&](const auto& entry) { return entry.first == name; });
    if (same == grouped.end())
      grouped.push_back({name, {value}});
    else
      same->second.push_back(value);
  }
  std::string out = "{";
  for (const auto& [name, values] : grouped) {
    // A length of 1 means only the opening brace is there, so the first entry gets no comma.
    if (out.size() > 1) out += ',';
    out += Quoted(name) + ":[";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + Quoted(values[i]);
    out += ']';
  }
  return out + "}";
}

// The map holds one value for each name, so nothing needs grouping; the entries come out in the
// map's key order, not in the order they were added.
std::string EngineForm(const std::map<std::string, std::string>& headers) {
  std::string out = "{";
  for (const auto& [name, value] : headers) {
    if (out.size() > 1) out += ',';
    out += Quoted(name) + ":" + Quoted(value);
  }
  return out + "}";
}

}  // namespace

std::int64_t HttpHelper::GetSeq() {
  PATCHABLE_STATIC(HttpHelper, GetSeq);
  return ++Seq;
}

std::string HttpHelper::GetTimeNow() {
  PATCHABLE_STATIC(HttpHelper, GetTimeNow);
  return LibHttpUtil::FormatTime(DateTime::Now());
}

float HttpHelper::GetSecondsTillNow(const DateTime& from, std::int32_t dp) {
  PATCHABLE_STATIC(HttpHelper, GetSecondsTillNow, from, dp);
  return LibHttpUtil::GetSecondsTillNow(from, dp);
}

std::string HttpHelper::WriteError(std::int32_t code, const std::string& errorMsg, std::int64_t seq,
                                   const std::string& url, float duration) {
  PATCHABLE_STATIC(HttpHelper, WriteError, code, errorMsg, seq, url, duration);
  LuaHttpMsg msg;
  msg.code = code;
  msg.error_msg = errorMsg;
  msg.seq = seq;
  msg.url = url;
  msg.duration = duration;
  // Written by hand to keep the record's key order, which the scripts' readers expect.
  engine::Json::Members record = {{"code", msg.code},
                                  {"error_msg", msg.error_msg},
                                  {"seq", msg.seq},
                                  {"url", msg.url},
                                  {"duration", static_cast<double>(msg.duration)}};
  return engine::Json(std::move(record)).Dump();
}

std::string HttpHelper::Headers2String(const std::vector<std::pair<std::string, std::string>>& headers) {
  return ConvertHeaders([&] { return LibraryForm(headers); });
}

std::string HttpHelper::Headers2String(const std::map<std::string, std::string>& headers) {
  PATCHABLE_STATIC(HttpHelper, Headers2String, headers);
  return ConvertHeaders([&] { return EngineForm(headers); });
}

void HttpHelper::Add2Dict(const std::string& key, const std::string& value,
                          std::map<std::string, std::string>& map) {
  PATCHABLE_STATIC(HttpHelper, Add2Dict, key, value, map);
  map.try_emplace(key, value);
}

void HttpHelper::RemoveDict(const std::string& key, std::map<std::string, std::string>& map) {
  PATCHABLE_STATIC(HttpHelper, RemoveDict, key, map);
  // Erasing a key that is absent changes nothing.
  map.erase(key);
}

}  // namespace Pelorin::Tools
