// The item tooltip: what a tapped card or item is, drawn by its script. With drag-hide
// on it hides itself as soon as the player drags, so it never hangs over a scroll.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIClickInfoView : public MonoBase {
 public:
  /// Canvas pixels a held press must travel before the tooltip hides.
  static constexpr float kDragHidePixels = 20.0f;

  engine::Ref<engine::UiImage> _background;
  engine::Ref<engine::UiText> _infoText;
  std::vector<engine::Ref<engine::Tween>> _allTweens;
  bool isCheckDragHideSelf = false;
  bool isMouseDown = false;
  glm::vec2 currPos{0.0f};
  glm::vec2 lastPos{0.0f};
  glm::vec2 offset{0.0f};

  void showClickInfo(std::int32_t dataId, std::int32_t count, float scale);
  void ShowLocalizInfo(const std::string& localizKey, float scale);
  void Hide();
  void Cleaninfo();
  void SetCheckDragHideSelfState(bool state);
  void Update() override;
};

}  // namespace Pelorin::Match3::Views
