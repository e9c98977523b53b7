// The login gift and the big-spender gift: popups whose scripts drive them. `Init`
// hands the offer to the script ("initView"), which fills the cells, counts down,
// sells the offer and closes the popup through the compiled steps below: the goods'
// cells, the remaining-buys line (none left ends the offer and closes) and the end of
// the reward flight. Their close only hides the popup; the scene takes it away.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/offers/ui_login_gift_items.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/lua_enums.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views {

/// The steps and parts the two script-driven gift popups share.
class ScriptedGiftPopup : public PopupWindow {
 public:
  engine::Ref<UILoginGiftPrizeItemView> _uILoginGiftPrizeItemView;
  engine::Ref<UICardView> _uILoginGiftCardItemView;
  engine::Ref<engine::SceneObject> _uILoginGiftCardParent;
  engine::Ref<engine::SceneObject> _uILoginGiftPrizeParent;
  engine::Ref<engine::UiText> _uILoginGiftTimeDownText;
  engine::Ref<engine::UiText> _uILoginGiftBuyLimitText;
  engine::Ref<LuaDatas::GiftData> _loginGiftActivity;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _buyBtn;
  std::vector<engine::Ref<engine::SceneObject>> PrizeList;
  engine::Ref<engine::Tween> _LgGiftTimeDown;
  engine::Ref<engine::ClipPlayer> _sAnim;
  engine::Ref<engine::SceneObject> lightobj;
  std::int32_t GoodsId = 0;
  engine::Ref<engine::Transform> _startTranfore;
  engine::Ref<engine::UiImage> _imgBackground;
  engine::Ref<engine::UiImage> _imgTitle;

  /// Takes the parts the layout names, as the offer packs' layouts name them.
  void Awake() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  virtual void Init(engine::Ref<LuaDatas::GiftData> data, bool isPositive) = 0;
  /// The remaining buys; none left ends the offer and closes the popup, else the buy
  /// button works again.
  void RefreshAvailableText();
  /// The offer's goods as cells (hero cards as card cells), without showing the popup.
  void ShowLoginGift(bool isPositive);
  using PopupWindow::Open;
  /// Nothing: the script shows the popup.
  void Open(bool isPositive) override;
  /// Hides the popup and logs its close; the object stays.
  void Close() override;
  bool MobileBackDismiss() override;
  /// The end of the reward flight: the back key again, then the remaining buys.
  void FinishFly();
};

class UILoginGiftView : public ScriptedGiftPopup {
 public:
  engine::Ref<UIPropPrizeView> _uiPropPrize;

  /// Hands the script the positive flag and the offer's type (0 without an offer).
  void Init(engine::Ref<LuaDatas::GiftData> data, bool isPositive) override;
};

class UIBigRGift : public ScriptedGiftPopup {
 public:
  std::vector<engine::Ref<Datas::Commodity>> itemsPrizes;
  engine::Ref<engine::Transform> _endTranfore;
  std::vector<engine::Ref<engine::SceneObject>> _flyCoinList;
  engine::Ref<engine::Sequence> _flyPrizeSequence;
  engine::Ref<engine::SceneObject> _flyCoinTemplate;
  engine::Ref<engine::SceneObject> _prizeImgObj;
  LuaDatas::CommodityType GiftType = LuaDatas::CommodityType::None;

  /// Hands the script the positive flag and the offer record.
  void Init(engine::Ref<LuaDatas::GiftData> data, bool isPositive) override;
  void OnDestroy() override;
};

}  // namespace Pelorin::Match3::Views
