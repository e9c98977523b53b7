// The home tab pages and the small home views whose behaviour lives mostly in their
// scripts: each class gives its script a typed set of parts and a few entry points
// that forward to script functions by name, and keeps what little stays compiled
// (the start mask, the animation callbacks, the wait overlay's spinner and prompt).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/assets/layout_asset.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "home/button_transform.h"
#include "home/cup_road_views.h"
#include "home/onfire_views.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/small_views.h"

namespace Pelorin::Match3::Services {
class HttpService;
}
namespace Pelorin::Match3::Managers {
class Ver2ActivityManager;
}

namespace Pelorin::Match3::Views {
class UIShopSuperSaleView;
class UIShopProductBaseView;
class UICoinItemView;
class NotificationPageView;
class UIStickersBookParentItem;
class UITeamLockView;
class UITeamTopToggleView;
class UITeamSearchPageView;
class UITeamTeamPageView;
class UITeamChatPageView;

class HomePageActivityView;
class HomePageGiftView;

/// The flight of crowns, coins and ladder points after a battle: its script sets the
/// amounts and starts the change; gains fly in swarms to their counters, and the
/// script runs the home page's completion callback (handed to `OnComplete`) once.
class UIMainPageCrownFly : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _coinTemplate;
  engine::Ref<engine::Transform> _coinStartTrans;
  engine::Ref<engine::Transform> _coinEndTrans;
  engine::Ref<engine::RectTransform> _crownTemplate;
  engine::Ref<engine::RectTransform> _crownEndTrans;
  engine::Ref<engine::RectTransform> _papaTemplate;
  engine::Ref<engine::RectTransform> _papaEndTrans;
  engine::Ref<engine::SceneObject> _crownStartTrans;
  engine::Ref<engine::SceneObject> _papaStartTrans;
  /// The coin counter panel that `SettingFlyCoin` shows.
  engine::Ref<engine::SceneObject> _coinObj;
  /// Every object made for a flight; the script's "DesObj" removes the landed ones.
  std::vector<engine::Ref<engine::SceneObject>> flyCeownList;
  /// Anchored positions where crowns and ladder points appear.
  glm::vec2 _insRectV2{0.0f};
  glm::vec2 _inspapRectV2{0.0f};
  engine::Ref<engine::Tween> CoinTween;
  engine::Ref<engine::Sequence> FlyCrowmSequence;
  /// Crowns, coins and ladder points gained (above 0), lost (below) or unchanged.
  std::int32_t _fadeCrown = 0;
  std::int32_t _fadeCoin = 0;
  std::int32_t _fadePapa = 0;
  engine::Ref<engine::Sprite> papsprite;
  std::function<void()> _onAnimationComplete;

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  void OnComplete(std::function<void()> onComplete);
  engine::Ref<engine::Transform> GetCoinIconTransform();
  void DesObj(engine::Ref<engine::SceneObject> flyCeown);
  void FinishFlyCrown();
  /// Starts the change on the global scheduler, from the three amounts (`val` unused).
  void CrownChange(std::int32_t val);
  /// How many objects fly for an amount: none, 10 up to 25, else 15.
  static std::int32_t CrownCount(std::int32_t val);
  void flyCrown();
  /// Shows the coin counter panel for two seconds.
  void SettingFlyCoin();

 private:
  engine::Routine IECrownChange();
  /// Runs the completion callback once.
  void RunCompletion();
  /// One swarm of `count` copies of `original` from `start` to `end` (anchored positions).
  void FlySwarm(const engine::Ref<engine::RectTransform>& original, std::int32_t count, glm::vec2 start,
                const engine::Ref<engine::RectTransform>& end);
  void FlyCoins(std::int32_t count);
};

/// The player bar at the top of the home page: avatar, cups, coins, settings.
class UIHomeUserView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _userImg;
  engine::Ref<engine::UiText> _userCrown;
  engine::Ref<engine::UiText> _userCoin;
  engine::Ref<engine::Button> _settingBtn;
  /// The cups and coins counters, which take a tap.
  engine::Ref<engine::Button> _clickInfo;
  engine::Ref<engine::Button> _clickCoin;
  /// The counters' rolls to a new value, run by the script.
  engine::Ref<engine::Tween> _coinTweener;
  engine::Ref<engine::Tween> _crownTweener;
  engine::Ref<engine::SceneObject> _SettingRedPoint;

  void Awake() override;
  /// The script's "Init" fills the bar from the login.
  void Init() override;
};

