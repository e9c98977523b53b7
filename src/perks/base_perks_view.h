// The base of every perk button in battle: its identity and button art, the battle
// presenters it acts through, the button's click state, the execution flags and the
// three callbacks through which the perks presenter tracks whether the perk may still
// be used. It provides the one-cell targeting path (own press, the opponent's or the
// robot's relayed click, the continuation routine) and the execute, cancel and finish
// steps every perk builds on, plus the shared steps of the concrete perks (button
// press, dark mask and icon in front, effect start and end). A view with a script
// attached forwards each operation to the script instead of running its own body.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "perks/i_perks_view.h"
#include "perks/perks_btn_click_type.h"
#include "script_host/lua_script_instance_behaviour.h"

namespace Pelorin::Tools {
class LurvikTools;
}
namespace Pelorin::Match3 {
class InputManager;
}
namespace Pelorin::Match3::Services {
class NetService;
}
namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Datas {
class CellClickData;
class BattleDatas;
}  // namespace Pelorin::Match3::Datas
namespace Pelorin::Match3::Presenters {
class LevelPresenter;
class UIBattlePresenter;
class GridPresenter;
class CellPresenter;
class ItemPresenter;
class PerksPresenter;
}  // namespace Pelorin::Match3::Presenters

namespace Pelorin::Match3::Views {

class CellView;
class ItemView;

class BasePerksView : public OrlamEngine::Lua::LuaScriptInstanceBehaviour, public IPerksView {
 public:
  using PerksEvent = engine::Event<void(engine::Ref<BasePerksView>)>;
  using CellRef = engine::Ref<CellView>;
  using CellList = engine::List<CellRef>;
  using TransformRef = engine::Ref<engine::Transform>;

  // ---- Set on the layout.
  ZIN_SERIALIZED std::int32_t _perksId = 0;
  ZIN_SERIALIZED glm::vec3 _scale{1.0f, 1.0f, 1.0f};
  ZIN_SERIALIZED engine::Ref<engine::Sprite> _blueIcon;
  ZIN_SERIALIZED engine::Ref<engine::Sprite> _redIcon;
  /// The image showing the icon; a layout that does not link it names it "Icon".
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _iconImg;
  /// The button; its image carries the button back art ("Button").
  ZIN_SERIALIZED engine::Ref<engine::Button> _btn;
  /// The button's grey art ("Gray").
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _grayBtnImg;
  /// Its transform is the button's root, moved between the slot and the front layer.
  ZIN_SERIALIZED engine::Ref<engine::Animator> _anim;
  /// Free perks wear the "Free" button art, the others the "Gold" one.
  ZIN_SERIALIZED bool _isFree = false;
  /// The perk's hint on the board ("Tip").
  ZIN_SERIALIZED engine::Ref<engine::UiText> _tipText;
  /// Seconds of the board's dark-mask fade.
  ZIN_SERIALIZED float _startDarkDuration = 0.5f;
  /// Seconds of the tip text's fade.
  ZIN_SERIALIZED float _tipFadeDuration = 0.5f;

  bool IsSelf = false;
  /// Set by the perks presenter: a click and a cancel make the perk available again,
  /// a finish marks it used.
  PerksEvent OnClick;
  PerksEvent OnFinish;
  PerksEvent OnCancel;
  /// The cells the robot's use acts on, prepared by `CheckAIInput`.
  engine::List<CellRef> AIExecCells = engine::List<CellRef>::New();

  BasePerksView();
  ~BasePerksView() override;

  void Awake() override;

  // ---- Properties, read from the script when one is attached.
  std::int32_t GetPerksId() override;
  void SetPerksId(std::int32_t value) override;
  glm::vec3 GetScale() override;
  void SetScale(glm::vec3 value) override;
  engine::Ref<engine::Sprite> GetBlueIcon() override;
  void SetBlueIcon(engine::Ref<engine::Sprite> value) override;
  engine::Ref<engine::Sprite> GetRedIcon() override;
  void SetRedIcon(engine::Ref<engine::Sprite> value) override;
  engine::Ref<engine::UiImage> GetIconImg() override;
  void SetIconImg(engine::Ref<engine::UiImage> value) override;
  engine::Ref<engine::Button> GetBtn() override;
  void SetBtn(engine::Ref<engine::Button> value) override;
  engine::Ref<engine::Animator> GetAnim() override;
  void SetAnim(engine::Ref<engine::Animator> value) override;
  Types::PerksBtnClickType GetClickState();
  void SetClickState(Types::PerksBtnClickType value);
  bool GetIsExecuting();
  void SetIsExecuting(bool value);
  bool GetIsCancelAvailable() override;
  void SetIsCancelAvailable(bool value) override;
  /// The battle's one perk in use, shared by all four views through the presenter.
  engine::Ref<BasePerksView> GetCurPerks();
  void SetCurPerksImp(engine::Ref<BasePerksView> value);

