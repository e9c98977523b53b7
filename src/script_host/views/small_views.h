// Small views of the interface kit that are thin shells over their scripts: the
// information bubble that explains a tapped item or text, the daily sign-in popup
// (its script opens, fills and closes it) and a button view with no behaviour.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

class UITipsView : public MonoBase {
 public:
  /// The last initialised bubble view.
  static inline engine::Weak<UITipsView> Instance;
  /// The bubble's container, shown before each request reaches the script.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> parent;

  /// Finds the camera on the home canvas's child "Camera" and hands both to the script.
  void Init() override;
  void Init(const engine::Ref<engine::Camera>& cam, const engine::Ref<engine::RectTransform>& canvas);

  void showClickInfo(const engine::Ref<engine::Transform>& transform, int dataId, int count, int scale,
                     float width);
  void showClickInfo_rect(const engine::Ref<engine::Transform>& transform, int dataId, int count, int scale,
                          float width);
  void showLocalizInfo(const engine::Ref<engine::Transform>& transform, const std::string& localizKey,
                       int scale, float width);
  void showLocalizInfo_rect(const engine::Ref<engine::Transform>& transform, const std::string& localizKey,
                            int scale, float width);
  void showLocalizStr_rect(const engine::Ref<engine::Transform>& transform, const std::string& str, int scale,
                           float width);

 private:
  void Show(const std::string& funcName, std::vector<engine::ScriptValue> values);
};

/// The daily sign-in popup: every moment of it belongs to its script.
class UISignPresenter : public PopupWindow {
 public:
  /// The background's fade for the script.
  ZIN_SERIALIZED float _bgFade = 0.7f;

  void Init() override;
  void Open(bool isPositive) override;
  void Close() override;
  /// Replaces the covering-view steps: the script decides what its closing does.
  void OnDestroy() override {}
};

/// A button's view with no behaviour of its own.
class UIButtonView : public MonoBase {
 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace Pelorin::Match3::Views
