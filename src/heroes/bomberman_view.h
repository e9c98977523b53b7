// Bomberman: a weapon flies onto the middle column, stands in for the item there and
// pulls in every plain item of two drawn colours, which explode for the acting
// player. It stays for the rest of that player's turn: each time the board settles
// it turns plain items into specials, pulls in one more colour, or undoes a move
// that matched nothing; when the steps or the time run out, or the turn ends, it
// flies off and gives its cell back to the item it replaced. Every board decision
// draws from the battle generator; only the items' shaking uses the free one.
#pragma once

#include <functional>

#include "board/board_types.h"
#include "board_view/items/hero_item_views.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

class BombermanView : public BaseSkillView {
 public:
  using Completion = std::function<void(bool)>;

  ZIN_SERIALIZED engine::Ref<engine::SpriteRenderer> _blackCoverRender;
  /// Attached to each special the weapon spawns, so it goes with the item.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _lightFXTemplate;
  ZIN_SERIALIZED float _weaponInDuration = 0.7f;  ///< seconds, the entry above the hero
  ZIN_SERIALIZED engine::Ease _weaponInEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _weaponMoveToDuration = 2.0f;  ///< seconds, the flight onto its cell
  ZIN_SERIALIZED engine::Ease _weaponMoveToEase = engine::Ease::InOutCubic;
  ZIN_SERIALIZED float _weaponMoveOutDuration = 2.0f;
  ZIN_SERIALIZED engine::Ease _weaponMoveOutEase = engine::Ease::InOutCubic;
  ZIN_SERIALIZED float _attractDuration = 0.3f;  ///< seconds, one item into the weapon
  ZIN_SERIALIZED float _attractInterval = 0.05f;
  ZIN_SERIALIZED float _attractCellShakeDuration = 0.6f;
  ZIN_SERIALIZED float _flyDuration = 1.0f;  ///< seconds, one spawned special to its cell
  ZIN_SERIALIZED float _flyInterval = 0.3f;
  ZIN_SERIALIZED float _flyItemStartScale = 0.2f;
  ZIN_SERIALIZED float _blackCoverFadeDuration = 0.5f;

  /// The entry move and the path flight, which cancel and quit kill.
  engine::List<engine::Ref<engine::Tween>> _animTweeners = engine::List<engine::Ref<engine::Tween>>::New();
  engine::Ref<BombermanItemView> _targetItem;
  /// With `_isFirstAttractDone`, chooses what the next continuation does.
  bool _isSkillDoneAttractOnce = true;
  bool _isFirstAttractDone = false;

  /// Also finds the hero's own templates by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// Also takes the weapon and the dark cover off the board, giving the cell back.
  void QuitCard() override;

  /// Lets go of every hub slot the weapon holds.
  void RemoveAllListener();
  /// One step once the board has settled: leave, undo, spawn or pull in one more colour.
  void ContinueSkill();
  /// The weapon leaves; `onComplete` learns whether one was on the board.
  void EndContinueSkill(Completion onComplete);
  void OnDropNoneMatched();
  void AddDropNoneStateListener();
  void FinishAnim();

  /// The first cell up the middle column from the bottom whose item is no diamond.
  CellRef GetWeaponTargetCell();
  bool CanBeBomberWeaponTarget(CellRef cell);
  /// Every attractable cell of up to `attractCount` colours drawn from those on the board.
  CellList GetValidAttractCells(std::int32_t attractCount);
  glm::vec3 GetBlackCoverSize();

  /// Jiggles an item round its place until its tweens are killed (display only).
  void ShakeTsfm(engine::Ref<ItemView> item, float offsetX, float offsetY);
  void FlyTsfm(engine::Ref<ItemView> item, glm::vec3 destination, float duration, Action onComplete);

  engine::Routine IEExecuteCard();
  engine::Routine IEAttractCells(float delay, std::int32_t selectCount);
  engine::Routine IERealAttractCells(float delay, std::int32_t selectCount);
  engine::Routine ShowBlackCover();
  engine::Routine IEContinueSkill();
  engine::Routine IEEndContinueSkill(Completion onComplete);

  /// A plain item of a colour the weapon takes: no cover, and neither Color1 nor Color2.
  static bool IsAttractable(const CellRef& cell);

 private:
  void ResetFlags();
  void KillAnimTweeners();
  void OnEndSkill(std::function<void()> callback);
  void PlaceWeapon(const CellRef& cell);
  void HideBlackCover();
  void PlaceBlackCover();
  void FadeBlackCover(float alpha, float delay);
  float BlackCoverAlpha() const;
  engine::Routine IESpawn();
  void SpawnSpecial(const CellRef& cell, Types::ItemType type);
  void RestoreReplacedItem(const engine::Ref<BombermanItemView>& weapon, const CellRef& cell);
  void FlyWeaponOff(const engine::Ref<BombermanItemView>& weapon, const CellRef& cell);
};

}  // namespace Pelorin::Match3::Views
