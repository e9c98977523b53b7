// HttpService: players' pictures from their addresses.
#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/user_icon_task.h"

namespace Pelorin::Match3::Services {

namespace {

// A peer's record names the picture: only web addresses are fetched, never a file,
// and redirects stay on https (the client's policy).
bool IsWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

// A task comes back only when a fetch was started. An empty address is answered before the return
// with the default picture and an empty string, a refused one with onFail, and both return null,
// so callers must test the result before using it.
engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestUserIcon(const std::string& address,
                                                                      IconSuccess onSuccess, Failure onFail) {
  PATCHABLE(RequestUserIcon, address, onSuccess, onFail);
  if (address.empty()) {
    if (onSuccess) onSuccess(ConfigResourceLoader::Instance()->GetDefaultUserIconImage(), std::string());
    return nullptr;
  }
  if (!IsWebAddress(address)) {
    ::Pelorin::Tools::PLDebug::LogWarning("RequestUserIcon refused:" + address);
    if (onFail) onFail();
    return nullptr;
  }
  // The callbacks are moved into the task, so nothing below may call them; the early branches
  // above have already returned.
  auto task = engine::MakeRef<UserIconTask>(address, std::move(onSuccess), std::move(onFail));
  task->Execute();
  return task;
}

// Takes the same path as RequestUserIcon, including its null returns.
engine::Ref<::Pelorin::Tools::IPostTask> HttpService::RequestUserIconReturnUrl(const std::string& address,
                                                                               IconSuccess onSuccess,
                                                                               Failure onFail) {
  PATCHABLE(RequestUserIconReturnUrl, address, onSuccess, onFail);
  return RequestUserIcon(address, std::move(onSuccess), std::move(onFail));
}

}  // namespace Pelorin::Match3::Services
