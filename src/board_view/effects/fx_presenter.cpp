/*
 * Turns battle signals into short-lived board effects taken from the resource loader. Init gathers
 * the services and subscribes the handlers; OnDestroy undoes this and lets go of the battle.
 * Effects come through Spawn and go back through Despawn, either on a timer set here or, for
 * lights and steps left to the caller, when the caller decides. The helpers between them choose
 * the variant for a player's colour, the drawing order and the place.
 */
#include "board_view/effects/fx_presenter.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/effects/small_effect_views.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "config/datas/fx_datas.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/anim/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "platform/persistent_service.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Presenters {

using engine::Ref;
using Tools::SignalBus;
using Types::ColorType;
using Types::FXType;

namespace {

constexpr float kLightOffSeconds = 0.17f;  // the "Off" clip's length before a light goes back
constexpr float kTimeupSeconds = 1.167f;   // the banner's length; its completion ends the turn
constexpr int kWarmScoreSets = 10;
constexpr int kWarmCollectSets = 5;

constexpr FXType kWarmScoreSet[] = {FXType::FX_Score_Blue, FXType::FX_Score_Red, FXType::FX_Explode,
                                    FXType::FX_PreExplode};
constexpr FXType kWarmCollectSet[] = {FXType::FX_Collect_Blue,   FXType::FX_Collect_Explode_Blue,
                                      FXType::FX_Collect_Red,    FXType::FX_Collect_Explode_Red,
                                      FXType::FX_Explode_Color1, FXType::FX_Explode_Color2,
                                      FXType::FX_Explode_Color3, FXType::FX_Explode_Color4,
                                      FXType::FX_Explode_Color5, FXType::FX_Explode_Color6};

/// Board colours 3 to 6 keep their own variant; 1 and 2 follow the players.
constexpr FXType kLightOfColor[] = {FXType::FX_CommonLight_Green, FXType::FX_CommonLight_Yellow,
                                    FXType::FX_CommonLight_Purple, FXType::FX_CommonLight_Orange};

}  // namespace

// ---- Set-up and teardown ---------------------------------------------------------

FXPresenter::FXPresenter() { PATCHABLE_CONSTRUCTOR(); }
FXPresenter::~FXPresenter() = default;

// Must run before effects are asked for, since Spawn returns null without the loader and the timed
// helpers use _lurvikTools directly. A missing controller leaves the level presenter and effect
// configuration unset, and their users fall back to defaults.
void FXPresenter::Init() {
  PATCHABLE(Init);
  _match3Controller = Controllers::Match3Controller::Instance();
  if (_match3Controller) {
    _levelPresenter = _match3Controller->LevelPresenter;
    _fxConfig = _match3Controller->FXConfig;
  }
  _battleResourceLoader = Services::BattleResourceLoader::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  _netService = Services::NetService::Instance();
  WireHub();
  _tutorialLevel = Services::PersistentService::Instance()->LoadTutorialLevel();
  // Runs last, so the script's own Init finds the services set and the handlers subscribed. A
  // presenter without a script component skips it.
  if (auto script = LuaPresenter()) script->CallAction("Init");
}

