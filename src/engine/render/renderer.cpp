/*
 * Translates sorting layer names to ids and back, and gives out the material, shared or cloned.
 */
#include "engine/render/renderer.h"

#include "engine/render/sorting_layer.h"

namespace engine {

std::string Renderer::SortingLayerName() const { return SortingLayer::IdToName(_sortingLayer); }
void Renderer::SetSortingLayerName(std::string_view name) { _sortingLayer = SortingLayer::NameToId(name); }

const Ref<Material>& Renderer::SharedMaterial() const { return _material ? _material : Material::Default(); }

const Ref<Material>& Renderer::GetMaterial() {
  if (!_ownMaterial) {
    // With no material set, this clones the default one; later calls return the same clone.
    _material = SharedMaterial()->Clone();
    _ownMaterial = true;
  }
  return _material;
}

void Renderer::OnDestroy() { _material.Reset(); }

}  // namespace engine
