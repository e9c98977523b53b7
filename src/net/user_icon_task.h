// One player's picture on its way from its address: the task that the picture calls
// of HttpService hand back, so that a list cell can stop the download of a row it no
// longer shows.
#pragma once

#include <functional>
#include <string>

#include "engine/net/http_client.h"
#include "engine/render/sprite.h"
#include "net/i_post_task.h"

namespace Pelorin::Match3::Services {

class UserIconTask : public ::Pelorin::Tools::IPostTask {
 public:
  using Success = std::function<void(engine::Ref<engine::Sprite>, const std::string&)>;
  using Failure = std::function<void()>;

  ZIN_HIDDEN UserIconTask(std::string address, Success onSuccess, Failure onFail);

  /// Starts the download; a running one is ended first. Never retried.
  void Execute() override;
  void ClearCallbacks() override;
  /// Ends the download; neither callback comes.
  void Stop() override;
  const std::string& Address() const { return _address; }

 private:
  void Finish(const engine::HttpResult& result);

  std::string _address;
  ZIN_HIDDEN Success _onSuccess;
  ZIN_HIDDEN Failure _onFail;
  engine::HttpRequestId _sentId = 0;  // 0 while nothing is in flight
};

}  // namespace Pelorin::Match3::Services
