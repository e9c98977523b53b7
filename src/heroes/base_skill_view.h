// The base of every hero's skill view. A hero's layout carries one component of a
// class derived from it; the battle sets it up (`Init`), plays it (`ExecuteCard`),
// hands it a target cell (own touch, the opponent's relayed click or the robot's
// pick) and ends it in one of three ways: finished, cancelled or quit. The base holds
// what all heroes share: the figure, back and portrait animations, the tip, the
// battle services, the show routines, the targeting and the common steps a skill is
// built from (picking cells, flying something to a cell, exploding, finishing), so
// that a hero's own file reads as its rule. Every board change draws from the seeded
// battle generator, so both clients stay equal; the robot's target pick alone uses
// the unsynchronised one. A view bound to a live script hands each operation to the
// script's function of the same name instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "heroes/role_spine.h"
#include "script_host/lua_script_instance_behaviour.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Presenters {
class LevelPresenter;
class GridPresenter;
class CellPresenter;
class ItemPresenter;
}  // namespace Pelorin::Match3::Presenters
namespace Pelorin::Match3::Services {
class NetService;
}
namespace Pelorin::Match3::Datas {
class CellClickData;
}
namespace Pelorin::Match3::Views {
class CellView;
}
namespace Pelorin::Match3 {
class InputManager;
}
namespace Pelorin::Tools {
class LurvikTools;
}

namespace Pelorin::Match3::Views {

/// A hero view as the battle sees it.
class ZIN_HIDDEN IRoleView {
 public:
  virtual ~IRoleView() = default;
  virtual std::int32_t GetCardId() = 0;
  virtual void SetCardId(std::int32_t value) = 0;
  virtual glm::vec3 GetScale() = 0;
  virtual void SetScale(glm::vec3 value) = 0;
  virtual engine::Ref<RoleSpine> GetRole() = 0;
  virtual void SetRole(engine::Ref<RoleSpine> value) = 0;
  virtual bool GetIsCancelAvailable() = 0;
  virtual void SetIsCancelAvailable(bool value) = 0;
  virtual void Init(std::int32_t cardId, std::int32_t skinId) = 0;
  virtual void ExecuteCard() = 0;
  virtual void SetParent(engine::Ref<engine::Transform> parent) = 0;
  virtual void CancelCard() = 0;
};

class BaseSkillView : public OrlamEngine::Lua::LuaScriptInstanceBehaviour, public IRoleView {
 public:
  using CellRef = engine::Ref<CellView>;
  using CellList = engine::List<CellRef>;
  using Action = std::function<void()>;

  // ---- Set on the hero's layout.
  ZIN_SERIALIZED std::int32_t _cardId = 0;
  ZIN_SERIALIZED std::int32_t _skinId = 0;
  ZIN_SERIALIZED engine::Ref<RoleSpine> _role;
  /// Kept for the scripts; nothing compiled reads it.
  ZIN_SERIALIZED glm::vec3 _scale{1.0f, 1.0f, 1.0f};
  /// Back animation, clip variant: "Default", "Idle", "Hide".
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _backSAnim;
  /// Back animation, animator variant: trigger "Hide".
  ZIN_SERIALIZED engine::Ref<engine::Animator> _backAnim;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _animRoot;
  /// The glow behind the portrait: "Default", "Idle", "Hide".
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _backFXAnim;
  /// The half-length portrait: trigger "Hide".
  ZIN_SERIALIZED engine::Ref<engine::Animator> _halfPortraitAnim;
  /// Asks the player to choose a cell.
  ZIN_SERIALIZED engine::Ref<engine::UiText> _tipText;
  ZIN_SERIALIZED float _tipFadeDuration = 0.5f;        ///< seconds
  ZIN_SERIALIZED float _startDarkDuration = 1.0f;      ///< seconds, the board's dark mask in and out
  ZIN_SERIALIZED float _sceneAnimDelay = 1.0f;         ///< seconds between "Skill" and the back animation
  ZIN_SERIALIZED float _inactiveBackAnimDelay = 0.5f;  ///< seconds between "Hide" and deactivation
  ZIN_SERIALIZED float _backFXAnimDelay = 1.0f;        ///< seconds between the portrait and its glow

  // ---- Borrowed battle services, cached by Init.
  engine::Ref<Services::NetService> _netService;
  engine::Ref<InputManager> _inputManager;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Presenters::LevelPresenter> _levelPresenter;
  engine::Ref<Presenters::GridPresenter> _gridPresenter;
  engine::Ref<Presenters::CellPresenter> _cellPresenter;
  engine::Ref<Presenters::ItemPresenter> _itemPresenter;

