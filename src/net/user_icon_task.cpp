/*
 * Downloads one image, decodes it, wraps it in a sprite and reports through one of two callbacks,
 * each used at most once. Execute sends the request and keeps its id; the completion reaches
 * Finish only while that id is still the current one, so a restart or a Stop silences the earlier
 * send.
 */
#include "net/user_icon_task.h"

#include <optional>
#include <utility>

#include "core/lurvik_tools.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

namespace {
constexpr int kIconTimeoutMs = 15000;
}  // namespace

UserIconTask::UserIconTask(std::string address, Success onSuccess, Failure onFail)
    : _address(std::move(address)), _onSuccess(std::move(onSuccess)), _onFail(std::move(onFail)) {}

void UserIconTask::Execute() {
  if (_sentId != 0) engine::HttpClient::Abort(std::exchange(_sentId, 0));
  auto request = engine::HttpRequest::Get(_address);
  request.maxBodyBytes = HttpService::kMaxIconBytes;
  request.totalTimeoutMs = kIconTimeoutMs;
  // The completion holds this reference, so the task outlives a caller that drops its own.
  engine::Ref<UserIconTask> self(this);
  // Each send knows its own id: the completion of one that was ended is dropped.
  auto sent = std::make_shared<engine::HttpRequestId>(0);
  *sent = engine::HttpClient::Send(std::move(request), [self, sent](const engine::HttpResult& result) {
    // If send 7 was replaced by send 8, the completion of 7 finds 8 here and leaves.
    if (self->_sentId != *sent) return;
    self->_sentId = 0;
    self->Finish(result);
  });
  _sentId = *sent;
}

void UserIconTask::Finish(const engine::HttpResult& result) {
  std::optional<engine::Image> image;
  // A transport failure, an HTTP error and undecodable bytes all leave the image empty and share
  // one failure path.
  if (result.IsAnswered() && !result.IsHttpError()) image = engine::Image::Decode(result.body);
  if (!image) {
    if (auto onFail = std::exchange(_onFail, nullptr)) onFail();
    _onSuccess = nullptr;
    return;
  }
  auto sprite =
      ::Pelorin::Tools::LurvikTools::Instance()->Texture2Sprite(engine::Texture::Create(std::move(*image)));
  _onFail = nullptr;
  if (auto onSuccess = std::exchange(_onSuccess, nullptr)) onSuccess(sprite, _address);
}

void UserIconTask::ClearCallbacks() {
  _onSuccess = nullptr;
  _onFail = nullptr;
}

void UserIconTask::Stop() {
  ClearCallbacks();
  if (_sentId != 0) engine::HttpClient::Abort(std::exchange(_sentId, 0));
}

}  // namespace Pelorin::Match3::Services
