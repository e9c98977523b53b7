/*
 * Runs one use of the skill as a chain of routines and callbacks. ExecuteCard measures the cell
 * pitch, shows the tip and opens the board for a pick; the accepted click leads to IEContinueCard,
 * which lights the items of the picked colour, starts four timed hops for each and then raises
 * OnNext. The battle answers through OnContinueSkill, and ContinueSkill runs the blasts and the
 * finish. The stages share _fxLights and the measured pitch, and stay in step by fixed waits, not
 * by waiting for one another. Swipe handlers are cleared for the pick, and each ending puts them
 * back.
 */
#include "heroes/woolly_view.h"

#include "heroes/skill_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "battle/net_service.h"
#include "board/route_records.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_player_view.h"

namespace Pelorin::Match3::Views {

using Presenters::LevelPresenter;
using Tools::SignalBus;
using Types::ColorType;
using Types::ItemType;

namespace {
/// Seconds after the first stage's lights show before the hops start, beyond the scene delay.
constexpr float kLightsSettle = 1.5f;
/// Seconds the lights take to shrink away, and the wait after them.
constexpr float kLightShrink = 0.2f;
// Counted from the start of the shrink, which nobody waits for, so it has to stay longer than
// kLightShrink: 0.2 s of shrinking leaves 0.4 s of quiet before the battle is told to go on.
constexpr float kAfterLights = 0.6f;
/// Seconds before the first hop and its sound.
constexpr float kFirstHop = 0.1f;
/// Extra seconds the first stage waits past the last hop.
constexpr float kHopsSlack = 0.3f;
/// Seconds the second stage's lasting lights show before the blast.
constexpr float kBlastDelay = 0.5f;
/// Seconds the cancelled show's parts take to hide.
constexpr float kCancelHide = 0.5f;
/// Sorting orders: the hopping item above its light, the dyed items just below.
constexpr int kTargetOrder = 120, kTargetLightOrder = 119, kDyedOrder = 118;
constexpr glm::vec3 kTargetLightScale{1.25f, 1.25f, 1.0f};
constexpr float kHopTurn = 10.0f;  ///< degrees an item leans on a sideways hop

bool IsAnyOf(ItemType type, std::initializer_list<ItemType> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Colours without a case of their own share the green light, so a target of any colour gets one.
Types::FXType TargetLightOf(ColorType color) {
  switch (color) {
    case ColorType::Color4: return Types::FXType::FX_CommonLight_Yellow;
    case ColorType::Color5: return Types::FXType::FX_CommonLight_Purple;
    case ColorType::Color6: return Types::FXType::FX_CommonLight_Orange;
    default: return Types::FXType::FX_CommonLight_Green;
  }
}
}  // namespace

namespace {
/// The hop directions in order: the neighbour dyed (dx, dy in board steps, rows growing
/// downwards), the local move in horizontal pitches (up and down hops too, as the show
/// was tuned) and the lean in degrees. Only sideways hops dip on the way.
constexpr std::array<std::array<float, 5>, 4> kHopTable{{
    {-1, 0, -1, 0, -kHopTurn},  // left
    {1, 0, 1, 0, kHopTurn},     // right
    {0, -1, 0, 1, 0},           // up
    {0, 1, 0, -1, 0},           // down
}};
}  // namespace

void WoollyView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  _fxLights.Clear();
}

// Cancelling is possible from here until the pick, when IEContinueCard switches it off.
void WoollyView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  RaiseContinueTime();  // the clock runs while the player picks
  SetIsCancelAvailable(true);
  RunSkill(IEExecuteCard());
}

// The pitch is measured before anything moves, and clicks are taken only once the tip has been
// shown.
engine::Routine WoollyView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  GetDistance();
  co_await IEShowTip();
  StartCheckingClick();
  if (_inputManager) {
    // Swipes do nothing while the player picks.
    _inputManager->OnSwipe.Clear();
    // Both swipe signals stay empty until GiveInputBack assigns the level's handlers again, so
    // every way out of the skill has to call it.
    _inputManager->OnSwipeDir.Clear();
  }
}

