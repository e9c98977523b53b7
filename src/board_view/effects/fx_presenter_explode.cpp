// Explosion and lightning effects: the glow before an item explodes, the burst or
// beam of each item kind with a burst in its colour, and the bolts of a lightning.
#include <glm/gtc/quaternion.hpp>

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/effects/fx_lightning_view.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/datas/fx_datas.h"
#include "core/lurvik_tools.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Presenters {

using engine::Ref;
using Types::ColorType;
using Types::FXType;
using Types::ItemType;

namespace {

// Where an effect is centred: on the item's cell, in the middle of its row, or in the middle of
// its column.
enum class Place { Cell, RowBeam, ColumnBeam };

/// What one item kind shows: an extra effect at once, then its main effect.
struct ExplodeLook {
  ItemType kind;
  // `None` means no extra effect, and `extraPlace` is then not read.
  FXType extra;
  Place extraPlace;
  FXType main;
  Place mainPlace;
  // 0 returns the effect at the next frame.
  float mainHold;  // seconds
};

constexpr float kHold = 1.2f;
constexpr float kLightningHold = 1.0f;
constexpr float kBurstHold = 1.0f;
constexpr float kColorBurstHold = 3.0f;
constexpr float kExtraHold = 1.2f;
constexpr float kPreExplodeHideSeconds = 0.25f;
constexpr float kSparkSeconds = 0.5f;

// Combined kinds put one part in `extra` and the other in `main`: `HRocketBomb` shows a bomb on
// its cell and a beam along its row. A kind without a row here falls back to `kPlainLook`.
constexpr ExplodeLook kLooks[] = {
    {ItemType::Bomb, FXType::None, Place::Cell, FXType::FX_Bomb, Place::Cell, kHold},
    {ItemType::DoubleBomb, FXType::None, Place::Cell, FXType::FX_Bomb, Place::Cell, kHold},
    {ItemType::HRocket, FXType::None, Place::Cell, FXType::FX_HRocket, Place::RowBeam, kHold},
    {ItemType::VRocket, FXType::None, Place::Cell, FXType::FX_VRocket, Place::ColumnBeam, kHold},
    {ItemType::Lightning, FXType::None, Place::Cell, FXType::FX_Lightning, Place::Cell, kLightningHold},
    {ItemType::DoubleLightning, FXType::None, Place::Cell, FXType::FX_Lightning, Place::Cell, kLightningHold},
    {ItemType::HVRocket, FXType::FX_VRocket, Place::ColumnBeam, FXType::FX_HRocket, Place::RowBeam, kHold},
    {ItemType::HRocketLightning, FXType::FX_Lightning, Place::Cell, FXType::FX_HRocket, Place::RowBeam,
     kHold},
    {ItemType::VRocketLightning, FXType::FX_Lightning, Place::Cell, FXType::FX_VRocket, Place::ColumnBeam,
     kHold},
    {ItemType::HRocketBomb, FXType::FX_Bomb, Place::Cell, FXType::FX_HRocket, Place::RowBeam, kHold},
    {ItemType::VRocketBomb, FXType::FX_Bomb, Place::Cell, FXType::FX_VRocket, Place::ColumnBeam, kHold},
    {ItemType::BombLightning, FXType::FX_Lightning, Place::Cell, FXType::FX_Bomb, Place::Cell, kHold},
};
// Every other kind: a plain burst, gone at the next frame (its 1 s burst follows).
constexpr ExplodeLook kPlainLook{ItemType::None,     FXType::None, Place::Cell,
                                 FXType::FX_Explode, Place::Cell,  0.0f};

// The result refers to one of the constant tables, so it stays valid after the call.
const ExplodeLook& LookOf(ItemType kind) {
  for (const auto& look : kLooks)
    if (look.kind == kind) return look;
  return kPlainLook;
}

/// Rows run across the screen: a row beam is the column beam turned a quarter.
glm::quat RotationOf(Place place) {
  // Minus 90 degrees about Z turns a beam that points up (+Y) to point right (+X).
  return place == Place::RowBeam ? glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1))
                                 : glm::quat(1, 0, 0, 0);
}

}  // namespace

// Board colours 3 to 6 have their own bursts; 1 and 2 follow the players.
FXType FXPresenter::ExplodeColorType(ColorType color) {
  if (color == ColorType::Color1 || color == ColorType::Color2)
    return color == SelfColor() ? FXType::FX_Explode_Color1 : FXType::FX_Explode_Color2;
  // Relies on consecutive enum values: a colour two after `Color3` gives offset 2 and the burst
  // two after `FX_Explode_Color3`. A colour outside these four falls through to the burst of
  // colour 1.
  const int offset = static_cast<int>(color) - static_cast<int>(ColorType::Color3);
  if (offset >= 0 && offset < 4)
    return static_cast<FXType>(static_cast<int>(FXType::FX_Explode_Color3) + offset);
  return FXType::FX_Explode_Color1;
}

void FXPresenter::ShowMainExplode(FXType fxType, glm::vec3 pos, float hold, glm::quat rotation) {
  DespawnLater(Spawn(fxType, pos, rotation), hold);
}