  // ---- Operations.
  void Init(bool isSelf) override;
  /// A perk that needs a target cell takes the board's presses (own turn) or the
  /// relayed clicks (the opponent's or the robot's) until the click comes.
  virtual void StartCheckingClick();
  /// Makes this view the current perk when it is the own turn and an own perk.
  virtual void SetCurPerks();
  virtual void OnClickCell(TransformRef tsfm);
  virtual void OnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData);
  /// The perk's effect on the clicked cell; the base waits one frame.
  virtual engine::Routine IEContinuePerks(CellRef cell);
  /// Tells the battle flow that the perk waits for the opponent's queued operations.
  virtual void StartHandleOperationData();
  virtual void StopHandleOperationData();
  void ExecutePerks() override;
  virtual void CancelPerks();
  /// Moves the button root under `parent`, keeping its place on screen.
  void SetParent(TransformRef parent) override;
  /// Asked before the robot uses the perk: true when it can, with `AIExecCells` filled.
  virtual bool CheckAIInput();
  virtual void FinishPerks();
  /// The world position of the button root: where effects that fly from it start.
  glm::vec3 GetPos();

  /// A relayed cancel is taken while the perk waits for its target; a perk that is
  /// armed without waiting (free move, double score) takes it while it is armed.
  virtual bool IsCancelAccepted();
  /// The view is scripted: every operation above forwards to the script.
  bool IsScripted() const { return IsLuaValid(); }

  // ---- The base bodies, which never forward: a scripted perk builds on them.
  void InitBase(bool isSelf);
  void SetParentBase(TransformRef parent);
  void StartCheckingClickBase();
  /// The accepted cell of an own press (input back to the driver, the click sent), or null.
  CellRef OnClickCellBase(TransformRef tsfm);
  /// The accepted cell of a relayed click, or null.
  CellRef OnNetClickCellBase(engine::Ref<Datas::CellClickData> cellClickData);
  void StartHandleOperationDataBase();
  void StopHandleOperationDataBase();
  void ExecutePerksBase();
  void CancelPerksBase();
  void FinishPerksBase();

