/*
 * Implements the concrete special elements: three keep a number of cell covers on the board, one
 * keeps a single target in the centre, and one flies monsters in to replace items of Color6. Each
 * `Init` names its kind, joins its signals and runs the base `Init`; from then on the signals
 * drive the work. The cover elements refill at the round tip through the base's `PlaceCellCovers`.
 * The monster element holds up the flow at the pre-start signal, and `ContinueFlow` is what lets
 * the battle go on.
 */
#include "board/modes/cover_elements.h"

#include "battle/config_state_manager.h"
#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/covers/bullseye_cover_view.h"
#include "board_view/item_presenter.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Tools {

using engine::Ref;
using Types::CoverType;
using Types::ItemType;

namespace {

constexpr std::int32_t kRainbowSpecialScore = 20;
/// Covers kept on a board with holes, whatever the setting says.
constexpr std::int32_t kCoversWithHoles = 2;

// Accepts a null cell and a cell without a cover, so callers can pass combo entries unchecked.
bool HasCover(const Ref<Views::CellView>& cell, CoverType type) {
  return cell && cell->Cover && cell->Cover->CoverType == type;
}

bool IsBasicSpecial(const Ref<Views::ItemView>& item) {
  if (!item) return false;
  const auto t = item->ItemType;
  return t == ItemType::Bomb || t == ItemType::HRocket || t == ItemType::VRocket || t == ItemType::Lightning;
}

}  // namespace

// ---- UnusualDoubleScore

void UnusualDoubleScore::Init() {
  PATCHABLE(Init);
  SignalBus::OnShowRoundTip.Assign(this, &UnusualDoubleScore::CheckCellCover);
  SignalBus::OnRegenerateDoubleScore.Assign(this, &UnusualDoubleScore::CheckCellCover);
  UnusualType = Types::UnusualType::DoubleScore;
  CoverType = Types::CoverType::DoubleScore;
  BaseUnusualElement::Init();
  // Must follow the base `Init`, which fetches the grid that `Width` and `Height` read. This is
  // the number of positions, holes included.
  _totalCount = Width() * Height();
}

void UnusualDoubleScore::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnRegenerateDoubleScore.Clear();
  SignalBus::OnShowRoundTip.Clear();
}

void UnusualDoubleScore::CheckCellCover() {
  PATCHABLE(CheckCellCover);
  if (!GridPresenter) return;
  // On an 8 by 8 board `_totalCount` is 64. With 60 existing cells there are holes and the target
  // is 2, even if `max` is 5; with all 64 the target is `max`.
  const bool holes = GridPresenter->ExistingCells.Count() < _totalCount;
  PlaceCellCovers(holes ? kCoversWithHoles : UnusualData.max);
}

// ---- UnusualRainbow

void UnusualRainbow::Init() {
  PATCHABLE(Init);
  SignalBus::OnShowRoundTip.Assign(this, &UnusualRainbow::CheckCellCover);
  SignalBus::OnRegenerateRainbow.Assign(this, &UnusualRainbow::CheckCellCover);
  SignalBus::OnUnusualRainbow.Add(this, &UnusualRainbow::OnUnusualRainbow);
  UnusualType = Types::UnusualType::Rainbow;
  CoverType = Types::CoverType::Rainbow;
  BaseUnusualElement::Init();
  // As with the double-score element, the size is known only once the base `Init` has run.
  _totalCount = Width() * Height();
}

void UnusualRainbow::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnRegenerateRainbow.Clear();
  SignalBus::OnShowRoundTip.Clear();
  SignalBus::OnUnusualRainbow.Remove(this, &UnusualRainbow::OnUnusualRainbow);
}

void UnusualRainbow::CheckCellCover() {
  PATCHABLE(CheckCellCover);
  if (!GridPresenter) return;
  const bool holes = GridPresenter->ExistingCells.Count() < _totalCount;
  PlaceCellCovers(holes ? kCoversWithHoles : UnusualData.max);
}

int UnusualRainbow::OnUnusualRainbow(Ref<Datas::Combo> combo) {
  PATCHABLE(OnUnusualRainbow, combo);
  if (!combo || !combo->ComboCells) return 0;
  int score = 0;
  // Each rainbow cover in the combo is scored by itself, so a bomb reached by two of them counts
  // twice: 2 x 20 = 40.
  for (const auto& cell : combo->ComboCells) {
    if (!HasCover(cell, Types::CoverType::Rainbow)) continue;
    for (const auto& reached : Utilities::Match3Util::GetRainbowCells(cell))
      if (reached && IsBasicSpecial(reached->MatchItem)) score += kRainbowSpecialScore;
  }
  return score;
}

// ---- UnusualExtraMove