/// The wait overlay: a dark screen with a turning spinner while a request runs, or a
/// prompt text for two seconds. One `CloseWait` ends any number of `OpenWait`s.
class UILoadingView : public MonoBase {
 public:
  static inline engine::Weak<UILoadingView> instance;

  engine::Ref<engine::SceneObject> LoadingBGImg;
  engine::Ref<engine::SceneObject> LoadingImg;
  engine::Ref<engine::SceneObject> PrompImg;
  engine::Ref<engine::UiText> Prompttext;
  /// The item-information bubble that shares the overlay's layout.
  engine::Ref<UITipsView> Tips;
  engine::RoutineHandle IEwaitloading;

  /// The registered overlay of the home scene, or none.
  static engine::Ref<UILoadingView> Instance() { return instance.Lock(); }

  void Awake() override;
  /// Sets up the bubble, registers the overlay and closes it.
  void Init() override;
  void OpenWait();
  void CloseWait();
  /// The overlay's wait, opened or closed, when the home scene has the overlay.
  ZIN_HIDDEN static void ShowWait(bool open);
  void OpenPromp(std::string proText);
  /// Stops the spinner, then closes.
  void Close() override;

 private:
  engine::Routine IESpin();
  engine::Routine IEPrompt(std::string proText);
};

/// One page of the notification popup: its picture, title and text, and a small animation.
class UINotificationItem : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _layoutPanel;
  engine::Ref<engine::UiImage> _image;
  engine::Ref<engine::RectTransform> _textPanel;
  engine::Ref<engine::UiText> _titleText;
  engine::Ref<engine::UiText> _contentText;
  engine::Ref<engine::ClipPlayer> sAnim;
};

/// The notification popup: one page a notice, dots under the pages and a start button.
/// Its script fills the pages from the server's notices; the compiled side fetches the
/// page layout for it.
class NotificationView : public MonoBase {
 public:
  using ItemLoaded = std::function<void(engine::Ref<engine::LayoutAsset>)>;

  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::RectTransform> content;
  std::vector<engine::Ref<engine::SceneObject>> _point;
  engine::Ref<NotificationPageView> _pageView;
  engine::Ref<engine::Button> _startBtn;
  bool isInit = false;

