// The HTTP utility of the library transport, one per process: every POST of the
// game's server calls goes through it as a `LibHttpPostTask`.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/i_http_util.h"

namespace Pelorin::Tools {

class LibHttpUtil : public IHttpUtil {
 public:
  /// The process's utility, made on first use.
  static engine::Ref<IHttpUtil> Create();
  /// The utility, or none before `Create`.
  static engine::Ref<LibHttpUtil> GetInstance();
  /// Forgets the utility (tests).
  static void Reset();

  void SetHeaders(const std::vector<std::string>& kvs) override;
  void SetHeader(const std::string& name, const std::string& value);
  ZIN_HIDDEN engine::Ref<IPostTask> Post(const std::string& url,
                                         const std::map<std::string, std::string>& dict, TextAction onSuccess,
                                         CodeAction onFailure,
                                         Match3::Datas::PostRetryType postRetryType) override;
  engine::Ref<IPostTask> Post(const std::string& url, const std::string& rawContent,
                              const std::optional<std::string>& displayJson, TextAction onSuccess,
                              CodeAction onFailure, Match3::Datas::PostRetryType postRetryType) override;
  engine::Ref<IPostTask> GetTexture(const std::string& url, const std::string& rawContent,
                                    TextureAction onSuccess, CodeAction onFailure,
                                    Match3::Datas::PostRetryType postRetryType) override;
  engine::Ref<IPostTask> DownText(const std::string& url, TextAction onSuccess, CodeAction onFailure,
                                  Match3::Datas::PostRetryType postRetryType) override;
  engine::Ref<IPostTask> DownBytes(const std::string& url, BytesAction onSuccess, CodeAction onFailure,
                                   Match3::Datas::PostRetryType postRetryType) override;

  /// The local time now as "yyyy-MM-dd_HH:mm:ss.fff".
  static std::string GetTimeNow();
  /// A time in `TimeFormat`.
  static std::string FormatTime(const DateTime& time);
  /// Seconds from `start` until now, to `dp` decimals (ties to even).
  static float GetSecondsTillNow(const DateTime& start, std::int32_t dp);

  /// Default headers in the order first set; a later value replaces in place.
  ZIN_HIDDEN std::vector<std::pair<std::string, std::string>> HeaderDict;
  static inline const std::string TimeFormat = "yyyy-MM-dd_HH:mm:ss.fff";

 private:
  std::int64_t _seq = 0;  // the next task's number; never reset
  static inline engine::Ref<LibHttpUtil> _httpUtil;
};

}  // namespace Pelorin::Tools
