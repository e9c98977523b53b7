// The effects that show what a special element or a mode or hero item takes: the
// rainbow's wave, the arrow's rocket, the skull's rings, the mushroom's and the
// diamond's flyers and the monster's stars. They change no battle state but the
// items' `IsSkillSelected` marks.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/items/element_item_views.h"
#include "config/datas/fx_datas.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Presenters {

using engine::Ref;
using Tools::SignalBus;
using Types::ColorType;
using Types::FXType;
using Types::ItemType;

namespace {

constexpr float kRainbowSecondsPerUnit = 0.05f;  // the wave spreads 20 units a second
// Seconds from the call to the "Skill" clip; the rocket starts to pull back at the same moment.
constexpr float kArrowAim = 0.2f;
// Delay for each cell of distance from the arrow, counted from the end of the pull-back: a cell 3
// away lights after 0.21 s.
constexpr float kArrowStepSeconds = 0.07f;
constexpr float kSkullRingSeconds = 0.1f;
constexpr int kLightOrder = 50;

// Hands the same tween back, so that it can be built and eased inside an `Append` or `Insert`
// call.
template <class T>
Ref<T> Eased(Ref<T> tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

// Whether the item can still carry a highlight. A delayed call has to ask again when it fires,
// because the item may start to explode or lose its transform during the wait.
bool Shown(const FXPresenter::ItemRef& item) { return item && item->transform && !item->IsExploding; }

/// The first occurrence of each cell, in order.
std::vector<FXPresenter::CellRef> Distinct(const FXPresenter::Cells& cells) {
  std::vector<FXPresenter::CellRef> out;
  if (!cells) return out;
  for (const auto& cell : cells)
    if (cell && std::find(out.begin(), out.end(), cell) == out.end()) out.push_back(cell);
  return out;
}

}  // namespace

// The effect is created under the item's transform and then handed to `CreateExternal`. Only a
// missing item, transform or loader is caught here; whether the item is exploding or already lit
// is for the caller to test.
void FXPresenter::AttachHighlight(const ItemRef& item, FXType fxType) {
  if (!item || !item->transform || !_battleResourceLoader) return;
  auto fx = _battleResourceLoader->InstantiateFX(fxType, item->Position(), item->Rotation(), item->transform);
  if (!fx) return;
  PlayOnce(fx, "Default");
  item->CreateExternal(engine::List<Ref<engine::Transform>>{fx->GetTransform()});
}

void FXPresenter::InstantiateFXCommonLightExternal(const CellRef& cellView) {
  PATCHABLE(InstantiateFXCommonLightExternal, cellView);
  if (cellView && Shown(cellView->MatchItem))
    AttachHighlight(cellView->MatchItem, GetFXCommonLightType(cellView));
}

// ---- Rainbow

void FXPresenter::ShowRainbow(CellRef specialCell, Cells cells) {
  PATCHABLE(ShowRainbow, specialCell, cells);
  if (!specialCell) return;
  if (specialCell->Cover) specialCell->Cover->PreShowEffect();
  // The loop below uses each cell unchecked and lights it once, so nulls and repeats have to go
  // first.
  auto list = Distinct(cells);
  // The rainbow's own cell is lit too: at distance 0 its delay is 0.
  if (std::find(list.begin(), list.end(), specialCell) == list.end()) list.push_back(specialCell);
  const glm::vec3 from = specialCell->Position();
  for (const auto& cell : list) {
    // The item is taken now, not when the wave arrives, so the highlight goes to this item even if
    // the cell holds another one by then.
    const auto item = cell->MatchItem;
    if (!item) continue;
    const FXType kind = GetFXCommonLightType(cell);
    // A cell 4 units away lights after 4 * 0.05 = 0.2 s.
    const float delay = glm::distance(from, cell->Position()) * kRainbowSecondsPerUnit;
    _lurvikTools->LateExec(delay, [self = Ref(this), item, kind] {
      if (Shown(item)) self->AttachHighlight(item, kind);
    });
  }
}

// ---- Arrow

void FXPresenter::ShowArrow(CellRef specialCell, Cells cells) {
  // Works in two stages: a wait to aim, then a sequence that moves the rocket. The cells light on
  // timers of their own, started when the pull-back ends; nothing measures where the rocket is.
  PATCHABLE(ShowArrow, specialCell, cells);
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("VS_mixer_rocket");
  const auto arrow = specialCell ? engine::RefCast<Views::ArrowItemView>(specialCell->MatchItem) : nullptr;
  if (!arrow || !arrow->RocketParent || !arrow->transform) return;
  arrow->SetOrder(109);
  const auto owner = arrow->transform->GetSceneObject();
  auto aim = _lurvikTools->DOLateExec(kArrowAim, [self = Ref(this), arrow, specialCell, cells] {
    // The arrow may have lost its transform or rocket during the wait, so both are tested again.
    if (!arrow->transform || !arrow->RocketParent) return;
    const auto owner = arrow->transform->GetSceneObject();
    // Without a clip player neither the rocket nor the highlights start.
    if (!owner->GetComponent<engine::ClipPlayer>()) return;
    arrow->Play("Skill");
    const auto rocket = arrow->RocketParent;
    // The rocket's own +X axis in its parent's space, which is the space `LocalMove` works in.
    const glm::vec3 dir = rocket->LocalRotation() * glm::vec3(1, 0, 0);
    // One unit back and twelve ahead of the rest position: the flight covers 13 units, which at 20
    // units a second takes 0.65 s.
    const glm::vec3 start = rocket->LocalPosition(), back = start - dir, far = start + 12.0f * dir;
    auto run = engine::tweens::MakeSequence();
    auto backward = Eased(engine::tweens::LocalMove(rocket, back, 0.3f), engine::Ease::OutQuad);
    backward->OnComplete([self, specialCell, cells] {
      const FXType kind = self->GetFXCommonLightType(specialCell);
      for (const auto& cell : cells) {
        const auto item = cell ? cell->MatchItem : nullptr;
        // Items already lit by another effect are left out, so that they don't get a second
        // highlight.
        if (!item || !item->transform || item->HasExternal || item->FXCommonLight ||
            !item->IsExplodeAvailable)
          continue;
        // Steps along the arrow's line: the column difference, or the row difference when both
        // share a column. A cell two rows up in the same column gives 2 and lights after 0.14 s.
        const int k = specialCell->X != cell->X ? std::abs(specialCell->X - cell->X)
                                                : std::abs(specialCell->Y - cell->Y);
        self->_lurvikTools->DOLateExec(kArrowStepSeconds * static_cast<float>(k),
                                       item->transform->GetSceneObject(), [self, item, cell, kind] {
                                         // An item that has left its cell since the timer began is
                                         // not on the rocket's path any more and stays unlit.
                                         if (item->Cell.Lock() == cell) self->AttachHighlight(item, kind);
                                       });
      }
    });
    // Pull-back 0.3 s, hold 0.1 s, flight 0.65 s: about 1.05 s in all.
    run->Append(backward);
    run->AppendInterval(0.1f);
    run->Append(Eased(engine::tweens::LocalMove(rocket, far, glm::distance(back, far) / 20.0f),
                      engine::Ease::Linear));
    run->SetLink(*owner, engine::LinkBehaviour::CompleteOnDisable);
  });
  if (aim && owner) aim->SetLink(*owner);
}

// ---- Skull

void FXPresenter::ShowSkullBack(CellRef cell, Cells cells) {
  // Everything, including the choice of cells for each ring, happens half a second after the call.
  PATCHABLE(ShowSkullBack, cell, cells);
  if (!cell) return;
  _lurvikTools->DOLateExec(0.5f, [self = Ref(this), cell, cells] {
    // A copy, because cells are erased from it as they are given to a ring; the caller's list
    // keeps its content.
    std::vector<CellRef> left =
        cells ? std::vector<CellRef>(cells.begin(), cells.end()) : std::vector<CellRef>{};
    const FXType kind = self->GetFXCommonLightType(cell);
    // Without a grid the width is 0 and no ring is shown.
    const int width = self->_levelPresenter && self->_levelPresenter->GridPresenter
                          ? self->_levelPresenter->GridPresenter->Width
                          : 0;
    // Ring j takes the cells whose column or row offset is j + 1. One match is enough: a cell 3
    // columns and 1 row away belongs to the first ring, not the third. The skull's own cell has
    // offset 0 both ways and never matches.
    for (int j = 0; j < width; ++j) {
      for (;;) {
        const auto at = std::find_if(left.begin(), left.end(), [&](const CellRef& c) {
          return c && (std::abs(c->X - cell->X) == j + 1 || std::abs(c->Y - cell->Y) == j + 1);
        });
        if (at == left.end()) break;
        const auto ringCell = *at;
        // Erasing ends the inner search once the ring is used up, and keeps a later ring from
        // lighting the same cell again.
        left.erase(at);
        self->_lurvikTools->DOLateExec(kSkullRingSeconds * static_cast<float>(j), [self, ringCell, kind] {
          // Unlike in `ShowRainbow`, the item is read when the ring fires, so whatever sits in the
          // cell at that moment is lit.
          const auto item = ringCell->MatchItem;
          if (!item || item->HasExternal || item->FXCommonLight) return;
          // Duration 0 makes a light with no timer of its own; it is handed to the item through
          // `CreateExternal`.
          if (auto light = self->ShowLight(kind, ringCell->Position(), 0, kLightOrder))
            item->CreateExternal(engine::List<Ref<engine::Transform>>{light->GetTransform()});
        });
      }
    }
  });
}

// ---- Mushroom and diamond flyers

FXType FXPresenter::GetMushroomFlyerPointType(CellRef cell) {
  PATCHABLE(GetMushroomFlyerPointType, cell);
  const auto color = cell && cell->MatchItem ? cell->MatchItem->ColorType : ColorType::None;
  if (color == ColorType::Color1 || color == ColorType::Color2)
    return color == SelfColor() ? FXType::FX_Mushroom_Match_Fly1 : FXType::FX_Mushroom_Match_Fly2;
  // Relies on four consecutive values from `Color3` on and from `FX_Mushroom_Match_Fly3` on: the
  // colour after `Color3` gives index 1 and the flyer after `Fly3`. Reordering either enum breaks
  // the mapping.
  const int index = static_cast<int>(color) - static_cast<int>(ColorType::Color3);
  if (index >= 0 && index < 4)
    return static_cast<FXType>(static_cast<int>(FXType::FX_Mushroom_Match_Fly3) + index);
  return FXType::FX_Mushroom_Match_Fly1;
}

// The flyer first drifts to a random point near its start, pauses, then follows a bent path to
// `endPos` while it changes size. `onComplete` runs at the end of that path; without a config or a
// flyer it never runs, so callers must not hang game logic on it.
float FXPresenter::ShowMushroomFlyTo(glm::vec3 createPos, FXType fxType, glm::vec3 endPos,
                                     Action onComplete) {
  PATCHABLE(ShowMushroomFlyTo, createPos, fxType, endPos, onComplete);
  if (!_fxConfig) return 0;
  const auto& c = *_fxConfig;
  auto flyer = Spawn(fxType, createPos);
  if (!flyer) return c.Score1Duration + c.Score2Duration;  // no template: no flyer and no arrival
  const auto t = flyer->GetTransform();
  // An earlier flight leaves a pooled flyer at `Score2EndScale`, so the size is reset before each
  // use.
  t->SetLocalScale(glm::vec3(1.0f));
  const glm::vec3 start = _lurvikTools->GetRandomPos(createPos, c.Score1XOffset, c.Score1YOffset);
  const float pause = engine::Random::Range(c.Score1MinDelay, c.Score1MaxDelay);
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("Skill_Mushroom_4");
  Eased(engine::tweens::Move(t, start, c.Score1Duration), c.Score1MoveEase)
      ->OnComplete([self = Ref(this), flyer, t, endPos, pause, onComplete] {
        const auto& c = *self->_fxConfig;
        // Bends the path to one side or the other at random. With a factor of 0.2 and x running
        // from 0 to 10, the middle point lies at x = 2 or x = 8, halfway up in y.
        const float side =
            engine::Random::Value() < 0.5f ? c.Score2OffsetFactor : 1.0f - c.Score2OffsetFactor;
        // Read only now, since the first move has taken the flyer away from `createPos`.
        const glm::vec3 from = t->Position();
        const glm::vec3 mid(from.x + (endPos.x - from.x) * side, from.y + (endPos.y - from.y) * 0.5f,
                            endPos.z);
        auto flight = engine::tweens::MakeSequence();
        auto path = Eased(engine::tweens::Path(t, {from, mid, endPos}, c.Score2Duration), c.Score2Ease);
        path->OnComplete([self, flyer, onComplete] {
          if (onComplete) onComplete();
          // The flyer stays at its target for a moment after `onComplete` before it goes back to
          // the pool.
          self->_lurvikTools->LateExec(self->_fxConfig->Score2HandleDelay,
                                       [self, flyer] { self->Despawn(flyer); });
        });
        flight->Append(path);
        // Inserted at a time, not appended: the scaling overlaps the path.
        flight->Insert(c.Score2ScaleDelay,
                       Eased(engine::tweens::Scale(t, glm::vec3(c.Score2EndScale, c.Score2EndScale, 1.0f),
                                                   c.Score2ScaleDuration),
                             c.Score2ScaleEase));
        flight->SetDelay(pause);
      });
  return c.Score1Duration + c.Score2Duration;
}

float FXPresenter::ShowMushroom(CellRef cell, Cells cells) {
  PATCHABLE(ShowMushroom, cell, cells);
  const auto source = cell ? cell->MatchItem : nullptr;
  if (!source) return 0;
  // Marked before the loop, so that the mushroom sends no flyer to itself when its own cell is in
  // the list.
  source->IsSkillSelected = true;
  if (!source->HasExternal && !source->FXCommonLight) AttachHighlight(source, GetFXCommonLightType(cell));
  float t = 0;
  bool any = false;
  const FXType flyerKind = GetMushroomFlyerPointType(cell), lightKind = GetFXCommonLightType(cell);
  for (const auto& target : cells ? cells : Cells::New()) {
    const auto item = target ? target->MatchItem : nullptr;
    if (!item || item->IsSkillSelected) continue;
    // The mark is set before the tests below, so an item that gets no flyer still counts as taken.
    item->IsSkillSelected = true;
    if (item->FXCommonLight || item->HasExternal) continue;
    // A moving arrow takes no flyer: it would land where the arrow no longer is.
    if (item->ItemType == ItemType::Arrow && glm::distance(item->Position(), target->Position()) > 1e-4f)
      continue;
    const float d =
        ShowMushroomFlyTo(source->Position(), flyerKind, item->Position(),
                          [self = Ref(this), item, lightKind] { self->AttachHighlight(item, lightKind); });
    // With move durations of 0.3 s and 0.5 s, d is 0.8, t becomes 0.9 and the result is 1.1 s. If
    // no target gets this far the result is 0 and the chain need not wait.
    t = std::max(t, d + 0.1f);
    any = true;
  }
  return any ? t + 0.2f : 0.0f;
}

float FXPresenter::ShowDiamond(CellRef cell, engine::List<ItemRef> items) {
  PATCHABLE(ShowDiamond, cell, items);
  const auto source = cell ? cell->MatchItem : nullptr;
  if (!source) return 0;
  source->IsSkillSelected = true;
  if (!source->HasExternal && !source->FXCommonLight) AttachHighlight(source, GetFXCommonLightType(cell));
  float t = 0;
  bool any = false;
  const FXType flyerKind = GetMushroomFlyerPointType(cell), lightKind = GetFXCommonLightType(cell);
  for (const auto& item : items ? items : engine::List<ItemRef>::New()) {
    // The list holds items of the whole board, so those already exploding, not available or taken
    // by another skill are passed over.
    if (!item || item->IsExploding || !item->IsExplodeAvailable || item->IsSkillSelected) continue;
    item->IsSkillSelected = true;
    if (item->FXCommonLight || item->HasExternal) continue;
    const auto own = item->Cell.Lock();
    // An arrow without a cell, or one away from its cell's centre, is moving and gets no flyer.
    if (item->ItemType == ItemType::Arrow &&
        (!own || glm::distance(item->Position(), own->Position()) > 1e-4f))
      continue;
    const float d = ShowMushroomFlyTo(source->Position(), flyerKind, item->Position(),
                                      [self = Ref(this), item, lightKind] {
                                        // Tested again on arrival, because the item may have begun
                                        // to explode while the flyer was under way.
                                        if (item && !item->IsExploding && item->IsExplodeAvailable)
                                          self->AttachHighlight(item, lightKind);
                                      });
    t = std::max(t, d + 0.1f);
    any = true;
  }
  return any ? t + 0.2f : 0.0f;
}

// ---- Monster

void FXPresenter::ShowMonsterStars(CellRef cell, Cells cells) {
  PATCHABLE(ShowMonsterStars, cell, cells);
  if (!cell || !cells) return;
  for (const auto& target : cells) {
    if (!target) continue;
    auto star = Spawn(FXType::FX_Monster, cell->Position());
    if (!star) continue;
    const glm::vec3 to = target->Position();
    // The star waits 0.1 s, travels for 0.4 s and rests for 0.5 s, so it is back in the pool about
    // one second after the call.
    _lurvikTools->LateExec(0.1f, [self = Ref(this), star, to] {
      engine::tweens::Move(star->GetTransform(), to, 0.4f)->OnComplete([self, star] {
        self->_lurvikTools->LateExec(0.5f, [self, star] { self->Despawn(star); });
      });
    });
  }
}

}  // namespace Pelorin::Match3::Presenters