  /// Loads the layout of one notification page and hands it to `onLoaded` (none when it
  /// cannot be loaded); the configuration loader keeps it for the next popup.
  void LoadItemPrefab(ItemLoaded onLoaded);
};

}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {

/// The home tab: play, the on-fire counter, the cup progress and the start mask.
class UIHomePagePresenter : public Views::MonoBase {
 public:
  engine::Ref<engine::Button> _playBtn;
  engine::Ref<Views::UIMainPageOnfireView> UIOnfire;
  engine::Ref<Views::UICupProgressView> _uICupProgressView;
  engine::Ref<Views::UIMainProtectCardView> UIProtectCardTimeDown;
  engine::Ref<Views::HomePageGiftView> _homeGiftBtnView;
  /// The activity buttons' column, for a layout that places one.
  engine::Ref<Views::HomePageActivityView> _homeActivityView;
  /// Covers the page until start-up is over.
  engine::Ref<engine::SceneObject> _initMask;
  /// The activity buttons placed on the page, by key, for the scripts.
  std::vector<engine::Ref<Views::ButtonTransform>> ActicityButton;
  engine::Ref<Managers::Ver2ActivityManager> activityManager;
  engine::Ref<Services::HttpService> httpService;

  void Awake() override;
  /// Keeps the activity and server services, then the script's "Init".
  void Init() override;
  /// Starts the ladder prize's guide tip, as a debug aid.
  void OnClickDebug();
  void CloseInitMask();
  /// Hands the home controller's join callback to the on-fire widget.
  void OnFireAnimationComplete(std::function<void()> onComplete);
  /// The cup-progress widget's script table, or none.
  engine::Ref<engine::LuaTable> GetCupProgressView();
};

/// The shop tab: its offers' cells, the coin packs, the super sale's banner; the
/// script ("Init", "GetIE") places and fills the cells.
class UIShopPagePresenter : public Views::MonoBase {
 public:
  engine::Ref<engine::UiText> _timeLeftText;
  engine::Ref<engine::UiText> _socialCoinText;
  engine::Ref<Views::UIShopProductBaseView> _singleTemplate;
  engine::Ref<Views::UIShopProductBaseView> _blindBoxTemplate;
  engine::Ref<Views::UIShopProductBaseView> _multipleTemplate;
  engine::Ref<Views::UIShopProductBaseView> _newBlindBoxTemplate;
  engine::Ref<engine::Transform> _singleParent;
  engine::Ref<engine::Transform> _itemParent;
  engine::Ref<engine::SceneObject> _titleObj;
  engine::Ref<engine::ScrollRect> _uIShopregion;
  engine::Ref<engine::UiImage> _maskImage;
  engine::Ref<engine::Button> _socialBtn;
  engine::Ref<engine::Button> _socialNoCoinBtn;
  engine::Ref<engine::SceneObject> _coinObj;
  engine::Ref<engine::SceneObject> _onfireGiftObj;
  engine::Ref<engine::SceneObject> _perksGiftObj;
  engine::Ref<engine::SceneObject> _topUIObj;
  engine::Ref<engine::SceneObject> _seasonItemObj;
  /// The cells placed on the page, in placing order.
  engine::List<engine::Ref<Views::UIShopProductBaseView>> uIShopProductBaseViews =
      engine::List<engine::Ref<Views::UIShopProductBaseView>>::New();
  std::vector<engine::Ref<Views::UICoinItemView>> _coinItems;
  engine::Ref<engine::Tween> _timeTween;
  engine::Ref<engine::SceneObject> _spinAdItem;
  engine::Ref<engine::SceneObject> _skinsItem;
  engine::Ref<engine::SceneObject> _monthCardItem;
  /// The super sale's banner at the top of the offers.
  engine::Ref<Views::UIShopSuperSaleView> _superSaleView;

  ~UIShopPagePresenter() override;
  /// Takes the banner the layout holds at "ShopRegion/ShopItems/SuperSale".
  void Awake() override;
  void Init() override;
};

/// The shop inside the card-select page: the same cells over two parents, with a back button.
class UISelectShopPage : public Views::MonoBase {
 public:
  engine::Ref<engine::UiText> _timeLeftText;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Transform> _singleParent;
  engine::Ref<engine::Transform> _itemParent;
  engine::Ref<engine::SceneObject> _titleObj;
  engine::Ref<engine::ScrollRect> _uIShopregion;
  engine::Ref<engine::SceneObject> _coinObj;
  engine::Ref<engine::Button> _backBtn;
  std::vector<engine::Ref<Views::UICoinItemView>> _coinItems;
  engine::Ref<engine::Tween> _timeTween;

  void Init() override;
};

/// The team tab: the lock, the bar over the team screens and the three screens.
class UITeamPagePresenter : public Views::MonoBase {
 public:
  engine::Ref<Views::UITeamLockView> _teamLockView;
  engine::Ref<Views::UITeamTopToggleView> _teamTopToggleView;
  engine::Ref<Views::UITeamSearchPageView> _teamSearchPageView;
  engine::Ref<Views::UITeamTeamPageView> _teamTeamPageView;
  engine::Ref<Views::UITeamChatPageView> _teamChatPageView;

  void Awake() override;
  void Init() override;
};
class UITournamentPagePresenter : public Views::MonoBase {};

/// The album tab: the locked, ready-to-open and open looks, and the shelf of books,
/// whose rows the script makes from `_bookParentTemplate`.
class UIBooksPagePresenter : public Views::MonoBase {
 public:
  engine::Ref<engine::SceneObject> _lockPanel;
  engine::Ref<engine::SceneObject> _unlockPanel;
  engine::Ref<engine::SceneObject> _canUnlockPanel;
  engine::Ref<engine::UiText> _lockBanner;
  engine::Ref<engine::Button> _unlockBtn;
  engine::Ref<Views::UIStickersBookParentItem> _bookParentTemplate;
  engine::List<engine::Ref<Views::UIStickersBookParentItem>> UIStickersBookParentItems =
      engine::List<engine::Ref<Views::UIStickersBookParentItem>>::New();
  engine::Ref<engine::Transform> _bookParent;
  engine::Ref<Services::HttpService> _httpServer;

  void Awake() override;
  /// Keeps the server service, then the script's "Init".
  void Init() override;
};

}  // namespace Pelorin::Match3::Presenters
