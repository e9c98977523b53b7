/*
 * Fills the picker grids and carries clicks and selection between the items and their views. A row
 * collects its item views in `Awake`, then hands each one an item, or null past the end of the
 * list. An item view shows the picture and subscribes to the item's `selectedChanged`, which
 * switches its light. A click travels the other way, through the view to the `OnSelect` callback,
 * and changes no selection by itself. The avatar and flag versions share the templates below and
 * differ in their picture and in one click rule.
 */
#include "ui/profile/ui_picker_cells.h"

#include <string>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {

// The steps both item views take; `Item` is the view, `ShowPicture` draws its item.
template <class Item>
void FindItemParts(Item& item) {
  // Runs once from each view's `Awake`: the click handler is added without clearing, so a second
  // run would report each click twice. The handler holds the view weakly and does nothing once the
  // view is gone.
  item.container = HomeParts::Object(item, "Container");
  item._selectionPanel = HomeParts::Find<engine::UiImage>(item, "Container/Frame");
  item._selectLight = HomeParts::Find<engine::UiImage>(item, "Container/Light");
  engine::Weak<Item> weak(&item);
  if (auto button = item.Owner().template GetComponent<engine::Button>())
    button->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnSelected();
    });
}

// Each view listens to one item at a time, under its own key: a reused view must
// not silence the view that shows its old item now.
template <class Item>
void StopListening(Item& item) {
  // Removes only this view's handler; other views listening to the same item keep theirs.
  if (item._data) item._data->selectedChanged.Remove(engine::HandlerKey::Of(&item));
}

// Binds a view to an item, or to an empty place when `data` is null. The order matters: the old
// item is let go while `_data` still points to it, and `DataIndex` and `_data` are set before
// `showPicture`, which reads both.
template <class Item, class Callback, class ShowPicture>
void ShowItem(Item& item, std::int32_t dataIndex, engine::Ref<Datas::ChangeAvataData> data, Callback onSelect,
              ShowPicture showPicture) {
  item.OnSelect = std::move(onSelect);
  HomeParts::SetActive(item.container, static_cast<bool>(data));
  StopListening(item);
  item.DataIndex = dataIndex;
  item._data = data;
  // An empty place is hidden with its container, so its old picture and light can stay as they
  // are.
  if (!data) return;
  engine::Weak<Item> weak(&item);
  // Clears this view's key on the new item as well, so that the item holds one handler for the
  // view.
  data->selectedChanged.Remove(engine::HandlerKey::Of(&item));
  data->selectedChanged.Add(engine::HandlerKey::Of(&item), [weak](bool selected) {
    if (auto self = weak.Lock()) self->SelectedChanged(selected);
  });
  showPicture();
  // The event reports only later changes, so the light is first set from the item's present state.
  item.SelectedChanged(data->Selected());
}

template <class Item>
void ShowLight(Item& item, bool selected) {
  if (item._selectLight) item._selectLight->Owner().SetActive(selected);
}

template <class Item>
void PassClick(Item& item) {
  ::Pelorin::Tools::PLDebug::Log("click" + std::to_string(item.DataIndex));
  // The callback receives the view itself, from which it can read `DataIndex` and `_data`.
  if (item.OnSelect) item.OnSelect(engine::Ref<Item>(&item));
}

template <class Row, class Callback>
void FillRow(Row& row, const std::vector<engine::Ref<Datas::ChangeAvataData>>& data,
             std::int32_t startingIndex, const Callback& onSelect) {
  for (std::size_t i = 0; i < row.rowCellViews.size(); ++i) {
    // With `startingIndex` 8, four views and a list of 10, the views get indexes 8 to 11: the
    // first two show items 8 and 9, the last two get null and stay empty. A null view is skipped
    // but still uses up its index.
    const auto index = startingIndex + static_cast<std::int32_t>(i);
    const bool inList = index >= 0 && index < static_cast<std::int32_t>(data.size());
    if (auto& view = row.rowCellViews[i])
      view->SetData(index, inList ? data[static_cast<std::size_t>(index)] : nullptr, onSelect);
  }
}

// A row's item views are its children that carry one, in order.
template <class ItemView, class Row>
void FindRowViews(Row& row) {
  // Starting from an empty list keeps a repeated search from adding the views twice. Only direct
  // children are looked at, and those without an item view leave no gap.
  row.rowCellViews.clear();
  auto t = row.GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (auto view = t->GetChild(i)->Owner().template GetComponent<ItemView>())
      row.rowCellViews.push_back(view);
}

}  // namespace

