/*
 * Shows skins as a row of cells that slide past a centre, the selected one framed and its
 * neighbours smaller and fainter. UpdateData makes the cells; the carousel then reports positions,
 * which UpdatePosition turns into places, and selections, which UpdateSelection turns into frames
 * and callbacks. Taps and the next and previous steps go through SelectCell to the same
 * UpdateSelection. Cell i shows item i, so _cells and _items have to change together.
 */
#include "home/skins/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/card_pictures.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr float kScrollSeconds = 0.35f;
// Cells beside the centre shrink and fade with their distance, in items.
constexpr float kSideScale = 0.3f;
constexpr float kSideFade = 0.45f;
constexpr glm::vec4 kSelectedFrame{1.0f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kFrame{1.0f, 1.0f, 1.0f, 0.35f};

// Null when the cell has no such child or the child has no image, so callers test the result.
engine::Ref<engine::UiImage> Part(const engine::Ref<engine::SceneObject>& cell, std::string_view path) {
  auto found = cell->GetTransform()->Find(path);
  return found ? found->Owner().GetComponent<engine::UiImage>() : nullptr;
}
}  // namespace

void ScrollView::Awake() {
  if (!scroller) scroller = Owner().GetComponent<engine::SnapCarousel>();
  if (!cellTemplate) cellTemplate = HomeParts::Object(*this, "CellTemplate");
  if (cellTemplate) cellTemplate->SetActive(false);
  Initialize();
}

void ScrollView::Initialize() {
  // Awake may run again after UpdateData has called it, and a second pass would add the carousel
  // handlers twice. Without a scroller the flag stays clear, so a later call can try again.
  if (_initialized || !scroller) return;
  _initialized = true;
  engine::Weak<ScrollView> weak(this);
  Context->OnCellClicked = [weak](std::int32_t index) {
    if (auto self = weak.Lock()) self->SelectCell(index);
  };
  scroller->onPositionChanged.Add([weak](float position) {
    if (auto self = weak.Lock()) self->UpdatePosition(position);
  });
  scroller->onSelectionChanged.Add([weak](int index) {
    if (auto self = weak.Lock()) self->UpdateSelection(index);
  });
}

void ScrollView::UpdateData(std::vector<engine::Ref<Datas::SkinConfig>> items) {
  PATCHABLE(UpdateData, items);
  if (!_initialized) Awake();
  _items = std::move(items);
  // Cells come before the new count, so that an event the carousel raises finds them in place. The
  // last call is needed because fresh cells have not been placed yet.
  MakeCells();
  if (scroller) scroller->SetTotalCount(ItemCount());
  UpdatePosition(scroller ? scroller->Position() : 0.0f);
}

void ScrollView::OnSelectionChanged(std::function<void(std::int32_t)> callback) {
  PATCHABLE(OnSelectionChanged, callback);
  onSelectionChanged = std::move(callback);
}

void ScrollView::OnSelectCardSkinView(std::function<void(std::int32_t)> callback) {
  PATCHABLE(OnSelectCardSkinView, callback);
  onSelectCardSkinVieChanged = std::move(callback);
}

void ScrollView::SelectCell(std::int32_t index) {
  PATCHABLE(SelectCell, index);
  // This also stops the next and previous steps at the ends: with five items, 5 and -1 are
  // dropped.
  if (index < 0 || index >= ItemCount() || index == Context->SelectedIndex) return;
  // Selected before scrolling: if the carousel then reports the same index, UpdateSelection sees
  // no change and the callbacks do not run twice.
  UpdateSelection(index);
  if (scroller) scroller->ScrollTo(index, kScrollSeconds);
}

void ScrollView::SelectNextCell() {
  PATCHABLE(SelectNextCell);
  SelectCell(Context->SelectedIndex + 1);
}

void ScrollView::SelectPrevCell() {
  PATCHABLE(SelectPrevCell);
  SelectCell(Context->SelectedIndex - 1);
}

void ScrollView::UpdateSelection(std::int32_t index) {
  PATCHABLE(UpdateSelection, index);
  if (index == Context->SelectedIndex) return;
  // Stored before the redraw, since DrawCell reads it to pick the frame colour.
  Context->SelectedIndex = index;
  Refresh();
  if (onSelectionChanged) onSelectionChanged(index);
  if (onSelectCardSkinVieChanged) onSelectCardSkinVieChanged(index);
}

void ScrollView::MakeCells() {
  for (auto& cell : _cells) {
    // Destruction is deferred, so old cells are hidden first and do not show beside the new ones.
    cell->SetActive(false);
    cell->DestroyLater();
  }
  _cells.clear();
  if (!cellTemplate) return;
  engine::Weak<ScrollView> weak(this);
  for (std::int32_t i = 0; i < ItemCount(); ++i) {
    auto cell = engine::SceneObject::Instantiate(cellTemplate, GetTransform(), false);
    cell->SetActive(true);
    if (auto button = cell->GetComponent<engine::Button>())
      button->onClick.Add([weak, i] {
        auto self = weak.Lock();
        if (self && self->Context->OnCellClicked) self->Context->OnCellClicked(i);
      });
    _cells.push_back(cell);
    DrawCell(i);
  }
}

void ScrollView::DrawCell(std::int32_t index) {
  const auto& cell = _cells[static_cast<std::size_t>(index)];
  const auto& item = _items[static_cast<std::size_t>(index)];
  // If no picture is found, the cell keeps the template's sprite.
  if (auto icon = Part(cell, "Icon"); icon && item)
    if (auto sprite = Tools::CardPictures::CardImage(item->skin_icon.value_or(""))) icon->sprite = sprite;
  if (auto frame = Part(cell, "Frame"))
    frame->color = index == Context->SelectedIndex ? kSelectedFrame : kFrame;
}

void ScrollView::Refresh() {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(_cells.size()); ++i) DrawCell(i);
}

void ScrollView::UpdatePosition(float position) {
  const float spacing = scroller ? scroller->cellInterval : 0.0f;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(_cells.size()); ++i) {
    const float away = static_cast<float>(i) - position;
    auto rect = engine::RefCast<engine::RectTransform>(_cells[static_cast<std::size_t>(i)]->GetTransform());
    if (!rect) continue;
    rect->SetAnchoredPosition({away * spacing, 0.0f});
    // One item from the centre gives scale 0.7 and alpha 0.55, two give 0.4 and 0.1. Farther out
    // the scale stays at 0.4, while alpha reaches 0 a little past 2.2 items.
    const float scale = std::max(0.4f, 1.0f - kSideScale * std::abs(away));
    rect->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    if (auto icon = Part(_cells[static_cast<std::size_t>(i)], "Icon"))
      icon->color.a = std::clamp(1.0f - kSideFade * std::abs(away), 0.0f, 1.0f);
  }
}

}  // namespace Pelorin::Match3::Views
