// Shows every battle effect that is not part of an item's or a cell's own view:
// bursts and beams of exploding items, score and energy flights to the players'
// panels, highlights, step and extra-move markers, the time-up banner. Effects are
// templates named after their `FXType`, taken from and returned to the battle's
// effect pool. It answers the board's hub events and adds the score, energy and
// steps that its flights carry; everything else it does is presentation. The local
// player's effects are blue and the opponent's red on both clients.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "battle/battle_records.h"
#include "board/board_types.h"
#include "board/match_records.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "script_host/lua_script_instance_behaviour.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Datas {
class FXDatas;
}
namespace Pelorin::Match3::Services {
class NetService;
}  // namespace Pelorin::Match3::Services
namespace Pelorin::Tools {
class LurvikTools;
}
namespace OrlamEngine::Lua {
class LuaObjectBehaviour;
}

namespace Pelorin::Match3::Presenters {

class LevelPresenter;

class FXPresenter : public Views::MonoBase {
 public:
  using FX = engine::Ref<engine::SceneObject>;
  using Clip = engine::Ref<engine::ClipPlayer>;
  using CellRef = engine::Ref<Views::CellView>;
  using ItemRef = engine::Ref<Views::ItemView>;
  using Cells = engine::List<CellRef>;
  using Action = std::function<void()>;

  // Out of line: the collaborators are only declared here.
  FXPresenter();
  ~FXPresenter() override;

  // ---- Set-up and teardown.
  /// Takes its collaborators, wires the hub, reads the tutorial level, starts its script.
  void Init() override;
  /// Takes the score and item-burst handlers off the hub (the solo game scores itself).
  void RemoveSoloReplaceAction();
  /// Fills the effect pool with the effects the first explosions and flights use.
  void PreCreateFX();
  void OnDestroy() override;
  /// The presenter's script, found on its own object on first use; none without one.
  ZIN_HIDDEN engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> LuaPresenter();

  // ---- Effect primitives (their later steps run as delayed calls).
  /// A pooled effect at `pos`, returned `duration` seconds later; plays `soundName` when given.
  FX CreateFX(Types::FXType fxType, glm::vec3 pos, float duration, std::string soundName);
  /// A light playing "Default"; with a positive duration it plays "Off" then and is
  /// returned 0.17 s later, otherwise it stays and belongs to the caller.
  Clip ShowLight(Types::FXType fxType, glm::vec3 pos, float duration, std::int32_t orderInLayer);
  /// As `ShowLight` from the clip "Create"; `onComplete` runs just before the return.
  Clip ShowCobraLight(Types::FXType fxType, glm::vec3 pos, float duration, std::int32_t orderInLayer,
                      Action onComplete);
  /// A highlight of the cell's colour under its item's External holder, playing
  /// "Default" once; nothing for an empty cell or an exploding or removed item.
  void InstantiateFXCommonLightExternal(const CellRef& cellView);
  /// A highlight that the caller keeps (as a rule in the item's `FXCommonLight`).
  Clip CreateCommonLight(Types::FXType fxType, glm::vec3 pos, std::int32_t orderInLayer);
  /// Sets the sorting order of every active sprite and particle renderer on and under `fx`.
  void ChangeOrder(const FX& fx, std::int32_t orderInLayer);
  /// The highlight of a board colour: the local player's colour blue, the opponent's red.
  Types::FXType GetFXCommonLightType(Types::ColorType color);
  Types::FXType GetFXCommonLightType(const CellRef& cell);
  /// A step marker playing "Idle", owned by the caller; none when it cannot be shown.
  FX CreateStep(Types::FXType fxType, glm::vec3 pos, std::int32_t orderInLayer);
  FX CreateBlueStep(glm::vec3 pos, std::int32_t orderInLayer);
  FX CreateRedStep(glm::vec3 pos, std::int32_t orderInLayer);
  FX CreateBlueExtraMove(const CellRef& targetCell, std::int32_t orderInLayer);
  FX CreateRotatedBone(glm::vec3 pos);
  void ShowConffeti(glm::vec3 confettiPos);
  /// The mover's time-up banner; `onComplete` runs 1.167 s later, then it goes.
  void ShowTimeup(Action onComplete);
  /// Angle in degrees from +X to the step between the cells (negated upwards) and
  /// half the step's length, in cells.
  void GetAngleAndLength(const CellRef& cell0, const CellRef& cell1, float& angleResult, float& lengthResult);
  /// Where an extra-move effect of `cell` shows: above it, pulled in at the board's edges.
  glm::vec3 GetExtraMovePos(const CellRef& cell);

