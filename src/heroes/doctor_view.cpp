/*
 * Builds a chain of colours and recolours the board along it in waves, each turning the plain
 * items of one chain colour into the next. IEExecuteCard runs the first wave and then parks:
 * ParkNextWave registers ContinueSkill and raises OnNext, and the skill rests until
 * OnContinueSkill brings it back for the next wave. _colorChangeCount carries the position across
 * these pauses. The lights in _lightDict and the single ball in _lastBall also live on between
 * waves, until the last wave or ClearWaves removes them.
 */
#include "heroes/doctor_view.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Tools::RandomTool;
using Tools::SignalBus;
using Types::ColorType;

namespace {

// Four colours make three changes: 0 to 1, 1 to 2 and 2 to 3.
constexpr int kChainLength = 4;
constexpr int kLightOrder = 50;
constexpr float kBallHeight = 1.0f;  // local units above the portrait root
constexpr float kLightOffSeconds = 0.2f;
constexpr float kLightsOffInterval = 0.02f;
constexpr float kColourEffectSeconds = 5.0f;

int ColourNumber(ColorType color) { return static_cast<int>(color); }

constexpr std::int32_t kKeyStride = 1000;  // more rows than any board has

}  // namespace

// ---- The life cycle

void DoctorView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_boomFX, "BoomFX");
  FindPart(_color3FX, "Color3FX");
  FindPart(_color4FX, "Color4FX");
  FindPart(_color5FX, "Color5FX");
  FindPart(_color6FX, "Color6FX");
  FindPart(_ball3Obj, "Ball3Obj");
  FindPart(_ball4Obj, "Ball4Obj");
  FindPart(_ball5Obj, "Ball5Obj");
  FindPart(_ball6Obj, "Ball6Obj");
}

void DoctorView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  SetBoomFX(false);
}

void DoctorView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  // A continuation left from an earlier use is stopped first, or it would go on with the chain and
  // lights that this use is about to reset.
  if (_continueCH) engine::StopRoutine(_continueCH);
  _continueCH = {};
  BaseSkillView::ExecuteCard();
  SetBoomFX(false);
  _colors.Clear();
  _lightDict.Clear();
  PlaySkillAudio("Music_Mystic", "Skill_Mystic_1");
  RunSkill(IEExecuteCard());
}

void DoctorView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
  DropBall();
}

void DoctorView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  ClearWaves();
}

void DoctorView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  ClearWaves();
}

void DoctorView::ClearWaves() {
  // A use ended before its last wave: nothing of the waves stays over the board.
  for (const auto& [cell, light] : _lightDict) DestroyLight(light);
  // The entries are dropped so that a second call does not switch the same lights off again.
  _lightDict.Clear();
  SetBoomFX(false);
  DropBall();
}

void DoctorView::SetBoomFX(bool active) {
  if (_boomFX) _boomFX->SetActive(active);
}

void DoctorView::DropBall() {
  if (_lastBall) _lastBall->DestroyNow();
  // With the reference cleared, a repeated call does nothing, which lets FinishCard and ClearWaves
  // both call this.
  _lastBall = nullptr;
}

// ---- The colour chain

void DoctorView::SetTargetColors() {
  PATCHABLE(SetTargetColors);
  const int colours = Datas::BattleInfo::ColorNum();
  _colors.Clear();
  // The pool starts at Color3, so Color1 and Color2 are never picked for the chain. The upper end
  // is inclusive and follows the number of colours in the battle.
  for (int value = ColourNumber(ColorType::Color3); value <= colours + 1; ++value)
    _colors.Add(static_cast<ColorType>(value));
  _randColors.Clear();
  _preIndex = 0;
  // A picked colour leaves the pool, so the chain repeats one only when the pool runs dry. A pool
  // of three gives A, B, C and then A again.
  for (int i = 0; i < kChainLength; ++i) SetSelectedColor();
  _colors.Clear();
}

void DoctorView::SetSelectedColor() {
  PATCHABLE(SetSelectedColor);
  if (!_colors.IsEmpty()) {
    // On the player's own turn, and on both turns of a network battle, the colour is drawn at
    // random. Otherwise the pick is the pool colour with the most items on the board.
    const bool seeded =
        (_netService && _netService->IsSelfTurn()) || (_netService && _netService->IsNetwork());
    const int index = seeded ? RandomTool::Range(0, _colors.Count()) : FindMaxColorIndex(_colors);
    _randColors.Add(_colors[index]);
    _colors.RemoveAt(index);
    return;
  }
  _preIndex = 0;
  // A battle with too few colours has no spare one to repeat: the chain stays short.
  if (_randColors.IsEmpty()) return;
  _randColors.Add(_randColors[_preIndex]);
  _preIndex = 1;
}