void UnusualExtraMove::Init() {
  PATCHABLE(Init);
  // Joined with `Add` and left with `Remove`, because `ModeExtraMove` listens to the same signal
  // and its handler must survive this element's release.
  SignalBus::OnShowRoundTip.Add(this, &UnusualExtraMove::CheckCellCover);
  SignalBus::OnRegenerateExtraMove.Assign(this, &UnusualExtraMove::CheckCellCover);
  SignalBus::OnModeExtraMove.Add(this, &UnusualExtraMove::OnModeExtraMove);
  UnusualType = Types::UnusualType::ExtraMove;
  CoverType = Types::CoverType::ExtraMove;
  BaseUnusualElement::Init();
  // `UnusualData` is filled by the base `Init`, so the limit cannot be copied earlier.
  _maxCoverCount = UnusualData.max;
}

void UnusualExtraMove::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnRegenerateExtraMove.Clear();
  SignalBus::OnShowRoundTip.Remove(this, &UnusualExtraMove::CheckCellCover);
  SignalBus::OnModeExtraMove.Remove(this, &UnusualExtraMove::OnModeExtraMove);
}

void UnusualExtraMove::CheckCellCover() {
  PATCHABLE(CheckCellCover);
  // Holes do not lower the target here, unlike for the double-score and rainbow covers. A missing
  // board or a limit of 0 is handled inside the call.
  PlaceCellCovers(_maxCoverCount);
}

int UnusualExtraMove::OnModeExtraMove(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeExtraMove, combo);
  if (!combo || !combo->ComboCells) return 0;
  if (combo->ComboType != Types::ComboType::Line3H && combo->ComboType != Types::ComboType::Line3V) return 0;
  // One cover is enough; further covers in the same line do not raise the rating.
  for (const auto& cell : combo->ComboCells)
    if (HasCover(cell, Types::CoverType::ExtraMove)) return EXTRA_MOVE_SCORE;
  return 0;
}

// ---- UnusualBullseye

void UnusualBullseye::Init() {
  PATCHABLE(Init);
  SignalBus::OnShowRoundTip.Add(this, &UnusualBullseye::CheckCellCover);
  // The base joins this signal too, with its own handler that ends the first fill. Each is removed
  // separately on release.
  SignalBus::OnDropNoneStateDone.Add(this, &UnusualBullseye::OnScoreHigher);
  UnusualType = Types::UnusualType::Bullseye;
  CoverType = Types::CoverType::Bullseye;
  BaseUnusualElement::Init();
}

void UnusualBullseye::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnShowRoundTip.Remove(this, &UnusualBullseye::CheckCellCover);
  SignalBus::OnDropNoneStateDone.Remove(this, &UnusualBullseye::OnScoreHigher);
  // `CheckCellCover` does nothing while this is set, so it has to be emptied before a later `Init`
  // can lead to a new target.
  _bullseye = nullptr;
}

Ref<Views::CellView> UnusualBullseye::GetCenter() {
  PATCHABLE(GetCenter);
  if (!GridPresenter) return nullptr;
  // Integer halves: a width of 9 gives column 4, the exact middle of 0 to 8, while a width of 8
  // also gives 4, the second of the two middle columns.
  const auto cell = GridPresenter->GetCell(Width() / 2, Height() / 2);
  // A hole in the centre yields no cell, and so no target, since there is no tile to put it on.
  return cell && cell->Exists ? cell : nullptr;
}

void UnusualBullseye::CheckCellCover() {
  PATCHABLE(CheckCellCover);
  if (_bullseye) return;
  const auto center = GetCenter();
  if (!center) return;
  // If no cover could be made this stays null, and the next round tip tries again.
  _bullseye = CreateCellCover(center);
}

void UnusualBullseye::OnScoreHigher() {
  PATCHABLE(OnScoreHigher);
  // A drop that settles while the shuffle perk is in use leaves the target as it is.
  if (!_bullseye || Managers::ConfigStateManager::Instance()->IsPerksUsing(Datas::PerksType::Shuffle)) return;
  if (auto view = _bullseye->GetComponent<Views::BullseyeCoverView>()) view->OnScoreHigher();
}

// ---- UnusualMonster

void UnusualMonster::Init() {
  PATCHABLE(Init);
  // The first placement and a later regeneration run the same code. The base `Release` empties the
  // pre-start slot; only the regenerate slot is left to this class.
  SignalBus::OnPreStart.Assign(this, &UnusualMonster::OnPreStart);
  SignalBus::OnRegenerateMonster.Assign(this, &UnusualMonster::OnPreStart);
  UnusualType = Types::UnusualType::Monster;
  BaseUnusualElement::Init();
  _totalCount = Width() * Height();
  _widthHalf = Width() / 2;
  const auto left = GridPresenter ? GridPresenter->GetCell(0, 0) : nullptr;
  const auto right = GridPresenter ? GridPresenter->GetCell(Width() - 1, 0) : nullptr;
  // The comma puts both assignments under the `if`. Monsters start 3 units outside the outer
  // columns, and `_posY` lies 1 above the corner cell's y: a left corner at (-4, 4) gives -7 and
  // 5.
  if (left) _posXLeft = left->Position().x - 3, _posY = left->Position().y + 1;
  if (right) _posXRight = right->Position().x + 3;
}