// Relies on the board being centred on its parent's origin: the first cell then lies half the
// board's span from the middle. With 9 columns and a first cell at x = -4, the pitch is 2 * 4 / 8
// = 1. A single row or column, or a missing grid, leaves 0; items then hop without travelling
// along that measure, but neighbours are still dyed, since dyeing goes by board coordinates.
void WoollyView::GetDistance() {
  PATCHABLE(GetDistance);
  _distanceX = _distanceY = 0.0f;
  if (!_cellPresenter || !_gridPresenter) return;
  const int width = _gridPresenter->Width, height = _gridPresenter->Height;
  const auto& rows = _cellPresenter->CellRows;
  const auto& columns = _cellPresenter->CellColumns;
  if (width > 1 && rows && !rows.IsEmpty() && rows[0]->Cells && !rows[0]->Cells.IsEmpty())
    _distanceX =
        2.0f * std::abs(rows[0]->Cells[0]->transform->LocalPosition().x) / static_cast<float>(width - 1);
  if (height > 1 && columns && !columns.IsEmpty() && columns[0]->Cells && !columns[0]->Cells.IsEmpty())
    _distanceY =
        2.0f * std::abs(columns[0]->Cells[0]->transform->LocalPosition().y) / static_cast<float>(height - 1);
}

// ---- Picking

void WoollyView::OnClickCell(engine::Ref<engine::Transform> tsfm) {
  PATCHABLE(OnClickCell, tsfm);
  auto cell = Utilities::Match3Util::GetCellView(tsfm);
  // A refused click returns before anything is sent, so the player simply goes on picking.
  if (!cell || !cell->MatchItem || cell->MatchItem->ColorType == ColorType::Color12) return;
  NativeOnClickCell(tsfm);  // refuses None and Any, then sends, hands back the press and continues
}

// The robot's pick is packed as click data and handed to OnNetClickCell, the same form a remote
// player's pick arrives in, so the rest of the skill needs no robot case.
void WoollyView::SelectItemAndClick() {
  PATCHABLE(SelectItemAndClick);
  auto candidates = CellList::New();
  if (_gridPresenter)
    for (const auto& cell : _gridPresenter->ExistingCells) {
      const auto& item = cell->MatchItem;
      // Locked cells and covered items are left out of the robot's choice only; TargetCells has no
      // such test, so they still hop when their colour is picked.
      if (cell->IsLocked() || !item || item->Cover) continue;
      if (IsAnyOf(item->ItemType, {ItemType::Treasure, ItemType::Bean, ItemType::Butterfly})) continue;
      // Only cells a click is accepted on: a pick of no colour would leave the skill waiting.
      if (!IsColouredCell(cell) || item->ColorType == ColorType::Color12) continue;
      candidates.Add(cell);
    }
  // With nothing to pick the skill must be ended here, or it would wait for a click that never
  // comes. It also keeps the list passed on below from being empty.
  if (candidates.IsEmpty()) {
    Pelorin::Tools::PLDebug::LogWarning("There's no suitable cell to click!'");
    CancelCard();
    return;
  }
  auto cell = GetMaxScoreColorIndex(candidates);
  auto click = engine::MakeRef<Datas::CellClickData>();
  click->X = cell->X;
  click->Y = cell->Y;
  OnNetClickCell(click);
}

// Expects a list that is not empty and whose cells all hold an item: both are read without a
// check.
BaseSkillView::CellRef WoollyView::GetMaxScoreColorIndex(CellList selectableCells) {
  PATCHABLE(GetMaxScoreColorIndex, selectableCells);
  std::vector<std::pair<ColorType, std::vector<CellRef>>> groups;  // in order of first appearance
  for (const auto& cell : selectableCells) {
    const auto color = cell->MatchItem->ColorType;
    auto group =
        std::find_if(groups.begin(), groups.end(), [color](const auto& g) { return g.first == color; });
    if (group == groups.end()) {
      groups.emplace_back(color, std::vector<CellRef>{});
      // Adding a group may move the vector's storage, so the iterator is taken anew before it is
      // used.
      group = std::prev(groups.end());
    }
    group->second.push_back(cell);
  }
  const std::vector<CellRef>* best = nullptr;
  int bestScore = 0;
  for (const auto& [color, cells] : groups) {
    // Each cell adds its row number plus one to its item and cell multiples. Before multiples, two
    // items in rows 6 and 7 give 7 + 8 = 15 and beat three in rows 0 to 2, which give 1 + 2 + 3 =
    // 6.
    int score = 0;
    for (const auto& cell : cells)
      score += Utilities::Match3Util::GetModeItemMultiple(cell->MatchItem) +
               Utilities::Match3Util::GetModeCellMultiple(cell) + cell->Y + 1;
    // The strict comparison keeps the colour met first on a tie. If no score rises above 0, best
    // stays null and the first candidate is taken.
    if (score > bestScore) {
      bestScore = score;
      best = &cells;
    }
  }
  if (!best) return selectableCells[0];
  // Which cell of the colour is drawn does not change the hops: the first stage takes only the
  // colour from the picked cell.
  return (*best)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(best->size())))];
}