std::int32_t DoctorView::FindMaxColorIndex(ColorList colors) {
  // The count takes in every item of the colour, covered or special ones too, although the waves
  // recolour only plain ones. The list must not be empty, since the result is used as an index
  // into it.
  PATCHABLE(FindMaxColorIndex, colors);
  int best = 0, bestIndex = 0;
  for (int i = 0; i < colors.Count(); ++i) {
    int count = 0;
    for (const auto& item : _itemPresenter->Items)
      if (item && item->ColorType == colors[i]) ++count;
    // The strict comparison lets the earlier colour win a tie: counts of 4, 7 and 7 give index 1.
    // If no item matches, the result stays 0.
    if (count > best) best = count, bestIndex = i;
  }
  return bestIndex;
}

ColorType DoctorView::ChainColor(int index) const {
  // A chain that stayed short gives None here. The cell search then finds nothing and the
  // recolouring ends early, so such a wave leaves the items alone.
  return index < _randColors.Count() ? _randColors[index] : ColorType::None;
}

// ---- Cells and rows

BaseSkillView::CellList DoctorView::FindAllNormalColorItem(ColorType color) {
  PATCHABLE(FindAllNormalColorItem, color);
  auto cells = CellList::New();
  if (color == ColorType::None) return cells;
  for (const auto& cell : _gridPresenter->ExistingCells) {
    const auto& item = cell->MatchItem;
    if (item && item->ColorType == color && !item->Cover && Utilities::Match3Util::IsItemNormalSpecial(item))
      cells.Add(cell);
  }
  return cells;
}

engine::List<BaseSkillView::CellList> DoctorView::OrderCellViewDesc(CellList cells) {
  // Groups the cells by Y and returns the rows with the lowest Y first: cells with Y 5, 2, 5, 3
  // give the rows 2, 3, 5. Within a row the cells keep their incoming order, and duplicates are
  // dropped.
  PATCHABLE(OrderCellViewDesc, cells);
  std::vector<std::pair<int, CellList>> rows;
  for (const auto& cell : cells) {
    auto row = std::ranges::find_if(rows, [&](const auto& r) { return r.first == cell->Y; });
    // The iterator is taken anew from insert, because growing the vector can invalidate the old
    // one.
    if (row == rows.end()) row = rows.insert(rows.end(), {cell->Y, CellList::New()});
    if (std::ranges::find(row->second, cell) == row->second.end()) row->second.Add(cell);
  }
  std::ranges::sort(rows,
                    [](const auto& a, const auto& b) { return a.first < b.first; });  // rows are distinct
  auto ordered = engine::List<CellList>::New();
  for (auto& [y, row] : rows) ordered.Add(row);
  return ordered;
}

// ---- Lights, balls and effects

engine::Ref<engine::SceneObject> DoctorView::GetBallTemplate(ColorType color) {
  PATCHABLE(GetBallTemplate, color);
  switch (color) {
    case ColorType::Color4: return _ball4Obj;
    case ColorType::Color5: return _ball5Obj;
    case ColorType::Color6: return _ball6Obj;
    // Color3 comes here, and so does None from a short chain.
    default: return _ball3Obj;
  }
}

engine::Ref<engine::SceneObject> DoctorView::GetColorTemplate(ColorType color) {
  PATCHABLE(GetColorTemplate, color);
  switch (color) {
    case ColorType::Color4: return _color4FX;
    case ColorType::Color5: return _color5FX;
    case ColorType::Color6: return _color6FX;
    default: return _color3FX;
  }
}

void DoctorView::DestroyLight(engine::Ref<engine::ClipPlayer> light) {
  PATCHABLE(DestroyLight, light);
  if (!light || !light->GetSceneObject()) return;
  light->Play("Off");
  auto object = light->GetSceneObject();
  // The object is captured instead of the member state, and tested again, because it may have been
  // destroyed during the delay.
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kLightOffSeconds, [object] {
    if (object) object->DestroyNow();
  });
}

// Packs column and row into one number: X 3 and Y 7 give 3007. Keys stay distinct as long as Y is
// from 0 to 999.
std::int32_t DoctorView::CellKey(const CellRef& cell) { return cell->X * kKeyStride + cell->Y; }

void DoctorView::RecordLight(const CellRef& cell, const engine::Ref<engine::ClipPlayer>& light) {
  // A cell has at most one recorded light, so a different older one is switched off. Recording the
  // same light again must not do that, hence the comparison.
  if (auto* old = _lightDict.Find(CellKey(cell)); old && *old != light) DestroyLight(*old);
  _lightDict.Set(CellKey(cell), light);
}

