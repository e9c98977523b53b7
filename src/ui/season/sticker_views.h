// The compiled parts of the sticker book, whose screens are script-driven: the
// progress bar that counts up and grows, the prize cell of a page or book with the
// flight of its prize, the sticker the player drags onto its slot, the open-book and
// box-opening views' entry points, and the layout holders whose fields the scripts use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/datas/config_rows.h"
#include "config/datas/meta_config_rows.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/color.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "net/http_service.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/season_records.h"
#include "script_host/views/mono_base.h"
#include "ui/battle_hud/expressions/ui_expression_items.h"
#include "ui/season/sticker_book_parts.h"

namespace Pelorin::Match3::Views {

/// A bar with "value/max" that counts up and grows smoothly to a new value, then tells
/// whether it reached its end (complete) or not (update).
class UIStickersProg : public MonoBase {
 public:
  static constexpr float kSeconds = 0.5f;

  float _minWidth = 0.0f;
  float _maxWidth = 0.0f;
  engine::Ref<engine::RectTransform> _progressRtsfm;
  engine::Ref<engine::UiText> _progressText;
  std::function<void()> OnProgressComplete;
  std::function<void()> OnProgressUpdata;
  engine::RoutineHandle _routineHandle;
  engine::Ref<engine::UiImage> _progressImg;
  engine::UiImage::Type _imgType = engine::UiImage::Type::Simple;
  float _progress = 0.0f;
  engine::Ref<engine::Tween> _coinTweener;
  bool _isFinishProgess = false;

  void Init() override;
  void SetDefProgre(std::int32_t max, std::int32_t val);
  void SetData(std::int32_t val, std::int32_t max);
  void SetDataWithoutCallback(std::int32_t val, std::int32_t max);
  void FadeChangeCoin(std::int32_t val, std::int32_t max);
  engine::Routine TweenMoveToPos(glm::vec2 pos, glm::vec2 v2Pos, float delay, bool needCallback);
  float GetProgress();
  /// The bar's width for `val` of `max`; an empty bar for no maximum.
  float Width(std::int32_t val, std::int32_t max) const;

 private:
  void Grow(std::int32_t val, std::int32_t max, bool needCallback);
  std::int32_t _moves = 0;
};

/// One prize of a page or a book: its picture (or card, or emote) and count, a tap that
/// tells what it is, and the flight of the prize to the point where it is collected.
class UIStickerPrizeItem : public engine::Component {
 public:
  /// Most copies one flight makes; a larger count still counts in full on the server.
  static constexpr std::int32_t kMaxCopies = 20;

  engine::Ref<engine::UiImage> _prizeImage;
  engine::Ref<engine::Transform> _ExpTrans;
  engine::Ref<engine::UiText> _prizeCount;
  engine::Ref<LuaDatas::BaseCommodity> _baseCommodity;
  engine::Ref<UICardView> cardView;
  glm::vec3 _endTranfore{0.0f};
  engine::Ref<engine::Transform> _startTranfore;
  engine::Ref<engine::SceneObject> _CoinPrefan;
  engine::Ref<UIExpressionImgItem> ExpImgTemplate;
  engine::Ref<UIClickInfoView> uIClickInfoView;
  engine::Ref<engine::Button> _clickInfo;
  engine::Ref<UICardView> _prizecard;
  engine::Ref<engine::Sequence> FlyPrizeSequence;
  std::vector<engine::Ref<engine::SceneObject>> _flyObjs;
  std::function<void()> OnfinishCollectPrize;

  void init(engine::Ref<LuaDatas::BaseCommodity> baseCommodity);
  void FlyPrize();
  void FlyCoin(std::int32_t coinCount);
  void FlyCard(engine::Ref<LuaDatas::BaseCommodity> commodity);
  void FlyImage(std::int32_t cardcount);
  void finishFly();
  void OnDestroy() override;
  /// Coin copies a flight of `coinCount` coins makes.
  static std::int32_t CoinCopies(std::int32_t coinCount) { return coinCount > 100 ? 20 : 10; }

