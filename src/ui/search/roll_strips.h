// The strips of a search roll scrolling down without end: the current strip moves by
// each step's distance, and once it nears its end its successor in roll order waits one
// period above it, to take over when the current one has scrolled out. Both rolls of
// the search screens step their strips through this.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/script_marks.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

class ZIN_HIDDEN RollStrips {
 public:
  using Strip = engine::Ref<engine::RectTransform>;
  /// The strip after `curIdx` in roll order, and its index.
  using NextStrip = std::function<Strip(std::int32_t curIdx, std::int32_t& nextIdx)>;

  /// Places a random one of the first three strips at `startY`; false without strips.
  bool Begin(const std::vector<Strip>& parents, float startY);
  /// Moves the strips by `distance` (layout units, downwards); false once there is no
  /// current strip, which ends the roll.
  bool Step(float distance, float endPosY, const NextStrip& next);

  static void Park(const Strip& strip, float y);
  /// The strip after `curIdx` in `parents`, wrapping to the first, and its index.
  static Strip Next(const std::vector<Strip>& parents, std::int32_t curIdx, std::int32_t& nextIdx);
  /// Shows on `image` the first sprite of `pool` named `name` and takes it out of the pool.
  static void TakeSprite(const std::string& name, const engine::Ref<engine::UiImage>& image,
                         std::vector<engine::Ref<engine::Sprite>>& pool);
  /// The end drop of the portrait column: from 250 to -1000 in 1 s, easing out, linked
  /// to `owner`. `onUpdate` and `onComplete` may be empty.
  static engine::Ref<engine::Tween> DropColumn(const Strip& column, engine::SceneObject& owner,
                                               std::function<void()> onUpdate,
                                               std::function<void()> onComplete);
  static constexpr float kDropStartY = 250;
  static constexpr float kDropEndY = -1000;
  /// Seconds after the drop starts when the scrolling stops.
  static constexpr float kParkDelay = 0.2f;

 private:
  Strip _current;
  Strip _following;
  std::int32_t _index = 0;
  std::int32_t _followingIndex = 0;
  glm::vec2 _cur{0.0f};
};

}  // namespace Pelorin::Match3::Views
