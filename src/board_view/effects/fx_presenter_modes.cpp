// The effects of the play modes: lion heads, colour-bomb highlights, tramcars, laser
// lines, multiplier tips and the butterfly's flight.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/effects/small_effect_views.h"
#include "board_view/grid_presenter.h"
#include "board_view/items/mode_item_views.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/render/world_text.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_fx_multiple_text.h"

namespace Pelorin::Match3::Presenters {

using engine::Ref;
using Tools::SignalBus;
using Types::ColorType;
using Types::FXType;
using Types::ItemType;

namespace {

constexpr int kLightOrder = 50;
constexpr int kLaserItemOrder = 200;
constexpr int kButterflyFlightOrder = 300;

/// Walking bombs and bats: creatures never take a mode highlight.
bool IsCreature(const FXPresenter::ItemRef& item) {
  // Null is not a creature, so a true result also proves that there is an item; ShakeItems relies
  // on that.
  return item && (item->ItemType == ItemType::Bomberman || item->ItemType == ItemType::Bat);
}

/// An item that may take a highlight: no External, no light yet, not a creature.
bool CanTakeLight(const FXPresenter::ItemRef& item) {
  return item && !item->HasExternal && !item->FXCommonLight && !IsCreature(item);
}

glm::quat TurnedAboutViewAxis(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

template <class T>
Ref<T> Eased(Ref<T> tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

/// Seconds a lion head runs along a line of `n` cells.
float LionRunSeconds(int n) { return 0.1f * static_cast<float>(n + 3) + 0.8f; }

}  // namespace

// ---- Arcade slash

void FXPresenter::ShowArcadeSlashExplode(engine::List<Cells> cells, Action onComplete) {
  PATCHABLE(ShowArcadeSlashExplode, cells, onComplete);
  LightSlashedItems(cells);
  std::vector<FX> heads;
  float total = 0.8f;  // an empty list still completes
  for (const auto& line : cells) {
    if (!line || line.IsEmpty()) continue;
    const int n = line.Count();
    // RunLionHead reads both end cells, so a line with a missing end is skipped; gaps in the
    // middle are allowed.
    if (!line[0] || !line[n - 1]) continue;
    // For 9 cells this is 0.1 * 12 + 0.8 = 2.0 s.
    total = LionRunSeconds(n);
    if (auto head = RunLionHead(line, total)) heads.push_back(head);
    HideAsLionPasses(line);
  }
  _lurvikTools->DOLateExec(total, [onComplete] {
    if (onComplete) onComplete();
  });
  // The heads outlive the completion callback by half a second; the copied list holds them until
  // then.
  _lurvikTools->DOLateExec(total + 0.5f, [heads] {
    for (const auto& head : heads)
      if (head) head->DestroyLater();
  });
}

void FXPresenter::LightSlashedItems(const engine::List<Cells>& cells) {
  for (const auto& line : cells) {
    if (!line) continue;
    for (const auto& cell : line) {
      const auto item = cell ? cell->MatchItem : nullptr;
      if (!item) continue;
      // Marked before the checks below, so creatures and items already lit are selected too,
      // though they get no new light.
      item->IsSkillSelected = true;
      if (item->HasExternal || item->FXCommonLight || IsCreature(item)) continue;
      if (auto light = ShowLight(GetFXCommonLightType(cell), cell->Position(), 0, kLightOrder))
        item->FXCommonLight = light->GetSceneObject();
    }
  }
}

// The head enters 3 units beyond the last cell and leaves 6 units beyond the first: a row with its
// first cell at x 0 and its last at x 8 is run from 11 to -6. In a column it climbs from below the
// last cell to above the first. A line of one cell counts as a row, since both ends share Y.
FXPresenter::FX FXPresenter::RunLionHead(const Cells& line, float seconds) {
  const auto first = line[0], last = line[line.Count() - 1];
  const bool row = first->Y == last->Y;
  const glm::vec3 start = last->Position() + (row ? glm::vec3(3, 0, 0) : glm::vec3(0, -3, 0));
  auto head = _battleResourceLoader
                  ? _battleResourceLoader->InstantiateFX(
                        FXType::FX_Lion_Head, start, row ? glm::quat(1, 0, 0, 0) : TurnedAboutViewAxis(-90),
                        GetTransform())
                  : nullptr;
  if (!head) return nullptr;
  const auto axis = row ? engine::tweens::Axis::X : engine::tweens::Axis::Y;
  const float end = row ? first->Position().x - 6 : first->Position().y + 6;
  // The speed is steady because HideAsLionPasses spaces its cells evenly in time.
  engine::tweens::Move(head->GetTransform(), axis, end, seconds)->SetEase(engine::Ease::Linear);
  if (auto player = head->GetComponent<engine::ClipPlayer>()) {
    player->SetWrapMode(engine::WrapMode::Loop);
    player->Play("Default");
  }
  return head;
}

void FXPresenter::HideAsLionPasses(const Cells& line) {
  // The head reaches the last cell first: the cells hide from last to first.
  auto passed = Cells::New();
  // Null cells stay in the list: the index sets the delay, and dropping one would bring the later
  // cells forward.
  for (int i = line.Count() - 1; i >= 0; --i) passed.Add(line[i]);
  _lurvikTools->DOLateExec(0.2f, [self = Ref(this), passed] {
    for (int k = 0; k < passed.Count(); ++k) {
      const auto cell = passed[k];
      if (!cell || IsCreature(cell->MatchItem)) continue;
      // Delays count from the 0.2 s above. The ninth cell, k = 8, starts its hide animation at 0.2
      // + 1.28 = 1.48 s and loses its light at 0.2 + 1.36 = 1.56 s. Both lambdas read the item
      // anew, as it may have left the cell by then.
      self->_lurvikTools->DOLateExec(0.17f * k, [cell] {
        const auto item = cell->MatchItem;
        if (!item) return;
        if (item->FXCommonLight) {
          Services::BattleResourceLoader::Instance()->RemoveFX(item->FXCommonLight);
          item->FXCommonLight = nullptr;
        } else {
          // An item without a light of its own may carry an External instead, which is taken off
          // in its place.
          item->RemoveExternal();
        }
      });
      self->_lurvikTools->DOLateExec(0.16f * k, [cell] {
        const auto item = cell->MatchItem;
        if (!item) return;
        item->PlayAnim("PreExplode");
        // Under a Bullseye cover the item plays PreExplode but does not hide.
        if (!cell->Cover || cell->Cover->CoverType != Types::CoverType::Bullseye)
          item->PlayAnim("ModeLionHide");
      });
    }
  });
}

// ---- Colour bomb

void FXPresenter::ShowColorBombExplode(Cells cellViews, Action onComplete) {
  PATCHABLE(ShowColorBombExplode, cellViews, onComplete);
  for (const auto& cell : cellViews) {
    const auto item = cell ? cell->MatchItem : nullptr;
    if (!CanTakeLight(item)) continue;
    if (auto light = ShowCobraLight(GetFXCommonLightType(cell), cell->Position(), 0, kLightOrder, nullptr))
      item->CreateExternal(engine::List<Ref<engine::Transform>>{light->GetTransform()});
  }
  // Completion comes after one second even if no item could be lit.
  _lurvikTools->DOLateExec(1.0f, [onComplete] {
    if (onComplete) onComplete();
  });
}

// ---- Crush down

void FXPresenter::ShowCrushDownExplode(Cells cellViews, Action onComplete) {
  PATCHABLE(ShowCrushDownExplode, cellViews, onComplete);
  const auto grid = _levelPresenter ? _levelPresenter->GridPresenter : nullptr;
  // With no grid the height is 0, so the row loop does not run and grid is not dereferenced; the
  // tramcars still drive.
  const int height = grid ? grid->Height : 0;
  float last = 0.0f;
  for (int i = 0; i < cellViews.Count(); ++i) {
    const auto c = cellViews[i];
    if (!c) continue;
    // Tramcars start 0.08 s apart, at 0.1, 0.18, 0.26 and so on by list index; a null cell keeps
    // its slot.
    const float lead = static_cast<float>(i) * 0.08f + 0.1f;
    if (auto tramcar = Spawn(FXType::FX_Tramcar, c->Position())) {
      const auto t = tramcar->GetTransform();
      // The car first backs up one unit, then runs to 12 below its start. That is 13 units, or
      // 0.65 s; the first car is despawned at 0.1 + 0.3 + 0.1 + 0.65 = 1.15 s.
      const glm::vec3 back = t->LocalPosition() + glm::vec3(0, 1, 0),
                      far = t->LocalPosition() - glm::vec3(0, 12, 0);
      const float farSeconds = glm::length(far - back) / 20.0f;  // 20 units a second
      auto run = engine::tweens::MakeSequence();
      run->AppendInterval(lead);
      run->Append(Eased(engine::tweens::LocalMove(t, back, 0.3f), engine::Ease::OutQuad));
      run->AppendInterval(0.1f);
      run->Append(Eased(engine::tweens::LocalMove(t, far, farSeconds), engine::Ease::InQuad));
      run->AppendCallback([self = Ref(this), tramcar] { self->Despawn(tramcar); });
    }
    for (int r = c->Y; r < height; ++r) {
      // Lights follow down the column: for the third car, three rows below its start, 0.26 + 0.24
      // + 0.5 = 1.0 s.
      const float latency = lead + static_cast<float>(r - c->Y) * 0.08f + 0.5f;
      // Taken before the item check, so completion waits for the whole column even where nothing
      // can be lit. An empty list completes after 0.1 s.
      last = std::max(last, latency);
      const auto cell = grid->GetCell(c->X, r);
      if (!cell || !CanTakeLight(cell->MatchItem)) continue;
      _lurvikTools->DOLateExec(latency, [self = Ref(this), cell] {
        const auto item = cell->MatchItem;
        if (!item) return;
        if (auto light =
                self->CreateCommonLight(self->GetFXCommonLightType(cell), cell->Position(), kLightOrder))
          item->FXCommonLight = light->GetSceneObject();
      });
    }
  }
  _lurvikTools->DOLateExec(last + 0.1f, [onComplete] {
    if (onComplete) onComplete();
  });
}

// ---- Laser matches

FXPresenter::FX FXPresenter::CreateModeLine_424_LaserMatches(Cells startAndEnd) {
  PATCHABLE(CreateModeLine_424_LaserMatches, startAndEnd);
  if (!startAndEnd || startAndEnd.Count() < 2) return nullptr;
  const auto start = startAndEnd[0], end = startAndEnd[1];
  if (!start || !end || !start->MatchItem || !end->MatchItem) return nullptr;
  // Both clients colour the line by who moves, not by who looks.
  const bool leaderMoves = _netService && _netService->IsLeader() == _netService->IsSelfTurn();
  ColorType color = start->MatchItem->ColorType;
  // Color12 takes the mover's own colour, which comes out blue either way: the leader moving gives
  // Color1 and blue, the other player moving gives Color2 and again blue. A Color1 item in the
  // other player's turn gives red.
  if (color == ColorType::Color12) color = leaderMoves ? ColorType::Color1 : ColorType::Color2;
  FXType kind;
  switch (color) {
    case ColorType::Color1:
      kind = leaderMoves ? FXType::FX_Mode424_Line_Blue : FXType::FX_Mode424_Line_Red;
      break;
    case ColorType::Color2:
      kind = leaderMoves ? FXType::FX_Mode424_Line_Red : FXType::FX_Mode424_Line_Blue;
      break;
    case ColorType::Color3: kind = FXType::FX_Mode424_Line_Green; break;
    case ColorType::Color4: kind = FXType::FX_Mode424_Line_Yellow; break;
    case ColorType::Color5: kind = FXType::FX_Mode424_Line_Purple; break;
    case ColorType::Color6: kind = FXType::FX_Mode424_Line_Orange; break;
    default: return nullptr;
  }
  const glm::vec3 from = start->MatchItem->Position(), to = end->MatchItem->Position();
  // Cells that share X stand in a column, so the line, drawn along x, is turned upright; any other
  // pair is drawn as a row.
  auto line = Spawn(kind, from, start->X == end->X ? TurnedAboutViewAxis(-90) : glm::quat(1, 0, 0, 0));
  if (!line) return nullptr;
  if (auto colorView = line->GetComponentInChildren<Views::FXColorView>(true)) {
    colorView->ChangeScaleX(glm::distance(from, to));
    const auto t = colorView->GetTransform();
    t->SetLocalScale(glm::vec3(1, 0, 1));
    engine::tweens::Scale(t, engine::tweens::Axis::Y, 1.0f, 1.0f);
  }
  for (const auto& cell : {start, end}) {
    cell->MatchItem->SetOrder(kLaserItemOrder);
    _lurvikTools->DOLateExec(0.2f, [self = Ref(this), cell] {
      const auto item = cell->MatchItem;
      // Checked when the light is due, as the item may have changed in the meantime. Unlike
      // CanTakeLight, this lets items with an External through; creatures get no light and shake
      // instead.
      if (!item || item->FXCommonLight || IsCreature(item)) return;
      if (auto light =
              self->CreateCommonLight(self->GetFXCommonLightType(cell), cell->Position(), kLightOrder))
        item->FXCommonLight = light->GetSceneObject();
    });
  }
  ShakeItems(startAndEnd);
  return line;
}

// Moves creatures only. One step out of 0.065 in 0.025 s, eight swings of 0.13 in 0.05 s each,
// then back in 0.025 s: the speed stays at 2.6 units a second and the whole takes 0.45 s.
void FXPresenter::ShakeItems(Cells colorCells) {
  PATCHABLE(ShakeItems, colorCells);
  constexpr float kReach = 0.065f;
  for (const auto& cell : colorCells) {
    const auto item = cell ? cell->MatchItem : nullptr;
    if (!IsCreature(item) || !item->transform) continue;
    const auto t = item->transform;
    const float x0 = t->LocalPosition().x;
    auto shake = engine::tweens::MakeSequence();
    shake->Append(Eased(engine::tweens::LocalMove(t, engine::tweens::Axis::X, x0 - kReach, 0.025f),
                        engine::Ease::Linear));
    for (int leg = 0; leg < 8; ++leg) {
      const float to = leg % 2 == 0 ? x0 + kReach : x0 - kReach;
      shake->Append(
          Eased(engine::tweens::LocalMove(t, engine::tweens::Axis::X, to, 0.05f), engine::Ease::Linear));
    }
    shake->Append(
        Eased(engine::tweens::LocalMove(t, engine::tweens::Axis::X, x0, 0.025f), engine::Ease::Linear));
  }
}

// ---- Multiplier tip

void FXPresenter::ShowMultipleTip(std::string multipleText, Cells cells, float duration) {
  PATCHABLE(ShowMultipleTip, multipleText, cells, duration);
  // A bound handler takes over the whole tip; neither lights nor label are then made here.
  if (SignalBus::OnFXShowMultipleTip) {
    SignalBus::OnFXShowMultipleTip(multipleText, cells, duration);
    return;
  }
  const bool selfTurn = _netService && _netService->IsSelfTurn();
  const FXType side = selfTurn ? FXType::FX_CommonLight_Blue : FXType::FX_CommonLight_Red;
  glm::vec3 centre(0.0f);
  int counted = 0;
  for (const auto& cell : cells) {
    if (!cell) continue;
    centre += cell->Position();
    ++counted;
    const auto item = cell->MatchItem;
    if (!item || item->HasExternal || item->FXCommonLight) continue;
    // A weak reference, so the waiting callback does not keep the item alive. Clearing
    // FXCommonLight when the light ends frees the item for the next highlight.
    engine::Weak<Views::ItemView> weak(item);
    if (auto light = ShowCobraLight(side, cell->Position(), duration * 0.8f, kLightOrder, [weak] {
          if (auto lit = weak.Lock()) lit->FXCommonLight = nullptr;
        }))
      item->FXCommonLight = light->GetSceneObject();
  }
  const auto grid = _levelPresenter ? _levelPresenter->GridPresenter : nullptr;
  // The tip stays between the third columns from either side: with a width of 9, columns 2 to 6.
  const auto left = grid ? grid->GetCell(2, 0) : nullptr;
  const auto right = grid ? grid->GetCell(grid->Width - 3, 0) : nullptr;
  // No counted cell means no centre, and the division below would be by zero.
  if (!counted || !left || !right) return;
  centre /= static_cast<float>(counted);
  // std::clamp needs ordered bounds, but on a narrow grid the right limit can lie left of the left
  // one: width 4 gives columns 2 and 1. The std::max then pins the tip to the left limit.
  const float x = std::clamp(centre.x, left->Position().x, std::max(left->Position().x, right->Position().x));
  auto tip = CreateFX(selfTurn ? FXType::FX_MultiplierBlue : FXType::FX_MultiplierRed,
                      glm::vec3(x, centre.y + 1, centre.z), duration, "");
  if (!tip) return;
  if (auto label = tip->GetComponent<Views::UIFXMultipleText>()) label->SetMultipleText(multipleText);
  tip->GetTransform()->SetLocalScale(glm::vec3(0.7f));
}

// ---- Butterfly

void FXPresenter::ShowExlodeButterfly(ItemRef item, Action onComplete) {
  PATCHABLE(ShowExlodeButterfly, item, onComplete);
  const auto butterfly = engine::RefCast<Views::ButterflyItemView>(item);
  // Anything that is not a butterfly completes at once, so the caller does not wait for a flight
  // that never starts.
  if (!butterfly || !butterfly->transform) {
    if (onComplete) onComplete();
    return;
  }
  butterfly->SetTrigger("Fly");
  butterfly->SetOrder(kButterflyFlightOrder);
  const bool selfTurn = _netService && _netService->IsSelfTurn();
  const auto hud = _match3Controller ? _match3Controller->UIBattlePresenter : nullptr;
  glm::vec3 target = hud ? (selfTurn ? hud->GetUserMultipleTextWorldPos() : hud->GetOpMultipleTextWorldPos())
                         : glm::vec3(0.0f);
  target.z = 0;
  // Chosen before the delay, so the multiplier goes to the player whose turn it was at the call.
  const auto record = selfTurn ? Datas::BattleInfo::UserInfo : Datas::BattleInfo::OpInfo;
  const auto t = butterfly->transform;
  // Running tweens on this transform would fight the flight over position and scale. This has to
  // come before the growth tween below, which it would otherwise kill as well.
  engine::TweenEngine::Main().KillTarget(*t);
  const glm::vec3 start = t->Position();
  const auto cell = butterfly->Cell.Lock();
  const int row = cell ? cell->Y : -1;
  engine::tweens::Scale(t, t->LocalScale() * 1.25f, 0.25f)->SetEase(engine::Ease::OutQuad);
  _lurvikTools->DOLateExec(0.5f, [butterfly, t, start, target, row, record, onComplete] {
    // Presentation only: the engine's own random numbers, never the battle's.
    const float r = engine::Random::Range(1.0f, 2.0f);
    const float s = engine::Random::Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
    const glm::vec3 mid = (start + target) / 2.0f;
    std::vector<glm::vec3> path;
    // Either one wide bend or an S-curve. From (0, 0) to (4, 8) the middle is (2, 4): r = 1.5 with
    // s = -1 bends through (0.5, 2.5), while s = 1, r3 = 0.2 and r4 = 0.3 pass (2.2, 2) and (1.7,
    // 6).
    if (engine::Random::Range(0, 2) == 0) {
      path = {glm::vec3(mid.x + r * s, mid.y + r * s, 0), target};
    } else {
      const float r3 = engine::Random::Range(0.1f, 0.4f), r4 = engine::Random::Range(0.1f, 0.4f);
      const float lift = 0.25f * std::abs(start.y - target.y);
      path = {glm::vec3(mid.x + s * r3, mid.y - lift, 0), glm::vec3(mid.x - s * r4, mid.y + lift, 0), target};
    }
    const bool nearTop = row >= 0 && row <= 2;
    const float duration = nearTop ? engine::Random::Range(0.7f, 1.0f) : engine::Random::Range(1.0f, 1.3f);
    // Raised at take-off and before onComplete, so that scores the callback sets off already use
    // the new multiple in GetScoreAddition. The signal for the display follows only on landing.
    if (record) ++record->ScoreMultiple;
    if (onComplete) onComplete();
    auto flight = engine::tweens::Path(t, path, duration, engine::PathType::CatmullRom, 20);
    flight->SetLookAhead(0.00001f, engine::tweens::TurnRightAxisAlong(t));
    flight->SetEase(engine::Ease::InQuad);
    flight->OnUpdate([t] {
      // The quarter turn goes on top of the rotation present at each update, so it counts on the
      // look-ahead having set the heading afresh; otherwise the turns would add up.
      t->SetLocalRotation(t->LocalRotation() * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    });
    flight->OnComplete([butterfly, record] {
      if (record && SignalBus::OnScoreMultiplierUpdate)
        SignalBus::OnScoreMultiplierUpdate(true, record->UserId, record->ScoreMultiple);
      butterfly->RealExplode();
    });
    // Shrinks to nothing in the last 0.1 s: in a flight of 1.2 s this starts at 1.1 s. The
    // shortest flight is 0.7 s, so the delay stays positive.
    engine::tweens::Scale(t, 0.0f, 0.1f)->SetDelay(duration - 0.1f).SetEase(engine::Ease::InQuad);
  });
}

}  // namespace Pelorin::Match3::Presenters
