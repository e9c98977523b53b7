#include "home/red_point_manage.h"

#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {
/// Raises a flag's own event; a slot without a listener is skipped.
void Announce(const engine::Event<void(bool)>& event, bool showState) {
  if (event) event(showState);
}
}  // namespace

// Each setter raises the flag's own event before storing it, so that a listener of
// that event still sees the old combined state; the combined event then carries the new.

void RedPointManage::ShopHaveFreeSpin(bool showState) {
  PATCHABLE(ShopHaveFreeSpin, showState);
  HasFreeSpin = showState;
  ShopRedPointState();
}

void RedPointManage::ShopHaveMonthCard(bool showState) {
  PATCHABLE(ShopHaveMonthCard, showState);
  _hasMonthCard = showState;
  ShopRedPointState();
}

void RedPointManage::SettingSignRedPointState(bool showState) {
  PATCHABLE(SettingSignRedPointState, showState);
  Announce(SignalBus::OnSetSignRedPointState, showState);
  _isShowSignRedPoint = showState;
  SettingRedPointState();
}

void RedPointManage::SettingCommunityRedPointState(bool showState) {
  PATCHABLE(SettingCommunityRedPointState, showState);
  Announce(SignalBus::OnSetCommunityRedPointState, showState);
  _isShowCommunityRedPoint = showState;
  SettingRedPointState();
}

void RedPointManage::SettingSpinRedPointState(bool showState) {
  PATCHABLE(SettingSpinRedPointState, showState);
  Announce(SignalBus::OnSetSpinRedPointState, showState);
  _isShowSpinRedPoint = showState;
  SettingRedPointState();
}

void RedPointManage::SettingFriendsRedPointState(bool showState) {
  PATCHABLE(SettingFriendsRedPointState, showState);
  _isShowFriendsRedPoint = showState;
  SettingRedPointState();
}

void RedPointManage::SettingInviteFriendsRedPointState(bool showState) {
  PATCHABLE(SettingInviteFriendsRedPointState, showState);
  _isShowInviteFirendsRedPoint = showState;
  SettingRedPointState();
}

void RedPointManage::ShopRedPointState() {
  PATCHABLE(ShopRedPointState);
  Announce(SignalBus::OnSetShopRedPointState, HasFreeSpin || _hasMonthCard);
}

void RedPointManage::SettingRedPointState() {
  PATCHABLE(SettingRedPointState);
  Announce(SignalBus::OnSetSettingRedPointState, _isShowSignRedPoint || _isShowSpinRedPoint ||
                                                     _isShowCommunityRedPoint || _isShowFriendsRedPoint ||
                                                     _isShowInviteFirendsRedPoint);
}

}  // namespace Pelorin::Match3::Tools
