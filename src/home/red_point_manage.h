// The flags behind the red dots of the home scene's shop tab and settings button: the
// scripts and the server-data side say what is pending, and each change is announced
// as the flag's own event (where it has one), then as the combined dot state. The
// flags live with the home scene and start false; nothing is stored.
#pragma once

#include "core/singleton.h"

namespace Pelorin::Match3::Tools {

class RedPointManage : public Pelorin::Tools::SceneSingleton<RedPointManage> {
 public:
  static engine::Ref<RedPointManage> Instance() { return SceneSingleton::Instance(); }

  /// The shop offers a free spin (read by the spin popup and the shop lesson).
  bool HasFreeSpin = false;
  /// The shop offers a spin for watching an advert; feeds no dot here.
  bool HasFreeMovieSpin = false;

  void ShopHaveFreeSpin(bool showState);
  void ShopHaveMonthCard(bool showState);
  void SettingSignRedPointState(bool showState);
  void SettingCommunityRedPointState(bool showState);
  void SettingSpinRedPointState(bool showState);
  void SettingFriendsRedPointState(bool showState);
  void SettingInviteFriendsRedPointState(bool showState);
  /// Announces the shop dot: a free spin or the month card.
  void ShopRedPointState();
  /// Announces the settings dot: any of the five settings flags.
  void SettingRedPointState();

 private:
  bool _isShowSignRedPoint = false;
  bool _isShowCommunityRedPoint = false;
  bool _isShowSpinRedPoint = false;
  bool _isShowFriendsRedPoint = false;
  bool _isShowInviteFirendsRedPoint = false;
  bool _hasMonthCard = false;
};

}  // namespace Pelorin::Match3::Tools