// ---- First stage: the hops

BaseSkillView::CellList WoollyView::TargetCells(ColorType color) {
  PATCHABLE(TargetCells, color);
  auto cells = CellList::New();
  if (!_gridPresenter || color == ColorType::Any) return cells;
  for (const auto& cell : _gridPresenter->ExistingCells) {
    const auto& item = cell->MatchItem;
    // Beans of the picked colour stay put; CreatItem refuses to dye them as well.
    if (item && item->ColorType == color && item->ItemType != ItemType::Bean) cells.Add(cell);
  }
  return cells;
}

engine::Routine WoollyView::IEContinueCard(CellRef cell) {
  PATCHABLE_ROUTINE(IEContinueCard, cell);
  PlaySkillAudio("Music_Ballerina", "Skill_Ballerina_1");
  Raise(SignalBus::OnPauseTime);
  SetIsCancelAvailable(false);
  SkillSteps::FadeOutTip(_tipText, _tipFadeDuration);
  co_await engine::WaitSeconds(_backShowDelay);

  if (_levelPresenter) {
    _levelPresenter->ShowSkillMask();
    RunSkill(IEShowPortraitAnim());
    _levelPresenter->StopMaskTweener();
    _levelPresenter->FadeShowMask(0.0f, nullptr);
  }
  const auto color = cell && cell->MatchItem ? cell->MatchItem->ColorType : ColorType::None;
  // The list is fixed before the first dye, so items dyed during the show do not hop themselves
  // and the colour spreads one cell at most from each target.
  auto targets = TargetCells(color);
  CreateFX(targets, color);
  co_await engine::WaitSeconds(_sceneAnimDelay + kLightsSettle);

  // All four hops of an item start as routines now, each sleeping until its own turn. They share
  // the resting position read here, before any movement, so every hop returns to the same spot.
  for (const auto& target : targets) {
    auto item = target->MatchItem;
    if (!item || !item->transform) continue;
    for (int hop = 0; hop < static_cast<int>(kHopTable.size()); ++hop)
      RunSkill(IEHop(item, item->transform->LocalPosition(), color, hop));
  }
  RunSkill(IEPlayMoveAudio());
  // Has to outlast the hops, as the lights leave and the battle resumes after it. With the
  // defaults it is 4 + 1.6 + 9 + 0.3 = 14.9 s, while the last hop starts at 0.1 + 3 * 2.9 = 8.8 s
  // and is over 1.4 s later. The factors are written out by hand, so a new hop direction or a
  // change to IEHop's timing means changing this line too.
  co_await engine::WaitSeconds(8 * _moveDelay + 8 * _itemScaleDuration + 6 * _jumpDelay + kHopsSlack);

  // The field is emptied before the loop, so a later RemoveLights does not handle these lights
  // again.
  for (const auto& light : std::exchange(_fxLights, engine::List<engine::Ref<engine::ClipPlayer>>::New())) {
    if (!light || !light->IsAlive() || !light->GetSceneObject()) continue;
    auto object = light->GetSceneObject();
    auto shrink = engine::tweens::Scale(object->GetTransform(), 0.0f, kLightShrink);
    // The callback holds its own reference to the light's object, which is handed back to the
    // loader only after it has shrunk.
    shrink->OnComplete([object] { Services::BattleResourceLoader::Instance()->RemoveFX(object); });
    TrackTween(shrink);
  }
  co_await engine::WaitSeconds(kAfterLights);

  // Assigned before OnNext is raised, so the handler is in place however soon the battle answers.
  SignalBus::OnContinueSkill.Assign(this, &WoollyView::ContinueSkill);
  if (_levelPresenter) _levelPresenter->IsStraightCheckMatch = true;
  Raise(SignalBus::OnNext);  // the battle resolves the matches, then continues us
}

