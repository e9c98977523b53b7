/*
 * Hands out the layer numbers, naming the layers with the engine first on every request, so a
 * caller needs no set-up call of its own.
 */
#include "core/game_layers.h"

#include "core/defines.h"
#include "engine/scene/layers.h"

namespace Pelorin::Match3::Tools {

void GameLayers::Register() {
  engine::Layers::SetName(kCellLayer, Datas::Defines::CellLayer);
  engine::Layers::SetName(kHideUILayer, "HideUI");
  engine::Layers::SetName(kHeroShowLayer, kHeroShowName);
}

int GameLayers::Cell() {
  Register();
  return kCellLayer;
}

int GameLayers::HeroShow() {
  Register();
  return kHeroShowLayer;
}

}  // namespace Pelorin::Match3::Tools