/// The hub handlers in the order they are added; slot 91 alone is assigned.
void FXPresenter::WireHub() {
  // A second Init would otherwise subscribe the handlers twice and show each effect double.
  if (_isWired) UnwireHub();
  _isWired = true;
  SignalBus::OnPreExplodeItem.Add(this, &FXPresenter::ShowPreExplode);
  SignalBus::OnExplodeCell.Add(this, &FXPresenter::ShowScoreOnly);
  // ShowScore is overloaded, so the cast picks the version that takes an item. It is added before
  // ShowExplode on the same signal.
  SignalBus::OnExplodeItem.Add(this, static_cast<void (FXPresenter::*)(ItemRef)>(&FXPresenter::ShowScore));
  SignalBus::OnExplodeItem.Add(this, &FXPresenter::ShowExplode);
  SignalBus::OnExplodeCover.Add(this, static_cast<void (FXPresenter::*)(ItemRef)>(&FXPresenter::ShowScore));
  SignalBus::OnMatchSpecial.Add(
      this, static_cast<void (FXPresenter::*)(Ref<Datas::MatchCombo>)>(&FXPresenter::ShowExtraStep));
  SignalBus::OnExtramove.Add(this, &FXPresenter::ShowExtramove);
  SignalBus::OnExplodeLightning.Add(this, &FXPresenter::ShowLightning);
  SignalBus::OnTreasure.Add(this, &FXPresenter::ShowTreatureEnergy);
  SignalBus::OnConchExplored.Add(this, &FXPresenter::OnConchExplored);
  SignalBus::OnModeRedDangerExplodeItem.Add(this, &FXPresenter::ShowRedDangerEnergy);
  SignalBus::OnColorBoomExplode.Add(this, &FXPresenter::ShowColorBombExplode);
  SignalBus::OnArcadeSlashExplode.Add(this, &FXPresenter::ShowArcadeSlashExplode);
  SignalBus::OnCrushDownExplode.Assign(this, &FXPresenter::ShowCrushDownExplode);
  SignalBus::OnExplodeRainbow.Add(this, &FXPresenter::ShowRainbow);
  SignalBus::OnExplodeArrow.Add(this, &FXPresenter::ShowArrow);
  SignalBus::OnPreExplodeSkull.Add(this, &FXPresenter::ShowSkullBack);
  SignalBus::OnExplodeMushroom.Add(this, &FXPresenter::ShowMushroom);
  SignalBus::OnExplodeDiamond.Add(this, &FXPresenter::ShowDiamond);
  SignalBus::OnMonster.Add(this, &FXPresenter::ShowMonsterStars);
  // An exploding butterfly flies to the mover's multiplier before it leaves the board.
  SignalBus::OnExplodeButterfly.Add(this, &FXPresenter::ShowExlodeButterfly);
}

// Mirrors the additions in WireHub, with the same casts, because a handler is found again by its
// object and exact method. A handler added there needs its line here too. OnCrushDownExplode is
// left out and is cleared in OnDestroy.
void FXPresenter::UnwireHub() {
  _isWired = false;
  SignalBus::OnPreExplodeItem.Remove(this, &FXPresenter::ShowPreExplode);
  SignalBus::OnExplodeCell.Remove(this, &FXPresenter::ShowScoreOnly);
  SignalBus::OnExplodeItem.Remove(this, static_cast<void (FXPresenter::*)(ItemRef)>(&FXPresenter::ShowScore));
  SignalBus::OnExplodeItem.Remove(this, &FXPresenter::ShowExplode);
  SignalBus::OnExplodeCover.Remove(this,
                                   static_cast<void (FXPresenter::*)(ItemRef)>(&FXPresenter::ShowScore));
  SignalBus::OnMatchSpecial.Remove(
      this, static_cast<void (FXPresenter::*)(Ref<Datas::MatchCombo>)>(&FXPresenter::ShowExtraStep));
  SignalBus::OnExtramove.Remove(this, &FXPresenter::ShowExtramove);
  SignalBus::OnExplodeLightning.Remove(this, &FXPresenter::ShowLightning);
  SignalBus::OnTreasure.Remove(this, &FXPresenter::ShowTreatureEnergy);
  SignalBus::OnConchExplored.Remove(this, &FXPresenter::OnConchExplored);
  SignalBus::OnModeRedDangerExplodeItem.Remove(this, &FXPresenter::ShowRedDangerEnergy);
  SignalBus::OnColorBoomExplode.Remove(this, &FXPresenter::ShowColorBombExplode);
  SignalBus::OnArcadeSlashExplode.Remove(this, &FXPresenter::ShowArcadeSlashExplode);
  SignalBus::OnExplodeRainbow.Remove(this, &FXPresenter::ShowRainbow);
  SignalBus::OnExplodeArrow.Remove(this, &FXPresenter::ShowArrow);
  SignalBus::OnPreExplodeSkull.Remove(this, &FXPresenter::ShowSkullBack);
  SignalBus::OnExplodeMushroom.Remove(this, &FXPresenter::ShowMushroom);
  SignalBus::OnExplodeDiamond.Remove(this, &FXPresenter::ShowDiamond);
  SignalBus::OnMonster.Remove(this, &FXPresenter::ShowMonsterStars);
  SignalBus::OnExplodeButterfly.Remove(this, &FXPresenter::ShowExlodeButterfly);
}

