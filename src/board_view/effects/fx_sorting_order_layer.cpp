/*
 * Copies sprite renderers' sorting orders and layer names into lists parallel to the renderer
 * list, so that order and layer can each be raised and later written back by index, independently
 * of the other.
 */
#include "board_view/effects/fx_sorting_order_layer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void FXSortingOrderLayer::Awake() {
  if (_spriteRenderers.Count() == 0)
    for (const auto& sprite : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true))
      _spriteRenderers.Add(sprite);
  for (int i = 0; i < _spriteRenderers.Count(); ++i) {
    _renderersOriOrders.Add(_spriteRenderers[i]->SortingOrder());
    _renderersOriLayers.Add(_spriteRenderers[i]->SortingLayerName());
  }
}

void FXSortingOrderLayer::SetOrderFront(std::int32_t addOrder) {
  PATCHABLE(SetOrderFront, addOrder);
  // Adds to the current order, not the recorded one, so calls accumulate: from 5, two calls with
  // 10 give 25, and SetOrderDefault returns it to 5.
  for (int i = 0; i < _spriteRenderers.Count(); ++i)
    _spriteRenderers[i]->SetSortingOrder(_spriteRenderers[i]->SortingOrder() + addOrder);
}

void FXSortingOrderLayer::SetOrderDefault() {
  PATCHABLE(SetOrderDefault);
  // The second bound covers renderers added to the public list after Awake, which have no recorded
  // order.
  for (int i = 0; i < _spriteRenderers.Count() && i < _renderersOriOrders.Count(); ++i)
    _spriteRenderers[i]->SetSortingOrder(_renderersOriOrders[i]);
}

void FXSortingOrderLayer::SetLayerFront() {
  PATCHABLE(SetLayerFront);
  for (int i = 0; i < _spriteRenderers.Count(); ++i) _spriteRenderers[i]->SetSortingLayerName("Skill");
}

void FXSortingOrderLayer::SetLayerDefault() {
  PATCHABLE(SetLayerDefault);
  for (int i = 0; i < _spriteRenderers.Count() && i < _renderersOriLayers.Count(); ++i)
    _spriteRenderers[i]->SetSortingLayerName(_renderersOriLayers[i]);
}

}  // namespace Pelorin::Match3::Views
