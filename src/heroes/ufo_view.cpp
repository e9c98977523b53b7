/*
 * Takes the items of two drawn colours off the board, scores their cells and then empties them.
 * IEExecuteCard drives the use: IETakeAwayItems draws the colours, collects the cells, wobbles the
 * items and sends them off, leaving the cells in `_scoreCells`. The scoring and removing loops
 * then read that list, so it must not change until both are done. The wobble has no end of its
 * own; FlyTsfm kills it before a flight, and cancel and quit call SettleBoardItems for items
 * caught midway.
 */
#include "heroes/ufo_view.h"

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "heroes/skill_steps.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Types::ItemType;

namespace {
constexpr float kShowToTake = 1.4f;  ///< seconds after the portrait
constexpr float kWobbleInterval = 0.05f;
constexpr float kWobbleTime = 0.8f;  ///< seconds every item wobbles before the first flies
constexpr float kFlyInterval = 0.05f;
constexpr float kFlyTime = 0.3f;
constexpr float kWobbleRadius = 0.15f;  ///< world units round the item's place
constexpr std::int32_t kFlyingOrder = 150;
constexpr int kPathResolution = 10;
constexpr int kFirstDrawnColour = static_cast<int>(Types::ColorType::Color1);

}  // namespace

void UfoView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_attractPoint, "AttractPoint");
}

void UfoView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
}

void UfoView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Pirate", "Skill_Pirate_1");
  RunSkill(IEExecuteCard());
}

void UfoView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void UfoView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  SettleBoardItems();
}

void UfoView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // The routines stop before the items settle; otherwise IETakeAwayItems could go on to wobble or
  // send off items that were just put back.
  engine::StopAllRoutines(*this);
  SettleBoardItems();
}

std::vector<Types::ColorType> UfoView::DrawColours() {
  PATCHABLE(DrawColours);
  _colorIndexs.Clear();
  const int colours = Datas::BattleInfo::ColorNum();
  for (int i = 0; i < colours; ++i) _colorIndexs.Add(i);
  // A board of fewer than two colours gives what it has; no draw is made from nothing.
  std::vector<Types::ColorType> drawn;
  for (int n = 0; n < 2 && !_colorIndexs.IsEmpty(); ++n) {
    // Removing the drawn entry keeps the colours different. With four colours the list is 0, 1, 2,
    // 3; drawing position 1 gives number 1 and leaves 0, 2, 3, so position 1 in the next draw
    // gives number 2. Adding `kFirstDrawnColour` turns a number into a colour.
    const int k = Tools::RandomTool::Range(0, _colorIndexs.Count());
    drawn.push_back(static_cast<Types::ColorType>(_colorIndexs[k] + kFirstDrawnColour));
    _colorIndexs.RemoveAt(k);
  }
  return drawn;
}

BaseSkillView::CellList UfoView::CellsOfColour(Types::ColorType color) {
  PATCHABLE(CellsOfColour, color);
  return BoardCellsWhere([color](const CellRef& cell) {
    const auto& item = cell->MatchItem;
    return item && item->ColorType == color && item->ItemType != ItemType::Diamond &&
           item->ItemType != ItemType::Butterfly;
  });
}

engine::Routine UfoView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(kShowToTake);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Pirate_2"));
  co_await IETakeAwayItems();
  if (_backFXAnim) _backFXAnim->Play("Hide");
  co_await engine::WaitSeconds(1.0);
  for (const auto& cell : _scoreCells) {
    if (auto item = cell->MatchItem) {
      // The multipliers go onto the item before the signal is raised, so that handlers of
      // OnExplodeCell find the final value. The items are removed only in a later loop, because
      // the signal needs them still on their cells.
      item->Multiple *= Utilities::Match3Util::GetModeCellMultiple(cell);
      item->Multiple *= Utilities::Match3Util::GetModeItemMultiple(item);
    }
    Raise(SignalBus::OnExplodeCell, cell);
  }
  co_await engine::WaitSeconds(0.5);
  for (const auto& cell : _scoreCells) {
    if (auto item = cell->MatchItem) item->RemoveItem();
    cell->MatchItem = nullptr;
  }
  co_await engine::WaitSeconds(0.5);
  RunSkill(IEFinishAnim());
}