engine::Routine DoctorView::IEHighLightFXBgColor(ColorType color) {
  PATCHABLE_ROUTINE(IEHighLightFXBgColor, color);
  co_await engine::NextFrame();
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  auto cells = FindAllNormalColorItem(color);
  if (!fx || cells.IsEmpty()) co_return;
  const auto type = fx->GetFXCommonLightType(cells[0]->MatchItem->ColorType);
  for (const auto& cell : cells)
    if (auto light = fx->ShowLight(type, cell->Position(), 0.0f, kLightOrder)) RecordLight(cell, light);
}

void DoctorView::PlaceBall(ColorType color) {
  auto prefab = GetBallTemplate(color);
  // This overwrites _lastBall without destroying what it held, so an earlier ball has to be
  // dropped before the call, as SpawnTriggerBall does.
  if (!prefab || !_animRoot) {
    _lastBall = nullptr;
    return;
  }
  _lastBall = engine::SceneObject::Instantiate(prefab, _animRoot);
  _lastBall->SetActive(true);
  _lastBall->GetTransform()->SetLocalPosition({0.0f, kBallHeight, 0.0f});
  if (auto clip = _lastBall->GetComponent<engine::ClipPlayer>()) clip->Play("Default");
}

void DoctorView::SpawnStartTriggerBall(ColorType oriColor) {
  PATCHABLE(SpawnStartTriggerBall, oriColor);
  PlaceBall(oriColor);
  RunSkill(IEHighLightFXBgColor(oriColor));
  // The delayed call keeps its own reference, so it acts on this ball even if _lastBall has moved
  // on to another.
  auto ball = _lastBall;
  _lurvikTools->DOLateExec(0.2f, [ball] {
    if (auto clip = ball ? ball->GetComponent<engine::ClipPlayer>() : nullptr) clip->Play("Idle");
  });
}

engine::Routine DoctorView::SpawnTriggerBall(ColorType oriColor, ColorType targetColor) {
  PATCHABLE_ROUTINE(SpawnTriggerBall, oriColor, targetColor);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Mystic_2"));
  if (_lastBall) {
    if (auto clip = _lastBall->GetComponent<engine::ClipPlayer>()) clip->Play("Out");
    co_await engine::WaitSeconds(0.1);
    DropBall();
  }
  PlaceBall(targetColor);
  // The lights mark the items about to change, in their present colour, while the ball already
  // shows the colour they will get.
  RunSkill(IEHighLightFXBgColor(oriColor));
  co_await engine::WaitSeconds(0.2);
  if (auto clip = _lastBall ? _lastBall->GetComponent<engine::ClipPlayer>() : nullptr) {
    clip->Play("Skill");
    // The return to Idle is scheduled and not awaited, so the wave continues while the Skill clip
    // plays. The ball can be dropped in that time, which is why its object is tested first.
    _lurvikTools->DOLateExec(1.3f, [clip] {
      if (clip && clip->GetSceneObject()) clip->Play("Idle");
    });
  }
}

// ---- Recolouring

void DoctorView::RecolourCell(const CellRef& cell, ColorType targetColor) {
  auto old = cell->MatchItem;
  // The cells were gathered before the row-by-row waits, so an item may be gone when its row comes
  // up; the cell is then skipped.
  if (!old) return;
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  auto light = fx ? fx->ShowLight(fx->GetFXCommonLightType(targetColor), cell->Position(), 0.0f, kLightOrder)
                  : engine::Ref<engine::ClipPlayer>();
  // Recording the new light also switches off the highlight in the old colour that the cell had so
  // far.
  if (light && _lightDict.ContainsKey(CellKey(cell))) RecordLight(cell, light);
  // Recolouring means replacing: a new item of the same type is made in the target colour, and the
  // old one is removed only afterwards, as its type is still needed here.
  auto fresh = _itemPresenter->CreateItem(cell, old->ItemType, targetColor, Types::CoverType::None,
                                          Types::Direction::None);
  if (fresh) {
    fresh->PlayAnim("Showup");
    if (light && light->GetSceneObject()) {
      auto parts = engine::List<engine::Ref<engine::Transform>>::New();
      parts.Add(light->GetSceneObject()->GetTransform());
      // The light's transform is handed to the new item as an external part.
      fresh->CreateExternal(parts);
    }
  }
  old->RemoveItem();
}

engine::Routine DoctorView::IEChangeColorTopToBottom(ColorType color, ColorType targetColor) {
  PATCHABLE_ROUTINE(IEChangeColorTopToBottom, color, targetColor);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Mystic_3"));
  auto cells = FindAllNormalColorItem(color);
  // With nothing to recolour the wave ends here, before the effect is created and before the
  // waits.
  if (cells.IsEmpty() || targetColor == ColorType::None) co_return;
  // The set of cells is fixed at this point. An item that gets the source colour later in the wave
  // is not picked up.
  auto rows = OrderCellViewDesc(cells);
  if (auto prefab = GetColorTemplate(targetColor)) {
    auto effect = engine::SceneObject::Instantiate(prefab, GetTransform());
    effect->SetActive(true);
    if (_boomFX) effect->GetTransform()->SetPosition(_boomFX->GetTransform()->Position());
    // The effect has its own lifetime, independent of how long the rows take.
    _lurvikTools->DOLateExec(kColourEffectSeconds, [effect] {
      if (effect) effect->DestroyNow();
    });
  }
  co_await engine::WaitSeconds(1.0);
  for (const auto& row : rows) {
    // The wait comes before each row, so n rows take 1 second plus n times this interval.
    co_await engine::WaitSeconds(_particleChangeColorRowWait);
    for (const auto& cell : row) RecolourCell(cell, targetColor);
  }
}

