// Score, energy and step flights: the battle state that exploding cells, items and
// covers change for the mover, and the flyers that carry it to the mover's panel.
// Scatter points, pauses and curve sides draw from the engine's own random numbers:
// the flights may differ between the two clients, the state they change may not.
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "battle/battle_records.h"
#include "battle/battle_stored_data.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/match_records.h"
#include "board_view/cell_view.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/effects/fx_sorting_order_layer.h"
#include "board_view/item_view.h"
#include "config/datas/fx_datas.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {

using Datas::BattleInfo;
using Datas::PlayerData;
using engine::Ref;
using Tools::SignalBus;
using Types::ColorType;
using Types::FXType;
using Types::ItemType;

namespace {

constexpr float kAnnounceDelay = 0.05f;     // after the flyer reaches its scatter point
constexpr float kTreasureOpOffsetY = 3.0f;  // the opponent's chest opens above the board's top row
constexpr float kTreasureScatterX = 0.5f;
constexpr float kTreasureScatterY = 1.0f;
constexpr std::int32_t kConchScore = 15;
constexpr float kStepMarkerDelay = 0.8f;
constexpr float kStepMarkerSeconds = 2.2f;
constexpr float kBurstSeconds = 1.0f;
constexpr std::int32_t kStepLightOrder = 50;

/// A tween with its ease, as a sequence takes it.
template <class T>
Ref<engine::Tween> Eased(Ref<T> tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

float Uniform(float a, float b) { return a + (b - a) * engine::Random::Value(); }

/// The trail of a flyer: on its first child, as the templates place it.
Ref<engine::TrailRenderer> TrailOf(const FXPresenter::FX& fx) {
  auto t = fx->GetTransform();
  if (t->ChildCount() == 0) return nullptr;
  return t->GetChild(0)->Owner().GetComponent<engine::TrailRenderer>();
}

}  // namespace

/// Who the flights of this moment go to: the player whose turn it is.
struct FXPresenter::Mover {
  // The defaults describe the local user's blue side; MoverOf overrides them for the opponent.
  bool isUser = true;
  Ref<PlayerData> data;
  Ref<Datas::PlayerSavedData> saved;
  // Both target points stay at the origin when there is no battle HUD.
  glm::vec3 scorePos{0.0f};
  glm::vec3 energyPos{0.0f};
  FXType scoreFx = FXType::FX_Score_Blue;
  FXType collectFx = FXType::FX_Collect_Blue;
  FXType collectExplodeFx = FXType::FX_Collect_Explode_Blue;
};

// Takes records, panel positions and effect colours of one side as a snapshot, so a flight under
// way keeps its target even if the turn changes.
FXPresenter::Mover FXPresenter::MoverOf(bool isUser) {
  Mover m;
  m.isUser = isUser;
  m.data = isUser ? BattleInfo::UserInfo : BattleInfo::OpInfo;
  m.saved = isUser ? BattleInfo::UserSavedInfo : BattleInfo::OpSavedInfo;
  if (auto hud = _match3Controller ? _match3Controller->UIBattlePresenter : nullptr) {
    m.scorePos = isUser ? hud->GetUserScoreWorldPos() : hud->GetOpScoreWorldPos();
    m.energyPos = isUser ? hud->GetUserEnergyWorldPos() : hud->GetOpEnergyWorldPos();
  }
  if (!isUser) {
    m.scoreFx = FXType::FX_Score_Red;
    m.collectFx = FXType::FX_Collect_Red;
    m.collectExplodeFx = FXType::FX_Collect_Explode_Red;
  }
  return m;
}

// Without a net service the turn counts as the opponent's, so records, targets and colours all
// come from that side.
FXPresenter::Mover FXPresenter::CurrentMover() { return MoverOf(_netService && _netService->IsSelfTurn()); }

// Once the battle is over its result stands, and the result screen may already have
// dropped the battle records that the flights would add to.
bool FXPresenter::IsBattleOver() { return _match3Controller && _match3Controller->IsEndState(); }

// ---- Score -----------------------------------------------------------------------

std::int32_t FXPresenter::GetScoreAddition(const ItemRef& item) {
  PATCHABLE(GetScoreAddition, item);
  // Battle and mover multiples below 1 count as 1, so an unset zero cannot wipe out the score;
  // item->Multiple is taken as it stands. An item with 2, in a battle of 3, for a mover with 2
  // gives 2 * 3 * 2 = 12.
  const std::int32_t battleMultiple =
      _netService && _netService->ScoreMultiple > 1 ? _netService->ScoreMultiple : 1;
  auto mover = CurrentMover().data;
  const std::int32_t ownMultiple = mover && mover->ScoreMultiple > 0 ? mover->ScoreMultiple : 1;
  return (item ? item->Multiple : 1) * battleMultiple * ownMultiple;
}

// Only delivers points: the flyer leaves createPos, scatters to a random point nearby, and
// FlyScoreHome takes it on to endPos. Neither the player's records nor _roundScore change here, so
// the caller has to settle both itself.
void FXPresenter::ShowScore(glm::vec3 createPos, FXType scoreFxType, glm::vec3 endPos, bool isUser,
                            std::int32_t score) {
  PATCHABLE(ShowScore, createPos, scoreFxType, endPos, isUser, score);
  if (!_fxConfig) {
    Pelorin::Tools::PLDebug::LogError("ShowScore1, invalid config");
    return;
  }
  const auto& c = *_fxConfig;
  auto announce = [isUser, score] {
    if (SignalBus::OnAddScore) SignalBus::OnAddScore(isUser, score);
  };
  const glm::vec3 start = _lurvikTools->GetRandomPos(createPos, c.Score1XOffset, c.Score1YOffset);
  auto flyer = Spawn(scoreFxType, createPos);
  if (!flyer) {
    Pelorin::Tools::PLDebug::LogError(Pelorin::Tools::PLDebug::FillFormat(
        "ShowScore1, invalid fxGo {0}", {Services::BattleResourceLoader::FXName(scoreFxType)}));
    // The score is already the mover's: the panel and the round's tally must still
    // hear of it, or the round never counts as delivered.
    _lurvikTools->DOLateExec(c.Score1Duration + kAnnounceDelay, announce);
    return;
  }
  auto t = flyer->GetTransform();
  // FlyScoreHome leaves a flyer scaled down and its trail narrowed, so scale and start width are
  // set again before each flight. Clearing drops old trail points, which would otherwise show as a
  // streak.
  t->SetLocalScale(glm::vec3(1.0f));
  auto trail = TrailOf(flyer);
  if (trail) {
    trail->Clear();
    trail->SetStartWidth(c.ScoreStartTrailWidth);
  }
  const float pause = Uniform(c.Score1MinDelay, c.Score1MaxDelay);
  // The points are announced 0.05 s after the scatter move ends, while the flyer still has its
  // pause and the flight home ahead; the panel does not wait for the landing.
  engine::tweens::Move(t, start, c.Score1Duration)
      ->SetEase(c.Score1MoveEase)
      .OnComplete([self = Ref(this), flyer, trail, start, endPos, pause, announce] {
        self->FlyScoreHome(flyer, trail, start, endPos, pause);
        self->_lurvikTools->DOLateExec(kAnnounceDelay, announce);
      });
}

void FXPresenter::FlyScoreHome(const FX& flyer, const Ref<engine::TrailRenderer>& trail, glm::vec3 start,
                               glm::vec3 endPos, float pause) {
  const auto& c = *_fxConfig;
  // Picks the side to which the curve bulges. With a factor of 0.2 and a flight from x 0 to x 10,
  // the middle point lies at x 2 or x 8, in both cases halfway in y.
  const float side = engine::Random::Value() < 0.5f ? c.Score2OffsetFactor : 1.0f - c.Score2OffsetFactor;
  const glm::vec3 mid(start.x + (endPos.x - start.x) * side, start.y + (endPos.y - start.y) * 0.5f, endPos.z);
  auto t = flyer->GetTransform();
  auto sequence = engine::tweens::MakeSequence();
  sequence->Append(
      Eased(engine::tweens::Path(t, {t->Position(), mid, endPos}, c.Score2Duration), c.Score2Ease));
  // Insert counts from the start of the sequence, so the scaling overlaps the path instead of
  // following it.
  sequence->Insert(c.Score2ScaleDelay,
                   Eased(engine::tweens::Scale(t, glm::vec3(c.Score2EndScale, c.Score2EndScale, 1.0f),
                                               c.Score2ScaleDuration),
                         c.Score2ScaleEase));
  if (trail) {
    // Builds one width tween from a getter and setter pair, so both ends of the trail reach the
    // same width together. The inner lambdas copy what they use because they run after this
    // function has returned.
    auto width = [&](float (engine::TrailRenderer::*get)() const, void (engine::TrailRenderer::*set)(float)) {
      return Eased(engine::tweens::To([trail, get] { return (*trail.*get)(); },
                                      [trail, set](float w) { (*trail.*set)(w); }, c.ScoreEndTrailWidth,
                                      c.Score2TrailDuration),
                   c.Score2TrailEase);
    };
    sequence->Insert(c.Score2TrailDelay,
                     width(&engine::TrailRenderer::StartWidth, &engine::TrailRenderer::SetStartWidth));
    sequence->Insert(c.Score2TrailDelay,
                     width(&engine::TrailRenderer::EndWidth, &engine::TrailRenderer::SetEndWidth));
  }
  // Holds back path, scale and trail together, so the flyer rests at its scatter point for the
  // pause.
  sequence->SetDelay(pause);
  sequence->OnComplete([self = Ref(this), flyer] {
    // The config is read again because the flight has taken time; if it is gone, both waits fall
    // to zero and the flyer is still despawned.
    const float handle = self->_fxConfig ? self->_fxConfig->Score2HandleDelay : 0.0f;
    self->_lurvikTools->LateExec(handle, [self, flyer] {
      self->DespawnLater(flyer, self->_fxConfig ? self->_fxConfig->ScoreDestroyDelay : 0.0f);
    });
  });
}

// Books the points and sends one flyer per unit. An item with Score 1 and ExtraScore 2 at an
// addition of 4 sends 3 flyers and adds 12 points; a count of zero or less does nothing.
void FXPresenter::ScoreUnits(glm::vec3 from, std::int32_t addition, std::int32_t count) {
  const Mover mover = CurrentMover();
  for (std::int32_t i = 0; i < count; ++i) {
    // Records first, flight second: the state must not depend on whether an effect can be spawned.
    Utilities::Match3Util::AddScore(mover.data, mover.saved, addition);
    if (_levelPresenter) _levelPresenter->_roundScore += addition;  // what this flight will deliver
    ShowScore(from, mover.scoreFx, mover.scorePos, mover.isUser, addition);
  }
}

// Scores a cell by what it holds. An empty cell is worth one point, free of all multiples, and
// sends no energy; an item goes through GetScoreAddition and EnergyStep.
void FXPresenter::ShowScoreOnly(CellRef cell) {
  PATCHABLE(ShowScoreOnly, cell);
  if (!cell || IsBattleOver()) return;
  auto item = cell->MatchItem;
  if (!item) {
    ScoreUnits(cell->Position(), 1, 1);
    return;
  }
  // Special explosions are counted on the local user's turn only.
  if (_netService && _netService->IsSelfTurn() && _levelPresenter && _levelPresenter->BattleStoredData)
    _levelPresenter->BattleStoredData->AddSpecialExplode(item->ItemType);
  ScoreUnits(cell->Position(), GetScoreAddition(item), item->Score + item->ExtraScore);
  EnergyStep(item);
}

// Scores an item directly and, unlike ShowScoreOnly, records no special explosion. Cell is a weak
// reference: once it no longer locks, nothing is scored.
void FXPresenter::ShowScore(ItemRef item) {
  PATCHABLE(ShowScore, item);
  if (IsBattleOver()) return;
  if (!item || !BattleInfo::UserInfo || !BattleInfo::OpInfo) {
    engine::Log(engine::LogLevel::Error, "ShowScore2, invalid item");
    return;
  }
  auto cell = item->Cell.Lock();
  if (!cell) return;
  glm::vec3 from = cell->Position();
  if (item->ItemType == ItemType::Treasure) {
    // A treasure scores from its own position rather than its cell's, raised by 3 on the
    // opponent's turn.
    from = item->Position();
    if (!(_netService && _netService->IsSelfTurn())) from.y += kTreasureOpOffsetY;
  }
  ScoreUnits(from, GetScoreAddition(item), item->Score + item->ExtraScore);
  EnergyStep(item);
}

void FXPresenter::OnConchExplored(ItemRef item, int score) {
  PATCHABLE(OnConchExplored, item, score);
  // The score argument only decides whether the conch pays at all: 3 and 40 both send a single
  // flyer worth 15, and zero sends none.
  if (!item || score <= 0 || IsBattleOver()) return;
  const Mover mover = CurrentMover();
  // Announced without being added to the records, as the conch always was; the
  // round's tally counts it so that delivered and expected still meet.
  if (_levelPresenter) _levelPresenter->_roundScore += kConchScore;
  ShowScore(item->Position(), mover.scoreFx, mover.scorePos, mover.isUser, kConchScore);
}

// ---- Energy ----------------------------------------------------------------------

void FXPresenter::EnergyStep(const ItemRef& item) {
  if (_tutorialLevel < 2 || !item || !_netService) return;
  const bool selfTurn = _netService->IsSelfTurn();
  // True when the leader is the one moving, and so equal on both clients: in the leader's turn the
  // leader compares true with true, the other client false with false. Color1 thus belongs to the
  // leader's side and Color2 to the other, whoever is looking.
  const bool moverLeads = selfTurn == _netService->IsLeader();
  const ColorType moverColor = moverLeads ? ColorType::Color1 : ColorType::Color2;
  const ColorType otherColor = moverLeads ? ColorType::Color2 : ColorType::Color1;
  // The mover's own colour needs only IsEnergyAvailable. The other side's colour also needs a
  // handler bound to OnModeShareEnergy, which is tested as a switch here and not called. Other
  // colours send nothing, and the energy goes to the mover in both cases.
  bool sends = false;
  if (item->ColorType == moverColor)
    sends = _netService->IsEnergyAvailable;
  else if (item->ColorType == otherColor)
    sends = _netService->IsEnergyAvailable && static_cast<bool>(SignalBus::OnModeShareEnergy);
  if (!sends) return;
  const Mover mover = CurrentMover();
  ShowEnergy(item, mover.data, mover.energyPos, mover.collectFx, mover.collectExplodeFx);
}

void FXPresenter::ShowEnergy(ItemRef item, Ref<PlayerData> playerData, glm::vec3 endPos, FXType fxCollectType,
                             FXType fxCollectExplodeType) {
  PATCHABLE(ShowEnergy, item, playerData, endPos, fxCollectType, fxCollectExplodeType);
  if (!_fxConfig) {
    engine::Log(engine::LogLevel::Error, "ShowEnergy1, invalid config");
    return;
  }
  if (!item || !playerData) return;
  FlyEnergy(item->Position(), playerData, endPos, fxCollectType, fxCollectExplodeType, false);
}

// For energy that starts from a point rather than an item, such as the scattered units of
// ShowTreatureEnergy.
void FXPresenter::ShowEnergy(glm::vec3 itemPos, Ref<PlayerData> playerData, glm::vec3 endPos,
                             FXType fxCollectType, FXType fxCollectExplodeType) {
  PATCHABLE(ShowEnergy, itemPos, playerData, endPos, fxCollectType, fxCollectExplodeType);
  if (!_fxConfig) {
    engine::Log(engine::LogLevel::Error, "ShowEnergy2, invalid config");
    return;
  }
  if (!playerData) return;
  FlyEnergy(itemPos, playerData, endPos, fxCollectType, fxCollectExplodeType, true);
}

void FXPresenter::FlyEnergy(glm::vec3 from, const Ref<PlayerData>& playerData, glm::vec3 endPos,
                            FXType fxCollectType, FXType fxCollectExplodeType, bool positionForm) {
  // A full player gets neither energy nor a flyer. The record is raised at launch and not on
  // landing, so units still in the air count too: at 8 of 10, a burst of 5 sends only 2.
  if (playerData->GetEnergy() >= playerData->MaxEnergy) return;
  playerData->SetEnergy(playerData->GetEnergy() + 1);
  const auto& c = *_fxConfig;
  const glm::vec3 start = _lurvikTools->GetRandomPos(from, c.Energy1XOffset, c.Energy1YOffset);
  // The flyer sinks straight down before it heads home, over a randomly drawn time so that a group
  // does not move in step.
  const glm::vec3 drop = start - glm::vec3(0.0f, c.Energy2YDownOffset, 0.0f);
  auto flyer = Spawn(fxCollectType, from);
  if (!flyer) {
    const auto name = Services::BattleResourceLoader::FXName(fxCollectType);
    engine::Log(engine::LogLevel::Error, positionForm
                                             ? fmt::format("ShowEnergy2, load fx failed: {0}", name)
                                             : fmt::format("ShowEnergy1, load fx failed: {0}", name));
    return;
  }
  // Flyers from a position fly over the hero skills that send them.
  auto layer = positionForm ? flyer->GetComponent<Views::FXSortingOrderLayer>() : nullptr;
  if (layer) layer->SetLayerFront();
  auto t = flyer->GetTransform();
  auto sequence = engine::tweens::MakeSequence();
  sequence->Append(Eased(engine::tweens::Move(t, start, c.Energy1Duration), c.Energy1MoveEase));
  sequence->Append(Eased(engine::tweens::Move(t, drop, Uniform(c.Energy2DurationMin, c.Energy2DurationMax)),
                         c.Energy2MoveEase));
  sequence->Append(Eased(engine::tweens::Scale(t, c.Energy3Scale, c.Energy3Duration), c.Energy3ScaleEase));
  // Join starts this move together with the scale tween just appended, so the flyer changes size
  // while it travels to the panel.
  sequence->Join(Eased(engine::tweens::Move(t, endPos, c.Energy3Duration), c.Energy3MoveEase));
  sequence->OnComplete([self = Ref(this), flyer, layer, playerData, endPos, fxCollectExplodeType] {
    if (self->_netService) self->_netService->AddEnergy(playerData);
    auto burst = self->Spawn(fxCollectExplodeType, endPos);
    const auto& cfg = *self->_fxConfig;
    self->_lurvikTools->DOLateExec(cfg.Energy3HideDelay, [self, flyer, layer, burst] {
      self->PlayOnce(flyer, "Hide");
      const float destroy = self->_fxConfig ? self->_fxConfig->Energy3DestroyDelay : 0.0f;
      // The layer is put back before the despawn, so that a later user of the object does not
      // inherit the front layer. The burst starts its last second only now: with waits of 0.2 and
      // 0.3 it lives 1.5 s in all.
      self->_lurvikTools->LateExec(destroy, [self, flyer, layer, burst] {
        if (layer) layer->SetLayerDefault();
        self->Despawn(flyer);
        self->DespawnLater(burst, kBurstSeconds);
      });
    });
  });
}

// Sends the energy to the side whose turn it is not, in that side's colour and to its panel. It
// bypasses EnergyStep, so item colour, tutorial level and IsEnergyAvailable play no part.
void FXPresenter::ShowRedDangerEnergy(ItemRef item) {
  PATCHABLE(ShowRedDangerEnergy, item);
  if (!item || IsBattleOver()) return;
  const bool selfTurn = _netService && _netService->IsSelfTurn();
  const Mover other = MoverOf(!selfTurn);
  ShowEnergy(item, other.data, other.energyPos, other.collectFx, other.collectExplodeFx);
}

void FXPresenter::ShowTreatureEnergy(ItemRef item, int energy) {
  PATCHABLE(ShowTreatureEnergy, item, energy);
  if (!item || energy <= 0 || IsBattleOver()) return;
  const Mover mover = CurrentMover();
  for (int i = 0; i < energy; ++i) {
    const glm::vec3 from = _lurvikTools->GetRandomPos(item->Position(), kTreasureScatterX, kTreasureScatterY);
    ShowEnergy(from, mover.data, mover.energyPos, mover.collectFx, mover.collectExplodeFx);
  }
}

// ---- Steps and extra moves -------------------------------------------------------

void FXPresenter::ShowExtraStep(Ref<Datas::MatchCombo> combo) {
  PATCHABLE(ShowExtraStep, combo);
  if (!combo) return;
  const Mover mover = CurrentMover();
  const FXType light = mover.isUser ? FXType::FX_CommonLight_Blue : FXType::FX_CommonLight_Red;
  const float lightSeconds = _fxConfig ? _fxConfig->ExtramoveLightDuration : 1.0f;
  if (combo->ComboCells)
    for (int i = 0; i < combo->ComboCells.Count(); ++i)
      if (const auto& cell = combo->ComboCells[i])
        ShowLight(light, cell->Position(), lightSeconds, kStepLightOrder);
  // The lights above show in any case; the step itself is capped at InitInfo->step. With a cap of
  // 3, a mover at 2 gets one more and a mover at 3 gets none.
  if (!mover.data || !BattleInfo::InitInfo || mover.data->Step >= BattleInfo::InitInfo->step) return;
  mover.data->Step += 1;
  // The step counts at once, its marker comes 0.8 s later. The side is captured, so a turn change
  // in between does not matter, while data->Step is read when the marker appears and points at the
  // latest step.
  _lurvikTools->DOLateExec(kStepMarkerDelay, [self = Ref(this), isUser = mover.isUser, data = mover.data] {
    auto hud = self->_match3Controller ? self->_match3Controller->UIBattlePresenter : nullptr;
    if (hud) {
      const glm::vec3 pos =
          isUser ? hud->GetUserStepWorldPos(data->Step) : hud->GetOpStepWorldPos(data->Step);
      self->ShowExtraStep(pos, isUser ? FXType::FX_ExtraStep_Blue : FXType::FX_ExtraStep_Red);
    }
    auto& added = isUser ? SignalBus::OnUserStepAdded : SignalBus::OnOpStepAdded;
    if (added) added();
  });
}

void FXPresenter::ShowExtraStep(glm::vec3 endPos, FXType fxType) {
  PATCHABLE(ShowExtraStep, endPos, fxType);
  DespawnLater(Spawn(fxType, endPos), kStepMarkerSeconds);
}

void FXPresenter::ShowExtramove(CellRef targetCell) {
  PATCHABLE(ShowExtramove, targetCell);
  const bool selfTurn = _netService && _netService->IsSelfTurn();
  auto fx =
      Spawn(selfTurn ? FXType::FX_Extramove_Blue : FXType::FX_Extramove_Red, GetExtraMovePos(targetCell));
  DespawnLater(fx, _fxConfig ? _fxConfig->ExtramoveHoldTime : 1.35f);
  if (fx && SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(Datas::Defines::Audio::VS_steps);
  // The extra move is counted even if no effect could be spawned; only the sound depends on the
  // effect.
  if (_levelPresenter && _levelPresenter->BattleStoredData) {
    auto& counter = selfTurn ? _levelPresenter->BattleStoredData->UserExtraMove
                             : _levelPresenter->BattleStoredData->OpExtraMove;
    counter += 1;
  }
}

}  // namespace Pelorin::Match3::Presenters
