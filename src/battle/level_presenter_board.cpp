// The battle driver's board-wide operations: the reshuffle of a board without a move
// and the skulls that fly back onto the board after one exploded.
#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "board_view/items/hero_item_views.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Views::ItemView;

namespace {
// The reshuffle's animation: a step back, an overshoot past the cell and a settle.
constexpr float kShuffleSeconds = 0.85f;
// The three steps take 0.2 + 0.4 + 0.2 = 0.8 seconds, just inside the 0.85 that `ShuffleItems`
// reports to its caller.
constexpr float kShuffleBackSeconds = 0.2f;
constexpr float kShuffleOvershootSeconds = 0.4f;
constexpr float kShuffleSettleSeconds = 0.2f;
constexpr float kShuffleReach = 0.4f;

constexpr float kSkullFlightSeconds = 0.5f;
constexpr float kSkullShrinkSeconds = 0.3f;
constexpr float kSkullSoundVolume = 0.2f;
constexpr float kLateRemoveSeconds = 0.3f;

// Equal points give a zero vector instead of a division by zero. An item dealt back to its own
// cell therefore stays still through all three steps.
glm::vec3 UnitToward(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  return length > 0.0f ? d / length : glm::vec3(0.0f);
}

// With a reach of 0.4, an item going from x = 1 to x = 3 first backs off to 0.6, then runs on to
// 3.4 and settles at 3.
void AnimateShuffle(const engine::Ref<ItemView>& item, glm::vec3 target) {
  auto tsfm = item->transform;
  if (!tsfm) return;
  const glm::vec3 from = tsfm->Position();
  const glm::vec3 d = UnitToward(from, target);
  auto sequence = engine::tweens::MakeSequence();
  sequence->Append(engine::tweens::Move(tsfm, from - kShuffleReach * d, kShuffleBackSeconds));
  sequence->Append(engine::tweens::Move(tsfm, target + kShuffleReach * d, kShuffleOvershootSeconds));
  sequence->Append(engine::tweens::Move(tsfm, target, kShuffleSettleSeconds));
}

void PlayOnce(const char* sound) {
  if (SignalBus::OnPlayAudioOnce) SignalBus::OnPlayAudioOnce(sound, kSkullSoundVolume);
}
}  // namespace

// Collects the items column by column, lets the item presenter deal the colour grid anew, then
// finds an item for each cell. The links between cells and items change only after every pairing
// is chosen.
float LevelPresenter::ShuffleItems(bool isImmediately) {
  PATCHABLE(ShuffleItems, isImmediately);
  const int width = GridPresenter->Width;
  const int height = GridPresenter->Height;
  ItemPresenter::ColorGrid colors(static_cast<std::size_t>(width), std::vector<std::int32_t>(height, 0));
  std::vector<engine::Ref<ItemView>> items;
  // A hole holds no item: it stays empty (colour 0, which the deal leaves in place).
  const auto itemAt = [this](int x, int y) -> engine::Ref<ItemView> {
    auto cell = GetGrid(x, y);
    return cell && cell->Exists ? cell->MatchItem : nullptr;
  };
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      auto item = itemAt(x, y);
      if (!item) continue;
      colors[x][y] = static_cast<std::int32_t>(item->ColorType);
      items.push_back(item);
    }
  const auto dealt = ItemPresenter->ShuffleDatas(colors, Datas::BattleInfo::ColorNum(), width, height);
  // Items move, none is made or recoloured: each cell takes the first item left of
  // its new colour, or the first item left when none of that colour is.
  std::vector<std::pair<engine::Ref<ItemView>, CellRef>> moves;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      if (!itemAt(x, y)) continue;
      // With items of colours 2, 1, 1 and cells dealt 1, 2, 3, the first cell takes the second
      // item, the next takes the first, and the last, finding no 3, takes the remaining 1.
      auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        return static_cast<std::int32_t>(item->ColorType) == dealt[x][y];
      });
      // The list cannot be empty here: it began with one item per occupied cell, and each such
      // cell removes exactly one.
      if (it == items.end()) it = items.begin();
      moves.emplace_back(*it, GetGrid(x, y));
      items.erase(it);
    }
  for (const auto& [item, cell] : moves) {
    // In the immediate case no tween is started and only the links change; the returned duration
    // is the same.
    if (!isImmediately) AnimateShuffle(item, cell->Position());
    item->Cell = cell;
    cell->MatchItem = item;
  }
  return kShuffleSeconds;
}

void LevelPresenter::HandleExplodeSkull(CellRef cell) {
  PATCHABLE(HandleExplodeSkull, cell);
  auto cells = engine::List<CellRef>::New();
  cells.Add(cell);
  CreateSkulls(cells);
}

