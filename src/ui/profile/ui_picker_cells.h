// The avatar and flag pickers' grids: each row of the recycling list holds a few
// item views, and each item view shows one `ChangeAvataData` and lights up while it
// is selected. An item view hears only the item it shows, so a reused row never
// lights for an item it no longer shows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/profile/change_avata_data.h"

namespace Pelorin::Match3::Views {

class UIAvataCellItemView : public MonoBase {
 public:
  std::int32_t DataIndex = 0;
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::UiImage> _selectionPanel;
  engine::Ref<engine::UiImage> _selectLight;
  engine::Ref<engine::UiImage> _avataPanel;
  engine::Ref<Datas::ChangeAvataData> _data;
  std::function<void(engine::Ref<UIAvataCellItemView>)> OnSelect;

  /// Shows item `dataIndex` (none: an empty place) and takes the click callback.
  void SetData(std::int32_t dataIndex, engine::Ref<Datas::ChangeAvataData> data,
               std::function<void(engine::Ref<UIAvataCellItemView>)> onSelect);
  void SelectedChanged(bool selected);
  /// The item's click; the first avatar stands for the social-login picture and
  /// ignores clicks while there is none.
  void OnSelected();

  void Awake() override;
  void OnDestroy() override;
};

class UIFlagCellItemView : public MonoBase {
 public:
  std::int32_t DataIndex = 0;
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::UiImage> _selectionPanel;
  engine::Ref<engine::UiImage> _selectLight;
  engine::Ref<engine::UiImage> _flagPanel;
  engine::Ref<Datas::ChangeAvataData> _data;
  std::function<void(engine::Ref<UIFlagCellItemView>)> OnSelect;

  void SetData(std::int32_t dataIndex, engine::Ref<Datas::ChangeAvataData> data,
               std::function<void(engine::Ref<UIFlagCellItemView>)> onSelect);
  void SelectedChanged(bool selected);
  void OnSelected();

  void Awake() override;
  void OnDestroy() override;
};

/// One grid row of the avatar picker.
class UIAvataCells : public RecyclingScrollerCell {
 public:
  std::vector<engine::Ref<UIAvataCellItemView>> rowCellViews;

  /// Item views show items `startingIndex`, `startingIndex` + 1...; places past the list stay empty.
  void SetData(const std::vector<engine::Ref<Datas::ChangeAvataData>>& data, std::int32_t startingIndex,
               std::function<void(engine::Ref<UIAvataCellItemView>)> onSelect);

  void Awake() override;
};

/// One grid row of the flag picker.
class UIFlagCellIs : public RecyclingScrollerCell {
 public:
  std::vector<engine::Ref<UIFlagCellItemView>> rowCellViews;

  void SetData(const std::vector<engine::Ref<Datas::ChangeAvataData>>& data, std::int32_t startingIndex,
               std::function<void(engine::Ref<UIFlagCellItemView>)> onSelect);

  void Awake() override;
};

}  // namespace Pelorin::Match3::Views
