/*
 * Sells one prop in two pack sizes. The panel's Init wires its buttons and the coin signal, then
 * ShowIten opens it and copies a hidden pack template twice; each pack works out its own count,
 * price and icons. A press on buy travels from the pack, which compares the price with the
 * player's coins, through a callback to the panel, which sends the request. The answer's coins and
 * goods go out through SignalBus before the panel closes, and Close destroys the packs.
 */
#include "home/shop/ui_buy_porp_view.h"

#include <charconv>
#include <string>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "home/cards/ui_multiple_card_view.h"
#include "home/home_parts.h"
#include "home/home_views.h"
#include "home/login_team.h"
#include "home/shop/shop_rows.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {

namespace {

using engine::Ref;
using Services::HttpService;
using Tools::SignalBus;

constexpr float kCoinRollSeconds = 0.5f;

void PlayAudio(const char* clip) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(clip);
}

void SetText(const Ref<engine::UiText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

/// The number a counter shows; 0 for a text that is none.
std::int64_t ShownNumber(const Ref<engine::UiText>& text) {
  if (!text) return 0;
  const auto& shown = text->Text();
  // Parsing stops at the first character that is no digit, so "250" gives 250 but "1,200" gives 1.
  // The counter's text therefore has to stay a plain number without separators.
  std::int64_t value = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), value);
  return value;
}

}  // namespace

// ---- A pack.

void UIBuyPropsItem::Awake() {
  // Parts already set are kept, and only empty ones are looked up by path. The icon template is
  // hidden, so GenerateCard has to switch each copy on.
  if (!_UIPropsItem) _UIPropsItem = HomeParts::Find<UIPropsItem>(*this, "Icons/Template");
  if (_UIPropsItem) _UIPropsItem->Owner().SetActive(false);
  if (!Transforma) {
    auto row = HomeParts::Object(*this, "Icons");
    Transforma = row ? row->GetTransform() : nullptr;
  }
  if (!_propTopLeft) _propTopLeft = HomeParts::Object(*this, "TopLeft");
  if (!_propName) _propName = HomeParts::Find<engine::UiText>(*this, "Name");
  if (!_BuyButton) _BuyButton = HomeParts::Find<engine::Button>(*this, "BuyButton");
  if (!_propPrice) _propPrice = HomeParts::Find<engine::UiText>(*this, "BuyButton/Price");
  if (!_countTextPanel) _countTextPanel = HomeParts::Find<engine::RectTransform>(*this, "CountPanel");
  if (!_countText) _countText = HomeParts::Find<engine::UiText>(*this, "CountPanel/Value");
}

void UIBuyPropsItem::GetData(Ref<Datas::PropConfig> propConfig, std::int32_t cardCount, std::int32_t index) {
  PATCHABLE(GetData, propConfig, cardCount, index);
  if (!propConfig) return;
  if (_BuyButton) {
    engine::Weak<UIBuyPropsItem> weak(this);
    // Clearing first leaves one handler, so a press buys once however often the pack is given
    // data.
    _BuyButton->onClick.Clear();
    _BuyButton->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickBuy();
    });
  }
  // Index 0 is the small pack and any other index the big one: index 1 takes item2_count and
  // item2_price and shows the top-left mark. The type chosen here is what OnClickBuy later sends.
  const bool big = index != 0;
  CommodityType = big ? LuaDatas::CommodityType::Twenty_item : LuaDatas::CommodityType::Five_item;
  const auto count = big ? propConfig->item2_count : propConfig->item1_count;
  _selfPrize = big ? propConfig->item2_price : propConfig->item1_price;
  SetText(_countText, std::to_string(count));
  SetText(_propPrice, std::to_string(_selfPrize));
  HomeParts::SetActive(_propTopLeft, big);
  auto row = ShopRows::Goods(propConfig->id);
  // The goods row's key wins; without a row or a key in it, the config's own name serves as the
  // key.
  const auto key = row && row->localizeKey ? *row->localizeKey : propConfig->name.value_or("");
  SetText(_propName, ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key));
  Init(propConfig, cardCount);
}

void UIBuyPropsItem::Init(Ref<Datas::PropConfig> propConfig, std::int32_t cardCount) {
  PATCHABLE(Init, propConfig, cardCount);
  _config = propConfig;
  for (auto& icon : _icons)
    if (icon) icon->Owner().DestroyNow();
  _icons.clear();
  if (Transforma) _pos = Transforma->Position();
  CardCount = cardCount;
  // The icon count is capped at _maxCount: with a cap of 5, a cardCount of 8 gives 5 icons and one
  // of 3 gives 3. Zero or less ends here, with the old icons already gone.
  const auto n = std::min(_maxCount, cardCount);
  if (n <= 0) return;
  std::vector<float> xs;
  if (n == 1) {
    xs.push_back(_pos.x);
  } else {
    // Only the x of each fan place is used; height and depth come from _pos, so the icons form a
    // straight row. A single icon skips the layout and sits at _pos itself.
    for (const auto& place : CardFan::Layout(_pos, _distance, n, _maxCount, _minDegree, _maxDegree))
      xs.push_back(place.position.x);
  }
  for (const float x : xs)
    if (auto icon = GenerateCard({x, _pos.y, _pos.z}, glm::vec3(0.0f))) {
      icon->Init(propConfig, 0);
      _icons.push_back(icon);
    }
  // The count hangs on the last icon, after that icon's other children. Its anchored position is
  // set once it has the new parent, because it is measured from there.
  if (!_countTextPanel || _icons.empty()) return;
  _countTextPanel->Owner().SetActive(true);
  _countTextPanel->SetParent(_icons.back()->GetTransform(), false);
  _countTextPanel->SetAnchoredPosition(_cardCountPos);
  _countTextPanel->SetAsLastSibling();
}

