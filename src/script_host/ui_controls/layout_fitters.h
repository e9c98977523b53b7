// Small components that fit interface elements to the device: rectangles that
// give way to the notch at the top or the gesture bar at the bottom, an element
// moved by another's height, a background that covers the screen, a sliced
// progress bar and localised pictures. Each acts once, when created or started,
// but the progress bar and `PLNotchRtsfm.SetNotch`, which their owners call again.
#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// Moves its element down by how much the target is taller than 165.
class UIFitterHeight : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _targetTransform;
  void Start() override;
};

/// Forces its width and grows by the top inset.
class UINotchLowerHeight : public engine::Component {
 public:
  float _fixedWidth = 0;
  void Start() override;
};

/// Moves its top edge down by the top inset.
class UINotchLowerRect : public engine::Component {
 public:
  void Awake() override;
};

/// Grows by half the bottom inset.
class UINotchRaiser : public engine::Component {
 public:
  void Start() override;
};

/// Keeps its rectangle's top and bottom clear of the insets.
class PLNotchRtsfm : public engine::Component {
 public:
  /// The insets last applied; the home page's views read them.
  float Top = 0;
  float Bottom = 0;
  void SetNotch();
  void Start() override;
};

/// Scales its image to 1080 wide and at least as tall as the screen at that width.
class UIBackImgWholeScaler : public engine::Component {
 public:
  void Awake() override;
};

class UISlicedProgressView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _progressImg;
  /// Set by the owner: the bar reached the progress it was told to expect.
  std::function<void()> OnProgressComplete;

  void Init() override;
  /// Shows `progress` within 0..1; calls back when asked and it is about `destProgress`.
  void SetProgress(float progress, bool needCallback = true, float destProgress = 0);
  void AddProgress(float delta);
  void AddProgressWithoutCallback(float delta);
  float GetProgress() const;

 private:
  float _progress = 0;
};

/// Gives the image on its object its sprite's native size; layouts call it when
/// the localised sprite changes.
class SetLocalizedNativeSize : public engine::Component {
 public:
  void SetNativeSize();
};

/// Fills an empty sprite renderer with the localised sprite of `SpriteKey`; a shown
/// sprite is left alone, so a later change of language keeps the picture.
class SetLocalizedSpriteRenderer : public engine::Component {
 public:
  std::string SpriteKey;
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Weak<engine::SpriteRenderer> _renderer;
};

}  // namespace Pelorin::Match3::Views