// Plays one direction for one item: out, dye, a short rest, back. With the defaults hop 1 (right)
// starts at 0.1 + 2.9 = 3.0 s, arrives and dyes at 3.5, turns back at 3.7, is home at 4.2 and at
// normal scale by 4.4. The next direction starts at 5.9.
engine::Routine WoollyView::IEHop(engine::Ref<ItemView> item, glm::vec3 home, ColorType color, int hop) {
  const auto& row = kHopTable[static_cast<std::size_t>(hop)];
  const int dx = static_cast<int>(row[0]), dy = static_cast<int>(row[1]);
  const float m = _moveDelay, s = _itemScaleDuration;
  co_await engine::WaitSeconds(kFirstHop + static_cast<float>(hop) * HopInterval());
  // The item may have been removed while the routine slept, so its transform is checked again
  // after waits.
  if (!item->transform) co_return;
  auto t = item->transform;
  // Every tween goes through TrackTween, which lets the skill drop the movement when it is
  // cancelled.
  auto ease = [this](engine::Ref<engine::Tween> tween) {
    tween->SetEase(_moveEase);
    TrackTween(tween);
  };
  const glm::vec3 away = home + glm::vec3(row[2] * _distanceX, row[3] * _distanceX, 0.0f);
  // Sinks the item by a third of the row pitch in the first half of the move and lifts it in the
  // second. For a pitch of 0.9 and a 0.5 s move, that is 0.3 down in 0.25 s and 0.3 up in 0.25 s.
  auto dip = [&] {
    if (dx == 0) return;  // only sideways hops dip
    auto down = engine::tweens::LocalMove(t, engine::tweens::Axis::Y, home.y - _distanceY / 3, m / 2);
    ease(down);
    // Runs after the lambda's caller has moved on, so it copies what it needs and holds the view
    // weakly: the view or the item may be gone by then.
    down->OnComplete([t, y = home.y, m, self = engine::Weak<WoollyView>(this)] {
      auto view = self.Lock();
      if (view && t->GetSceneObject())
        view->TrackTween(engine::tweens::LocalMove(t, engine::tweens::Axis::Y, y, m / 2));
    });
  };
  // The item leans during the way out and straightens over an equal time from arrival, so by
  // default it is upright at 1.0 s into the hop, before it is home at 1.2 s.
  if (row[4] != 0.0f) {
    auto lean = engine::tweens::LocalRotate(t, glm::vec3(0.0f, 0.0f, row[4]), m);
    ease(lean);
    lean->OnComplete([t, m, self = engine::Weak<WoollyView>(this)] {
      auto view = self.Lock();
      if (view && t->GetSceneObject()) view->TrackTween(engine::tweens::LocalRotate(t, glm::vec3(0.0f), m));
    });
  }
  ease(engine::tweens::Scale(t, _itemScale, m));
  ease(engine::tweens::LocalMove(t, away, m));
  dip();
  co_await engine::WaitSeconds(m);
  // The neighbour is found from the item's cell, not from its place on screen. An item at (3, 4)
  // hopping up moves towards positive y but dyes (3, 3), as rows grow downwards. CreatItem ignores
  // a null cell.
  if (auto cell = item->Cell.Lock(); cell && _gridPresenter)
    CreatItem(_gridPresenter->GetCell(cell->X + dx, cell->Y + dy), color);

  if (!item->transform) co_return;
  ease(engine::tweens::Scale(t, 1.0f, s));
  co_await engine::WaitSeconds(s);
  ease(engine::tweens::Scale(t, _itemScale, s));
  ease(engine::tweens::LocalMove(t, home, m));
  dip();
  co_await engine::WaitSeconds(m);
  if (!item->transform) co_return;
  ease(engine::tweens::Scale(t, 1.0f, s));
}

