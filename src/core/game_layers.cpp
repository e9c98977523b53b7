#include "core/game_layers.h"

#include "core/defines.h"
#include "engine/scene/layers.h"

namespace Pelorin::Match3::Tools {

void GameLayers::Register() {
  engine::Layers::SetName(kCellLayer, Datas::Defines::CellLayer);
  engine::Layers::SetName(kHideUILayer, "HideUI");
}

int GameLayers::Cell() {
  Register();
  return kCellLayer;
}

}  // namespace Pelorin::Match3::Tools