  engine::Ref<engine::Tween> _aiTweener;      ///< the robot's pending pick
  engine::Ref<engine::Tween> _backFXTweener;  ///< the pending start of the portrait's glow
  engine::Ref<engine::Tween> _hideTweener;    ///< the pending portrait hide
  bool _isCancelAvailable = false;
  bool _isSkillActivating = false;
  /// The battle has ended the skill: FinishCard does nothing until the next Init.
  bool IsQuit = false;
  /// The use was cancelled: a routine of it that still reaches FinishCard changes nothing.
  bool IsCancelled = false;

  BaseSkillView();
  ~BaseSkillView() override;

  /// Finds the layout's parts, then binds the script through the hero manager "CardManager".
  void Awake() override;
  /// Fills the parts the layout left unset from its nodes by name: "Role", "BackSAnim",
  /// "BackAnim", "AnimRoot", "AnimRoot/HalfPortrait", "AnimRoot/BackFX", "Tip/Text". A hero adds its own.
  virtual void FindParts();

  // ---- Properties (read from the script when one is bound).
  std::int32_t GetCardId() override;
  void SetCardId(std::int32_t value) override;
  std::int32_t GetSkinId();
  void SetSkinId(std::int32_t value);
  glm::vec3 GetScale() override;
  void SetScale(glm::vec3 value) override;
  engine::Ref<RoleSpine> GetRole() override;
  void SetRole(engine::Ref<RoleSpine> value) override;
  /// The skill waits for a target and may be cancelled.
  bool GetIsCancelAvailable() override;
  void SetIsCancelAvailable(bool value) override;
  /// A skill of this hero is running.
  bool GetIsSkillActivating();
  void SetIsSkillActivating(bool value);

  // ---- The life cycle.
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  /// Holds the battle for the skill: clocks paused, input, energy, extra moves and
  /// special scores off, music lowered. A hero calls it first.
  void ExecuteCard() override;
  virtual void StartHandleOperationData();
  virtual void StopHandleOperationData();
  /// Re-parents the figure, keeping its place on screen.
  void SetParent(engine::Ref<engine::Transform> parent) override;
  /// Gives the board back to the battle ("Finish"); nothing once quit.
  virtual void FinishCard();
  /// Back to ready ("Back"); the clocks continue.
  void CancelCard() override;
  /// The battle ended during the skill: everything of it stops.
  virtual void QuitCard();

  // ---- Show routines (base_skill_view_show.cpp).
  virtual engine::Routine IEShowBackSAnim();
  virtual engine::Routine IEShowBackAnim();
  /// The back animation after a target click, when the figure already played "Skill".
  virtual engine::Routine IEShowClickBackSAnim();
  virtual engine::Routine IEShowPortraitAnim();
  virtual engine::Routine IEShowTip();
  virtual void HideBackSAnim();
  virtual void HidePortrait();
  virtual void PlaySkillAudio(std::string musicName, std::string audioName);
  void InitHalfPortraitAnim();
  void CloseAnim();

  // ---- Targeting (base_skill_view_targeting.cpp).
  /// Own turn: the board's press comes here; opponent's: the relayed click does.
  virtual void StartCheckingClick();
  virtual void OnClickCell(engine::Ref<engine::Transform> tsfm);
  virtual void OnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData);
  /// The effect on the chosen cell; targeted heroes override it and end in FinishCard.
  virtual engine::Routine IEContinueCard(CellRef cell);
  /// On the opponent's turn: after 1 s the robot picks, a live opponent is waited for.
  virtual void CheckAIInput();
  virtual void SelectItemAndClick();
  engine::Routine IECheckWSState();

  void StopAllTweeners(engine::List<engine::Ref<engine::Tween>> tweens);
  void StopAllTweeners(std::vector<engine::Ref<engine::Tween>> tweens);
  void DestroyObjects(engine::List<engine::Ref<engine::Component>> objects);

