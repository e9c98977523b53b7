// One item on the board: its kind, colour, state, score and cover, and the pooled
// scene object that shows it (its sprite "ItemSprite" and its animator). Every item
// kind is a subclass that overrides some of the ten virtual operations; callers go
// through them. The item holds its cell weakly and the cell holds the item, so the
// pair never keeps itself alive.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "board/item_state.h"
#include "config/datas/battle_datas.h"
#include "engine/anim/animator.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Presenters {
class LevelPresenter;
}

namespace Pelorin::Match3::Views {

class CellView;
class CoverView;

class ItemView : public engine::Object {
 public:
  using Action = std::function<void()>;

  /// The triggers `ResetAnimator` clears, in its order.
  ZIN_HIDDEN static const char* const kTriggers[11];
  static constexpr int kDefaultOrder = 100;
  static constexpr int kFrontOrder = 200;

  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> transform;  ///< null once the object went back to the pool
  engine::Weak<CellView> PreCell;
  engine::Weak<CellView> Cell;  ///< null while preset to fall in, and after leaving play
  engine::Weak<CellView> MoveTarget;
  Types::ColorType ColorType = Types::ColorType::None;
  Types::ItemType ItemType = Types::ItemType::None;
  States::ItemState ItemState = States::ItemState::None;
  engine::Ref<engine::SpriteRenderer> SpriteImage;
  bool IsSpecialCreated = false;
  bool IsExplodeFX = false;
  bool IsMormalMatch = false;
  bool IsExplodeAvailable = true;
  bool IsOneTurn = false;
  bool HasExternal = false;
  engine::List<engine::Ref<CellView>> RelatedCells;
  std::int32_t Multiple = 1;
  std::int32_t Score = 1;
  std::int32_t ExtraScore = 0;
  engine::RoutineHandle CtAnim;
  engine::Ref<ItemView> TriggerItem;
  engine::Ref<engine::SceneObject> PreExplodeFX;
  Types::ItemType PreItemType = Types::ItemType::None;
  Types::ColorType PreColorType = Types::ColorType::None;
  Types::CoverType PreCoverType = Types::CoverType::None;
  Types::Direction PreDirection = Types::Direction::None;
  std::int32_t PreScore = 1;
  engine::Ref<engine::SceneObject> FXCommonLight;
  engine::Ref<engine::SceneObject> FXParticleLight;
  engine::Ref<CoverView> Cover;
  Types::Direction Direction = Types::Direction::None;
  std::int32_t ItemIndex = 0;
  bool IsExploding = false;
  bool IsSkillSelected = false;
  float startTime = 0;  ///< scaled game seconds
  glm::vec3 startPos{0.0f};
  glm::vec3 destPos{0.0f};
  float waitTime = 0;
  bool isDrop = false;
  bool isWaitDrop = false;
  float DownTime = 0;  ///< seconds left before the item starts to fall

  ItemView();

  // ---- The virtual operations, in slot order.
  /// Binds the view to its pooled object and takes the sprite of its child "ItemSprite".
  virtual void Awake(const engine::Ref<engine::Transform>& transform);
  /// (Re)starts the view for play on `cell` (none for an item not yet in place).
  virtual void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
                    Types::Direction direction);
  /// The sprite draws at `order`, the cover one above.
  virtual void SetOrder(std::int32_t order);
  virtual void SetOrderFront();
  virtual void SetOrderDefault();
  /// Locks the cell (every call: the cell presenter unlocks) and, from Normal, enters PreExplode.
  virtual void PreExplode(bool showPreExplodeAnim);
  /// Explodes the item, or only its cover when that can take the blast. True when the
  /// item itself left its cell; `onComplete` runs once it left play, and is never
  /// called for an item outside Normal and PreExplode.
  virtual bool Explode(Action onComplete, bool showItemExplodeAnim);
  /// The same for an item consumed by a merge of two specials: silent, on a tween delay.
  virtual bool MergeExplode(Action onComplete, bool showItemExplodeAnim);
  /// Sets an animator trigger for two frames; a trigger the animator lacks is ignored.
  virtual void PlayAnim(const std::string& trigger);
  /// Lands a falling item on its target cell.
  virtual void FinishMoving();

  // ---- The object it drives.
  std::string GetName() const;
  void SetName(const std::string& name);
  /// World position and rotation of its object; zero without one.
  glm::vec3 Position() const;
  glm::quat Rotation() const;

  /// Starts a display-only item that belongs to no cell and to no item list.
  void SimpleInit();
  /// `Init`, then makes the item `cell`'s preset item (on its way, not yet standing there).
  void StartInit(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
                 Types::Direction direction);
  /// Back to a fresh state for the pool.
  void ResetItem();
  void ResetAnimator();
  void ResetTrigger(const std::string& name);
  /// Re-parents effect objects under the child "External" so they travel and vanish with the item.
  void CreateExternal(const engine::List<engine::Ref<engine::Transform>>& transforms);
  void RemoveExternal();
  void RemoveExternalImmediate();
  /// Becomes a stand-in for `oriItem` until the next turn, remembering what it replaced.
  void SetOneTurn(const engine::Ref<ItemView>& oriItem);
  std::int32_t GetOrder() const;
  std::string GetOrderLayerName() const;
  void RemoveCover();
  void RemoveFXLight();
  bool IsExplodeCover() const;
  /// Takes the item out of play and returns its object to the pool; the cell's links stay.
  void RemoveItem();
  void RemoveItemFromList();
  void PlayDropped();
  void StopAnim();
  void ResetMovement();
  bool CanExplode() const;
  bool CanPreExplode() const;
  /// Shows a plain item of Color1 (Color2) in its place and gives its own object back.
  void Change2Color1Display();
  void Change2Color2Display();
  bool HaveCoverVine() const;
  bool CanBeRushedBySeaWave() const;
  bool IsSingleColor() const;
  bool CanBeChangeColorByCuttlefish() const;

 protected:
  bool _canBeRushedBySeaWave = true;
  bool _canBeChangeColorByCuttlefish = true;
  glm::vec2 _originalSize{0.0f};
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Weak<Presenters::LevelPresenter> _levelPresenter;
  engine::Ref<Datas::BattleDatas> _battleConfig;

  /// True while the object exists and is active in the hierarchy.
  bool IsShown() const;
  void TakeContext();
  void ClearOneTurn();
  void ResetSprite();
  void LeaveCell();
  void CompleteExplosion(const Action& onComplete, bool clearSkillSelected);
  bool StartExplosion(const Action& onComplete, bool showItemExplodeAnim);
  void ChangeDisplay(Types::ColorType colorType);
  /// Seconds from the start of an explosion to the item leaving play.
  float ExplodeDelay() const;
  engine::Routine IEPlayAnim(std::string trigger);
};

}  // namespace Pelorin::Match3::Views