 private:
  using MakeCopy = std::function<engine::Ref<engine::SceneObject>()>;
  void Fly(std::int32_t copies, const MakeCopy& make);
  void ReportCollected();
};

/// A sticker that the player drags onto its slot; its touches and overlaps go to its script.
class UIStickersDragItem : public MonoBase,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::ITriggerHandler2D {
 public:
  engine::Ref<engine::RectTransform> Canvas;
  engine::Ref<engine::RectTransform> imgRect;
  glm::vec2 defPos{0.0f};
  glm::vec2 offset{0.0f};
  std::int32_t Id = 0;
  std::int32_t Page = 0;
  bool _setParent = false;
  bool _isMatch = false;
  engine::Ref<MonoBase> _newParent;
  engine::Ref<engine::UiImage> _newStickerImg;
  engine::Ref<engine::UiImage> _newStickerImg1;
  engine::Ref<engine::ClipPlayer> _Companim;
  bool _canMove = false;
  bool _isDrug = false;
  std::function<void()> CantBack;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnOverlapStay(engine::Ref<engine::Collider2D> other);
  void OnOverlapExit(engine::Ref<engine::Collider2D> other);
  ZIN_HIDDEN void OnTriggerEnter2D(engine::Collider2D& other) override;
  ZIN_HIDDEN void OnTriggerExit2D(engine::Collider2D& other) override;
  /// Each physics step: the script hears every collider still overlapping.
  void FixedUpdate() override;

 private:
  std::vector<engine::Weak<engine::Collider2D>> _overlaps;
};

/// A sticker slot of a book page.
class UIStickersPatent : public MonoBase {
 public:
  std::int32_t _selfId = 0;
  engine::Ref<engine::UiImage> BackImage;
  engine::Ref<engine::UiImage> StickersImage;
  engine::Ref<Datas::IdConfig> _IdConfig;
  engine::Ref<engine::Component> _bookPro;
  engine::Ref<engine::SceneObject> _stickNumberObj;
  engine::Ref<engine::UiText> _stickNumberTextj;
};

/// One book of the shelf.
class UIStickersBookItem : public engine::Object {
 public:
  engine::Ref<engine::UiImage> _bookImage;
  engine::Ref<engine::UiImage> _bookCoverImage;
  engine::Ref<engine::UiText> _bookLockText;
  engine::Ref<engine::SceneObject> _strickerCount;
  engine::Ref<engine::UiText> _strickerCountText;
  engine::Ref<engine::SceneObject> _completeObj;
  engine::Ref<engine::SceneObject> _progObj;
  engine::Ref<engine::UiText> _progText;
  engine::Ref<engine::UiText> _monthsText;
  engine::Ref<engine::Button> _bookBtn;
  engine::Ref<engine::ClipPlayer> _bookAnim;
  engine::Ref<engine::SceneObject> gameObject;
  engine::Ref<engine::Transform> transform;
};

class UIStickersBookParentItem : public MonoBase {
 public:
  engine::List<engine::Ref<UIStickersBookItem>> uIStickersBooks =
      engine::List<engine::Ref<UIStickersBookItem>>::New();
};

/// The prize of a book page and its collection.
class UIStrickerPagePrizeView : public MonoBase {
 public:
  std::int32_t _bookid = 0;
  engine::Ref<engine::LuaTable> _bookConfig;  // the book's row, as the scripts read it
  engine::Ref<engine::UiImage> _pagrPrize;
  engine::Ref<engine::UiText> _pagrCount;
  engine::Ref<engine::SceneObject> _finishCollet;
  engine::Ref<engine::SceneObject> _noCollet;
  engine::Ref<UICardView> cardView;
  engine::Ref<engine::SceneObject> cardobj;
  engine::Ref<engine::SceneObject> _CoinPrefan;
  std::vector<engine::Ref<LuaDatas::BaseCommodity>> commodities;
  glm::vec3 _endTranfore{0.0f};
  engine::Ref<engine::Transform> _startTranfore;
  engine::Ref<engine::Sequence> FlyPrizeSequence;
  std::vector<engine::Ref<engine::SceneObject>> _flyObjs;
  engine::Ref<engine::Button> _clickButton;
  std::int32_t _prizeId = 0;
  std::int32_t _prizeCount = 0;
  engine::Ref<UIClickInfoView> uIClickInfoView;
  std::int32_t CurretPage = 0;
};

/// The book as the open-book screen shows it: its slots, page prize and cover.
class UIStickerBookView : public MonoBase {
 public:
  std::vector<engine::Ref<UIStickersPatent>> uIStickersPatents;
  engine::Ref<UIStrickerPagePrizeView> uIStrickerPagePrizeView;
  engine::Ref<engine::UiImage> uIStickersCover;
  engine::Ref<engine::LuaTable> _bookConfig;  // the book's row, as the scripts read it
  engine::Ref<engine::Component> _bookPro;
};

/// One sticker that came out of a box.
class UIStrickerPrizeItem : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _uiStrickerImg;
  engine::Ref<engine::SceneObject> _uiStrickerCountImg;
  engine::Ref<engine::SceneObject> _uiStrickerCountText;
  engine::Ref<engine::SceneObject> _RepeatText;
  engine::Ref<engine::SceneObject> _animator;
  engine::Ref<engine::SceneObject> _particle;
  engine::Ref<Datas::StickerConfig> bookConfig;
  bool _isRepeat = false;
};

