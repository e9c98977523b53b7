/*
 * Turns asset handles into waits and warnings, and a list of loader methods into one task of the
 * host, whose steps report their common end through a single callback.
 */
#include "config/load_steps.h"

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/coroutine_helper.h"
#include "core/pl_debug.h"

namespace Pelorin::Match3::Services {

engine::Wait LoadDone(const engine::Ref<engine::AssetHandle>& handle) {
  return engine::Wait::Load([handle] { return handle->IsDone(); });
}

void WarnIfLoadFailed(const engine::Ref<engine::AssetHandle>& handle, std::string_view area) {
  if (!handle->Succeeded())
    Pelorin::Tools::PLDebug::LogWarning(
        fmt::format("{0}: {1} failed: {2}", area, handle->Key(), handle->Error()));
}

void StartLoadTask(Pelorin::Tools::CoroutineHelper& host, engine::Ref<ConfigResourceLoader> loader,
                   std::initializer_list<LoadStep> steps, std::function<void()> onComplete) {
  const int task = host.CreateCoroutineTask([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  // The lambda copies the loader reference and the method pointer, so both outlast this call; the
  // id it receives is passed on to the step.
  for (const auto step : steps)
    host.AddTaskStep(task, [loader, step](int id) { return ((*loader).*step)(id); });
}

}  // namespace Pelorin::Match3::Services