void UnusualMonster::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnRegenerateMonster.Clear();
}

void UnusualMonster::ContinueFlow() {
  // Tested first because the signal may have no listener; the event to the controller is sent
  // either way.
  if (SignalBus::OnContinueTime) SignalBus::OnContinueTime();
  if (auto controller = Controllers::Match3Controller::Instance()) controller->SendEvent("CheckInput");
}

void UnusualMonster::OnPreStart() {
  PATCHABLE(OnPreStart);
  std::int32_t existing = FindItemCount(ItemType::Monster);
  std::vector<Ref<Views::ItemView>> candidates;
  if (existing < UnusualData.max && ItemPresenter) {
    for (const auto& item : ItemPresenter->Items)
      if (item && item->Cell.Lock() && item->ItemType == ItemType::NormalColor &&
          item->ColorType == Types::ColorType::Color6)
        candidates.push_back(item);
  }
  // Two cases meet here: enough monsters already stand, so no candidates were gathered, or no
  // fitting item was found. Neither starts a flight, so the flow is released at once.
  if (candidates.empty()) {
    ContinueFlow();
    return;
  }
  // Each monster's arrival lets the flow go on; passes without a candidate draw nothing.
  for (; existing < UnusualData.max; ++existing) {
    if (candidates.empty()) continue;
    // `Range` leaves out its upper bound, so the result is a valid index as long as the list is
    // not empty.
    const auto k = RandomTool::Range(0, static_cast<int>(candidates.size()));
    // A copy, not a reference into the vector, because the entry is removed from it below.
    const auto chosen = candidates[static_cast<std::size_t>(k)];
    ShowMonster(chosen->Cell.Lock());
    // Taking the item out keeps two monsters from flying to the same cell.
    Pelorin::Tools::LurvikTools::Instance()->DistinctRemove(candidates, chosen);
  }
}

void UnusualMonster::ShowMonster(const Ref<Views::CellView>& cell) {
  PATCHABLE(ShowMonster, cell);
  if (!cell || !ItemPresenter) return;
  const glm::vec3 to = cell->Position();
  // The integer half width is compared with the world x, as the board has always done.
  const bool fromLeft = to.x > static_cast<float>(_widthHalf);
  glm::vec3 start;
  float controlX;
  if (fromLeft) {
    start = glm::vec3(_posXLeft, to.y, 0);
    // With a negative start this is the midpoint: from -7 to a target at 5 it gives -1. The path
    // bends there at height `_posY`.
    controlX = _posXLeft < 0 ? (to.x + _posXLeft) * 0.5f : (to.x - _posXLeft) * 0.5f;
  } else {
    start = glm::vec3(_posXRight, to.y, 0);
    controlX = to.x < 0 ? (_posXRight + to.x) * 0.5f : (_posXRight - to.x) * 0.5f;
  }
  const auto object = Services::BattleResourceLoader::Instance()->CreateItem(
      ItemType::Monster, Types::ColorType::Color6, start, glm::quat(1, 0, 0, 0),
      ItemPresenter->GetTransform());
  // Remembered now, because by the time the old item is removed the cell may already hold the
  // monster.
  const auto replaced = cell->MatchItem;
  if (replaced) replaced->PlayAnim("Disappear");
  if (!object) {
    ContinueFlow();  // no monster art: the flow must not wait for an arrival that never comes
    return;
  }
  // The callbacks run later and do not capture `this`; they hold their own references, so they
  // still work if the element has been released meanwhile.
  auto presenter = ItemPresenter;
  auto lurvik = Pelorin::Tools::LurvikTools::Instance();
  engine::tweens::Path(object->GetTransform(), {glm::vec3(controlX, _posY, 0), to}, 1.0f,
                       engine::PathType::CatmullRom, 10)
      ->OnComplete([object, cell, replaced, presenter, lurvik] {
        // After arrival there is a wait of 0.3. Then the monster takes the cell and the flow goes
        // on, while the old item is removed only after a further 0.55.
        lurvik->DOLateExec(0.3f, [object, cell, replaced, presenter, lurvik] {
          lurvik->DOLateExec(0.55f, [replaced] {
            if (replaced) replaced->RemoveItem();
          });
          if (auto monster = presenter->AwakeItemView(object->GetTransform(), ItemType::Monster))
            monster->Init(cell, ItemType::Monster, Types::ColorType::Color6, Types::Direction::None);
          // Outside the `if` on purpose: the flow continues even when no item view could be
          // obtained for the monster.
          ContinueFlow();
        });
      });
}

}  // namespace Pelorin::Match3::Tools