  // ---- The steps the concrete perks share.
  /// The own press: the current-perk guard, the availability test, `OnClick`, then
  /// `OnClickPerks`. The current perk is taken only when the use really starts.
  void OnBtnClick();
  /// Takes the button's presses with `OnBtnClick`.
  void BindButton();
  /// Own side, own turn, the battle waiting for the move, input open and the button
  /// ready: the use starts.
  bool IsPressAccepted();
  /// The battle waits for the mover's move (its board is settled).
  bool IsAwaitingMove() const;
  /// The accepted press: the id goes to the opponent first, then the use starts and the
  /// button settles to `Clicked` 0.4 s later.
  void StartUse();
  /// The perk runs or waits after its execution (false: it cancelled itself).
  virtual bool IsInUse() { return GetIsExecuting(); }
  /// A press looks at, and takes, the battle's current perk.
  virtual bool TakesCurrentPerk() const { return true; }
  /// A press in `Clicked` on a perk that its own button cancels.
  void CancelByOwnButton();
  /// The opening of every concrete `ExecutePerks`: audio, clock paused, the flow told,
  /// "Prepare", the mask in and the icon in front, board input stopped.
  void BeginPerks(const std::string& audio);
  /// The opening of a perk that waits for its target: the flow told, "Prepare", the
  /// mask in and the icon in front; the clock and the board's input keep running.
  void BeginTargetPerks();
  /// The target is taken: the clock stops and the board's input closes.
  void LockBoard();
  /// The effect starts: "Confirm", "Unclickable", the button ready again.
  void ConfirmEffect();
  /// The effect ends: the mask out, the icon back after the fade, then `FinishPerks`.
  void EndEffect();
  /// The concrete finish: the base part, the used mark, the flow's "Finish".
  void FinishAndNotify();
  /// The concrete cancel after the base part: the button reset, the mask out, the tip
  /// hidden, the slot free again, the flow's "Back" and the clock running.
  void CancelAndNotify();
  void SetIconFront();
  void SetIconDefault();
  void ShowTip();
  void HideTip();
  void Trigger(const std::string& name);
  /// A perk's symbol over the board: shown at `pos`; hidden with its "Hide" clip and
  /// deactivated `delay` seconds later (at once for 0).
  void ShowSymbol(const engine::Ref<engine::ClipPlayer>& symbol, glm::vec3 pos);
  void HideSymbol(const engine::Ref<engine::ClipPlayer>& symbol, float delay);
  void KillTweens();
  /// The front entry of a dealt list, moved to its back: the lists are shared by the
  /// views of both players and never run out, alike on both clients, with no new
  /// draws. 0 for an empty list.
  static std::int32_t TakeDealt(engine::List<std::int32_t>& list);
  /// A copy of an effect template of the view under the view, at `pos`, shown.
  engine::Ref<engine::SceneObject> SpawnEffect(const engine::Ref<engine::Component>& effectTemplate,
                                               glm::vec3 pos);
  /// An effect template of the layout, found by name when not linked, kept hidden.
  void TakeTemplate(engine::Ref<engine::ClipPlayer>& effect, const std::string& name);
  /// A mark flies from the icon to the cell over `duration`; on arrival it plays "Hide"
  /// and goes 0.28 s later, a burst shows on the cell for 1.5 s, and `onArrive` runs.
  /// Without a mark template `onArrive` runs at once.
  void FlyMark(const engine::Ref<engine::ClipPlayer>& markTemplate,
               const engine::Ref<engine::ClipPlayer>& burstTemplate, const CellRef& cell, float duration,
               engine::Ease ease, std::function<void()> onArrive);
  /// The item on `cell` plays "Disappear" and is removed `removeDelay` seconds later;
  /// at once an item of `type` in the old item's colour, without cover or direction,
  /// takes the cell and plays "Showup". The new item, or null without an old one.
  engine::Ref<ItemView> ReplaceItem(const CellRef& cell, Types::ItemType type, float removeDelay);
  /// Marks fly to the cells one frame apart; `explodeDelay` seconds after the last one
  /// lands every cell explodes at once, then the effect ends. An empty list ends at once.
  ZIN_HIDDEN engine::Routine IEMarkAndExplode(CellList cells, engine::Ref<engine::ClipPlayer> markTemplate,
                                              engine::Ref<engine::ClipPlayer> burstTemplate,
                                              float flyDuration, engine::Ease ease, float explodeDelay);
  /// A press or relayed click names a cell with an item of a real colour.
  static bool IsClickableCell(const CellRef& cell);
  engine::Ref<engine::Transform> ButtonRoot() const;
  bool IsOwnTurn() const;

 protected:
  /// With a script attached the operation runs there instead: true when it did.
  template <class... A>
  ZIN_HIDDEN bool ForwardToScript(const std::string& name, const A&... args) {
    if (!IsLuaValid()) return false;
    CallAction(name, args...);
    return true;
  }
  /// The own press that starts the use: the id goes to the opponent first.
  virtual void OnClickPerks();
  /// The flow told of a perk, "Prepare", the mask in and the icon in front of it.
  void ShowPerkOverBoard();
  /// The mask out, and the icon back to its place once the mask has faded.
  void HideMaskAndRestoreIcon();

  engine::Ref<Services::NetService> _netService;
  engine::Ref<InputManager> _inputManager;
  Types::PerksBtnClickType _clickType = Types::PerksBtnClickType::NonClicked;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<Presenters::UIBattlePresenter> _uiBattlePresenter;
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Presenters::LevelPresenter> _levelPresenter;
  engine::Ref<Presenters::GridPresenter> _gridPresenter;
  engine::Ref<Presenters::CellPresenter> _cellPresenter;
  engine::Ref<Presenters::ItemPresenter> _itemPresenter;
  engine::Weak<Presenters::PerksPresenter> _perksPresenter;
  engine::Ref<engine::Transform> _initParent;
  engine::Ref<engine::Transform> _frontParent;
  engine::Ref<Datas::BattleDatas> _battleConfig;
  bool _isExecuting = false;
  bool _isCancelAvailable = false;
  engine::Ref<engine::Tween> _tipTweener;
  engine::Ref<engine::Tween> _iconOrderTweener;
  engine::Ref<engine::Tween> _clickStateTweener;
  engine::Ref<engine::Tween> _symbolTweener;

 private:
  void FindParts();
  void ApplyButtonArt();
};

}  // namespace Pelorin::Match3::Views
