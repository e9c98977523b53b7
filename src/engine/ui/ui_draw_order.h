// The order in which the UI draws: root canvases by sort order, then each
// canvas's tree depth first; a nested canvas that overrides sorting draws as its
// own group at its order. Ties keep the order canvases were enabled in. The hit
// test walks the same list from the end, so what is drawn on top is touched first.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

class Graphic;
class Canvas;

struct UiDrawGroup {
  Ref<Canvas> canvas;
  int sortingOrder = 0;
  std::vector<Ref<Graphic>> graphics;
};

/// Every active, enabled graphic under an enabled canvas, in draw groups.
std::vector<UiDrawGroup> CollectUiDrawGroups();
/// The same, flattened.
std::vector<Ref<Graphic>> GraphicsInDrawOrder();

}  // namespace engine