Ref<UIPropsItem> UIBuyPropsItem::GenerateCard(glm::vec3 position, glm::vec3 rotation) {
  PATCHABLE(GenerateCard, position, rotation);
  if (!_UIPropsItem) return nullptr;
  // The icons stand upright: the rotation a fan would give is not applied.
  auto copy =
      engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_UIPropsItem->Owner()), GetTransform());
  copy->SetActive(true);
  copy->GetTransform()->SetPosition({position.x, _pos.y, _pos.z});
  auto icon = copy->GetComponent<UIPropsItem>();
  // The qualified call reaches the base class's Init without arguments; the icon's own Init, with
  // the config, follows in the pack's Init.
  if (icon) icon->MonoBase::Init();
  copy->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  return icon;
}

void UIBuyPropsItem::OnClickBuy() {
  PATCHABLE(OnClickBuy);
  PlayAudio("AL_Normal_Click");
  // Only a total below the price is refused: at a price of 900, 900 coins go on to the purchase
  // and 899 raise OnNoCoin.
  if (Utilities::LoginTeam::Coin() < _selfPrize) {
    if (OnNoCoin) OnNoCoin();
    return;
  }
  if (OnbuyProp) OnbuyProp(_config ? _config->id : 0, static_cast<std::int32_t>(CommodityType));
}

// ---- The panel.

void UIBuyPorpView::Awake() {
  // Init calls this too, so it may run twice; references already found are left alone.
  if (!_uIBuyPropsItem) _uIBuyPropsItem = HomeParts::Find<UIBuyPropsItem>(*this, "Window/Packs/Template");
  if (_uIBuyPropsItem) _uIBuyPropsItem->Owner().SetActive(false);
  if (!_propbuyParent) {
    auto packs = HomeParts::Object(*this, "Window/Packs");
    _propbuyParent = packs ? packs->GetTransform() : nullptr;
  }
  if (!_closeBtn) _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/CloseButton");
  if (!_addCoinBtn) _addCoinBtn = HomeParts::Find<engine::Button>(*this, "Window/Coins/Plus");
  if (!_coinText) _coinText = HomeParts::Find<engine::UiText>(*this, "Window/Coins/Value");
}

void UIBuyPorpView::OnDestroy() {
  // Close does the same, but a panel destroyed without it must also leave the signal, which would
  // otherwise keep a handler for a dead object.
  SignalBus::OnCoinFadeChanged.Remove(this, &UIBuyPorpView::FadeChangeCoin);
  if (_coinTweener) _coinTweener->Kill(false);
  MonoBase::OnDestroy();
}

void UIBuyPorpView::Init() {
  PATCHABLE(Init);
  // The shop sets the panel up while it is still hidden, before it wakes: it takes its
  // parts first, so that its close button is wired and its coins are the player's.
  Awake();
  // Only the list is emptied here; the pack objects themselves are destroyed in Close.
  uIBuyPropsItems.clear();
  SetText(_coinText, std::to_string(Utilities::LoginTeam::Coin()));
  // One handler however often the panel is set up.
  SignalBus::OnCoinFadeChanged.Remove(this, &UIBuyPorpView::FadeChangeCoin);
  SignalBus::OnCoinFadeChanged.Add(this, &UIBuyPorpView::FadeChangeCoin);
  engine::Weak<UIBuyPorpView> weak(this);
  if (_addCoinBtn) {
    _addCoinBtn->onClick.Clear();
    _addCoinBtn->onClick.Add([weak] {
      PlayAudio("AL_Normal_Click");
      auto self = weak.Lock();
      if (self && self->OnCoinPay) self->OnCoinPay(false);
    });
  }
  if (_closeBtn) {
    _closeBtn->onClick.Clear();
    _closeBtn->onClick.Add([weak] {
      PlayAudio("AL_Normal_Click");
      if (auto self = weak.Lock()) self->Close();
    });
  }
}

