// The battle scene's controller: one per battle scene, reachable through `Instance`
// while the scene lives. It holds the scene's driver, HUD, hero card and perk
// presenters, the battle's state machine and the tuning assets, and turns the hub's
// flow events into the state machine's named events.
#pragma once

#include <functional>
#include <string>

#include "battle/level_presenter.h"
#include "config/datas/battle_datas.h"
#include "config/datas/debug_datas.h"
#include "config/datas/fx_datas.h"
#include "core/camera_shaker.h"
#include "core/singleton.h"
#include "engine/ai/behaviour_graph.h"
#include "engine/render/sprite_atlas.h"
#include "perks/perks_presenter.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {
class CardPresenter;
}

namespace Pelorin::Match3::Controllers {

class Match3Controller : public Pelorin::Tools::SceneSingleton<Match3Controller> {
 public:
  engine::Ref<Presenters::LevelPresenter> LevelPresenter;
  engine::Ref<Presenters::UIBattlePresenter> UIBattlePresenter;
  /// The two heroes' skill views and the card plays.
  engine::Ref<Presenters::CardPresenter> CardPresenter;
  /// The four perk buttons; part of the HUD.
  engine::Ref<Presenters::PerksPresenter> PerksPresenter;
  /// The battle's state machine.
  engine::Ref<engine::BehaviourGraph> FsmOwner;
  engine::Ref<Datas::BattleDatas> BattleConfig;
  engine::Ref<Datas::DebugDatas> DebugConfig;
  engine::Ref<Datas::FXDatas> FXConfig;
  /// The board camera's shaker; bombs and hero skills shake the camera through it.
  engine::Ref<Pelorin::Tools::CameraShaker> CameraShaker;
  /// Between the hub's `OnBattleNetStart` and `OnBattleNetEnd`.
  bool IsBattlePlaying = false;

  Match3Controller();
  ~Match3Controller() override;

  /// The battle scene's controller while that scene lives.
  static engine::Ref<Match3Controller> Instance();

  void Start() override;
  /// While enabled the controller answers the engine's late-bound atlas requests.
  void OnEnable() override;
  void OnDisable() override;
  using AtlasCallback = std::function<void(engine::Ref<engine::SpriteAtlas>)>;
  /// Loads the atlas addressed `tag` from the packed content and hands it to
  /// `callback` (null when it does not load); nothing without a callback.
  void RequestAtlas(const std::string& tag, AtlasCallback callback);
  /// One step of the battle's state graph while it runs.
  void Update() override;
  void OnDestroy() override;

  /// Takes over the hub's single-handler flow slots, replacing what they held.
  void InitFSMSignals();
  /// Empties the flow slots and the board and turn slots that modes, elements and
  /// heroes add to, so no handler of a finished battle reaches the next one.
  void ClearFSMSignalbs();
  void SendEvent(const std::string& eventName);
  /// Finishes the current state with success, so the graph takes its finish transition.
  void EndCurAction();
  void PauseFSM();
  void ContinueFSM();
  /// Board touch input and the HUD's overlay together: on lets the player's taps
  /// reach the board, off gives them to the HUD's overlay.
  void StartCheckInput();
  void StopCheckInput();
  /// The current state is one of the two end states.
  bool IsEndState();
};

}  // namespace Pelorin::Match3::Controllers