// Shows up to four effects: the extra one, the main one, a plain burst on the cell and, for kinds
// without a look of their own, a burst in the item's colour. An item that no longer has a cell
// shows nothing.
void FXPresenter::ShowExplode(ItemRef item) {
  PATCHABLE(ShowExplode, item);
  auto cell = item ? item->Cell.Lock() : nullptr;
  if (!cell) return;
  if (item->ItemType == ItemType::Treasure) return;  // the chest shows its own opening
  const glm::vec3 p = cell->Position();
  auto grid = _levelPresenter ? _levelPresenter->GridPresenter : nullptr;
  auto placeOf = [&](Place place) {
    Ref<Views::CellView> at;
    // The beam is centred on the board, not on the item: on a board 9 wide it sits at column 4 of
    // the item's row. If there is no grid or no such cell, it falls back to the item's cell.
    if (grid && place == Place::RowBeam) at = grid->GetCell(grid->Width / 2, cell->Y);
    if (grid && place == Place::ColumnBeam) at = grid->GetCell(cell->X, grid->Height / 2);
    return at ? at->Position() : p;
  };
  const ExplodeLook& look = LookOf(item->ItemType);
  // Comes before the `IsExplodeFX` test, so an item that shows its own explosion still gets the
  // extra effect.
  if (look.extra != FXType::None)
    ShowMainExplode(look.extra, placeOf(look.extraPlace), kExtraHold, RotationOf(look.extraPlace));
  if (item->IsExplodeFX) return;  // the item shows the rest itself
  ShowMainExplode(look.main, placeOf(look.mainPlace), look.mainHold, RotationOf(look.mainPlace));
  ShowMainExplode(FXType::FX_Explode, p, kBurstHold, RotationOf(Place::Cell));
  // Only the plain look has `FX_Explode` as its main effect, so this picks the kinds missing from
  // the table.
  if (look.main == FXType::FX_Explode)
    ShowMainExplode(ExplodeColorType(item->ColorType), p, kColorBurstHold, RotationOf(Place::Cell));
}

void FXPresenter::ShowPreExplode(ItemRef item) {
  PATCHABLE(ShowPreExplode, item);
  // `PreExplodeFX` also serves as the guard against a second glow on the same item.
  if (!item || item->ItemType == ItemType::Lightning || item->IsExplodeFX || item->PreExplodeFX) return;
  auto glow = Spawn(FXType::FX_PreExplode, item->Position());
  if (!glow) return;
  PlayOnce(glow, "Default");
  // The glow has no timer; the item keeps it until `HidePreExplode` takes it back.
  item->PreExplodeFX = glow;
}

void FXPresenter::HidePreExplode(ItemRef item) {
  PATCHABLE(HidePreExplode, item);
  if (!item || !item->PreExplodeFX || item->IsExplodeFX) return;
  auto glow = item->PreExplodeFX;
  // Cleared before the fade, so a second call finds nothing to hide and the glow is not returned
  // twice.
  item->PreExplodeFX = nullptr;
  PlayOnce(glow, "Hide");
  DespawnAfterTween(glow, kPreExplodeHideSeconds);
}

void FXPresenter::ShowLightning(CellRef cell, Cells cells) {
  PATCHABLE(ShowLightning, cell, cells);
  if (!cell || !cells) return;
  const glm::vec3 from = cell->Position();
  for (int i = 0; i < cells.Count(); ++i)
    if (const auto& target = cells[i]) ShowOneBolt(from, target->Position());
}

// The bolt grows from `s` to `t`, stays, fades and goes back to the pool; the spark at `t` appears
// at once and runs on its own timer.
void FXPresenter::ShowOneBolt(glm::vec3 s, glm::vec3 t) {
  // The numbers after the colons are used when there is no config.
  const float expand = _fxConfig ? _fxConfig->LightningExpandDuration : 0.2f;
  const float stay = _fxConfig ? _fxConfig->LightningDuration : 0.6f;
  const float hide = _fxConfig ? _fxConfig->LightningHideDuration : 0.3f;
  DespawnAfterTween(Spawn(FXType::FX_LightningDot, t), kSparkSeconds);
  auto bolt = Spawn(FXType::FX_LightningPath, s);
  if (!bolt) return;
  auto view = bolt->GetComponent<Views::FXLightningView>();
  if (!view) {
    // A bolt without a view can't be animated, so it is simply held for the three times together,
    // 1.1 s with the fallback values.
    DespawnAfterTween(bolt, expand + stay + hide);
    return;
  }
  // Invisible and of zero length until the growth starts, because a pooled bolt may still carry
  // its last state.
  view->SetAlpha(0);
  view->SetStartPoint(s);
  view->SetEndPoint(s);
  // Shared, because the tween's callbacks use the value after this function has returned.
  auto grow = std::make_shared<float>(0.0f);
  engine::tweens::To([grow] { return *grow; }, [grow](float v) { *grow = v; }, 1.0f, expand)
      ->OnStart([view] { view->SetAlpha(1); })
      .OnUpdate([view, grow, s, t] {
        // Halfway from x = 2 to x = 6 the end is at x = 4. The z stays that of `s` until the last
        // step sets `t` itself.
        view->SetEndPoint({s.x + (t.x - s.x) * *grow, s.y + (t.y - s.y) * *grow, s.z});
      })
      .OnComplete([view, t] { view->SetEndPoint(t); });
  // `stay` counts from the call, not from the end of the growth. With the fallback values the bolt
  // is full at 0.2 s, starts to fade at 0.6 s and is gone at 0.9 s. A `stay` shorter than `expand`
  // would start the fade while the bolt still grows.
  _lurvikTools->DOLateExec(stay, [self = Ref(this), bolt, view, s, hide] {
    auto fade = std::make_shared<float>(0.0f);
    engine::tweens::To([fade] { return *fade; }, [fade](float v) { *fade = v; }, 1.0f, hide)
        ->OnUpdate([view, fade] { view->SetAlpha(1 - *fade); })
        .OnComplete([self, bolt, view, s] {
          // Collapsed to its start before the return, so that the next user doesn't get the old
          // line.
          view->SetStartPoint(s);
          view->SetEndPoint(s);
          self->Despawn(bolt);
        });
  });
}

}  // namespace Pelorin::Match3::Presenters
