// The home scene's controller ("MainPage"): brings the home page up in a fixed order
// (popup queue, tutorial, overlays, hub handlers, then the tab pages one routine each),
// decides which popups follow a battle and starts the popup chain once the two home
// animations have ended, applies the stored music and sound switches, handles the
// exit key, opens home views by layout name and hides the main UI while one is open.
// Everything runs on the main thread; the scripts reach it through `Instance`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/signal_bus_types.h"
#include "core/singleton.h"
#include "engine/input/input_event.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "home/home_views.h"
#include "home/quit_view.h"
#include "home/ui_card_select_presenter.h"
#include "home/ui_home_bottom_view.h"
#include "net/http_service.h"
#include "script_host/popups/popup_window_manager.h"
#include "script_host/views/mono_base.h"
#include "ui/profile/ui_change_nick_name.h"
#include "ui/rank/time_rank_views.h"
#include "ui/rewards/reward_distribution.h"
#include "ui/social/ui_friend_match_view.h"
#include "ui/team/team_records.h"

class MainPageController : public Pelorin::Tools::SceneSingleton<MainPageController> {
 public:
  static engine::Ref<MainPageController> Instance() { return SceneSingleton::Instance(); }

  // Parts of the scene, found under the controller by their names when it wakes.
  engine::Ref<engine::RectTransform> CanvasRtsfm;
  engine::Ref<Pelorin::Match3::Presenters::UIHomePagePresenter> HomePagePresenter;
  engine::Ref<Pelorin::Match3::Presenters::UIShopPagePresenter> ShopPagePresenter;
  engine::Ref<Pelorin::Match3::Presenters::UIBooksPagePresenter> uIBooksPagePresenter;
  engine::Ref<Pelorin::Match3::Presenters::UITeamPagePresenter> TeamPagePresenter;
  engine::Ref<Pelorin::Match3::Presenters::UITournamentPagePresenter> TournamentPagePresenter;
  /// The tournament tab's hall, opened on its own after a tournament battle.
  engine::Ref<Pelorin::Match3::Views::UITournamentMatchHallPresenter> TournamentMatchHallPresenter;
  engine::Ref<Pelorin::Match3::Presenters::UICardSelectPresenter> CardSelectPresenter;
  engine::Ref<Pelorin::Match3::Views::UIHomeUserView> HomeUserView;
  engine::Ref<Pelorin::Match3::Views::UILoadingView> UILoadingView;
  engine::Ref<Pelorin::Match3::Views::UIMainPageCrownFly> uIMainPageCrownFly;
  engine::Ref<Pelorin::Match3::Views::UIHomeBottomView> uIHomeBottomView;
  /// Friend challenges, their answers and the way on to an agreed rematch.
  engine::Ref<Pelorin::Match3::Views::UIFriendMatchView> uIFriendMatchView;
  /// Flies granted goods home and applies them; every grant on this scene goes through it.
  engine::Ref<Pelorin::Match3::Views::RewardDistribution> uiRewardDistribution;
  /// The popup queue of this scene: made by the Init routine, released at teardown.
  engine::Ref<Pelorin::Match3::Managers::PopupWindowManager> WindowManager;
  /// The main UI layer, hidden while a view is open.
  engine::Ref<engine::SceneObject> MainUI;
  /// The bottom layer that views which hide the bottom bar hide.
  engine::Ref<engine::SceneObject> BottomUI;
  /// Parent of every view the controller opens; its live children count as open views.
  engine::Ref<engine::Transform> MainPageTsfm;
  engine::Ref<engine::SceneObject> _engryMask;
  /// A second canvas layer, for the scripts.
  engine::Ref<engine::Transform> CanvasOrder5Tsfm;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Starts the late-start routine; the scripts call it when the page was entered from loading.
  void LateStart();
  /// The start-up routine (one stage a frame; the tab pages one routine each).
  engine::Routine Init();
  /// The popup chain: the home gift offer, pending prize boxes, the next queued popup.
  void OpenWindow();
  /// The home gift offer, once after each arrival.
  void ShouldOpenGiftWindow();
  void CheckedBoxPrize();
  void CheckBattleMonthCardPrize();
  /// The rate-us popup, pushed at most once while its stored state lasts.
  void ShowPraise();
  /// Applies the stored music and sound switches and starts the home music.
  void SoundState();
  void HandleFacebookData();
  /// The exit key: closes the registered view, else the top popup, else asks to quit.
  void CheckExit();