  // ---- Explosions and lightning.
  void ShowExplode(ItemRef item);
  void ShowPreExplode(ItemRef item);
  void HidePreExplode(ItemRef item);
  void ShowLightning(CellRef cell, Cells cells);

  // ---- Score, energy and step flights.
  /// One flyer from `createPos` to `endPos` that announces `score` on the way; adds nothing.
  void ShowScore(glm::vec3 createPos, Types::FXType scoreFxType, glm::vec3 endPos, bool isUser,
                 std::int32_t score);
  void ShowScoreOnly(CellRef cell);
  void ShowScore(ItemRef item);
  void ShowEnergy(ItemRef item, engine::Ref<Datas::PlayerData> playerData, glm::vec3 endPos,
                  Types::FXType fxCollectType, Types::FXType fxCollectExplodeType);
  void ShowEnergy(glm::vec3 itemPos, engine::Ref<Datas::PlayerData> playerData, glm::vec3 endPos,
                  Types::FXType fxCollectType, Types::FXType fxCollectExplodeType);
  void ShowRedDangerEnergy(ItemRef item);
  void ShowTreatureEnergy(ItemRef item, int energy);
  void OnConchExplored(ItemRef item, int score);
  void ShowExtraStep(engine::Ref<Datas::MatchCombo> combo);
  void ShowExtraStep(glm::vec3 endPos, Types::FXType fxType);
  void ShowExtramove(CellRef targetCell);

  // ---- Effects of special elements and of the items of modes and heroes.
  /// Highlights spread from the rainbow over the cells it takes, 20 units a second.
  void ShowRainbow(CellRef specialCell, Cells cells);
  /// The arrow fires its rocket along its line; each cell lights as the rocket passes.
  void ShowArrow(CellRef specialCell, Cells cells);
  /// Rings of lights spread from the skull over the cells it takes.
  void ShowSkullBack(CellRef cell, Cells cells);
  /// Flyers from the mushroom to every item it takes; the seconds the chain waits.
  float ShowMushroom(CellRef cell, Cells cells);
  /// Flyers from the diamond to every item of its colour; the seconds the chain waits.
  float ShowDiamond(CellRef cell, engine::List<ItemRef> items);
  /// One flyer from `createPos` to `endPos`; the seconds of its flight.
  float ShowMushroomFlyTo(glm::vec3 createPos, Types::FXType fxType, glm::vec3 endPos, Action onComplete);
  /// The flyer of the colour of the cell's item, own and opponent's colours by side.
  Types::FXType GetMushroomFlyerPointType(CellRef cell);
  /// Stars from the monster to each cell it takes.
  void ShowMonsterStars(CellRef cell, Cells cells);

  // ---- Effects of play modes; the completions run on their timers whatever was shown.
  /// Lion heads run along each line (a list of cells); its items hide as a head passes.
  void ShowArcadeSlashExplode(engine::List<Cells> cells, Action onComplete);
  /// A highlight under every exploding item; `onComplete` one second later.
  void ShowColorBombExplode(Cells cellViews, Action onComplete);
  /// Tramcars crush down the columns below the cells, lighting each row as they pass.
  void ShowCrushDownExplode(Cells cellViews, Action onComplete);
  /// A laser line between the items of two cells (start first), in the mover's colour
  /// for the players' colours; the caller owns it. None for another colour.
  FX CreateModeLine_424_LaserMatches(Cells startAndEnd);
  /// Shakes the creature items (bats and walking bombs) of the cells back to where they were.
  void ShakeItems(Cells colorCells);
  /// Highlights and a multiplier tip over a group of cells for `duration` seconds.
  void ShowMultipleTip(std::string multipleText, Cells cells, float duration);
  /// The exploded butterfly flies to the mover's multiplier and raises it by one.
  void ShowExlodeButterfly(ItemRef item, Action onComplete);

