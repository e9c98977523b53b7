/*
 * Reads an asset's content as a string and frees loaded objects by one rule. A read takes and
 * gives back its own handle, so the caller is left with only the string. Freeing looks at the
 * object's type, then its name, to choose between destroying and unloading.
 */
#include "config/resource_tools.h"

#include <exception>
#include <string_view>

#include "core/pl_debug.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {

/// The name an engine object goes by: an asset's own, or a component's scene object's.
std::string NameOf(const engine::Object& obj) {
  if (const auto* asset = dynamic_cast<const engine::Asset*>(&obj)) return asset->Name();
  if (const auto* component = dynamic_cast<const engine::Component*>(&obj))
    if (auto owner = component->GetSceneObject()) return owner->Name();
  // Any other object, or a component without an owner, gets an empty name and so does not pass for
  // a "(Clone)" copy.
  return {};
}

bool EndsWith(std::string_view text, std::string_view tail) {
  // The length test must come first: for a shorter text the subtraction would wrap round and
  // `substr` would throw.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::optional<std::string> ResourceTools::LoadAssetBytes(const std::string& assetPath) {
  PATCHABLE_STATIC(ResourceTools, LoadAssetBytes, assetPath);
  std::optional<std::string> bytes;
  if (engine::Assets::IsInitialised() && engine::Assets::Exists(assetPath)) {
    auto handle = engine::Assets::Load(assetPath);
    // The content goes into `bytes` before the handle is released. An empty asset still sets
    // `bytes`, so it is not logged as a failure.
    if (auto text = handle->ResultAs<engine::TextAsset>())
      bytes = text->Text();
    else if (auto raw = handle->ResultAs<engine::BytesAsset>())
      bytes = raw->Bytes();
    handle->ReleaseHandle();
  }
  if (!bytes) engine::Log(engine::LogLevel::Error, "ResourceTools::LoadAssetBytes->assetpath = " + assetPath);
  return bytes;
}

void ResourceTools::UnloadAsset(const engine::Ref<engine::Object>& obj) {
  PATCHABLE_STATIC(ResourceTools, UnloadAsset, obj);
  if (!obj) return;  // null or destroyed
  const engine::Object& target = *obj;
  // This compares the exact runtime type; a class derived from `SceneObject` goes on to the name
  // test.
  if (typeid(target) == typeid(engine::SceneObject)) {
    obj->Destroy();  // an instance goes back whole
    return;
  }
  if (EndsWith(NameOf(*obj), "(Clone)")) {
    obj->Destroy();
    return;
  }
  try {
    engine::Assets::Unload(obj);
  } catch (const std::exception& e) {
    PLDebug::LogWarning(std::string(e.what()));
  }
}

void ResourceTools::DistinctAddStr(engine::List<std::string> list, const std::string& element) {
  PATCHABLE_STATIC(ResourceTools, DistinctAddStr, list, element);
  if (list && !list.Contains(element)) list.Add(element);
}

}  // namespace Pelorin::Tools
