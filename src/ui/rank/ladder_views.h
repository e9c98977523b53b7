// The climb ladder (a timed event: points from battle tasks climb a track of
// rewards, beside a friends' ranking) and one season of the cup ladder. Their
// behaviour is their scripts'; these classes fix the parts and the entry points.
// The event's records are the scripts' own tables; its look is its table row.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/datas/meta_config_rows.h"
#include "core/lurvik_tools.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/scrollbar.h"
#include "home/cards/ui_card_display_view.h"
#include "home/cup_road_views.h"
#include "net/http_service.h"
#include "records/lua_datas/cup_road_records.h"
#include "records/lua_datas/ladder_records.h"
#include "records/lua_datas/season_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"
#include "ui/rank/ui_rank_number.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views {

using SceneRef = engine::Ref<engine::SceneObject>;
using ImageRef = engine::Ref<engine::UiImage>;
using TextRef = engine::Ref<engine::UiText>;
using ButtonRef = engine::Ref<engine::Button>;

/// The art of a ladder page; each image takes the sprite its table row names.
class UIPapaLadderImage : public MonoBase {
 public:
  ImageRef _titleImg, _AnititleImg, _bgImg, _progressBGImg, _progressFullImg, _progressRateImg,
      _progressIntegralImg, _pullUpImg, _pullUpFillImg, _pullUpBtnImg, _pullUpBtn180, _pullIntegralImg,
      _pullUpArrowImg, _pullUpTextSmallImg, _pullUpTextBigImg, _pHBTopImg, _pHBBgImg, _bottomImg, _pullImg,
      _fixMImg, _flyLImg, _fllyRImg;

  using MonoBase::Init;
  void Init(engine::Ref<Datas::PapaLadderConfig> config);
};

/// One reward point of the track, in its reached or unreached look.
class UIPPProgressPoint : public MonoBase {
 public:
  ImageRef _prizeImg;
  TextRef _prizeText, _scoreText;
  engine::Ref<UICardDisplayView> _prizeCard;
  engine::Ref<UIPropPrizeView> _uiPropView;
  SceneRef _finishBG, _noFinishBG;
  ButtonRef _collectPrize, _clickInfo;
  SceneRef _clickInfoView, _integralImg, _progressPoint, _progressPoint_OK, _pointAnim, _progressAcross,
      _progressNode, _progressAcross_OK, _p8rogressNode_OK, _p8rogressNode_OKMask, _finishpint,
      _finishpint_OK, _finishAcross, _finishAcross_OK, _finishPointAnim, _RotAnim, _RotTrans, _normalPrize,
      _finishPoint;
  engine::Ref<Services::HttpService> _httpService;
  std::function<void(engine::Ref<UIPPProgressPoint>)> OnClickCollectPrize;
  engine::Ref<LuaDatas::PapaReward> _papaReward;
  engine::Ref<engine::Transform> _prizeTransfrom;

  using MonoBase::Init;
  void Init(engine::Ref<Datas::PapaLadderConfig> config, engine::Ref<LuaDatas::PapaReward> reward,
            bool isFinish);
  void Ladder1Finish(engine::Ref<engine::Transform> target);
  void SetGetButton();
  void SetFinish();
};

/// One task of the event.
class UIPapaTasksItem : public MonoBase {
 public:
  TextRef _taskInfoText, _taskInfoScoreText;
  ImageRef _taskIntegralImg, _taskCardIconImg, _taskSkillLightImg, _taskStartImg;

  using MonoBase::Init;
  void Init(engine::Ref<Datas::PapaLadderConfig> config, engine::Ref<LuaDatas::PapaTasks> task);
};

/// One row of the friends' ranking of the event.
class UIPPRankItem : public MonoBase {
 public:
  ImageRef _pHB_D1Bg, _pHB_D1Text, _integral, _iconImg, _flag;
  TextRef _numberText, _nameText, _teamText, _scoreText;
  engine::Ref<UiRankNumber> uiRankNumber;

  using MonoBase::Init;
  /// Shows the row first, so it is seen even when its script draws nothing.
  void Init(engine::Ref<LuaDatas::PapaRankData> row, engine::Ref<Datas::PapaLadderConfig> config,
            std::int32_t index);
};

/// The friends' ranking of the event.
class UIPPRankView : public MonoBase {
 public:
  ButtonRef _backBtn;
  engine::Ref<UIPPRankItem> _uIPPRankItem;
  engine::Ref<engine::Transform> _listParent;
  std::vector<engine::Ref<UIPPRankItem>> uIPPRankItems;
  engine::Ref<Datas::PapaLadderConfig> config;

  using MonoBase::Init;
  void Init(engine::Ref<Datas::PapaLadderConfig> row);
  void RefreshRankList(engine::Ref<LuaDatas::RecevicePapaRankData> data);
  engine::Ref<LuaDatas::PapaRankData> SelePapaData();
  void Close() override;
};

