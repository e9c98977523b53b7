// One hero card on the card select page. The cell decides from the card's table row
// and the player's record of the card whether it is hidden, locked or unlocked, shows
// the copies, new and advert marks, grows when selected and shrinks back, and hands
// its button presses to the page script through callbacks. The page script makes
// the cells from five grade templates, fills `CardConfig`, `CardCommodity` and
// `CardId`, then calls `Init`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_star_view.h"
#include "records/lua_datas/goods_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Types {
/// Whether an unowned card shows as a silhouette or not at all.
enum class UnlockType : std::int32_t { UnlockVisible = 0, UnlockShadow = 1 };
enum class PriceType : std::int32_t { PartCoin = 1, Coin = 2, Cash = 3, Ad = 4 };
enum class CardGradeType : std::int32_t { Copper = 0, Silver = 1, Gold = 2, Diamonds = 3, Legend = 4 };
}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Datas {

/// An offer of copies of one card: the goods it buys, and the regular goods a sale replaces.
class SaleCardConfig : public engine::Object {
 public:
  std::int32_t goodId = 0;
  std::string name;
  bool isSale = false;
  /// End of the sale, Unix milliseconds (five-card sales only).
  std::int64_t endTime = 0;
  std::int32_t realgoodId = 0;
};

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class UICardDisplayView : public MonoBase {
 public:
  std::int32_t CardId = 0;
  engine::Ref<Datas::CardConfig> CardConfig;
  /// The player's record of the card; none when the card is not owned.
  engine::Ref<LuaDatas::CardCommodity> CardCommodity;
  bool IsLocked = true;
  std::int32_t CurCardCount = 0;
  bool _useSkin = false;
  bool IsSeasonSaleCard = false;
  engine::Ref<Datas::SaleCardConfig> _buyOneCard;
  engine::Ref<Datas::SaleCardConfig> _buyFiveCard;
  bool isSlect = false;
  glm::vec2 currentSize{310.0f, 397.0f};
  glm::vec2 targetSize{325.5f, 416.85f};
  // Kept for the page script.
  std::string CardNote;
  std::int32_t cooldown = 0;
  std::int64_t _unLockTime = 0;
  bool BuyCardSale = false;
  LuaDatas::List<LuaDatas::SkinEntity> skins;

  // Parts of the cell, found under it by name when it wakes.
  engine::Ref<engine::RectTransform> _Cardbody;
  engine::Ref<engine::ClipPlayer> cardSelectAnim;
  engine::Ref<engine::UiImage> _backImg;
  engine::Ref<engine::UiImage> _roleImg;
  engine::Ref<engine::UiImage> _roleLockmg;
  engine::Ref<engine::UiImage> _shadowImg;
  engine::Ref<UICardStarView> _cardStarView;
  engine::Ref<engine::SceneObject> BgFXParent;
  engine::Ref<engine::SceneObject> KulouFXParent;
  engine::Ref<engine::SceneObject> cardMask;
  engine::Ref<engine::SceneObject> _countGo;
  engine::Ref<engine::UiText> _countText;
  engine::Ref<engine::SceneObject> _coinPnl;
  engine::Ref<engine::UiText> _coinText;
  engine::Ref<engine::SceneObject> _coinView;
  engine::Ref<engine::SceneObject> _TimeDownPnl;
  engine::Ref<engine::UiImage> _TimeDownMaskImg;
  engine::Ref<engine::UiText> _TimeDownText;
  engine::Ref<engine::SceneObject> _notePnl;
  engine::Ref<engine::UiText> _noteText;
  engine::Ref<engine::UiText> _noteLanagePnlText;
  engine::Ref<engine::UiText> _nameText;
  engine::Ref<engine::SceneObject> _newCardSign;
  engine::Ref<engine::SceneObject> _saleSign;
  engine::Ref<engine::SceneObject> _ADSign;
  engine::Ref<engine::SceneObject> _playProtectimg;
  engine::Ref<engine::SceneObject> _coinPlayProtectimg;
  engine::Ref<engine::Button> _selectBtn;
  engine::Ref<engine::Button> _unLockselectBtn;
  engine::Ref<engine::Button> _playBtn;
  engine::Ref<engine::Button> _coinPlayBtn;
  engine::Ref<engine::UiText> _coinPlayText;
  engine::Ref<engine::Button> _addBtn;
  engine::Ref<engine::Button> _adAddBtn;
  engine::Ref<engine::Button> _noteBtn;
  engine::Ref<engine::Button> _notePnlBtn;
  engine::Ref<engine::Button> _noBuyToInfoBtn;
  engine::Ref<engine::UiText> _noBuyToInfoText;

  // Set by the page script.
  std::function<void(bool)> OnSelect;
  std::function<void()> OnPlay;
  std::function<void()> OnAddCard;
  std::function<void()> OnCoinPlay;
  std::function<void()> OnAdAddCard;
  std::function<void()> OnNoteBtnClick;
  std::function<void()> OnNoteClick;
  /// The card's two offers, handed on by the skin selection view.
  std::function<void(engine::Ref<Datas::SaleCardConfig>, engine::Ref<Datas::SaleCardConfig>, bool)>
      OnMoneyAddCard;

  void Awake() override;
  /// A card made on a hidden page draws its pictures once the page shows it.
  void OnEnable() override;
  void Init() override;
  virtual void CheckSeasonSale();
  virtual void ShowNew();
  virtual void CloseNew();
  virtual void SetLocked();
  virtual void SetUnlocked();
  virtual void Select(bool isClick);
  virtual void UnSelect();
  virtual void OpenNote(bool state);
  virtual void CardGetBigger();
  virtual void CardGetSmaller();
  void RefreshInfo();
  void SetUnvisible();
  void CheckIsProtect();
  void SetProtectCardState(bool state);
  glm::vec3 GetPlayBtnPos() const;

  bool IsOwned() const { return static_cast<bool>(CardCommodity); }
  /// The copies the player holds; 0 when the card is not owned.
  std::int32_t Copies() const;
  Types::PriceType Price() const;

 private:
  void FindParts();
  void WireButton(const engine::Ref<engine::Button>& button, std::function<void(UICardDisplayView&)> action);
  void ApplyVisibility();
  void ShowCopies();
  void ShowPicture(engine::UiImage& image, const std::string& name);
  /// The picture of the equipped skin, or of the card itself.
  std::string RolePicture() const;

  // The pictures of the two looks. A card draws only what it shows (its back and the look
  // shown), and only once it is on screen: a locked card never draws its hero, an owned
  // one never its shadow, and a page made hidden holds no pictures until it opens.
  std::string _rolePicture, _lockPicture;
  void DrawPictures();
  /// The one- or five-copy offer named by the card row's `giftId`, from the gift table.
  void TakeRegularOffer(std::int32_t giftId, engine::Ref<Datas::SaleCardConfig>& offer,
                        const char* missingRow);
  void TakeLeagueSales();
};

// The five grade cells add only parts for the page script.
class UICardDisplayViewCopper : public UICardDisplayView {
 public:
  engine::Ref<engine::SceneObject> _SetLockPnl;
  engine::Ref<engine::UiText> _SetLockText;
};
class UICardDisplayViewSilver : public UICardDisplayView {
 public:
  engine::Ref<engine::SceneObject> _SetLockPnl;
};
class UICardDisplayViewGold : public UICardDisplayView {
 public:
  engine::Ref<engine::SceneObject> _SetLockPnl;
  engine::Ref<engine::SceneObject> _goldsLight;
};
class UICardDisplayViewDiamonds : public UICardDisplayView {
 public:
  engine::Ref<engine::Tween> _ctDisappearTimeDown;
  engine::Ref<engine::SceneObject> _diamondsLight;
  engine::Ref<engine::SceneObject> _oneStar;
  engine::Ref<engine::SceneObject> _twoStar;
  engine::Ref<engine::SceneObject> _threeStar;
  engine::Ref<engine::RectTransform> _starTrans;
  engine::Ref<engine::UiText> _adTimes;
  engine::Ref<engine::UiText> _adTimesEnable;
  std::int32_t _buyOneCardID = 0;
};
class UICardDisplayViewLegend : public UICardDisplayView {
 public:
  engine::Ref<engine::Tween> _ctDisappearTimeDown;
  engine::Ref<engine::ClipPlayer> BgAnim;
  engine::Ref<engine::ClipPlayer> KulouAnim;
  engine::Ref<engine::SceneObject> _crownTemplate;
  engine::Ref<engine::RectTransform> StarTransform;
};

}  // namespace Pelorin::Match3::Views
