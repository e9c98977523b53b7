// The friends page: the player's social-network friends who play, with the player,
// as a cup ranking (fewest cups first, on purpose), each row with a challenge and a
// profile button. Without a social sign-in it offers the sign-in button instead,
// with a coin reward while the account was never bound.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/script_marks.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "platform/social/facebook_adapter.h"
#include "records/social_result_records.h"
#include "script_host/views/popup_window.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/social/friend_item_view.h"

namespace Pelorin::Match3::Views {

class UIFriendPageView : public PopupWindow, public IRecyclingScrollerDelegate {
 public:
  using Profiles = engine::List<engine::Ref<::Pelorin::Tools::FacebookAdapter::UserProfile>>;

  engine::Ref<engine::Button> _btnClose;
  engine::Ref<engine::Button> _btnFacebook;
  engine::Ref<engine::Button> _btnNoCoinsFacebook;
  engine::Ref<engine::UiText> _facebookCoin;
  engine::Ref<RecyclingScroller> _pageScroller;
  engine::Ref<engine::RectTransform> _memberCellRect;
  engine::Ref<FriendItemView> _friendItemView;
  std::vector<engine::Ref<Datas::SFriendMember>> _friends;

  using PopupWindow::Init;
  using PopupWindow::Open;
  void Init(bool isPositive);
  void Open(bool isPositive) override;
  void Close() override;
  void OnClickClose();
  bool MobileBackDismiss() override;
  void InitFacebookBtnState();
  void RefreshFacebookBtnStateAfterLogin();
  void OnClickFacebook();
  void OnFacebookLogin();
  void GetFriendInfo();
  void UpdateFriends(Profiles profiles);
  void UpdateFriendMember();

  std::int32_t GetNumberOfCells(engine::Ref<RecyclingScroller> list) override;
  float GetCellViewSize(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex) override;
  engine::Ref<RecyclingScrollerCell> GetCellView(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex,
                                                 std::int32_t cellIndex) override;

  /// The rows as the page sorts them: the answer (none reads as no friends) with
  /// the player's own record added, by cups ascending, the server's order kept among
  /// equal cups.
  ZIN_HIDDEN static std::vector<engine::Ref<Datas::SFriendMember>> Ranked(
      std::optional<std::vector<engine::Ref<Datas::SFriendMember>>> friends,
      engine::Ref<Datas::SFriendMember> self);

  /// The popup queue opens the page as the home page does, with `Init(isPositive)`.
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  /// The bound social account's sign-in button: with the coin reward while none is bound.
  void ShowSignInButton();
  engine::Ref<Datas::SFriendMember> SelfMember() const;
  engine::Routine IEUpdateFriendMember();
  bool _closed = false;
};

}  // namespace Pelorin::Match3::Views
