#include "board_view/item_view.h"

#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Views {

glm::vec3 ItemView::Position() const {
  auto owner = GetSceneObject();
  return owner ? owner->GetTransform()->Position() : glm::vec3(0.0f);
}

}  // namespace Pelorin::Match3::Views