// Builds both packs from the same config, index 0 small and index 1 big. Each call adds two packs
// to the list, so a Close belongs between two calls.
void UIBuyPorpView::ShowIten(Ref<Datas::PropConfig> propConfig) {
  PATCHABLE(ShowIten, propConfig);
  Open();
  if (_uIBuyPropsItem && _propbuyParent) {
    engine::Weak<UIBuyPorpView> weak(this);
    for (std::int32_t index = 0; index < 2; ++index) {
      auto copy = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_uIBuyPropsItem->Owner()),
                                                   _propbuyParent);
      copy->SetActive(true);
      copy->SetName(index == 0 ? "SmallPack" : "BigPack");
      auto pack = copy->GetComponent<UIBuyPropsItem>();
      if (!pack) continue;
      // Named by their pack, so that a finger (or a test) can tell the two apart.
      if (pack->_BuyButton) pack->_BuyButton->Owner().SetName(copy->Name() + "Button");
      pack->GetData(propConfig, kPackIcons, index);
      pack->OnbuyProp = [weak](std::int32_t id, std::int32_t type) {
        if (auto self = weak.Lock()) self->buyprop(id, type);
      };
      pack->OnNoCoin = [weak] {
        if (auto self = weak.Lock()) self->NoCoin();
      };
      uIBuyPropsItems.push_back(pack);
    }
  }
  AddPopupOpenedRecord();
}

void UIBuyPorpView::Open() {
  PATCHABLE(Open);
  PlayAudio("AL_switch");
  // Read again here, as the coins may have changed since Init.
  SetText(_coinText, std::to_string(Utilities::LoginTeam::Coin()));
  MonoBase::Open();
}

void UIBuyPorpView::NoCoin() {
  PATCHABLE(NoCoin);
  // A refused purchase passes true and the plus button false, so the receiver can tell them apart.
  if (OnCoinPay) OnCoinPay(true);
}

void UIBuyPorpView::buyprop(std::int32_t cardid, std::int32_t commodityType) {
  PATCHABLE(buyprop, cardid, commodityType);
  UILoadingView::ShowWait(true);
  auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
  // OnClickBuy turned the type into a number for the callback; this turns it back.
  param->type = static_cast<LuaDatas::CommodityType>(commodityType);
  param->id = cardid;
  engine::Weak<UIBuyPorpView> weak(this);
  HttpService::Instance()->RequestBuyProduct(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->OnBuyDone(result);
      },
      // The panel stays open for another try.
      [](std::int32_t, const std::string&) { UILoadingView::ShowWait(false); });
}

void UIBuyPorpView::OnBuyDone(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(OnBuyDone, result);
  UILoadingView::ShowWait(false);
  auto goods = result ? result->userProduct : nullptr;
  // A coin value of -1 is not announced; any other, 0 included, is sent on as the new total.
  if (goods && goods->coin != -1 && SignalBus::OnCoinFromServer) SignalBus::OnCoinFromServer(goods->coin);
  if (goods && SignalBus::OnRefreshPerksFromServer)
    for (const auto& item : goods->userProductList)
      if (item) SignalBus::OnRefreshPerksFromServer(Datas::BaseCommodity::Make(item->id, item->count));
  // The panel closes first, so OnBuySuccess runs with the packs already gone.
  Close();
  if (OnBuySuccess) OnBuySuccess();
}

void UIBuyPorpView::FadeChangeCoin() {
  PATCHABLE(FadeChangeCoin);
  // The old roll is stopped before the text is read, so two rolls never write to it at once. If a
  // roll from 100 to 200 is stopped at 150 and the player now has 300, the next one runs from 150
  // to 300.
  if (_coinTweener) _coinTweener->Kill(false);
  if (!_coinText) return;
  // From the number on screen, so an interrupted roll goes on from where it stood.
  const auto from = ShownNumber(_coinText);
  const auto to = Utilities::LoginTeam::Coin();
  engine::Weak<engine::UiText> text(_coinText);
  _coinTweener = engine::tweens::Value<std::int64_t>(from, to, kCoinRollSeconds, [text](std::int64_t value) {
    if (auto shown = text.Lock()) shown->SetText(std::to_string(value));
  });
  _coinTweener->SetEase(engine::Ease::Linear);
}

void UIBuyPorpView::Close() {
  PATCHABLE(Close);
  // Init is what adds this handler, so after a Close the counter follows coin changes again only
  // once Init has run.
  SignalBus::OnCoinFadeChanged.Remove(this, &UIBuyPorpView::FadeChangeCoin);
  if (_coinTweener) _coinTweener->Kill(false);
  _coinTweener = nullptr;
  for (auto& pack : uIBuyPropsItems)
    if (pack) pack->Owner().DestroyNow();
  uIBuyPropsItems.clear();
  if (OnCloseBuyProp) OnCloseBuyProp();
  MonoBase::Close();
  // Takes back the record that ShowIten added.
  OnRemovePopupOpenedRecord();
}

bool UIBuyPorpView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // Takes the same way out as the close button, without the click sound, and reports true in every
  // case.
  Close();
  return true;
}

}  // namespace Pelorin::Match3::Views