/// One ladder page: the art, the track with its reward points, the tasks, the time left.
class UIPapaLadderItem : public MonoBase {
 public:
  engine::Ref<UIPPRankView> uIPPRankView;
  engine::Ref<UIPapaLadderImage> uIPapaLadderImage;
  ButtonRef _backBtn, _clickInfoTop, _clickInfoDown, _clickInfoBtn, _clickArrowBtn, _rankListBtn;
  TextRef _endTimeText;
  SceneRef _infoMask, _clickInfoBtn180;
  ImageRef _pullUpImg;
  engine::Ref<UIPPProgressPoint> _uIPointPrefab;
  engine::Ref<UIPapaTasksItem> _uIPapaTasksPrefab;
  std::vector<engine::Ref<UIPPProgressPoint>> _uIPointPrefabs;
  engine::Ref<engine::Transform> _uIPointParent, _uITasksParent;
  engine::Ref<engine::RectTransform> _progressRect;
  engine::Ref<engine::Scrollbar> _scrollbar;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _mainRectContent;
  ImageRef _progressFull;
  TextRef _progressFullText;
  float Movehigh = 0;
  engine::Ref<engine::RectTransform> _mainRectContents;
  SceneRef _maskPPLadderAnim, _titleAnim, _Particles;
  std::vector<engine::Ref<LuaDatas::PapaTasks>> _papaTasks;
  std::vector<engine::Ref<LuaDatas::PapaReward>> _ppConfigs;
  engine::Ref<Datas::PapaLadderConfig> _papaLadderConfig;
  engine::Ref<LuaDatas::SPapaUserData> _pPUserData;
  float progressheight = 0;
  bool _openInfoState = false;
  std::function<void()> OnBack;
  std::function<void()> OnOpenNextLadder;
  engine::Ref<engine::Tween> TWInfoDoMove;
  engine::Ref<engine::Tween> TWTimeDown;
  engine::Ref<Services::HttpService> _httpserver;
  engine::Ref<::Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<LuaDatas::RewardActivityResult> _papaLadderActivity;
  /// Which ladder page this is.
  std::int32_t _LadderIndex = 0;
  /// The point that finishes the first ladder.
  engine::Ref<UIPPProgressPoint> _ladderOneFinish;
};

/// The climb ladder popup: one or more ladder pages.
class UIPapaLadderView : public PopupWindow {
 public:
  engine::Ref<UIPapaLadderItem> _papaLadderPrefab;
  engine::Ref<engine::Transform> _papaLadderParent;
  engine::Ref<UIPapaLadderItem> _firstPapaLadderPrefab;
  engine::Ref<UIPapaLadderItem> _scendPapaLadderPrefab;
  SceneRef _ChangeAnim;
  engine::Ref<Services::HttpService> _httpService;

  using PopupWindow::Init;
  /// The queue's form: the popup's kind and direction, then `Init(isPositive)`.
  void Init(Types::PopupWindowType winType, bool isPositive) override;
  void Init(bool isPositive);
};

/// The home page's entry to the climb ladder; its script drives it.
class UIPapaMainEnterBtn : public MonoBase {};

/// One season of the cup ladder, with that season's prizes and progress.
class UILengerItemBaseView : public MonoBase {
 public:
  engine::Ref<Datas::HighLadderConfig> SelfConfig;
  engine::Ref<LuaDatas::GetSeasonPrizeInfo> Seasonprizeinfo;
  SceneRef _seasonOpen, _seasonClose;
  ImageRef _seasonItemBg, _seasonTitleImg;
  TextRef _seasonCpuText;
  SceneRef _seasonPrizePrefab;
  ButtonRef _seasonGiftBtn;
  SceneRef _seasonPrizeView;
  engine::Ref<engine::Transform> _seasonPrizeParent;
  TextRef _CpuText;
  ImageRef _seasonOpenTitleImg;
  SceneRef uISeasonSliderview;
  engine::Ref<engine::Transform> _seasonParent;
  engine::Ref<UIHighLadderSeasonPrize> _seasonPrefab;
  std::vector<engine::Ref<UIHighLadderSeasonPrize>> _seasonPrizes;
  std::vector<engine::Ref<LuaDatas::SeasonPrizeItem>> _seasonPrizesList;
  ImageRef _sliderVal;
  TextRef _sliderText;
  bool _prizeViewState = false;
  std::function<void(std::int32_t)> OnClickSeasonPrize;
  std::function<void(std::int32_t, std::vector<engine::Ref<engine::Transform>>)> OnGetSeasonPrize;
  float _sliderFullHeight = 0, _sliderHeight = 0, _sliderForMove = 0, _ssss = 0;
  ButtonRef _uiCheckReward;
  SceneRef _uiRewardOanel;
};

}  // namespace Pelorin::Match3::Views