void LevelPresenter::CreateSkulls(engine::List<CellRef> cells) {
  PATCHABLE(CreateSkulls, cells);
  if (!cells || !FXPresenter) return;
  for (const auto& cell : cells) {
    if (!cell) continue;
    auto skull = engine::MakeRef<Datas::SkullGo>();
    skull->Go = FXPresenter->CreateRotatedBone(cell->Position());
    // The flying skull takes over the mark of a skull a hero skill placed, so the mark
    // goes with it and is not read again from the item it leaves.
    if (auto item = engine::RefCast<Views::SkullItemView>(cell->MatchItem)) {
      skull->IsCreatedBySkill = item->IsCreatedBySkill;
      item->IsCreatedBySkill = false;
    }
    _skullGos.Add(skull);
  }
}

// Returns true as soon as the flights have started; the new skull items appear only when each
// flight completes, 0.5 + 0.3 = 0.8 seconds later.
bool LevelPresenter::FlySkulls() {
  PATCHABLE(FlySkulls);
  const int waiting = _skullGos.Count();
  if (waiting == 0) return false;
  // With three skulls waiting and two targets, the oldest is removed and the other two fly. With
  // no targets all of them shrink away, and the result is still true.
  auto targets = Utilities::Match3Util::FindProperPreSkulls(waiting);
  const int landing = targets ? targets.Count() : 0;
  // Fewer targets than skulls: the oldest skulls shrink away.
  while (_skullGos.Count() > landing) RemoveSkullGo(_skullGos[0]);
  engine::Weak<LevelPresenter> self(this);
  for (int i = 0; i < landing; ++i) {
    auto skull = _skullGos[i]->Go;
    auto target = targets[i];
    auto previous = target->MatchItem;
    // The colour is read at take-off and carried to the landing, where the new skull item takes it
    // on.
    const auto color = previous ? previous->ColorType : Types::ColorType::None;
    PlayOnce("Skill_Skeleton_2");
    if (!skull) continue;
    auto tsfm = skull->GetTransform();
    auto sequence = engine::tweens::MakeSequence();
    sequence->Append(engine::tweens::Move(tsfm, target->Position(), kSkullFlightSeconds));
    sequence->Join(engine::tweens::Scale(tsfm, glm::vec3(1.5f, 1.5f, 1.0f), kSkullFlightSeconds));
    sequence->Append(engine::tweens::Scale(tsfm, glm::vec3(0.5f, 0.5f, 1.0f), kSkullShrinkSeconds));
    sequence->OnComplete([self, skull, target, previous, color] {
      PlayOnce("Skill_Skeleton_3");
      if (skull && skull->IsAlive()) skull->DestroyLater();
      // The flying object is destroyed before this check, so it goes away even when the driver no
      // longer exists; only the new item is left out.
      auto driver = self.Lock();
      if (!driver || !driver->ItemPresenter) return;
      auto item = driver->ItemPresenter->CreateItem(target, Types::ItemType::Skull, color,
                                                    Types::CoverType::None, Types::Direction::None);
      if (!item) return;
      // The one-turn state has to be copied before the old item is removed two lines further on.
      if (previous) item->SetOneTurn(previous);
      item->PlayAnim("Showup");
      if (previous) previous->RemoveItem();
    });
  }
  // The list can be emptied while the skulls are still in the air, because each completion handler
  // holds its own reference to its skull.
  _skullGos.Clear();
  return true;
}

// The record is taken by value, so it stays valid while its entry leaves the list, even when the
// caller passes `_skullGos[0]`. The visible object outlives the entry by the 0.3 seconds of its
// shrinking.
void LevelPresenter::RemoveSkullGo(engine::Ref<Datas::SkullGo> skullGo) {
  PATCHABLE(RemoveSkullGo, skullGo);
  if (!skullGo) return;
  if (skullGo->Go) LateRemoveTsfm(skullGo->Go->GetTransform(), kLateRemoveSeconds);
  _skullGos.Remove(skullGo);
}

void LevelPresenter::ClearSkullGos() {
  PATCHABLE(ClearSkullGos);
  // Shrinks the objects directly instead of calling `RemoveSkullGo`, which would change the list
  // during the loop.
  for (const auto& skull : _skullGos)
    if (skull && skull->Go) LateRemoveTsfm(skull->Go->GetTransform(), kLateRemoveSeconds);
  _skullGos.Clear();
}

// The handlers answer through the flag passed to them; with none bound it stays false.
bool LevelPresenter::CallDropEnd() {
  PATCHABLE(CallDropEnd);
  bool needDrop = false;
  if (SignalBus::OnDropEnd) SignalBus::OnDropEnd(needDrop);
  return needDrop;
}

void LevelPresenter::LateRemoveTsfm(TransformRef tsfm, float duration) {
  PATCHABLE(LateRemoveTsfm, tsfm, duration);
  if (!tsfm) return;
  // The tween's end holds the transform weakly and checks that the object is alive, since
  // something else may destroy it during the shrinking.
  engine::Weak<engine::Transform> target(tsfm);
  engine::tweens::Scale(tsfm, 0.0f, duration)->SetEase(engine::Ease::Linear).OnComplete([target] {
    if (auto t = target.Lock())
      if (auto object = t->GetSceneObject(); object && object->IsAlive()) object->DestroyLater();
  });
}

}  // namespace Pelorin::Match3::Presenters
