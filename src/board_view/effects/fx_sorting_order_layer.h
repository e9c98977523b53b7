// Moves an effect's sprites to the front and back: a flyer sent by a hero skill
// rises to the "Skill" sorting layer while it flies, then returns to its own.
// Records each sprite's order and layer when created (every sprite under the effect
// when the layout names none).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Pelorin::Match3::Views {

class FXSortingOrderLayer : public engine::Component {
 public:
  ZIN_HIDDEN engine::List<engine::Ref<engine::SpriteRenderer>> _spriteRenderers =
      engine::List<engine::Ref<engine::SpriteRenderer>>::New();

  void Awake() override;
  void SetOrderFront(std::int32_t addOrder);
  void SetOrderDefault();
  void SetLayerFront();
  void SetLayerDefault();

 private:
  engine::List<std::int32_t> _renderersOriOrders = engine::List<std::int32_t>::New();
  engine::List<std::string> _renderersOriLayers = engine::List<std::string>::New();
};

}  // namespace Pelorin::Match3::Views
