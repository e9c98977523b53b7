// Jojo: no target. A ring of bones circles above the board, then the bones fly onto up
// to four plain items of the colours neither player owns, drawn by the battle
// generator, and each becomes a skull of its colour for one turn. The skulls then blow
// up one after another, each with the blast of its colour. With no such item the skulls
// already on the board blow up instead; with none either, the skill cancels itself.
#pragma once

#include "board/board_types.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"
#include "heroes/circle_manager.h"

namespace Pelorin::Match3::Views {

class ItemView;

class JojoView : public BaseSkillView {
 public:
  ZIN_SERIALIZED float _scaleShowupDuration = 2.0f;  ///< seconds the ring takes to grow
  ZIN_SERIALIZED float _circleDuration = 3.0f;       ///< seconds, one lap of a bone
  ZIN_SERIALIZED float _pathCount = 3.0f;  ///< ring segments travelled before it opens (plus a half)
  ZIN_SERIALIZED float _waitToAttachDelay = 1.0f;
  ZIN_SERIALIZED float _flyTime = 0.5f;  ///< seconds, one bone onto its item
  ZIN_SERIALIZED engine::Ease _flyToItemEase = engine::Ease::Linear;
  ZIN_SERIALIZED float _explodeSkullParticleDestroyDelay = 0.5f;
  ZIN_SERIALIZED std::int32_t _boneCount = 4;  ///< most skulls in one use
  ZIN_SERIALIZED engine::Ref<Tools::CircleManager> _circleManager;
  /// Where the ring is centred.
  ZIN_SERIALIZED engine::Ref<engine::Transform> _boneCenterFXTsfm;

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  /// Also tells the battle HUD the card was given back.
  void CancelCard() override;
  /// The battle ended mid-skill: the ring and the bones in flight go.
  void QuitCard() override;

  engine::Routine IEExecuteCard();
  engine::Routine IEShowBones();
  engine::Routine IEFly2Items();
  engine::Routine IELateCloseCircle();
  engine::Routine IEExplodeSkulls(CellList skullCells);

 private:
  void HideRing();
  glm::vec3 RingCentre() const;
  /// Flies circle `index` onto the cell, where the item turns into a skull.
  void FlyBone(int index, const CellRef& cell, CellList skulls);
  void MakeSkull(const CellRef& cell, const engine::Ref<ItemView>& old, Types::ColorType colour,
                 CellList skulls);
  CellList DrawBoardSkulls();
};

}  // namespace Pelorin::Match3::Views