// ---- The waves

engine::Routine DoctorView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  _levelPresenter->ShowSkillMask();
  _colorChangeCount = 1;
  co_await IEShowPortraitAnim();
  SetTargetColors();
  co_await engine::WaitSeconds(0.833);
  SpawnStartTriggerBall(ChainColor(0));
  co_await engine::WaitSeconds(_chooseColorToChangeDelay);
  co_await SpawnTriggerBall(ChainColor(0), ChainColor(1));
  co_await engine::WaitSeconds(_changeColorParticleStartDelay);
  SetBoomFX(true);
  co_await IEChangeColorTopToBottom(ChainColor(0), ChainColor(1));
  co_await engine::WaitSeconds(_nextChangeColorDelay);
  SetBoomFX(false);
  // The count has to move on before ParkNextWave, because ContinueSkill reads it and could be
  // reached as a result of OnNext.
  _colorChangeCount = 2;
  ParkNextWave();
}

void DoctorView::ParkNextWave() {
  // The handler is in place before OnNext is raised, so a prompt resume is not lost.
  SignalBus::OnContinueSkill.Assign(this, &DoctorView::ContinueSkill);
  _levelPresenter->IsStraightCheckMatch = true;
  Raise(SignalBus::OnNext);
}

void DoctorView::ContinueSkill() {
  PATCHABLE(ContinueSkill);
  Raise(SignalBus::OnPauseTime);
  // One parking allows one resume. Clearing the handler keeps a repeated signal from starting the
  // same wave twice; the next ParkNextWave registers it again.
  SignalBus::OnContinueSkill.Clear();
  // The handle is kept so that the next ExecuteCard can stop this routine.
  _continueCH = RunSkill(IEContinueSkill());
}

engine::Routine DoctorView::IEContinueSkill() {
  PATCHABLE_ROUTINE(IEContinueSkill);
  // Below the maximum the wave goes from chain colour 1 to 2, at the maximum from 2 to 3. With a
  // maximum of 3, the count 2 set by the first wave gives the middle wave, and 3 the last.
  const bool middle = _colorChangeCount < _colorChangeMax;
  const ColorType from = ChainColor(middle ? 1 : 2), to = ChainColor(middle ? 2 : 3);
  co_await engine::WaitSeconds(_chooseColorToChangeDelay);
  co_await SpawnTriggerBall(from, to);
  co_await engine::WaitSeconds(_changeColorParticleStartDelay);
  SetBoomFX(true);
  auto recoloured = std::make_shared<bool>(false);
  auto self = engine::Ref<DoctorView>(this);
  // The lambda captures nothing and takes its data as parameters, because a coroutine copies its
  // parameters into its frame, while captures would stay in the temporary lambda and be gone after
  // the first suspension.
  RunSkill([](engine::Ref<DoctorView> view, ColorType a, ColorType b,
              std::shared_ptr<bool> done) -> engine::Routine {
    co_await view->IEChangeColorTopToBottom(a, b);
    *done = true;
  }(self, from, to, recoloured));
  co_await engine::WaitSeconds(_nextChangeColorDelay);
  // The recolouring ran beside the delay above, so the wave lasts as long as the longer of the
  // two: a delay of 2 seconds and a recolouring of 3 end after 3, not 5.
  co_await engine::WaitUntil([recoloured] { return *recoloured; });
  SetBoomFX(false);
  if (_colorChangeCount < _colorChangeMax) {
    ++_colorChangeCount;
    ParkNextWave();
    co_return;
  }
  // The loop works on a copy and the dictionary is emptied first, since each wait lets other code
  // run, and ClearWaves could otherwise change the dictionary in mid-loop or switch these lights
  // off twice.
  const auto lights = _lightDict.Entries();
  _lightDict.Clear();
  for (const auto& [cell, light] : lights) {
    DestroyLight(light);
    // The lights go out one by one; 30 of them take about 0.6 seconds.
    co_await engine::WaitSeconds(kLightsOffInterval);
  }
  co_await IEFinishAnim();
}

engine::Routine DoctorView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  HidePortrait();
  FinishCard();
}

}  // namespace Pelorin::Match3::Views