// Keeps the same clock as IEHop, so one sound falls on each direction's start, however many items
// hop: 0.1, 3.0, 5.9 and 8.8 s with the defaults.
engine::Routine WoollyView::IEPlayMoveAudio() {
  PATCHABLE_ROUTINE(IEPlayMoveAudio);
  co_await engine::WaitSeconds(kFirstHop);
  for (std::size_t hop = 0; hop < kHopTable.size(); ++hop) {
    if (hop) co_await engine::WaitSeconds(HopInterval());
    Raise(SignalBus::OnPlayAudio, std::string("Skill_Ballerina_2"));
  }
}

// Items of these types keep their colour when an item hops onto them. An empty cell gives false,
// so a caller has to test for the item itself, as CreatItem does.
bool WoollyView::IsSkipInfectCell(const CellRef& cellView) {
  if (!cellView || !cellView->MatchItem) return false;
  return IsAnyOf(cellView->MatchItem->ItemType,
                 {ItemType::Crown, ItemType::Treasure, ItemType::Monster, ItemType::Bean, ItemType::Crystal,
                  ItemType::Butterfly, ItemType::Diamond});
}

bool WoollyView::IsSkipClickCell(const CellRef& cellView) {
  if (!cellView || !cellView->MatchItem) return false;
  const auto& item = cellView->MatchItem;
  return IsAnyOf(item->ItemType, {ItemType::Bean, ItemType::Treasure}) ||
         item->ColorType == ColorType::Color1 || item->ColorType == ColorType::Color2;
}

void WoollyView::CreatItem(CellRef cellview, ColorType targetColorType) {
  PATCHABLE(CreatItem, cellview, targetColorType);
  if (!cellview || !cellview->MatchItem || !_itemPresenter || IsSkipInfectCell(cellview)) return;
  auto old = cellview->MatchItem;
  // Besides saving work, this protects the hopping items: they already have the colour, so a hop
  // from a neighbouring target never replaces one in mid-show.
  if (old->ColorType == targetColorType) return;
  const auto cover = old->Cover ? old->Cover->CoverType : Types::CoverType::None;
  const auto type = old->ItemType;
  const auto direction = old->Direction;
  // The new item is made before the old one goes, so a missing picture never empties the cell.
  auto fresh = _itemPresenter->CreateItem(cellview, type, targetColorType, cover, direction);
  if (!fresh) return;
  old->RemoveItem();
  fresh->PlayAnim("Showup");
  // Placed on the cell's own position, so the new item does not depend on where the old one stood.
  if (fresh->transform) fresh->transform->SetPosition(cellview->Position());
  fresh->SetOrder(kDyedOrder);
}

// Each light is created under its item's transform and so travels, leans and scales with it
// through the hops.
void WoollyView::CreateFX(CellList cells, ColorType targetColorType) {
  PATCHABLE(CreateFX, cells, targetColorType);
  if (!cells) return;
  auto loader = Services::BattleResourceLoader::Instance();
  for (const auto& cell : cells) {
    const auto& item = cell->MatchItem;
    if (!item || !item->transform) continue;
    item->SetOrder(kTargetOrder);
    auto fx = loader->CreateFX(TargetLightOf(targetColorType), item->transform->Position(),
                               glm::quat(1, 0, 0, 0), item->transform);
    if (!fx) continue;
    if (auto sprite = fx->GetComponentInChildren<engine::SpriteRenderer>(true))
      sprite->SetSortingOrder(kTargetLightOrder);
    auto clip = fx->GetComponent<engine::ClipPlayer>();
    if (clip) {
      _fxLights.Add(clip);
      clip->Play("Default");
    }
    fx->GetTransform()->SetLocalScale(kTargetLightScale);
  }
}

// ---- Second stage: the specials go off

BaseSkillView::CellList WoollyView::SpecialCells() {
  // Read when the second stage begins, so it reflects the board after the matches, including
  // specials those matches left behind.
  PATCHABLE(SpecialCells);
  return SkillSteps::UncoveredSpecials(_gridPresenter);
}