  // ---- Views and the main UI (main_page_controller_views.cpp).
  /// A copy of the home layout `name` under `parent`, inactive, or null when the layout
  /// cannot be had. The view shows itself from its own Init or Open.
  engine::Ref<engine::SceneObject> CreateWindow(const std::string& name,
                                                const engine::Ref<engine::Transform>& parent);
  template <class T>
  ZIN_HIDDEN engine::Ref<T> CreateWindowOf(const std::string& name,
                                           const engine::Ref<engine::Transform>& parent) {
    auto object = CreateWindow(name, parent);
    return object ? object->GetComponent<T>() : nullptr;
  }
  /// Hides the main UI (and, for `HideBottom`, the bottom bar) while a view is open.
  void CheckHasUIOpen(Pelorin::Match3::Types::HideType hideMainType);
  /// Puts every active object of `t`'s subtree, `t` included, on render layer `layer`.
  void ChangeLayer(const engine::Ref<engine::Transform>& t, std::int32_t layer);
  void SetWideScreen(bool isShow);
  void CloseHighLadder(bool isCollected);
  void OpenQuitView();
  engine::Ref<engine::Transform> GetMainUICanvas();
  void JumpScene(const std::string& targetSceneName, const std::string& surSceneName);

  void OpenSetting(bool isPositive);
  void OpenSpin(bool isPositive);
  void OpenDailyInfoView();
  /// The ranking screen ("RankView").
  void OpenRankView();
  /// The friends page ("FriendPagePresenter").
  void OpenFriendView(bool isPositive);
  /// A player's profile card ("PlayerInfoView").
  void OpenPlayerInfo(std::string uid);
  /// The nickname dialog ("ChangeNickNameView"), for a rename or the first naming.
  void OpenChangeNickName(Pelorin::Match3::Types::ChangeNameType changeNameType);
  /// The community popup ("OfficialCommunityView"), pushed, not asked for.
  void OpenCommunity();
  /// A team's card ("JoinOrLeaveTeam"); the kind of card is the script's to tell.
  void OpenTeamInfo(engine::Ref<Pelorin::Match3::Datas::TeamInfoResult> result,
                    Pelorin::Match3::Types::TeamInfoType teamInfoType);
  /// The icon chooser ("TeamIconChoosePanelView"), or the team editor ("TeamInfoEditPanelView").
  void OpenEditTeamInfo(bool isChioseIcon, engine::Ref<Pelorin::Match3::Datas::TeamInfoResult> result);
  /// The card picker of a help request ("UITeamHelpChooseCardView").
  void OpenAskCardSelectView(bool isPositive);
  /// The expression panel ("ExpressionView"); the flag is not used.
  void OpenExpressionView(bool isPositive);
  /// The announcement of a skin just got ("NewSkinUnlockView"), by the skin's goods id.
  void OpenSkinUnlock(std::int32_t skinId);
  /// The month card's offer ("UIBuyMonthCardView").
  void OpenBuyMonthCard();
  /// The on-fire video reward ("OnfireRewardView").
  void OpenRewardView(bool isPositive);
  /// The big-spender offer ("UIBigRGift") on the gift manager's data of its gift type.
  void OpenBigrGift(bool isPositive);
  /// The double offer ("DoubleGiftView").
  void OpenDoubleGift(bool isPositive);
  /// The device's own ice-break offer ("UILocalIceGift").
  void OpenLocalIceGift(bool isPositive);
  /// Opens the box view on a grant that holds a box: its script shows what came out.
  ZIN_HIDDEN void OpenBoxView(engine::Ref<Pelorin::Match3::Datas::SPurchaseCommodityResult> result,
                              Pelorin::Match3::Types::CommodityType type);

  /// The open sticker book ("UIOpenBookView") on book `bookid`, drawn from the shelf's `bookItem`.
  void OpenBookView(std::int32_t bookid, engine::Ref<Pelorin::Match3::Views::UIStickersBookItem> bookItem);

  /// Whether the start-up routine has run its last step.
  bool IsInitFinish() const noexcept { return _isInitFinish; }

 private:
  engine::Routine IELateStart();
  void FindParts();
  void AttachOpeners();
  void DetachOpeners();
  /// The join of the two home animations: the second call opens the popup chain.
  std::function<void()> MakeAnimationJoin();
  /// The start-up's first stage: the popup queue, the tutorial, the overlays, the openers
  /// and the home tab's views. Returns the animations' join.
  std::function<void()> SetUpHomeTab();
  /// The start-up's last stage once every tab page is made: the page is up, the popups
  /// after a battle and the server's last offer queue, and `IsInitFinish` holds.
  void FinishStartUp(const std::function<void()>& join);
  void PushAfterBattlePopups();
  bool IsAnyViewOpen() const;
  void OnKey(const engine::InputEvent& event);

  engine::Ref<Pelorin::Match3::Services::HttpService> _httpService;
  bool _isInitFinish = false;
  /// The view the exit key closes first.
  engine::Weak<Pelorin::Match3::Views::MonoBase> _monoBase;
  /// Set by a key-down of Escape or Q; the next frame's exit check takes it.
  bool _exitPressed = false;
};
