// The base of the perks that arm themselves instead of holding the board: the press
// puts a one-shot handler into a hub slot and hands the board straight back; the
// perk ends when the battle raises that slot, and its own button disarms it. The
// opponent's client arms and disarms its copy from the relayed id and cancel.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "perks/base_perks_view.h"

namespace Pelorin::Match3::Views {

class ArmedPerksView : public BasePerksView {
 public:
  void Init(bool isSelf) override;
  /// Arms the perk; no base part: arming marks nothing as running and counts no use.
  void ExecutePerks() override;
  /// Disarms the perk; no base part either.
  void CancelPerks() override;
  void OnDestroy() override;
  /// A relayed cancel is taken while the perk is armed.
  bool IsCancelAccepted() override;
  bool IsArmed() const { return _isArmed; }
  /// Armed, or consumed and finishing: a relayed use of it again is not taken.
  bool IsInUse() override { return _isArmed || _isConsumed; }
  /// An armed perk neither waits for nor holds the current perk.
  bool TakesCurrentPerk() const override { return false; }

 protected:
  /// The hub slot the perk waits on.
  ZIN_HIDDEN virtual engine::Event<void()>& ArmedSlot() = 0;
  /// The log line of the use; empty for none.
  virtual std::string ExecuteLog() const = 0;
  void OnClickPerks() override;
  ZIN_HIDDEN engine::Routine IEContinueArmed();

 private:
  void OnFired();
  void Disarm();
  bool _isArmed = false;
  /// Its move came: the perk is spent, during its finish and after.
  bool _isConsumed = false;
};

}  // namespace Pelorin::Match3::Views
