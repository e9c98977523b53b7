// The teleport perk: after the press the player picks two cells and their items
// vanish and reappear on each other's cell. The clock runs while the cells are
// picked, and until the second pick the perk can be cancelled (its own button again,
// time-up, or the opponent's cancel). Both clients see the same two clicks.
#pragma once

#include "engine/anim/clip_player.h"
#include "perks/base_perks_view.h"

namespace Pelorin::Match3::Views {

class TeleportView : public BasePerksView {
 public:
  /// Seconds from the effect start to the items' disappearance, from there to their
  /// reappearance, and from there to the end.
  ZIN_SERIALIZED float _teleportDelay = 0.2f;
  ZIN_SERIALIZED float _showupDelay = 0.6f;
  ZIN_SERIALIZED float _lightsHideDelay = 0.6f;

  void Init(bool isSelf) override;
  void StartCheckingClick() override;
  void OnClickCell(TransformRef tsfm) override;
  void OnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData) override;
  void ExecutePerks() override;
  void CancelPerks() override;
  void FinishPerks() override;
  void OnDestroy() override;

  /// Every light of the use plays "Off" and goes back to the effect pool.
  void HideLights();
  /// A cell that may be picked after `previous`: it holds an item, neither a bomberman
  /// nor a bat, and is not the cell picked just before.
  static bool IsPickable(const CellRef& cell, const CellRef& previous);

 protected:
  void OnClickPerks() override;
  ZIN_HIDDEN engine::Routine IETeleport();

 private:
  /// Takes a pick (blue lit for an own, red for a relayed one); the second starts the exchange.
  void Pick(const CellRef& cell, bool isOwn);
  void GiveInputBack();

  CellRef _cell0;
  CellRef _cell1;
  CellRef _preCell;
  engine::Ref<engine::ClipPlayer> _light0;
  engine::Ref<engine::ClipPlayer> _light1;
};

}  // namespace Pelorin::Match3::Views
