// The asset system: loads catalogue entries by address or by label, blocking or not,
// through the typed loaders, and hands out handles. A loaded asset is shared: the
// same address and type give the same object for as long as anyone holds it.
// Asynchronous loads complete in `Step`, which the frame loop runs once a step, so a
// completion never arrives inside the call that asked for it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/content_store.h"
#include "engine/core/script_marks.h"

namespace engine {

struct ZIN_HIDDEN AssetSettings {
  /// The shipped pack: "catalogue.json" and "files/".
  std::filesystem::path packDir;
  /// Downloaded files (and nothing else: the game keeps its own catalogue files).
  std::filesystem::path cacheDir;
  /// A catalogue to start from instead of the pack's (a cached download); the pack's
  /// is used when this is empty, missing or unreadable.
  std::filesystem::path catalogueFile;
};

class Assets {
 public:
  /// Opens the store and reads the start catalogue. False when no catalogue could be read.
  ZIN_HIDDEN static bool Initialise(const AssetSettings& settings);
  /// Drops the catalogue, the pending loads and the shared-asset table.
  static void Shutdown();
  static bool IsInitialised() noexcept;

  static const Catalogue& CurrentCatalogue();
  /// Replaces the catalogue (after a download); assets already loaded stay as they are.
  static void UseCatalogue(Catalogue catalogue);
  ZIN_HIDDEN static const Ref<ContentStore>& Store();

  static bool Exists(std::string_view address);

  /// Starts a load; the handle completes on a later step. An unknown address fails then.
  template <class T = Object>
  static Ref<AssetHandle> LoadAsync(std::string_view address) {
    return Start(address, false, Wanted<T>());
  }
  /// Every entry that carries `label` and loads as `T`, in catalogue order. A label
  /// without entries succeeds with an empty list.
  template <class T = Object>
  static Ref<AssetHandle> LoadByLabelAsync(std::string_view label) {
    return Start(label, true, Wanted<T>());
  }
  /// Blocking forms: the handle is done when they return.
  template <class T = Object>
  static Ref<AssetHandle> Load(std::string_view address) {
    auto h = LoadAsync<T>(address);
    h->WaitForCompletion();
    return h;
  }
  template <class T = Object>
  static Ref<AssetHandle> LoadByLabel(std::string_view label) {
    auto h = LoadByLabelAsync<T>(label);
    h->WaitForCompletion();
    return h;
  }

  /// Forgets `asset` in the shared table: the next load makes a fresh one.
  static void Unload(const Ref<Object>& asset);
  /// The address a shared object was loaded from; empty when it is not one.
  static std::string AddressOf(const Object* object);

  /// Completes the loads started before this step, in the order they were started.
  static void Step();
  /// Loads not yet completed.
  static int PendingCount() noexcept;

 private:
  friend class AssetHandle;
  template <class T>
  static const std::type_info* Wanted() {
    if constexpr (std::is_same_v<T, Object> || std::is_same_v<T, Asset>)
      return nullptr;
    else
      return &typeid(T);
  }
  static Ref<AssetHandle> Start(std::string_view key, bool byLabel, const std::type_info* wanted);
  static void Complete(AssetHandle& handle);
  static Ref<Object> LoadEntry(const CatalogueEntry& entry, const std::type_info* wanted, std::string& error);
  static void Notify(const Ref<AssetHandle>& handle);
  static void Defer(Ref<AssetHandle> handle, AssetHandle::Callback fn);
};

}  // namespace engine