// Takes away the score and explosion handlers for cells, items and covers, while the pre-explosion
// and special effects stay subscribed. _isWired stays true, so OnDestroy still unhooks the rest,
// and another Init would bring these four back.
void FXPresenter::RemoveSoloReplaceAction() {
  PATCHABLE(RemoveSoloReplaceAction);
  SignalBus::OnExplodeCell.Remove(this, &FXPresenter::ShowScoreOnly);
  SignalBus::OnExplodeItem.Remove(this, static_cast<void (FXPresenter::*)(ItemRef)>(&FXPresenter::ShowScore));
  SignalBus::OnExplodeItem.Remove(this, &FXPresenter::ShowExplode);
  SignalBus::OnExplodeCover.Remove(this,
                                   static_cast<void (FXPresenter::*)(ItemRef)>(&FXPresenter::ShowScore));
}

// Fills the pool ahead of play with up to 92 effects: 10 score sets of 4, 5 collect sets of 10,
// and the two extra-move effects.
void FXPresenter::PreCreateFX() {
  PATCHABLE(PreCreateFX);
  std::vector<FX> warmed;
  auto warm = [&](FXType type) {
    if (auto fx = Spawn(type, glm::vec3(0.0f))) warmed.push_back(fx);
  };
  for (int i = 0; i < kWarmScoreSets; ++i)
    for (auto type : kWarmScoreSet) warm(type);
  for (int i = 0; i < kWarmCollectSets; ++i)
    for (auto type : kWarmCollectSet) warm(type);
  warm(FXType::FX_Extramove_Blue);
  warm(FXType::FX_Extramove_Red);
  // Given back together at the end: returning each one straight away would let the pool hand out
  // the same object again instead of making another.
  for (const auto& fx : warmed) Despawn(fx);
}

void FXPresenter::OnDestroy() {
  // Unhooking comes first, so no signal reaches a presenter that has already dropped its
  // controller.
  if (_isWired) UnwireHub();
  // Slot 91 is this presenter's alone: a later battle's presenter assigns it again.
  SignalBus::OnCrushDownExplode = nullptr;
  // The driver holds this presenter: keeping it and its controller would keep the battle alive.
  _match3Controller = nullptr;
  _levelPresenter = nullptr;
  MonoBase::OnDestroy();
}

Ref<OrlamEngine::Lua::LuaObjectBehaviour> FXPresenter::LuaPresenter() {
  PATCHABLE(LuaPresenter);
  // Looked up on first use and kept; while the component is missing, the search is repeated on the
  // next call.
  if (!_luaPresenter) _luaPresenter = Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>();
  return _luaPresenter;
}

// ---- Pool access -----------------------------------------------------------------

FXPresenter::FX FXPresenter::Spawn(FXType fxType, glm::vec3 pos, glm::quat rotation) {
  // Callers must expect null, both before Init and when the loader has nothing to give. New
  // effects are placed under this presenter's transform.
  if (!_battleResourceLoader) return nullptr;
  return _battleResourceLoader->CreateFX(fxType, pos, rotation, GetTransform());
}

void FXPresenter::Despawn(const FX& fx) {
  // Null is accepted, so timers may pass on an effect that could not be made.
  if (_battleResourceLoader && fx) _battleResourceLoader->RemoveFX(fx);
}

void FXPresenter::DespawnLater(const FX& fx, float seconds) {
  if (!fx) return;
  // The strong references keep the presenter and the effect alive until the wait is over.
  auto despawn = [self = Ref(this), fx] { self->Despawn(fx); };
  // A zero wait would return the effect before it was ever drawn.
  if (seconds <= 0)
    _lurvikTools->LateFrameExec(despawn);
  else
    _lurvikTools->LateExec(seconds, despawn);
}

void FXPresenter::DespawnAfterTween(const FX& fx, float seconds) {
  if (!fx) return;
  // As in DespawnLater, the pending call holds both objects; a caller should not use the effect
  // after this time.
  _lurvikTools->DOLateExec(seconds, [self = Ref(this), fx] { self->Despawn(fx); });
}

