// The horizontal carousel of a hero's skins on the card detail and skin selection
// views. One skin is selected at a time, the one snapped to the centre; a tap on a
// cell, a swipe or the arrows select another, scroll to it and tell both owners.
// The snapping scroller moves the cells; the carousel lays them out for its position.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/datas/config_rows.h"
#include "engine/ui/widgets/snap_carousel.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// What the carousel shares with its cells.
class Context : public engine::Object {
 public:
  std::int32_t SelectedIndex = -1;
  std::function<void(std::int32_t)> OnCellClicked;
};

class ScrollView : public MonoBase {
 public:
  engine::Ref<engine::SnapCarousel> scroller;
  /// The cell every item is drawn in; copies of it go under the carousel.
  engine::Ref<engine::SceneObject> cellTemplate;
  std::function<void(std::int32_t)> onSelectionChanged;
  std::function<void(std::int32_t)> onSelectCardSkinVieChanged;
  engine::Ref<Views::Context> Context = engine::MakeRef<Views::Context>();

  void Awake() override;
  void UpdateData(std::vector<engine::Ref<Datas::SkinConfig>> items);
  void OnSelectionChanged(std::function<void(std::int32_t)> callback);
  void OnSelectCardSkinView(std::function<void(std::int32_t)> callback);
  void SelectCell(std::int32_t index);
  void SelectNextCell();
  void SelectPrevCell();
  void UpdateSelection(std::int32_t index);

  std::int32_t ItemCount() const { return static_cast<std::int32_t>(_items.size()); }

 private:
  void Initialize();
  void UpdatePosition(float position);
  void Refresh();
  void MakeCells();
  void DrawCell(std::int32_t index);

  std::vector<engine::Ref<Datas::SkinConfig>> _items;
  std::vector<engine::Ref<engine::SceneObject>> _cells;
  bool _initialized = false;
};

}  // namespace Pelorin::Match3::Views
