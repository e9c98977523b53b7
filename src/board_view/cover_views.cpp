/*
 * Implements the two bases that covers build on, one tied to a cell and one to an item. `Init`
 * links cover and host both ways and sets the draw order from the host's; a cell cover's `Explode`
 * drops both links again. Order, opacity and fade of a cell cover reach all sprite renderers under
 * its object, while an item cover orders only `SpriteImage`.
 */
#include "board_view/cover_views.h"

#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

namespace {

/// Every sprite renderer of the cover's object and its children, hidden ones too.
std::vector<engine::Ref<engine::SpriteRenderer>> SpritesOf(const engine::Component& cover) {
  auto owner = cover.GetSceneObject();
  return owner ? owner->GetComponentsInChildren<engine::SpriteRenderer>(true)
               : std::vector<engine::Ref<engine::SpriteRenderer>>{};
}

}  // namespace

// ---- CellCoverView

CellCoverView::CellCoverView() { PATCHABLE_CONSTRUCTOR(); }

void CellCoverView::Init(const engine::Ref<CellView>& cell) {
  PATCHABLE(Init, cell);
  // `SetCoverOrder` reads `Cell`, so the link has to be set before it; that call is virtual, so a
  // derived cover's own layering runs here.
  Cell = cell;
  cell->Cover = engine::Ref<CellCoverView>(this);
  IsExplodeAvailable = true;
  SetCoverOrder();
}

bool CellCoverView::CanCoverExplode() {
  PATCHABLE(CanCoverExplode);
  return CoverType != Types::CoverType::None && IsExplodeAvailable;
}

void CellCoverView::Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, matchType, onComplete, showItemExplodeAnim);
  // Multiple and score go back to neutral here, so a count that needs the cover's values has to
  // read them before this call.
  Multiple = 1;
  Score = 0;
  if (auto cell = Cell.Lock()) cell->Cover = nullptr;
  Cell = nullptr;
  IsExplodeAvailable = true;
}

void CellCoverView::PreShowEffect() { PATCHABLE(PreShowEffect); }

void CellCoverView::SetCoverOrder() {
  PATCHABLE(SetCoverOrder);
  auto cell = Cell.Lock();
  // A cell at order 10 puts the cover at 11; with the cell gone it draws at 1.
  const int order = (cell ? cell->GetOrder() : 0) + 1;
  for (const auto& sprite : SpritesOf(*this)) sprite->SetSortingOrder(order);
}

void CellCoverView::SetOpacity(float opacity) {
  PATCHABLE(SetOpacity, opacity);
  for (const auto& sprite : SpritesOf(*this)) sprite->SetColor(sprite->GetColor().WithAlpha(opacity));
}

void CellCoverView::FadeIn(float duration) {
  PATCHABLE(FadeIn, duration);
  for (const auto& sprite : SpritesOf(*this)) {
    // One tween per sprite moves only the alpha and reads the colour afresh, so a tint set
    // meanwhile is kept.
    engine::tweens::Property<float>(
        sprite, [](const engine::SpriteRenderer& s) { return s.GetColor().a; },
        [](engine::SpriteRenderer& s, float a) { s.SetColor(s.GetColor().WithAlpha(a)); }, 1.0f, duration);
  }
}

// ---- CoverView

CoverView::CoverView() { PATCHABLE_CONSTRUCTOR(); }

void CoverView::Init(const engine::Ref<ItemView>& item) {
  PATCHABLE(Init, item);
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  _battleConfig = controller ? controller->BattleConfig : nullptr;
  Item = item;
  item->Cover = engine::Ref<CoverView>(this);
  SetCoverOrder(item->GetOrder());
}

void CoverView::SetCoverOrder(std::int32_t order) {
  PATCHABLE(SetCoverOrder, order);
  // Callers pass the item's order, not the cover's: the +1 is added here.
  if (SpriteImage) SpriteImage->SetSortingOrder(order + 1);
}

bool CoverView::CanCoverExplode() {
  PATCHABLE(CanCoverExplode);
  return CoverType != Types::CoverType::None;
}

void CoverView::Explode(Action onComplete) {
  PATCHABLE(Explode, onComplete);
  if (auto item = Item.Lock()) {
    item->RemoveExternal();
    item->RemoveFXLight();
  }
}

}  // namespace Pelorin::Match3::Views
