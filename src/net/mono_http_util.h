// The HTTP utility of the engine-request transport: the same interface as the
// library utility, with tasks whose requests run as routines on a kept scene
// component and wait in one queue. The game's server calls use the library
// utility; this one is a complete alternative that a caller may pick.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "net/i_http_util.h"

namespace Pelorin::Tools {

/// The kept component on which the engine transport's request routines run; they
/// stop with its scene object.
class MonoHttpRunner : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
};

class MonoHttpUtil : public IHttpUtil {
 public:
  /// The utility, made on first use together with its kept component.
  static engine::Ref<IHttpUtil> Create();
  /// The utility, or none before `Create`.
  static engine::Ref<MonoHttpUtil> GetInstance();
  /// Stops every task of the transport and forgets the utility and its component.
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
  /// Seconds from `start` until now, to `dp` decimals (ties to even).
  static float GetSecondsTillNow(const DateTime& start, std::int32_t dp);

  /// Default headers in the order first set; a later value replaces in place.
  ZIN_HIDDEN std::vector<std::pair<std::string, std::string>> HeaderDict;
  static inline const std::string TimeFormat = "yyyy-MM-dd_HH:mm:ss.fff";
  /// The component that runs the request routines; set when it wakes.
  static inline engine::Weak<MonoHttpRunner> Mono;

 private:
  std::int64_t _seq = 0;  // the next task's number; never reset
  static inline engine::Ref<MonoHttpUtil> _httpUtil;
};

}  // namespace Pelorin::Tools
