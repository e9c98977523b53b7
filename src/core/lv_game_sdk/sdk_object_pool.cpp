/*
 * Get hands out a parked copy if one is left and otherwise instantiates the key's template; Return
 * parks the object for the next Get. Templates and parked copies are kept in two maps that share
 * the same keys.
 */
#include "core/lv_game_sdk/sdk_object_pool.h"

#include <algorithm>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace LurvikGames::LvGameSDK {

void ObjectPool::PreLoadToMemory(const std::string& key, const std::string& path) {
  // The first successful load settles the template; a different path passed later for the same key
  // is ignored.
  if (m_GoMemoryDict.contains(key)) return;
  engine::PackedLayoutAsset::RegisterLoader();
  auto handle = engine::Assets::Load<engine::LayoutAsset>(path + ZIN_TEMPLATE_EXT);
  auto layout = handle->ResultAs<engine::LayoutAsset>();
  if (!layout) {
    Pelorin::Tools::PLDebug::LogError("ObjectPool: no template " + path + ": " + handle->Error());
    return;
  }
  // Stored on success alone, so a failed load is tried again at the next call.
  m_GoMemoryDict[key] = layout;
}

engine::Ref<engine::SceneObject> ObjectPool::Get(const std::string& key, const std::string& path) {
  auto& parked = m_ObjectPoolDict[key];
  // Copies destroyed while parked (a scene change) are passed over.
  std::erase_if(parked, [](const auto& go) { return !go; });
  if (!parked.empty()) {
    // Takes the copy parked longest.
    auto go = parked.front();
    parked.erase(parked.begin());
    go->SetActive(true);
    return go;
  }
  PreLoadToMemory(key, path);
  auto it = m_GoMemoryDict.find(key);
  return it == m_GoMemoryDict.end() ? nullptr : it->second->Instantiate(nullptr);
}

void ObjectPool::Return(const std::string& key, const engine::Ref<engine::SceneObject>& go) {
  if (!go) return;
  go->SetActive(false);
  auto& parked = m_ObjectPoolDict[key];
  // Without this check, an object returned twice could be handed to two callers at once.
  if (std::find(parked.begin(), parked.end(), go) == parked.end()) parked.push_back(go);
}

}  // namespace LurvikGames::LvGameSDK