  /// The score one unit of an exploding item adds for the mover: its multiple times
  /// the battle's and the mover's multiples (each only when it counts).
  std::int32_t GetScoreAddition(const ItemRef& item);

 private:
  /// A light's drawing order: as asked, or just above the dark shadow while it dims the board.
  std::int32_t LightOrder(std::int32_t orderInLayer) const;
  struct Mover;
  Mover CurrentMover();
  Mover MoverOf(bool isUser);
  void FlyScoreHome(const FX& flyer, const engine::Ref<engine::TrailRenderer>& trail, glm::vec3 start,
                    glm::vec3 endPos, float pause);
  /// A highlight under the item's External holder, playing "Default" once.
  void AttachHighlight(const ItemRef& item, Types::FXType fxType);
  void WireHub();
  void UnwireHub();
  /// A pooled effect under the presenter at `pos`; none when the template is not loaded.
  FX Spawn(Types::FXType fxType, glm::vec3 pos, glm::quat rotation = glm::quat(1, 0, 0, 0));
  void Despawn(const FX& fx);
  /// Returns `fx` to the pool after `seconds` (a frame routine; 0 means the next frame).
  void DespawnLater(const FX& fx, float seconds);
  void DespawnAfterTween(const FX& fx, float seconds);
  Clip PlayOnce(const FX& fx, const std::string& clip);
  Clip ShowLightFrom(Types::FXType fxType, glm::vec3 pos, float duration, std::int32_t orderInLayer,
                     const std::string& firstClip, Action onComplete);
  /// Whether the battle's state machine has entered an end state: a chain that a
  /// surrender cut into still explodes on the board, but scores and charges nobody.
  bool IsBattleOver();
  /// Adds `count` units of `addition` to the mover and flies each from `from`.
  void ScoreUnits(glm::vec3 from, std::int32_t addition, std::int32_t count);
  void EnergyStep(const ItemRef& item);
  void FlyEnergy(glm::vec3 from, const engine::Ref<Datas::PlayerData>& playerData, glm::vec3 endPos,
                 Types::FXType fxCollectType, Types::FXType fxCollectExplodeType, bool positionForm);
  void ShowMainExplode(Types::FXType fxType, glm::vec3 pos, float hold, glm::quat rotation);
  Types::FXType ExplodeColorType(Types::ColorType color);
  void ShowOneBolt(glm::vec3 from, glm::vec3 to);
  /// Marks the items of the slashed lines and lights those that may take a highlight.
  void LightSlashedItems(const engine::List<Cells>& cells);
  /// A lion head that runs along `line` (first to last cell known) for `seconds`; none
  /// when the effect is not loaded.
  FX RunLionHead(const Cells& line, float seconds);
  /// The line's items drop their light and hide, from the last cell to the first.
  void HideAsLionPasses(const Cells& line);
  /// The local player's board colour: `Color1` on the leader's client.
  Types::ColorType SelfColor();

  ZIN_HIDDEN engine::Ref<Controllers::Match3Controller> _match3Controller;
  ZIN_HIDDEN engine::Ref<Presenters::LevelPresenter> _levelPresenter;
  ZIN_HIDDEN engine::Ref<Datas::FXDatas> _fxConfig;
  ZIN_HIDDEN engine::Ref<Services::BattleResourceLoader> _battleResourceLoader;
  ZIN_HIDDEN engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  ZIN_HIDDEN engine::Ref<Services::NetService> _netService;
  ZIN_HIDDEN std::int32_t _tutorialLevel = 0;
  ZIN_HIDDEN engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _luaPresenter;
  bool _isWired = false;
};

}  // namespace Pelorin::Match3::Presenters
