/*
 * Builds a lookup from level to layer when the root wakes and answers every layer request through
 * it. A layer records its own transform and object in its own Awake, and the root reaches them
 * through the layer's getters. A level that was never registered yields empty references, reads as
 * hidden and ignores visibility changes.
 */
#include "script_host/ui_controls/ui_root.h"

#include "engine/core/log.h"
#include "engine/script/patch.h"

namespace OrlamEngine::UI {

void UILayerCanvas::SetVisible(bool visible) {
  PATCHABLE(SetVisible, visible);
  // The comparison is with the stored flag, not the object: since the flag starts true, a first
  // SetVisible(true) does not activate an object that was inactive from the beginning.
  if (visible == m_Visible) return;
  m_Visible = visible;
  if (auto object = GetLayerObject()) object->SetActive(visible);
}

void UILayerCanvas::Awake() {
  _layerTransform = engine::Weak<engine::RectTransform>(
      engine::RefCast<engine::RectTransform>(Owner().GetTransform()).Get());
  _layerObject = engine::Weak<engine::SceneObject>(&Owner());
}

void UIRoot::Awake() {
  // The weak reference empties when the old root is destroyed, so a new root can then take over.
  if (auto root = _root.Lock(); root && root.Get() != this) {
    DestroyNow();
    // Leaving here keeps the duplicate's map empty and the registered root unchanged.
    return;
  }
  _root = engine::Weak<UIRoot>(this);
  Owner().DontDestroyOnLoad();
  for (const auto& layer : layerCanvases) {
    if (!layer) continue;
    if (layerCanvasDic.contains(layer->layerLevel)) {
      // The first layer of a level wins.
      engine::Log(engine::LogLevel::Error, "UIRoot::Awake->The layer has been added");
      continue;
    }
    layerCanvasDic.emplace(layer->layerLevel, layer);
  }
}

engine::Ref<UILayerCanvas> UIRoot::LayerOf(UILayerLevel layerLevel) const {
  auto it = layerCanvasDic.find(layerLevel);
  return it == layerCanvasDic.end() ? engine::Ref<UILayerCanvas>() : it->second;
}

engine::Ref<engine::RectTransform> UIRoot::GetLayerTransform(UILayerLevel layerLevel) const {
  PATCHABLE(GetLayerTransform, layerLevel);
  auto layer = LayerOf(layerLevel);
  return layer ? layer->GetLayerTransform() : engine::Ref<engine::RectTransform>();
}

engine::Ref<engine::SceneObject> UIRoot::GetLayerObject(UILayerLevel layerLevel) const {
  PATCHABLE(GetLayerObject, layerLevel);
  auto layer = LayerOf(layerLevel);
  return layer ? layer->GetLayerObject() : engine::Ref<engine::SceneObject>();
}

void UIRoot::SetLayerVisible(UILayerLevel layerLevel, bool visible) {
  PATCHABLE(SetLayerVisible, layerLevel, visible);
  if (auto layer = LayerOf(layerLevel); layer && layer->GetVisible() != visible) layer->SetVisible(visible);
}

bool UIRoot::GetLayerVisible(UILayerLevel layerLevel) const {
  PATCHABLE(GetLayerVisible, layerLevel);
  auto layer = LayerOf(layerLevel);
  return layer && layer->GetVisible();
}

}  // namespace OrlamEngine::UI
