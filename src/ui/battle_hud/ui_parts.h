// What the HUD's scripts draw with: small calls that find a part of a view by its
// path below the view's object and set its text, show or hide it, tell where it
// is, or hand back one of the HUD's components there. A missing part is skipped.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "ui/battle_hud/ui_pre_score_view.h"
#include "ui/battle_hud/ui_progress_view.h"
#include "ui/battle_hud/ui_step_view.h"

namespace Pelorin::Match3::Views {

class UIParts {
 public:
  UIParts() = delete;

  static void SetText(const engine::Ref<engine::SceneObject>& root, const std::string& path,
                      const std::string& text);
  static void SetActive(const engine::Ref<engine::SceneObject>& root, const std::string& path, bool active);
  /// Tints the part and all below it with the HUD's dark or bright colour (the side not to move is dark).
  static void SetDark(const engine::Ref<engine::SceneObject>& root, const std::string& path, bool dark);
  /// World position of the part; zero when it is missing.
  static glm::vec3 WorldPos(const engine::Ref<engine::SceneObject>& root, const std::string& path);
  /// Replaces the button's click actions with `onClick`.
  static void OnClick(const engine::Ref<engine::SceneObject>& root, const std::string& path,
                      std::function<void()> onClick);
  /// Plays the named clip of the part's clip player.
  static void Play(const engine::Ref<engine::SceneObject>& root, const std::string& path,
                   const std::string& clip);
  static engine::Ref<engine::SceneObject> Object(const engine::Ref<engine::SceneObject>& root,
                                                 const std::string& path);
  static engine::Ref<engine::Button> Button(const engine::Ref<engine::SceneObject>& root,
                                            const std::string& path);
  static engine::Ref<UIStepView> StepView(const engine::Ref<engine::SceneObject>& root,
                                          const std::string& path);
  static engine::Ref<UIProgressView> ProgressView(const engine::Ref<engine::SceneObject>& root,
                                                  const std::string& path);
  static engine::Ref<UIPreScoreView> PreScoreView(const engine::Ref<engine::SceneObject>& root,
                                                  const std::string& path);
};

}  // namespace Pelorin::Match3::Views