void WoollyView::ContinueSkill() {
  PATCHABLE(ContinueSkill);
  // Cleared before the blasts start, so a further raise of the signal cannot start the second
  // stage twice.
  SignalBus::OnContinueSkill.Clear();
  RunSkill(IEContinueSkill());
}

engine::Routine WoollyView::IEContinueSkill() {
  PATCHABLE_ROUTINE(IEContinueSkill);
  co_await SkillSteps::IEBlastSpecials(engine::Ref<BaseSkillView>(this), SpecialCells(), "", kBlastDelay, "");
  co_await IEFinishCard();
}

// Waits for _endDelay after the portrait is told to hide, then ends the skill; FinishCard returns
// the swipes, so the board accepts them only from that point.
engine::Routine WoollyView::IEFinishCard() {
  PATCHABLE_ROUTINE(IEFinishCard);
  HidePortrait();
  co_await engine::WaitSeconds(_endDelay);
  FinishCard();
}

// ---- Endings

void WoollyView::GiveInputBack(bool clicksToo) {
  // Cancelling asks for clicks too, because no pick may have been made. Finishing does not: the
  // press was handed back when the pick was accepted.
  if (!_levelPresenter) return;
  auto* level = _levelPresenter.Get();
  if (_inputManager) {
    if (clicksToo) _inputManager->OnDown.Assign(level, &LevelPresenter::HandleClick);
    // HandleSwipe is overloaded, so the cast chooses the form: two cells' transforms here, a
    // transform and a direction for OnSwipeDir.
    _inputManager->OnSwipe.Assign(
        level,
        static_cast<void (LevelPresenter::*)(engine::Ref<engine::Transform>, engine::Ref<engine::Transform>)>(
            &LevelPresenter::HandleSwipe));
    _inputManager->OnSwipeDir.Assign(
        level, static_cast<void (LevelPresenter::*)(engine::Ref<engine::Transform>, Types::Direction)>(
                   &LevelPresenter::HandleSwipe));
  }
  if (clicksToo && _netService) _netService->OnCellClick.Assign(level, &LevelPresenter::HandleNetClick);
}

// Takes the lights away at once, without the shrink, for endings that cut the show short. Lights
// already gone are passed over.
void WoollyView::RemoveLights() {
  auto loader = Services::BattleResourceLoader::Instance();
  for (const auto& light : std::exchange(_fxLights, engine::List<engine::Ref<engine::ClipPlayer>>::New()))
    if (light && light->IsAlive() && light->GetSceneObject()) loader->RemoveFX(light->GetSceneObject());
}

void WoollyView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  Pelorin::Tools::PLDebug::Log("Woolly取消");
  SkillSteps::FadeOutTip(_tipText, _tipFadeDuration);
  if (_backFXAnim) _backFXAnim->Play("Hide");
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Hide");
  // The parts are switched off only after their hide animations have had 0.5 s to play. The view
  // is held weakly, since it may be gone by then.
  if (_lurvikTools) {
    // Not a tween of the skill: the cancel has already cleared those.
    _lurvikTools->DOLateExec(kCancelHide, [self = engine::Weak<WoollyView>(this)] {
      auto view = self.Lock();
      if (!view) return;
      if (view->_halfPortraitAnim) view->_halfPortraitAnim->Owner().SetActive(false);
      if (view->_backFXAnim) view->_backFXAnim->Owner().SetActive(false);
      if (view->_levelPresenter) view->_levelPresenter->HideSkillMask();
    });
  }
  RemoveLights();
  SettleBoardItems();
  GiveInputBack(true);
}

// No lights are removed here, as the first stage has already shrunk them away before the battle
// resumed.
void WoollyView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
  if (_levelPresenter && _levelPresenter->_uiBattlePresenter)
    if (auto own = _levelPresenter->_uiBattlePresenter->UserView()) own->IneractiveCancelBtn(true);
  GiveInputBack(false);
}

void WoollyView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // Has to come before the cleanup below: a first stage still running could otherwise add lights
  // or move items after they were removed and settled.
  engine::StopAllRoutines(*this);  // no hop dyes a neighbour after the battle ended
  RemoveLights();
  SettleBoardItems();
  GiveInputBack(false);
}

}  // namespace Pelorin::Match3::Views