/// The open-book screen, made by the home page with a book id.
class UIOpenBookView : public MonoBase {
 public:
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Transform> _bookParent;
  engine::Ref<UIBookBottomView> uIBookBottomView;
  engine::Ref<engine::SceneObject> _maskView;
  engine::Ref<MonoBase> _uIBookDrugArea;
  std::vector<engine::Ref<engine::SceneObject>> _fadeObjs;
  float _flipNextPageDuration = 0.2f;
  engine::Color _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<Services::HttpService> _httpServer;
  engine::Ref<engine::SceneObject> bookTemplate;
  engine::Ref<engine::Component> bookPro;
  std::int32_t _bookId = 0;
  std::int32_t _strickerId = 0;
  bool IspagePrize = false;
  engine::Ref<engine::Tween> TwImageFade;
  engine::Ref<engine::Tween> TwButtonFade;
  engine::Ref<UIStickerBookView> uIStickerBookView;
  engine::Ref<UIStickersPatent> _selectStickers;
  engine::Ref<engine::Transform> _defItemParent;
  engine::Ref<engine::Component> autoFlip;
  bool IsAutoFlip = false;
  std::int32_t _targetPage = 0;
  bool _FirstFitbook = false;
  engine::RoutineHandle _ctOpenBook;
  glm::vec3 _bottomObjPos{0.0f};
  bool _canClose = false;
  engine::Ref<engine::Tween> _tutorialBackHomeTweener;

  using MonoBase::Init;
  void Init(std::int32_t bookId, engine::Ref<UIStickersBookItem> bookItem);
};

/// The sticker-box opening view: what came out, the compensation for surplus stickers.
class UIOpenStrickBoxView : public MonoBase {
 public:
  enum class OpenPrizeType : std::int32_t { None = 0, Box = 1, Card = 2, Stickers = 3 };

  engine::Ref<engine::UiImage> _maskBtnImage;
  engine::Ref<engine::UiImage> _animaskImage;
  std::vector<engine::Ref<UICardView>> _uiCardList;
  engine::Ref<engine::Sequence> _cardFly;
  engine::Ref<engine::UiText> _stickerstitle;
  engine::Ref<engine::UiImage> _stickersBookImage;
  engine::Ref<engine::Button> _collectstickersBtn;
  engine::Ref<UIStickersProg> _uIStickersProg;
  engine::Ref<engine::SceneObject> _uIStickersProgPrize;
  engine::Ref<engine::Transform> _cardPrizeItemParent;
  engine::Ref<engine::UiText> _uIStickersProgPrizeText;
  engine::Ref<MonoBase> uIStrickerPrizeTemplate;
  std::vector<engine::Ref<MonoBase>> uIStrickerPrizes;
  engine::Ref<engine::Transform> _strickersTrans;
  std::vector<engine::Ref<engine::Transform>> ItemTrans;
  engine::Ref<engine::SceneObject> _lastItem;
  engine::Ref<engine::SceneObject> _cardPrizeItem;
  engine::Ref<engine::Sequence> FlyCoinSequence;
  engine::Ref<engine::Sequence> FlyCardSequence;
  engine::Ref<engine::Sequence> FlyImageSequence;
  std::vector<engine::Ref<engine::SceneObject>> flyCoinList;
  std::vector<engine::Ref<engine::SceneObject>> _flyImageList;
  engine::Ref<engine::SceneObject> _flyCoinPrefan;
  glm::vec3 _endTranfore{0.0f};
  engine::Ref<engine::Transform> _startTranfore;
  std::int32_t _newCompensation = 0;
  std::int32_t _exceedVal = 0;
  std::int32_t _lastPosIndex = 0;
  std::function<void()> OnOpendBox;
  std::vector<engine::Ref<UICardView>> _cardListFly;
  std::vector<engine::Ref<LuaDatas::Commodity>> _boxList;
  bool FirstStrick = false;
  OpenPrizeType _openPrizeType = OpenPrizeType::None;
  LuaDatas::CommodityType _openType = LuaDatas::CommodityType::None;
  std::int32_t _nowBoxId = 0;

  void SetBookCompensation(std::int32_t compensationCount);
  void SetBookCompensation(std::int32_t compensationCount, std::int32_t compensationGoal,
                           engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::BaseCommodity>> rewardList);
  engine::Ref<LuaDatas::BookCompensation> GetBookCompensation();
  engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::StickersCommodity>> GetStickers();
};

}  // namespace Pelorin::Match3::Views
