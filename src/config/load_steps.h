// What the resource loaders' routines share: the wait for one asset load, the warning
// that names a load that failed, the taking of one loaded asset, the record of a label's
// assets by name, and the start of a task whose steps load side by side and call back
// once all have ended.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "config/resource_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/routine/wait.h"

namespace Pelorin::Tools {
class CoroutineHelper;
}

namespace Pelorin::Match3::Services {

class ConfigResourceLoader;

/// Ends once `handle`'s load is done, whether it succeeded or not.
engine::Wait LoadDone(const engine::Ref<engine::AssetHandle>& handle);

/// Names a load that failed, as the warning "<area>: <key> failed: <error>": the
/// routine goes on with what it got, so a missing piece of content stops nothing.
void WarnIfLoadFailed(const engine::Ref<engine::AssetHandle>& handle, std::string_view area);

/// The end of one asset's load: a failure is named under `area`, `line` is logged, and
/// the asset (none after a failure) is taken and its load let go.
template <class T>
engine::Ref<T> TakeLoaded(const engine::Ref<engine::AssetHandle>& handle, std::string_view area,
                          const std::string& line) {
  WarnIfLoadFailed(handle, area);
  Pelorin::Tools::PLDebug::Log(line);
  auto asset = handle->ResultAs<T>();
  handle->ReleaseHandle();
  return asset;
}

/// Adds each loaded `T` of `handle` under its asset name; the first of a name stays.
/// Returns how many of the results were a `T`.
template <class T>
int AddByName(engine::Map<std::string, engine::Ref<T>> target,
              const engine::Ref<engine::AssetHandle>& handle) {
  const auto names = handle->Names();
  const auto& results = handle->Results();
  int added = 0;
  for (std::size_t i = 0; i < results.size() && i < names.size(); ++i)
    if (auto asset = engine::RefCast<T>(results[i])) {
      Pelorin::Tools::ResourceTools::DistinctAdd(target, names[i], asset);
      ++added;
    }
  return added;
}

/// One step of a loading task: a routine of the loader that ends its step of task `taskId`.
using LoadStep = engine::Routine (ConfigResourceLoader::*)(int taskId);

/// Starts `steps` of `loader` as one task on `host`; `onComplete` runs once every step
/// has ended. The steps hold the loader.
void StartLoadTask(Pelorin::Tools::CoroutineHelper& host, engine::Ref<ConfigResourceLoader> loader,
                   std::initializer_list<LoadStep> steps, std::function<void()> onComplete);

}  // namespace Pelorin::Match3::Services
