// The transition screen after a battle, scene "PreloadMainPage": it fades in, clears
// what must not leak into the home page, releases the battle's assets, asks for the
// home page's resources and the player's refreshed basic information, and then
// loads the home scene. A basic-information answer that never comes holds the
// screen only for `kBasicInfoWaitSeconds`.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Pelorin::Match3::Controllers {

class PreloadMainPageController : public engine::Component {
 public:
  static inline const std::string kSceneName = "PreloadMainPage";
  /// How long the screen waits for the basic information before it goes on (seconds).
  static constexpr float kBasicInfoWaitSeconds = 10.0f;

  /// True while the wait goes on.
  using ProgressDelegate = std::function<bool()>;

  ZIN_SERIALIZED engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Awake() override;
  void Start() override;
  /// Calls `checkState` each frame while it answers true, for at most `duration`
  /// seconds of scaled time (-1: no limit).
  engine::Routine IECheckState(float duration, ProgressDelegate checkState);

  bool IsBasicInfoUpdated() const noexcept { return _isBasicInfoUpdated; }

  /// Registers the scene: the fading screen under this controller.
  static void Register();
  ZIN_HIDDEN static bool Build(engine::Scene& scene);

 private:
  engine::Routine Complete();

  engine::Ref<engine::Tween> _fadeTweener;
  bool _isBasicInfoUpdated = false;
};

/// The controller of another loading screen: it only holds that screen's logo.
class ReloadMainLoadingController : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Component> _logoImg;
};

}  // namespace Pelorin::Match3::Controllers
