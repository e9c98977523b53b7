// The interface's kept-alive root and its layers (main, popup, main page): a
// script finds a layer by level and shows or hides it as a whole. The first root
// stays in charge; a later one removes itself.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace OrlamEngine::UI {

enum class UILayerLevel : std::int32_t { MainLayer = 0, PopupLayer = 1, MainPageLayer = 2 };

class UILayerCanvas : public engine::Component {
 public:
  UILayerLevel layerLevel = UILayerLevel::MainLayer;
  /// Its own rectangle and object, taken when created.
  engine::Ref<engine::RectTransform> GetLayerTransform() const { return _layerTransform.Lock(); }
  engine::Ref<engine::SceneObject> GetLayerObject() const { return _layerObject.Lock(); }
  /// Starts true whatever the object's state.
  bool m_Visible = true;

  bool GetVisible() const noexcept { return m_Visible; }
  /// A change activates or deactivates the layer's object.
  void SetVisible(bool visible);

  void Awake() override;

 private:
  // Its own object: held weakly, or the layer would keep itself alive.
  engine::Weak<engine::RectTransform> _layerTransform;
  engine::Weak<engine::SceneObject> _layerObject;
};

class UIRoot : public engine::Component {
 public:
  /// The live root; one whose object was destroyed counts as none.
  static engine::Ref<UIRoot> GetRoot() { return _root.Lock(); }

  engine::Ref<engine::Camera> uiCamera;
  std::vector<engine::Ref<UILayerCanvas>> layerCanvases;
  ZIN_HIDDEN std::map<UILayerLevel, engine::Ref<UILayerCanvas>> layerCanvasDic;

  /// None for a level without a layer.
  engine::Ref<engine::RectTransform> GetLayerTransform(UILayerLevel layerLevel) const;
  engine::Ref<engine::SceneObject> GetLayerObject(UILayerLevel layerLevel) const;
  void SetLayerVisible(UILayerLevel layerLevel, bool visible);
  /// False for a level without a layer.
  bool GetLayerVisible(UILayerLevel layerLevel) const;

  void Awake() override;

 private:
  engine::Ref<UILayerCanvas> LayerOf(UILayerLevel layerLevel) const;
  static inline engine::Weak<UIRoot> _root;
};

}  // namespace OrlamEngine::UI