  // ---- The compiled bodies of the operations above, whether or not a script is bound:
  // a hero script builds on them (calling the operation itself would call the script).
  void NativeInit(std::int32_t cardId, std::int32_t skinId);
  void NativeExecuteCard();
  void NativeStartHandleOperationData();
  void NativeStopHandleOperationData();
  void NativeSetParent(engine::Ref<engine::Transform> parent);
  void NativeFinishCard();
  void NativeCancelCard();
  void NativeQuitCard();
  void NativeCloseAnim();
  void NativeHideBackSAnim();
  void NativeHidePortrait();
  void NativePlaySkillAudio(std::string musicName, std::string audioName);
  void NativeStartCheckingClick();
  void NativeOnClickCell(engine::Ref<engine::Transform> tsfm);
  void NativeOnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData);
  void NativeCheckAIInput();
  void NativeSelectItemAndClick();

  // ---- The steps heroes are built from (base_skill_view_steps.cpp).
  /// Cells the robot may pick and most heroes act on: on the board, unlocked,
  /// holding a normal item of a colour and no cover; column by column, top down.
  CellList NormalCells();
  /// Up to `count` distinct entries of `cells`, drawn by the battle generator in
  /// order; fewer when the list is shorter (each draw is taken from what is left).
  CellList DrawCells(CellList cells, std::int32_t count);
  /// A cell that holds an item of a colour (the ones a touch may choose).
  static bool IsColouredCell(const CellRef& cell);
  /// Starts a routine under this view, so that quitting stops it.
  engine::RoutineHandle RunSkill(engine::Routine routine);
  /// A copy of `prefab` under the board, at `position`; it goes with the skill.
  engine::Ref<engine::SceneObject> SpawnEffect(engine::Ref<engine::SceneObject> prefab, glm::vec3 position);
  /// Moves `effect` to the cell's position over `duration` seconds, then runs `onArrive`.
  /// The flight belongs to the skill: cancel and quit kill it and its object.
  engine::Ref<engine::Tween> FlyTo(engine::Ref<engine::SceneObject> effect, CellRef cell, float duration,
                                   Action onArrive);
  /// Explodes the cells together; `onComplete` once all have gone. Nothing after a quit.
  void ExplodeCells(CellList cells, Action onComplete);
  /// The same for one cell.
  void ExplodeCell(CellRef cell, Action onComplete);
  /// Waits until the given cells have exploded (at once when the list is empty).
  engine::Routine IEExplodeCells(CellList cells);
  /// Hides the back animation and finishes the card.
  void EndSkill();
  /// `action` in `seconds`, unless the use is cancelled or quit first (for scripts and heroes).
  engine::Ref<engine::Tween> Later(float seconds, Action action);
  /// The back animation's or the portrait's show, started under this view (for scripts).
  void ShowBack();
  void ShowPortrait();
  /// Objects and tweens a skill made; ended with it.
  void TrackTween(engine::Ref<engine::Tween> tween);
  void TrackObject(engine::Ref<engine::SceneObject> object);
  /// Kills the skill's tweens and destroys what it left on screen (cancel and quit).
  void ClearSkillEffects();
  /// Stops every board item's tweens and puts each back on its cell at full size, so a
  /// skill ended mid-effect leaves nothing moving, shrunk or half-way on the board.
  void SettleBoardItems();
  /// Lets go of them without touching them (a new use starts).
  void ForgetSkillEffects();

 protected:
  /// Sets `field` from the node at `path` under this view's object, when unset and found.
  template <class T>
  ZIN_HIDDEN void FindPart(engine::Ref<T>& field, std::string_view path) const {
    if (field) return;
    auto found = Owner().GetTransform()->Find(path);
    if (!found) return;
    if constexpr (std::is_base_of_v<engine::Transform, T>)
      field = found;
    else if constexpr (std::is_same_v<engine::SceneObject, T>)
      field = found->GetSceneObject();
    else
      field = found->Owner().template GetComponent<T>();
  }
  /// Raises a hub slot when it has a handler.
  template <class Slot, class... A>
  ZIN_HIDDEN static void Raise(const Slot& slot, const A&... values) {
    if (slot) slot(values...);
  }
  /// A bound script takes the operation: true when it did (a missing function does nothing).
  template <class... A>
  ZIN_HIDDEN bool ByScript(const std::string& name, const A&... values) {
    if (!IsLuaValid()) return false;
    CallAction(name, values...);
    return true;
  }
  bool IsOwnTurn() const;
  /// Board order: by column from the left, then by row from the top. Cells have
  /// distinct places, so the order is total.
  static bool InBoardOrder(const CellRef& a, const CellRef& b);
  /// The board's existing cells that `keep` accepts, in board order; none without a board.
  CellList BoardCellsWhere(const std::function<bool(const CellRef&)>& keep);
  /// Board and HUD input together (the cancel button stays usable while choosing).
  void SetBoardInput(bool isOn);
  void RaiseContinueTime();
  /// A skill cancelled in the middle of its show takes the figure's back animation and
  /// portrait down, as its own end would have: nothing of them stays over the board.
  void TakeDownShow();
  /// Gives the board's press and the relayed click back to the battle driver when
  /// this view still holds them, so no later touch reaches an ended skill.
  void StopHandlingInput();
  bool _holdsOwnClick = false;
  bool _holdsNetClick = false;

 private:
  void ActivateBack(engine::Ref<engine::ClipPlayer> clip);
  void StepA();
  engine::Ref<RoleSpine> RoleOrNull() const { return _role; }
  std::vector<engine::Ref<engine::Tween>> _skillTweens;
  std::vector<engine::Ref<engine::SceneObject>> _skillObjects;
};

}  // namespace Pelorin::Match3::Views
