// The season-end popup and the small season parts of the ladder screens. The popup's
// behaviour is its script's: the compiled class forwards its two entry points and
// offers the cells the script fills (a prize or cup, and a season prize with a
// tap-for-details tooltip). The ladder's header, banner and info pages keep only
// their fields for their scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/datas/meta_config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "net/http_service.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/season_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views {

/// One prize of the season-end popup, or the cup the player reached.
class UISeasonCardView : public engine::Component {
 public:
  /// A card prize's widget is drawn at this share of its size.
  static constexpr float kCardScale = 0.85f;

  engine::Ref<engine::UiImage> _prizeImg;
  engine::Ref<engine::UiText> _NameText;
  engine::Ref<UICardView> uICardView;
  engine::Ref<engine::UiImage> _cupImg;

  void Init(engine::Ref<LuaDatas::Commodity> commodity);
  void ShowCup(const std::string& Cupid, const std::string& titleName);
  /// Whether the name of a prize of this id reads with its count.
  static bool NameShowsCount(std::int32_t id);
};

class UISeasonEndView : public PopupWindow {
 public:
  engine::Ref<engine::SceneObject> _seasonInfoView;
  engine::Ref<engine::SceneObject> _seasonPrizeView;
  engine::Ref<engine::SceneObject> _NewseasonView;
  engine::Ref<engine::SceneObject> _seasonIdesView;
  engine::Ref<engine::UiImage> _title1;
  engine::Ref<engine::UiImage> _title3;
  engine::Ref<engine::UiImage> _title4;
  engine::Ref<engine::UiText> _seasonBeforIndexText;
  engine::Ref<engine::UiText> _seasonBeforCupText;
  engine::Ref<engine::UiText> _seasonBeforNumberText;
  engine::Ref<engine::UiImage> _seasonCupbg;
  engine::Ref<engine::Button> _gotoPrizeViewBtn;
  engine::Ref<engine::Button> _collectPrizeBtn;
  engine::Ref<UISeasonCardView> uISeasonCardViewTemplate;
  std::vector<engine::Ref<engine::SceneObject>> _prizeobjs;
  std::vector<engine::Ref<engine::SceneObject>> gameobjs;
  engine::Ref<engine::Transform> PrizeParent;
  engine::Ref<engine::Transform> ScendPatenr;
  engine::Ref<engine::UiText> _yourPrizeText;
  engine::Ref<engine::Button> _goOnBtn;
  engine::Ref<engine::UiText> _seasonWelcomeindexText;
  engine::Ref<engine::UiText> _seasonengText;
  engine::Ref<engine::Button> _CloseSeasonBtn;
  engine::Ref<engine::Button> _OpenSeasoninfoBtn;
  engine::Ref<engine::Button> _CloseSeasoninfoBtn;
  engine::Ref<LuaDatas::SPurchaseCommodityResult> sPurchaseCommodityResult;
  engine::Ref<engine::UiText> _PrizeCuptext;
  engine::Ref<engine::UiText> _newcuptext;
  engine::Ref<engine::ClipPlayer> _simpleAnim;
  engine::Ref<engine::SceneObject> _page1Btn;
  engine::Ref<engine::SceneObject> _henglan;
  engine::Ref<engine::SceneObject> _zhanwei;
  engine::Ref<engine::SceneObject> _firstPageClose;
  engine::List<engine::Ref<Datas::HighLadderConfig>> _hightLadderConfigs =
      engine::List<engine::Ref<Datas::HighLadderConfig>>::New();
  engine::Ref<engine::Sequence> _quence;
  engine::Ref<LuaDatas::ActivityInfo> _activityInfo;
  engine::Ref<Services::HttpService> _httpService;

  using PopupWindow::Init;
  /// The script's "Init".
  void Init() override;
  /// The script's "ShowSeason" with the season's record (or none) and who opened it.
  void ShowSeason(engine::Ref<LuaDatas::RewardActivityResult> rewardActivityResult, bool isPositive);
  /// From the popup queue: "Init", then "ShowSeason" with the queued record when it is
  /// a script record, else with none.
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType type, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
};

/// One season prize of the ladder screens, with a tap that tells what it is.
class SeasonPrizeView : public MonoBase {
 public:
  engine::Ref<UICardView> _cardView;
  engine::Ref<engine::SceneObject> _cardParent;
  engine::Ref<engine::SceneObject> _propParent;
  engine::Ref<engine::UiImage> _seasonPrizeImage;
  engine::Ref<engine::UiText> _seasonPrizeText;
  engine::Ref<UIPropPrizeView> _propPrize;
  engine::Ref<engine::Button> _clickinfoBtn;
  engine::Ref<UIClickInfoView> _uIClickInfoView;

  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::Commodity> commodity);
};

/// The header of the top ("masters") ladder.
class MasterLengerView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _LengerBGImg;
  engine::Ref<engine::UiImage> _LengerTitleImg;

  void Init() override;
};

/// The pictures of one season's banner, by asset name.
class seasonImage : public engine::Object {
 public:
  std::string Lightimg;
  std::string LinerImg;
  std::string Bgimg;
};

/// The ladder's season banner; its script picks the season's pictures.
class HLSeasonAnim : public MonoBase {
 public:
  engine::Ref<engine::UiText> _seasonCpuText;
  engine::Ref<engine::UiImage> _topImg;
  engine::Ref<engine::UiImage> _bottomImg;
  engine::Ref<engine::UiImage> _seasonItemBg;
  engine::Ref<engine::UiImage> _lightImg;
  engine::Ref<engine::UiImage> _lightImg2;
  engine::Ref<engine::UiImage> _titleImg;
  engine::List<engine::Ref<seasonImage>> _seasonImages = engine::List<engine::Ref<seasonImage>>::New();
};

class lLadderInfo : public engine::Object {};

class UISeasonInfoItem : public MonoBase {};

/// The season-info pages: one item a page, next buttons and a close button.
class UINewSeasonInfoView : public PopupWindow {
 public:
  std::vector<engine::Ref<UISeasonInfoItem>> uISeasonInfoItems;
  std::vector<engine::Ref<engine::Button>> _nextBtns;
  engine::Ref<engine::Button> _closeBtns;
  engine::Ref<engine::Component> uIInfoPageController;
};

class SeaonInfoPanel : public MonoBase {
 public:
  engine::Ref<engine::Tween> MoveTween;
};

}  // namespace Pelorin::Match3::Views
