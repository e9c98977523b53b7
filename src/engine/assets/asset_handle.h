// The handle of one load, by address or by label. It reports when the load is done
// (always on a later step than the call that started it, unless the caller blocks
// with `WaitForCompletion`) and holds the loaded assets until it is released.
// Releasing a handle never destroys an asset that someone else still holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

enum class LoadStatus { None, Succeeded, Failed };

class AssetHandle : public Object {
 public:
  using Callback = std::function<void(const Ref<AssetHandle>&)>;

  /// False once released.
  bool IsValid() const noexcept { return _valid; }
  bool IsDone() const noexcept { return _status != LoadStatus::None; }
  LoadStatus Status() const noexcept { return _status; }
  bool Succeeded() const noexcept { return _status == LoadStatus::Succeeded; }
  /// Why the load failed; empty otherwise.
  const std::string& Error() const noexcept { return _error; }
  /// 0 until done, then 1.
  float PercentComplete() const noexcept { return IsDone() ? 1.0f : 0.0f; }

  /// What was asked for: an address, or a label.
  const std::string& Key() const noexcept { return _key; }
  bool IsLabelLoad() const noexcept { return _byLabel; }

  /// The object of an address load; empty before completion, on failure and after release.
  const Ref<Object>& Result() const noexcept { return _result; }
  template <class T>
  Ref<T> ResultAs() const {
    return RefCast<T>(_result);
  }
  /// The objects of a label load, in catalogue order.
  const std::vector<Ref<Object>>& Results() const noexcept { return _results; }
  /// The catalogue address of each object of `Results` (or of `Result`), in the same order.
  const std::vector<std::string>& Addresses() const noexcept { return _addresses; }
  /// The asset names (`Asset::NameOf` of the addresses), in the same order.
  std::vector<std::string> Names() const;
  template <class T>
  std::vector<Ref<T>> ResultsAs() const {
    std::vector<Ref<T>> out;
    for (const auto& a : _results)
      if (auto t = RefCast<T>(a)) out.push_back(std::move(t));
    return out;
  }

  /// Raised once when the load ends, successfully or not.
  Event<void(Ref<AssetHandle>)> Completed;
  /// Calls `fn` when the load ends; when it has already ended, on the next step
  /// (never inside this call).
  void WhenDone(Callback fn);

  /// Blocks until the load has ended and raises `Completed` now if it has not run yet.
  void WaitForCompletion();

  /// Drops the handle's hold on its assets; releasing twice does nothing. (Not `Release`:
  /// that name is the reference count's.)
  void ReleaseHandle();

 private:
  friend class Assets;
  std::string _key;
  bool _byLabel = false;
  const std::type_info* _wanted = nullptr;
  bool _valid = true;
  bool _notified = false;
  LoadStatus _status = LoadStatus::None;
  std::string _error;
  Ref<Object> _result;
  std::vector<Ref<Object>> _results;
  std::vector<std::string> _addresses;
  std::vector<Callback> _whenDone;
};

}  // namespace engine
