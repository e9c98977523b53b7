// HttpService: players' pictures from their addresses.
#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/net/http_client.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

namespace {

constexpr int kIconTimeoutMs = 15000;

// A peer's record names the picture: only web addresses are fetched, never a file,
// and redirects stay on https (the client's policy).
bool IsWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

void HttpService::RequestUserIcon(const std::string& address, IconSuccess onSuccess, Failure onFail) {
  PATCHABLE(RequestUserIcon, address, onSuccess, onFail);
  if (address.empty()) {
    if (onSuccess) onSuccess(ConfigResourceLoader::Instance()->GetDefaultUserIconImage(), std::string());
    return;
  }
  if (!IsWebAddress(address)) {
    ::Pelorin::Tools::PLDebug::LogWarning("RequestUserIcon refused:" + address);
    if (onFail) onFail();
    return;
  }
  auto request = engine::HttpRequest::Get(address);
  request.maxBodyBytes = kMaxIconBytes;
  request.totalTimeoutMs = kIconTimeoutMs;
  engine::HttpClient::Send(std::move(request), [address, onSuccess,
                                                onFail](const engine::HttpResult& result) {
    std::optional<engine::Image> image;
    if (result.IsAnswered() && !result.IsHttpError()) image = engine::Image::Decode(result.body);
    if (!image) {
      if (onFail) onFail();
      return;
    }
    auto sprite =
        ::Pelorin::Tools::LurvikTools::Instance()->Texture2Sprite(engine::Texture::Create(std::move(*image)));
    if (onSuccess) onSuccess(sprite, address);
  });
}

void HttpService::RequestUserIconReturnUrl(const std::string& address, IconSuccess onSuccess,
                                           Failure onFail) {
  PATCHABLE(RequestUserIconReturnUrl, address, onSuccess, onFail);
  RequestUserIcon(address, std::move(onSuccess), std::move(onFail));
}

}  // namespace Pelorin::Match3::Services
