// Shared pieces of the scripts' HTTP channel: process-wide sequence numbers, the
// log's time texts, the error record the scripts receive, and answer headers as
// JSON. Header names and values come from the server, so they are escaped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Tools {

class HttpHelper {
 public:
  HttpHelper() = delete;

  static inline std::int64_t Seq = 0;
  static inline const std::string TimeFormat = "yyyy-MM-dd_HH:mm:ss.fff";

  /// The next sequence number; the first request of a process has 1.
  static std::int64_t GetSeq();
  static std::string GetTimeNow();
  static float GetSecondsTillNow(const DateTime& from, std::int32_t dp);
  /// The error record {"code","error_msg","seq","url","duration"} as JSON.
  static std::string WriteError(std::int32_t code, const std::string& errorMsg, std::int64_t seq,
                                const std::string& url, float duration);
  /// {"Name":["v1","v2"],...}: each name once, in order of first appearance, with all its values.
  ZIN_HIDDEN static std::string Headers2String(
      const std::vector<std::pair<std::string, std::string>>& headers);
  /// {"Name":"value",...}.
  ZIN_HIDDEN static std::string Headers2String(const std::map<std::string, std::string>& headers);
  /// Adds the entry unless the key is there already.
  ZIN_HIDDEN static void Add2Dict(const std::string& key, const std::string& value,
                                  std::map<std::string, std::string>& map);
  ZIN_HIDDEN static void RemoveDict(const std::string& key, std::map<std::string, std::string>& map);
};

}  // namespace Pelorin::Tools
