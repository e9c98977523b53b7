/*
 * Fills the prize cells and header of the season-end and ladder screens, and hands the popup's own
 * calls to its script. A cell takes the good's row and kind from SeasonGoods, then shows a card
 * widget, a prop widget or a plain icon to suit the kind. Names are set at once while pictures
 * arrive later through a callback, so a cell can show its text before its picture.
 */
#include "ui/season/season_end_views.h"

#include <array>

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "ui/season/season_goods.h"

namespace Pelorin::Match3::Views {

using Datas::IdType;
using Services::ConfigResourceLoader;
using G = SeasonGoods;

namespace {

void SetText(const engine::Ref<engine::UiText>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void LoadPicture(const engine::Ref<engine::UiImage>& image, const engine::Ref<engine::SceneObject>& owner,
                 Services::AssetType type, const std::string& name) {
  if (!image || !owner) return;
  // The callback holds the image weakly, so a pending load doesn't keep it alive. A load that
  // yields no sprite leaves the present picture in place.
  engine::Weak<engine::UiImage> target(image);
  ConfigResourceLoader::Instance()->LoadAssetAsync(owner, type, name,
                                                   [target](engine::Ref<engine::Sprite> sprite) {
                                                     if (auto shown = target.Lock(); shown && sprite)
                                                       shown->sprite = sprite;
                                                   });
}

}  // namespace

// ---- Prize cell of the season-end popup.

bool UISeasonCardView::NameShowsCount(std::int32_t id) {
  // Kinds whose name alone would not tell how much is won.
  static constexpr std::array kCounted{IdType::coin, IdType::Spin, IdType::SuperSpin, IdType::Firecount,
                                       IdType::Firetime};
  const auto kind = G::KindOf(id);
  for (auto counted : kCounted)
    if (kind == counted) return true;
  // Of the boxes, only a stickers box shows its count. The box type is asked for only once the
  // kind is known to be a box.
  return kind == IdType::Box && Utilities::Match3Util::GetBoxType(id) == Datas::BoxType::StickersBox;
}

void UISeasonCardView::Init(engine::Ref<LuaDatas::Commodity> commodity) {
  PATCHABLE(Init, commodity);
  // With no commodity the cell keeps whatever it showed before.
  if (!commodity) return;
  const std::int32_t id = commodity->id();
  const auto row = G::RowOf(id);
  const auto name = G::Name(row);
  // Undoes an earlier ShowCup, which shares this cell.
  G::Show(_cupImg, false);
  if (G::KindOf(id) == IdType::Card) {
    if (uICardView && _prizeImg) {
      // The template itself stays untouched; the copy hangs under the prize image's object and so
      // takes its place in the layout.
      auto copy = engine::SceneObject::Instantiate(engine::Ref<engine::SceneObject>(&uICardView->Owner()),
                                                   _prizeImg->Owner().GetTransform());
      // The template may be kept hidden, so the copy is switched on explicitly.
      copy->SetActive(true);
      copy->GetTransform()->SetLocalScale(glm::vec3(kCardScale));
      SetText(_NameText, name);
      if (auto card = copy->GetComponent<UICardView>())
        card->Init(ConfigResourceLoader::Instance()->GetCardConfig(id), 0, true, nullptr, nullptr);
    }
    // Only the image component is switched off. Deactivating its object would hide the card copy
    // placed under it as well.
    if (_prizeImg) _prizeImg->SetEnabled(false);
    return;
  }
  G::LoadIcon(_prizeImg, row);
  // 50 of a coin good named "Coins" reads "50 Coins", and a single one "1 Coins"; a good outside
  // the counted kinds shows the bare name whatever its count.
  SetText(_NameText, NameShowsCount(id) ? fmt::format("{0} {1}", commodity->count(), name) : name);
}

// Turns the cell into a cup: the prize picture goes off and the cup goes on, the reverse of what
// Init does with the cup. Cupid is the asset name of the picture, and titleName is shown as given,
// without localisation.
void UISeasonCardView::ShowCup(const std::string& Cupid, const std::string& titleName) {
  PATCHABLE(ShowCup, Cupid, titleName);
  if (_prizeImg) _prizeImg->SetEnabled(false);
  G::Show(_cupImg, true);
  // LoadPicture checks for null too, but Owner() is called here before it runs.
  if (_cupImg)
    LoadPicture(_cupImg, engine::Ref<engine::SceneObject>(&_cupImg->Owner()),
                Services::AssetType::ConfigImage, Cupid);
  SetText(_NameText, titleName);
}

// ---- The popup.

void UISeasonEndView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UISeasonEndView::ShowSeason(engine::Ref<LuaDatas::RewardActivityResult> rewardActivityResult,
                                 bool isPositive) {
  PATCHABLE(ShowSeason, rewardActivityResult, isPositive);
  CallLua("ShowSeason", engine::Ref<engine::LuaTable>(rewardActivityResult), isPositive);
}

// The type and the flag are stored before Init, so they are already in place when the script's
// "Init" runs.
void UISeasonEndView::StartFromQueue(Types::PopupWindowType type, bool isPositive,
                                     engine::Ref<engine::Object> param) {
  _winType = type;
  IsPositive = isPositive;
  Init();
  // The scripts queue the season's record as their own table; anything else reaches
  // the script as nothing.
  auto table = engine::RefCast<engine::LuaTable>(param);
  // Calls the script directly, since the cast yields a plain table and not the
  // RewardActivityResult that ShowSeason takes.
  CallLua("ShowSeason", table, isPositive);
}

// ---- Season prize of the ladder screens.

void SeasonPrizeView::Init(engine::Ref<LuaDatas::Commodity> commodity) {
  PATCHABLE(Init, commodity);
  if (!commodity) return;
  const std::int32_t id = commodity->id(), count = commodity->count();
  const auto row = G::RowOf(id);
  const auto name = G::Name(row);
  G::Show(_seasonPrizeText, true);
  // A count of 3 reads "x3 " and the name; a count of 1 or less shows the name alone.
  SetText(_seasonPrizeText, count > 1 ? fmt::format("x{0} {1}", count, name) : name);
  if (_clickinfoBtn) {
    // The view holds the button and the button holds this handler, so a strong reference here
    // would form a cycle that keeps both alive. The id and count are copied, as the commodity is
    // not kept.
    engine::Weak<SeasonPrizeView> weak(this);
    _clickinfoBtn->onClick.Add([weak, id, count] {
      auto self = weak.Lock();
      if (!self) return;
      if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
      if (self->_uIClickInfoView) self->_uIClickInfoView->showClickInfo(id, count, 1.0f);
    });
  }
  // Each completed case shows one of the three parts and hides the other two, so a cell given a
  // new good drops the look of the former one.
  switch (G::KindOf(id)) {
    case IdType::Card:
      // A card with no config row leaves the three parts as they were; its text and tap handler
      // are already set.
      if (auto card = ConfigResourceLoader::Instance()->GetCardConfig(id)) {
        G::Show(_seasonPrizeImage, false);
        G::Show(_propParent, false);
        G::Show(_cardParent, true);
        if (_cardView) _cardView->Init(card, 0, true, nullptr, nullptr);
      }
      return;
    case IdType::Perks:
      G::Show(_seasonPrizeImage, false);
      G::Show(_cardParent, false);
      G::Show(_propParent, true);
      if (_propPrize) _propPrize->Init(row, count, false);
      return;
    // Every kind but cards and perks is drawn as a plain icon from its row.
    default:
      G::Show(_propParent, false);
      G::Show(_cardParent, false);
      G::Show(_seasonPrizeImage, true);
      G::LoadIcon(_seasonPrizeImage, row);
  }
}

// ---- Masters ladder header.

void MasterLengerView::Init() {
  PATCHABLE(Init);
  // The background's object owns both loads, so without a background the title picture is not
  // loaded either. A missing title is skipped inside LoadPicture.
  if (_LengerBGImg) {
    const engine::Ref<engine::SceneObject> owner(&_LengerBGImg->Owner());
    LoadPicture(_LengerBGImg, owner, Services::AssetType::HighLadderSprite, "cup_3800");
    LoadPicture(_LengerTitleImg, owner, Services::AssetType::HighLadderSprite, "masters_3800");
  }
  MonoBase::Init();
}

}  // namespace Pelorin::Match3::Views