// ---- Avatar items.

void UIAvataCellItemView::Awake() {
  FindItemParts(*this);
  _avataPanel = HomeParts::Find<engine::UiImage>(*this, "Container/Picture");
}

void UIAvataCellItemView::OnDestroy() {
  // The item may outlive the view, so the handler is taken off before the view goes.
  StopListening(*this);
  MonoBase::OnDestroy();
}

void UIAvataCellItemView::SetData(std::int32_t dataIndex, engine::Ref<Datas::ChangeAvataData> data,
                                  std::function<void(engine::Ref<UIAvataCellItemView>)> onSelect) {
  PATCHABLE(SetData, dataIndex, data, onSelect);
  ShowItem(*this, dataIndex, data, std::move(onSelect), [this] {
    if (!_avataPanel) return;
    auto socialPicture = Services::HttpService::Instance()->UserFBIcon;
    // The social picture goes by place: place 0 shows it whenever there is one, before its table
    // row is looked at. Other places show their row's icon, or no sprite without a row.
    if (socialPicture && DataIndex == 0) {
      _avataPanel->sprite = socialPicture;
      return;
    }
    const auto& row = _data->avataConfig;
    _avataPanel->sprite =
        row ? Services::ConfigResourceLoader::Instance()->GetUserLocalIconImage(row->avataIcon.value_or(""))
            : nullptr;
  });
}

void UIAvataCellItemView::SelectedChanged(bool selected) {
  PATCHABLE(SelectedChanged, selected);
  ShowLight(*this, selected);
}

void UIAvataCellItemView::OnSelected() {
  PATCHABLE(OnSelected);
  // Without a social picture, a click on the item with row id 0 ends here and `OnSelect` is not
  // called.
  const bool standsForSocialPicture = _data && _data->avataConfig && _data->avataConfig->id == 0;
  if (standsForSocialPicture && !Services::HttpService::Instance()->UserFBIcon) return;
  PassClick(*this);
}

// ---- Flag items.

void UIFlagCellItemView::Awake() {
  FindItemParts(*this);
  _flagPanel = HomeParts::Find<engine::UiImage>(*this, "Container/Picture");
}

void UIFlagCellItemView::OnDestroy() {
  StopListening(*this);
  MonoBase::OnDestroy();
}

void UIFlagCellItemView::SetData(std::int32_t dataIndex, engine::Ref<Datas::ChangeAvataData> data,
                                 std::function<void(engine::Ref<UIFlagCellItemView>)> onSelect) {
  PATCHABLE(SetData, dataIndex, data, onSelect);
  ShowItem(*this, dataIndex, data, std::move(onSelect), [this] {
    if (!_flagPanel) return;
    // `ShowItem` calls this only with an item present, so `_data` needs no check; the row may
    // still be null, which clears the sprite.
    const auto& row = _data->flagConfig;
    _flagPanel->sprite =
        row ? Services::ConfigResourceLoader::Instance()->GetCountryFlagSprite(row->flag.value_or(""))
            : nullptr;
  });
}

void UIFlagCellItemView::SelectedChanged(bool selected) {
  PATCHABLE(SelectedChanged, selected);
  ShowLight(*this, selected);
}

void UIFlagCellItemView::OnSelected() {
  PATCHABLE(OnSelected);
  PassClick(*this);
}

// ---- Grid rows.

void UIAvataCells::Awake() { FindRowViews<UIAvataCellItemView>(*this); }

void UIAvataCells::SetData(const std::vector<engine::Ref<Datas::ChangeAvataData>>& data,
                           std::int32_t startingIndex,
                           std::function<void(engine::Ref<UIAvataCellItemView>)> onSelect) {
  PATCHABLE(SetData, data, startingIndex, onSelect);
  FillRow(*this, data, startingIndex, onSelect);
}

void UIFlagCellIs::Awake() { FindRowViews<UIFlagCellItemView>(*this); }

void UIFlagCellIs::SetData(const std::vector<engine::Ref<Datas::ChangeAvataData>>& data,
                           std::int32_t startingIndex,
                           std::function<void(engine::Ref<UIFlagCellItemView>)> onSelect) {
  PATCHABLE(SetData, data, startingIndex, onSelect);
  FillRow(*this, data, startingIndex, onSelect);
}

}  // namespace Pelorin::Match3::Views
