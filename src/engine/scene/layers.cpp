/*
 * Keeps one table of 32 names, filled with the built-in ones on first use, which lookups read and
 * `SetName` and `Reset` change.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/core/errors.h"

namespace engine {

namespace {

using Names = std::array<std::string, Layers::kCount>;

Names BuiltIn() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

Names& LayerNames() {
  static Names names = BuiltIn();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match layer 3 of
  // the built-in table.
  if (name.empty()) return -1;
  const auto& names = LayerNames();
  // When two layers share a name, the lower number wins.
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return LayerNames()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) ThrowIndexOutOfRange(layer, kCount);
  LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::Reset() { LayerNames() = BuiltIn(); }

}  // namespace engine
