// The home page's cup-road widgets: the strip with the prizes of the next step, its
// prize items by kind (perk or other goods), the badge of the next reward, and the
// league ladder popup with its parts. Which step comes next and what the ladder lists
// is the scripts' work from the cup-road table; the compiled side builds the prize
// items it is given, lays them out and plays the strip's animations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/datas/config_rows.h"
#include "config/datas/meta_config_rows.h"
#include "config/lua_config_reader.h"
#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "records/lua_datas/cup_road_records.h"
#include "records/purchase_records.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

/// The scripts' list of cup-road steps (`SeasonPrizeItem` records), as their table.
using SeasonPrizeList = engine::Ref<engine::LuaTable>;

/// A hero card prize: the card widget with the card's grade back, portrait and stars.
class UIHomeProgressGiftCardView : public UICardView {
 public:
  void Awake() override;
  using UICardView::Init;
  void Init(engine::Ref<LuaDatas::BaseCommodity> rewardListItem);
};

/// A perk prize: its picture.
class UIHomeProgressPropGift : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _icon;

  void Awake() override;
  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::BaseCommodity> item);
};

/// Any other prize (coins, spins, boxes): its picture at its own size.
class UIHomeProgressCommonGift : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _icon;

  void Awake() override;
  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::BaseCommodity> item);
  static bool IsPerks(std::int32_t id);
};

/// The strip of the next step's prizes under the cup progress bar.
class UIHomePrizeProgressLadderInfo : public MonoBase {
 public:
  engine::Ref<engine::RectTransform> _layoutContent;
  engine::Ref<engine::UiText> _prizeCountText;
  engine::Ref<engine::RectTransform> _contentBg;
  engine::Ref<engine::RectTransform> _light;
  /// Margin on each side of the items, in canvas pixels.
  float _paddingLeftOrRight = 16.0f;
  engine::Ref<engine::SceneObject> _cardPrizeObj;
  engine::Ref<engine::SceneObject> _propPrizeObj;
  engine::Ref<engine::SceneObject> _commonPrizeObj;
  engine::Ref<engine::ClipPlayer> _mainAnimation;
  engine::Ref<engine::Button> _clickReveiceBtn;
  engine::RoutineHandle _showAnimationHandle;
  engine::Ref<engine::Tween> _lateExectueAnima;
  /// Written by the script only: the show routine then plays nothing.
  bool _skipAnimation = false;
  SeasonPrizeList _rewardItems;

  void Awake() override;
  void OnDestroy() override;
  using MonoBase::Init;
  /// The script's "Init" with the three values.
  void Init(SeasonPrizeList rewardItems, float delay, bool skipAnimation);
  engine::Ref<engine::RectTransform> GetRectTransform();
  /// Builds the last step's prize items, then shows them after `delay` (-1: never).
  engine::Routine IEInitRewards(SeasonPrizeList rewardItems, float delay);
  engine::Routine IEShowAnimation();
  /// Starts `IEInitRewards` on the global scheduler, for the script (scripts hold no routines).
  void StartInitRewards(SeasonPrizeList rewardItems, float delay);
  /// The background fits the items and its margins.
  void UpdateLayoutContent();

 private:
  void AddPrize(const engine::Ref<LuaDatas::BaseCommodity>& prize);
};

/// The badge of the next reward (its script fills it).
class UIHomeProgressNextRewardItem : public engine::Component {
 public:
  engine::Ref<engine::ClipPlayer> _mainAnimation;
  engine::Ref<engine::RectTransform> _layoutContent;
  engine::Ref<engine::RectTransform> _contentBg;
  float _paddingLeftOrRight = 16.0f;
  engine::Ref<engine::SceneObject> _cardPrizeObj;
  engine::Ref<engine::SceneObject> _commonPrizeObj;
  engine::Ref<engine::SceneObject> _propPrizeObj;
  engine::Ref<engine::UiImage> _prizeImg;
  engine::RoutineHandle _showAnimationHandle;
  engine::Ref<engine::Tween> _lateExectueAnima;

  /// Shows the badge and hands the steps to its script ("Init"), when it has one.
  void Init(SeasonPrizeList rewardItems, float delay);
  engine::Routine IEshowReward();
  /// The script lays the badge out; the compiled side leaves it as it is.
  void UpdateLayoutContent();
};

/// The cup-progress widget of the home tab; its script draws the bar and the strip.
class UICupProgressView : public MonoBase {
 public:
  float _minWidth = 0.0f;
  float _maxWidth = 0.0f;
  engine::Ref<engine::RectTransform> _progressBar;
  engine::Ref<engine::UiText> _progressText;
  engine::Ref<engine::RectTransform> _homebackPoint;
  SeasonPrizeList _allPrizeItem;
  engine::Ref<UIHomePrizeProgressLadderInfo> _homeProgressPrizeInfo;
  engine::Ref<UIHomeProgressNextRewardItem> _homeProgressNextReward;
  engine::Ref<engine::RectTransform> _tutorialClaimRewardRect;
  engine::Ref<engine::RectTransform> LeftTopRtsfm;

