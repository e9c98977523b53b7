// Small helpers over the asset system for the loaders: label and address loads that
// can collect their handles, blocking loads, the one rule for freeing an asset or an
// instance, and collection helpers that add, remove or read without duplicates or
// failures. The typed forms are for compiled callers only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Tools {

using HandleList = engine::List<engine::Ref<engine::AssetHandle>>;

class ResourceTools {
 public:
  ResourceTools() = default;

  /// Starts the load of the one asset at `resName`; its handle joins `aohList` when given.
  template <class T>
  ZIN_HIDDEN static engine::Ref<engine::AssetHandle> LoadResource(const std::string& resName,
                                                                  HandleList aohList = {}) {
    return Collect(engine::Assets::LoadAsync<T>(resName), aohList);
  }
  /// Starts one load of every asset of type T under the label `tagName`.
  template <class T>
  ZIN_HIDDEN static engine::Ref<engine::AssetHandle> LoadResources(const std::string& tagName,
                                                                   HandleList aohList = {}) {
    return Collect(engine::Assets::LoadByLabelAsync<T>(tagName), aohList);
  }
  /// Loads the asset at `assetPath` and waits; a failure is logged, the handle returned either way.
  template <class T>
  ZIN_HIDDEN static engine::Ref<engine::AssetHandle> LoadAsset(const std::string& assetPath) {
    auto handle = engine::Assets::Load<T>(assetPath);
    if (!handle->Succeeded())
      engine::Log(engine::LogLevel::Error, "ResourceTools:LoadAsset load " + assetPath + " failed.");
    return handle;
  }
  /// The bytes of the text asset at `assetPath`, or none (logged); the handle is released.
  static std::optional<std::string> LoadAssetBytes(const std::string& assetPath);

  /// Frees one object: a scene object is destroyed as an instance, a copy named
  /// "...(Clone)" is destroyed at once, anything else is unloaded as an asset.
  static void UnloadAsset(const engine::Ref<engine::Object>& obj);
  template <class V>
  ZIN_HIDDEN static void UnloadAssets(engine::Map<std::string, V> dict) {
    if (!dict) return;
    for (const auto& [key, value] : dict) UnloadAsset(value);
    dict.Clear();
  }
  template <class V>
  ZIN_HIDDEN static void UnloadAssets(engine::List<V> list) {
    if (!list) return;
    for (int i = 0; i < list.Count(); ++i) UnloadAsset(list[i]);
    list.Clear();
  }
  /// An array keeps its elements.
  template <class V>
  ZIN_HIDDEN static void UnloadAssets(const std::vector<V>& ts) {
    for (const auto& value : ts) UnloadAsset(value);
  }

  template <class V>
  ZIN_HIDDEN static void DistinctAdd(engine::List<V> list, const V& element) {
    if (list && !list.Contains(element)) list.Add(element);
  }
  /// Adds the pair only when the key is absent: the first value stays.
  template <class K, class V>
  ZIN_HIDDEN static void DistinctAdd(engine::Map<K, V> dict, const K& key, const V& value) {
    if (dict && !dict.ContainsKey(key)) dict.Set(key, value);
  }
  static void DistinctAddStr(engine::List<std::string> list, const std::string& element);
  /// Removes the first occurrence.
  template <class V>
  ZIN_HIDDEN static void DistinctRemove(engine::List<V> list, const V& element) {
    if (list) list.Remove(element);
  }
  template <class K, class V>
  ZIN_HIDDEN static V GetFromDict(const engine::Map<K, V>& dict, const K& key) {
    if (!dict) return V{};
    V value{};
    return dict.TryGetValue(key, value) ? value : V{};
  }
  template <class V>
  ZIN_HIDDEN static engine::List<V> CopyList(const engine::List<V>& list) {
    std::vector<V> items;
    if (list)
      for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
    return engine::List<V>(std::move(items));
  }

 private:
  static engine::Ref<engine::AssetHandle> Collect(engine::Ref<engine::AssetHandle> handle, HandleList& list) {
    if (list) list.Add(handle);
    return handle;
  }
};

}  // namespace Pelorin::Tools