FXPresenter::Clip FXPresenter::PlayOnce(const FX& fx, const std::string& clip) {
  auto player = fx ? fx->GetComponent<engine::ClipPlayer>() : nullptr;
  if (!player) return nullptr;
  // Wrap mode and speed are set again on each play, because a reused effect may still carry those
  // of its last use.
  player->SetWrapMode(engine::WrapMode::Once);
  player->SetSpeed(1.0f);
  player->Play(clip);
  return player;
}

// ---- Primitives ------------------------------------------------------------------

FXPresenter::FX FXPresenter::CreateFX(FXType fxType, glm::vec3 pos, float duration, std::string soundName) {
  PATCHABLE(CreateFX, fxType, pos, duration, soundName);
  auto fx = Spawn(fxType, pos);
  // Checked before the sound, so a missing effect is silent too.
  if (!fx) return nullptr;
  if (!soundName.empty() && SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(soundName);
  DespawnAfterTween(fx, duration);
  return fx;
}

FXPresenter::Clip FXPresenter::ShowLight(FXType fxType, glm::vec3 pos, float duration,
                                         std::int32_t orderInLayer) {
  PATCHABLE(ShowLight, fxType, pos, duration, orderInLayer);
  return ShowLightFrom(fxType, pos, duration, orderInLayer, "Default", nullptr);
}

FXPresenter::Clip FXPresenter::ShowCobraLight(FXType fxType, glm::vec3 pos, float duration,
                                              std::int32_t orderInLayer, Action onComplete) {
  PATCHABLE(ShowCobraLight, fxType, pos, duration, orderInLayer, onComplete);
  return ShowLightFrom(fxType, pos, duration, orderInLayer, "Create", std::move(onComplete));
}

// Shared course of both light calls: play the first clip, wait, play "Off", then return the light.
// With a duration of 0.5, "Off" starts at 0.5 seconds, and the completion and the return follow at
// 0.67.
FXPresenter::Clip FXPresenter::ShowLightFrom(FXType fxType, glm::vec3 pos, float duration,
                                             std::int32_t orderInLayer, const std::string& firstClip,
                                             Action onComplete) {
  auto fx = Spawn(fxType, pos);
  // No light means no timers, so onComplete does not run in this case.
  if (!fx) return nullptr;
  ChangeOrder(fx, LightOrder(orderInLayer));
  auto player = PlayOnce(fx, firstClip);
  // Nothing is scheduled here, so onComplete is dropped and the light stays until the caller
  // returns it.
  if (duration <= 0) return player;  // the caller keeps it
  _lurvikTools->LateExec(duration, [self = Ref(this), fx, onComplete = std::move(onComplete)] {
    self->PlayOnce(fx, "Off");
    self->_lurvikTools->LateExec(kLightOffSeconds, [self, fx, onComplete] {
      // The completion runs while the light is still out of the pool, so an effect it requests
      // cannot be this same object.
      if (onComplete) onComplete();
      self->Despawn(fx);
    });
  });
  return player;
}

// The same start as ShowLight but without a timer: the light stays on until the caller returns it.
FXPresenter::Clip FXPresenter::CreateCommonLight(FXType fxType, glm::vec3 pos, std::int32_t orderInLayer) {
  PATCHABLE(CreateCommonLight, fxType, pos, orderInLayer);
  auto fx = Spawn(fxType, pos);
  if (!fx) return nullptr;
  ChangeOrder(fx, LightOrder(orderInLayer));
  return PlayOnce(fx, "Default");
}

std::int32_t FXPresenter::LightOrder(std::int32_t orderInLayer) const {
  // A light glows under its item, but while a skill or perk dims the board it marks the
  // cells the skill is about: under the dark shadow it would be dimmed with the board.
  const auto shadow = _levelPresenter ? _levelPresenter->_blackShadow : nullptr;
  // A missing or hidden shadow leaves the requested order as it is.
  if (!shadow || !shadow->GetSceneObject()->ActiveInHierarchy()) return orderInLayer;
  // With the shadow at 50, a light asked for at 3 goes to 51, while one asked for at 60 keeps 60.
  // The order is worked out when the light is made and does not follow a shadow that appears
  // later.
  return std::max(orderInLayer, shadow->SortingOrder() + 1);
}

// Gives the sprites and particle systems under the effect one and the same order, so differences
// between their orders are lost. Other kinds of renderer are not touched.
void FXPresenter::ChangeOrder(const FX& fx, std::int32_t orderInLayer) {
  PATCHABLE(ChangeOrder, fx, orderInLayer);
  if (!fx) return;
  auto apply = [orderInLayer](const auto& renderers) {
    for (const auto& r : renderers)
      if (r->SortingOrder() != orderInLayer) r->SetSortingOrder(orderInLayer);
  };
  apply(fx->GetComponentsInChildren<engine::SpriteRenderer>());
  apply(fx->GetComponentsInChildren<engine::ParticleSystem>());
}

ColorType FXPresenter::SelfColor() {
  // The leader plays Color1 and the other player Color2; without a network service this side
  // counts as Color2.
  return _netService && _netService->IsLeader() ? ColorType::Color1 : ColorType::Color2;
}

FXType FXPresenter::GetFXCommonLightType(ColorType color) {
  PATCHABLE(GetFXCommonLightType, color);
  // Blue stands for this side and red for the opponent, whatever the board colour. For a player
  // who is not the leader, Color2 gives blue and Color1 gives red.
  if (color == ColorType::Color1 || color == ColorType::Color2)
    return color == SelfColor() ? FXType::FX_CommonLight_Blue : FXType::FX_CommonLight_Red;
  // Color3 maps to entry 0, so the table needs Color3 to Color6 to stay consecutive and in its own
  // order. Colours outside that range fall through to blue.
  const int index = static_cast<int>(color) - static_cast<int>(ColorType::Color3);
  if (index >= 0 && index < static_cast<int>(std::size(kLightOfColor))) return kLightOfColor[index];
  return FXType::FX_CommonLight_Blue;
}

FXType FXPresenter::GetFXCommonLightType(const CellRef& cell) {
  PATCHABLE(GetFXCommonLightType, cell);
  // An empty cell has no colour to follow and gets the blue light.
  if (!cell || !cell->MatchItem) return FXType::FX_CommonLight_Blue;
  return GetFXCommonLightType(cell->MatchItem->ColorType);
}

// Makes a step effect that belongs to the caller: no timer is set, so the caller must give it
// back. Null means that nothing was kept.
FXPresenter::FX FXPresenter::CreateStep(FXType fxType, glm::vec3 pos, std::int32_t orderInLayer) {
  PATCHABLE(CreateStep, fxType, pos, orderInLayer);
  auto fx = Spawn(fxType, pos);
  if (!fx) return nullptr;
  auto player = fx->GetComponent<engine::ClipPlayer>();
  if (!player) {
    Despawn(fx);  // nobody would own it
    return nullptr;
  }
  // Renderers that are neither sprites nor particles keep their places by their offsets.
  if (auto orders = fx->GetComponent<Views::RendererOrder>()) orders->SetOrder(orderInLayer);
  // Unlike PlayOnce, this leaves the player's wrap mode and speed alone.
  player->Play("Idle");
  // Runs after SetOrder, so sprites and particles end up at orderInLayer itself.
  ChangeOrder(fx, orderInLayer);
  return fx;
}

FXPresenter::FX FXPresenter::CreateBlueStep(glm::vec3 pos, std::int32_t orderInLayer) {
  PATCHABLE(CreateBlueStep, pos, orderInLayer);
  return CreateStep(FXType::FX_ExtraStep_Blue, pos, orderInLayer);
}

FXPresenter::FX FXPresenter::CreateRedStep(glm::vec3 pos, std::int32_t orderInLayer) {
  PATCHABLE(CreateRedStep, pos, orderInLayer);
  return CreateStep(FXType::FX_ExtraStep_Red, pos, orderInLayer);
}

// Places the extra-move effect near its cell, shifted by the configured offsets. On a board 9
// wide, column 0 moves by +ExtramovePosOffsetX, column 8 by the same amount the other way, and
// columns 1 to 7 get the vertical offset alone.
glm::vec3 FXPresenter::GetExtraMovePos(const CellRef& cell) {
  PATCHABLE(GetExtraMovePos, cell);
  // Without a cell the effect goes to a fixed place on the board's middle line.
  if (!cell) return {0.0f, -3.0f, 0.0f};
  const float offsetX = _fxConfig ? _fxConfig->ExtramovePosOffsetX : 0.0f;
  const float offsetY = _fxConfig ? _fxConfig->ExtramovePosOffsetY : 0.0f;
  // Without a grid the width is 0, so the right-edge test compares with -1 and does not match a
  // real column.
  const int width =
      _levelPresenter && _levelPresenter->GridPresenter ? _levelPresenter->GridPresenter->Width : 0;
  float x = 0.0f;
  if (cell->X == 0)
    x = offsetX;  // pulled in from the board's left edge
  else if (cell->X == width - 1)
    x = -offsetX;
  return cell->Position() + glm::vec3(x, offsetY, 0.0f);
}

FXPresenter::FX FXPresenter::CreateBlueExtraMove(const CellRef& targetCell, std::int32_t orderInLayer) {
  PATCHABLE(CreateBlueExtraMove, targetCell, orderInLayer);
  auto fx = Spawn(FXType::FX_Extramove_Blue, GetExtraMovePos(targetCell));
  // A null effect passes through here unharmed and is returned as null; otherwise the caller owns
  // it, as no timer is set.
  ChangeOrder(fx, orderInLayer);
  return fx;
}

FXPresenter::FX FXPresenter::CreateRotatedBone(glm::vec3 pos) {
  PATCHABLE(CreateRotatedBone, pos);
  auto fx = Spawn(FXType::FX_RotatedBone, pos);
  // The scale is set, not multiplied, so a reused effect does not shrink further.
  if (fx) fx->GetTransform()->SetLocalScale({0.75f, 0.75f, 1.0f});
  return fx;
}

void FXPresenter::ShowConffeti(glm::vec3 confettiPos) {
  PATCHABLE(ShowConffeti, confettiPos);
  Spawn(FXType::FX_Confetti, confettiPos);
}

void FXPresenter::ShowTimeup(Action onComplete) {
  PATCHABLE(ShowTimeup, onComplete);
  // Without a network service the turn counts as the opponent's and the red banner is used.
  const bool selfTurn = _netService && _netService->IsSelfTurn();
  // Without its banner the completion still comes: it ends the turn, and a turn
  // that never ends would stall the battle.
  auto fx = Spawn(selfTurn ? FXType::FX_Timeup_Blue : FXType::FX_Timeup_Red, glm::vec3(0.0f));
  if (fx && SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(Datas::Defines::Audio::VS_TimeUp);
  // The wait is the same with or without a banner, so the turn's timing does not depend on the
  // effect. Despawn ignores the null.
  _lurvikTools->LateExec(kTimeupSeconds, [self = Ref(this), fx, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    self->Despawn(fx);
  });
}

// Measures the line between two cells in grid units, not world units. From (2,2) to (2,5) the
// difference is (0,3), which gives an angle of -90 degrees and a length of 1.5. Both cells must
// exist.
void FXPresenter::GetAngleAndLength(const CellRef& cell0, const CellRef& cell1, float& angleResult,
                                    float& lengthResult) {
  PATCHABLE(GetAngleAndLength, cell0, cell1, angleResult, lengthResult);
  const glm::vec2 d(static_cast<float>(cell1->X - cell0->X), static_cast<float>(cell1->Y - cell0->Y));
  const float length = glm::length(d);
  // Rounding can push the ratio just past 1, where acos has no result, hence the clamp. The same
  // cell twice gives angle 0 and length 0.
  float angle = length > 0 ? glm::degrees(std::acos(glm::clamp(d.x / length, -1.0f, 1.0f))) : 0.0f;
  // acos covers 0 to 180 degrees and cannot tell the two sides apart, so the sign comes from Y:
  // negative when cell1 has the larger Y.
  if (d.y > 0) angle = -angle;
  angleResult = angle;
  // Half the distance in cells: neighbours in a row give 0.5.
  lengthResult = length * 0.5f;
}

}  // namespace Pelorin::Match3::Presenters