  void Awake() override;
};

/// One league of the ladder popup; its script fills it.
class UIHighLadderItem : public MonoBase {
 public:
  std::vector<engine::Ref<engine::SceneObject>> _targetPrizes;
  std::vector<engine::Ref<engine::SceneObject>> _smallPrizes;
  std::vector<engine::Ref<engine::SceneObject>> FinishHighladderPrizes;
  std::function<void(std::int32_t, std::vector<engine::Ref<engine::Transform>>)> OnTargetPrize;
  std::function<void(std::int32_t, engine::Ref<engine::Transform>)> OnSmallPrize;
  /// Title colours by league; the first two are set, the rest left to the scripts.
  std::vector<std::string> titleColor{"#000000", "#ffecb2", "", "", "", "", "", "", "", "", "", "", "", ""};
};

class UIHighLadderSeasonPrize : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _icon;
  engine::Ref<engine::UiText> _countText;
};

class UIHighLadderSmallPos : public MonoBase {
 public:
  engine::Ref<engine::RectTransform> _pos;
};

class UIhighLadderSliderview : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _sliderBack;
  engine::Ref<engine::UiImage> _sliderFill;
};

class UhighLadderFirstItem : public MonoBase {
 public:
  engine::Ref<engine::UiText> _title;
};

/// The cup road and league ladder popup; its script lists the steps and claims them.
class UIHighLadderViewNew : public PopupWindow {
 public:
  Services::ConfigList<Datas::HighLadderConfig> _allConfigs =
      Services::ConfigList<Datas::HighLadderConfig>::New();
  Services::ConfigList<Datas::HighLadderConfig> _highLadderConfigs =
      Services::ConfigList<Datas::HighLadderConfig>::New();
  Services::ConfigList<Datas::HighLadderConfig> _seasonConfigs =
      Services::ConfigList<Datas::HighLadderConfig>::New();
  engine::List<std::int32_t> _seasonUnlocks = engine::List<std::int32_t>::New();
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _testButton;
  engine::Ref<UhighLadderFirstItem> _firstItem;
  engine::Ref<engine::RectTransform> _firstItemRect;
  /// The fill of the ladder's progress slider.
  engine::Ref<engine::UiImage> _highLadderSlider;
  engine::Ref<engine::UiImage> _progressImg;
  engine::Ref<engine::UiText> _progressText;
  engine::Ref<engine::RectTransform> _listParent;
  std::vector<engine::Ref<UIHighLadderItem>> _ladderInfos;
  std::vector<engine::Ref<UIHighLadderSeasonPrize>> _seasonInfos;
  std::vector<engine::Ref<engine::SceneObject>> _allPrize;
  engine::Ref<engine::SceneObject> _flyCoinPrefan;
  engine::Ref<engine::SceneObject> _prizeImgObj;
  engine::Ref<engine::SceneObject> _prizePropObj;
  engine::Ref<engine::SceneObject> _prizeUICardObj;
  engine::Ref<engine::Transform> _startTranfore;
  engine::Ref<engine::Transform> _endTranfore;
  engine::Ref<engine::Transform> _defTranfore;
  engine::Ref<engine::Transform> _flyParent;
  std::vector<engine::Ref<engine::SceneObject>> _flyCoinList;
  engine::Ref<engine::Sequence> _flyPrizeSequence;
  std::vector<engine::Ref<engine::SceneObject>> mList_items;
  engine::Map<std::int32_t, engine::Ref<engine::RectTransform>> mDict_dRect =
      engine::Map<std::int32_t, engine::Ref<engine::RectTransform>>::New();
  glm::vec2 mMaskSize{0.0f};
  bool mHasInited = false;
  /// The visible window of the dynamic list: x, y, width, height.
  glm::vec4 mRectMask{0.0f, 4000.0f, 1100.0f, 4000.0f};
  engine::Ref<Datas::SPurchaseCommodityResult> _prizeCommodity =
      engine::MakeRef<Datas::SPurchaseCommodityResult>();
  engine::Ref<Datas::SPurchaseCommodityResult> _seasonprizeCommodity =
      engine::MakeRef<Datas::SPurchaseCommodityResult>();
  std::int32_t _maxCup = 0;
  std::int32_t _nowCup = 0;
  std::int32_t _getPrizeCup = 0;
  bool _isSmallPrize = false;
  bool _isOpenSeansonPrize = false;
  bool _isCollectPrize = false;
  bool _canShowHomeRolePopTip = false;

  using PopupWindow::Init;
  /// The script's "Init" with the positive flag.
  void Init(bool isPositive);
  void Init(Types::PopupWindowType winType, bool isPositive) override;
};

}  // namespace Pelorin::Match3::Views
