// The compiled parts of the season pass screen, which its script drives: a level row
// with its free and premium prize, the bottom strip that slides in to preview one
// level's prize, the two-bar progress slider, and the gift cell that the win-streak
// popup also lists. None of them asks the server or grants anything.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "records/lua_datas/goods_records.h"
#include "script_host/views/mono_base.h"
#include "ui/battle_hud/expressions/ui_expression_items.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views {

/// One level of the pass: its number, the free prize and the premium prize.
class UISeasonPassIteamPrize : public MonoBase {
 public:
  /// The item id of the premium privilege itself, shown as a marker alone.
  static constexpr std::int32_t kPrivilegeId = 16;
  /// Canvas pixels of an icon prize.
  static constexpr float kIconSize = 120.0f;

  engine::Ref<engine::SceneObject> _firstmage;
  engine::Ref<engine::SceneObject> _IndexImage;
  engine::Ref<engine::UiImage> _freemage;
  engine::Ref<engine::UiImage> _payImage;
  engine::Ref<UIPropPrizeView> _freeProp;
  engine::Ref<UIPropPrizeView> _payProp;
  engine::Ref<engine::SceneObject> _payprivilegeimage;
  engine::Ref<engine::UiText> _freeText;
  engine::Ref<engine::UiText> _payText;
  engine::Ref<engine::UiText> _IndexText;
  engine::Ref<UIExpressionImgItem> ExpImgTemplate;
  /// The emotes made for this row; the next `SetPrize` destroys them.
  std::vector<engine::Ref<engine::SceneObject>> objs;

  /// Takes the parts the layout left unset, by name (see the .cpp).
  void Awake() override;
  /// Level 1 shows the first-row marker; any other shows its number less one.
  void SetIndex(std::int32_t index);
  void SetPrize(engine::Ref<LuaDatas::RewardListItem> Freedata,
                engine::Ref<LuaDatas::RewardListItem> PayData);

 private:
  void ResetPrizes();
  void SetFreePrize(const LuaDatas::RewardListItem& item);
  void SetPayPrize(const LuaDatas::RewardListItem& item);
  /// The icon branch shared by both tracks: icon, size, "x count" or the fire text.
  void ShowIconPrize(const engine::Ref<engine::UiImage>& icon, const engine::Ref<engine::UiText>& text,
                     const LuaDatas::RewardListItem& item);
  void AddEmote(const engine::Ref<engine::UiImage>& under, std::int32_t id);
};

/// The strip at the bottom that previews one level's prize; a tap on it reports the level.
class UISeasonPassDownPopView : public MonoBase {
 public:
  /// The background's anchored height when hidden and when shown.
  static constexpr float kHiddenY = -300.0f;
  static constexpr float kSlideOutSeconds = 0.2f, kSlideInSeconds = 0.5f;
  static constexpr float kPrizeSize = 160.0f;

  engine::Ref<engine::Tween> TwChangePrize;
  engine::Ref<engine::UiImage> _uIDownPopBg;
  engine::Ref<engine::UiImage> _uIPrizeImage;
  engine::Ref<engine::UiText> _uIPrizeText;
  engine::Ref<engine::UiText> _skinText;
  engine::Ref<engine::Button> _uIpopbutton;
  engine::Ref<UIExpressionImgItem> ExpImgTemplate;
  engine::Ref<LuaDatas::RewardListItem> rewardListItem;
  std::function<void(std::int32_t)> OnclickPopPrize;
  engine::Ref<engine::SceneObject> _expressionImgObj;
  engine::Ref<engine::Tween> Movetween;
  engine::Ref<engine::Tween> showtween;

  void Awake() override;
  void Init() override;
  void ChangePrize(engine::Ref<LuaDatas::RewardListItem> Freedata);
  /// Slides in, but only once the prize image holds a picture.
  void ShowPrize();
  void ClosePrize();
  void OnDisable() override;

 private:
  void OnTap();
  void ShowItem(const LuaDatas::RewardListItem& item);
  engine::Ref<engine::Tween> SlideTo(float y, float seconds);
};

/// Two bars whose heights are the values: the front bar and the one behind it.
class UISeasonSliderview : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _postpositionSlider;
  engine::Ref<engine::UiImage> _preposeSlider;

  void Awake() override;
  /// The front bar's height.
  float Sliderval() const;
  void SetPreposeSlider(float sliderVal);
  void SetPostpositionSlider(float sliderVal);
  void Init() override;
};

/// One season-pass gift: a card, an emote or an icon with its count, and a tap that
/// tells what it is.
class SeasonPassGiftItem : public MonoBase {
 public:
  engine::Ref<UICardView> _cardview;
  engine::Ref<engine::UiImage> _prizeImg;
  engine::Ref<engine::UiText> _prizetext;
  engine::Ref<UIExpressionImgItem> _expImgItem;
  engine::Ref<UIClickInfoView> _uIClickInfoView;
  engine::Ref<engine::Button> _uIClick;
  std::function<void(engine::Ref<SeasonPassGiftItem>)> OnClickInfo;

  void Awake() override;
  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::RewardListItem> rewardListItem);
  void HideInfo();
};

}  // namespace Pelorin::Match3::Views