engine::Routine UfoView::IETakeAwayItems() {
  PATCHABLE_ROUTINE(IETakeAwayItems);
  _scoreCells.Clear();
  // Colours and cells are fixed here, before the first pause. Wobble, flight and scoring all use
  // these same lists, so nothing that changes on the board meanwhile alters the choice.
  const auto colours = DrawColours();
  std::vector<CellList> lists;
  for (auto colour : colours) lists.push_back(CellsOfColour(colour));
  for (const auto& list : lists)
    for (const auto& cell : list) {
      if (HasSceneObject(cell->MatchItem)) ShakeTsfm(cell->MatchItem->transform);
      // The pause is spent even on a cell whose item cannot wobble. With 18 cells the wobbles
      // start over 0.9 seconds, and the first flight follows 0.8 seconds later.
      co_await engine::WaitSeconds(kWobbleInterval);
    }
  co_await engine::WaitSeconds(kWobbleTime);
  // Without a point of its own the saucer takes the items into the hero's portrait.
  const glm::vec3 to = _attractPoint ? _attractPoint->Position()
                       : _animRoot   ? _animRoot->Position()
                                     : GetTransform()->Position();
  // The first colour flies in board order, the second from its last cell back.
  for (std::size_t n = 0; n < lists.size(); ++n) {
    const auto& list = lists[n];
    for (int i = 0; i < list.Count(); ++i) {
      // For a second list of three cells the order is 2, 1, 0.
      Fly(list[n == 0 ? i : list.Count() - 1 - i], to);
      co_await engine::WaitSeconds(kFlyInterval);
    }
  }
  // The last flight is still under way here, as it takes 0.3 seconds and only one `kFlyInterval`
  // has passed. The one-second pause in IEExecuteCard lets it land and burst before the scoring.
  for (const auto& list : lists)
    for (const auto& cell : list) _scoreCells.Add(cell);
  co_await engine::NextFrame();
}

void UfoView::Fly(const CellRef& cell, glm::vec3 to) {
  auto item = cell->MatchItem;
  if (!HasSceneObject(item)) return;
  item->SetOrder(kFlyingOrder);
  FlyTsfm(item->transform, to, [item] {
    item->PlayAnim("PreExplode");
    item->PlayAnim("Explode");
  });
}

void UfoView::ShakeTsfm(engine::Ref<engine::Transform> tsfm) {
  PATCHABLE(ShakeTsfm, tsfm);
  if (!tsfm || !tsfm->GetSceneObject()) return;
  const glm::vec3 p = tsfm->Position();
  // The points lie below, right of, above and left of the item's place. The item first moves to
  // the left one in 0.2 seconds, and the laps start from there without a jump.
  const std::vector<glm::vec3> points{
      p - glm::vec3(0.0f, kWobbleRadius, 0.0f), p + glm::vec3(kWobbleRadius, 0.0f, 0.0f),
      p + glm::vec3(0.0f, kWobbleRadius, 0.0f), p - glm::vec3(kWobbleRadius, 0.0f, 0.0f)};
  // Each item gets its own lap time, so the items wobble out of step with one another.
  const float lap = engine::Random::Range(0.4f, 0.7f);
  auto t = tsfm;
  auto settle = engine::tweens::Move(t, points.back(), 0.2f);
  settle->OnComplete([t, points, lap] {
    if (!t || !t->GetSceneObject()) return;
    // Each lap starts and ends at the fourth point.
    auto loop = engine::tweens::Path(t, points, lap, engine::PathType::CatmullRom, kPathResolution);
    loop->SetEase(engine::Ease::Linear).SetLoops(-1);
  });
}

void UfoView::FlyTsfm(engine::Ref<engine::Transform> tsfm, glm::vec3 dest, Action onComplete) {
  PATCHABLE(FlyTsfm, tsfm, dest, onComplete);
  if (!tsfm || !tsfm->GetSceneObject()) return;
  // The endless lap has to end first, or it would keep writing the position while the flight moves
  // the item.
  engine::TweenEngine::Main().KillTarget(*tsfm);
  auto flight = engine::tweens::Move(tsfm, dest, kFlyTime);
  flight->SetEase(engine::Ease::InQuad);
  if (onComplete) flight->OnComplete(onComplete);
}

engine::Routine UfoView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  // The portrait stays up through this delay and is hidden just before the skill finishes.
  co_await engine::WaitSeconds(_endDelay);
  HidePortrait();
  FinishCard();
}

}  // namespace Pelorin::Match3::Views
