/*
 * Fills a popup with one cell for each stage of a gift offer and carries a tap on a cell through
 * to its rewards. The cell's OnBuyIstage leads to BuyStage, which claims a free stage or buys any
 * other. Both answers reach HandlePrize, which counts the buy, sends the goods and then has
 * FinishFly lay the cells out again. A cell stores no open or taken flag: StateNow compares its
 * place with the stages taken, so the count has to come before the new layout.
 */
#include "home/shop/ui_stage_gift_views.h"

#include <utility>

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "home/offers/offer_purchase.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/gift_manager.h"

namespace Pelorin::Match3::Views {

using engine::Ref;
using LuaDatas::GiftData;
using LuaDatas::GiftDataItem;
using Pelorin::Tools::LurvikTools;
using Services::AssetType;
using Services::ConfigResourceLoader;
namespace tw = engine::tweens;

namespace {

void PlaySound(const char* clip) {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(clip);
}

void Show(const Ref<engine::SceneObject>& part, bool shown) { HomeParts::SetActive(part, shown); }

void SetInteractable(const Ref<engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}

/// A reward's size in a row of four, against its size in a row of three or fewer.
constexpr float kCrowdedPrizeScale = 0.75f;

// Every path that passes false has to reach a true later, or the task manager stays disabled:
// HandlePrize switches it off, and FinishFly or the reward callback switches it on.
void BackKey(bool closesPopups) { Managers::MobileTaskManager::Instance().SetEnable(closesPopups); }

/// The images of `path`'s children, in order.
void TakeImages(const engine::Component& view, std::vector<Ref<engine::UiImage>>& images,
                std::string_view path) {
  if (!images.empty()) return;
  for (auto& image : HomeParts::ChildImages(view, path))
    if (image) images.push_back(std::move(image));
}

/// Shows the first `count` images and hides the rest.
void ShowFirst(const std::vector<Ref<engine::UiImage>>& images, std::int32_t count) {
  // A count of zero or less hides the whole row, and one past the end shows all of it.
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i]) images[i]->Owner().SetActive(static_cast<std::int32_t>(i) < count);
}

std::int32_t RewardCount(const GiftDataItem& stage) {
  auto rewards = stage.rewardList();
  return rewards ? rewards->Count() : 0;
}

Ref<GiftData> CurrentGift(std::int32_t type) { return Managers::GiftManager::Instance()->GetGiftData(type); }

using HomeParts::Copy;
using HomeParts::SetText;
using HomeParts::Take;

}  // namespace

// ---- The plus signs and the keys.

void UIstageGiftAddImageView::Awake() { TakeParts(); }

void UIstageGiftAddImageView::TakeParts() {
  // exchange sets the flag and returns its old value, so the body runs once, whether Awake or
  // ShowAddImage gets here first.
  if (std::exchange(_partsTaken, true)) return;
  // Always its own signs: a copy of a cell would otherwise keep the template's.
  image.clear();
  TakeImages(*this, image, "");
  Take(*this, AddImgGroup, "");
}

void UIstageGiftAddImageView::ShowAddImage(std::int32_t Count) {
  PATCHABLE(ShowAddImage, Count);
  TakeParts();
  a = Count;
  // Signs stand between rewards, so there is one fewer: three rewards show two signs at spacing
  // 290, four show three at 210. Below two rewards there is no gap to mark and the row is hidden.
  if (Count < 2) return Owner().SetActive(false);
  if (AddImgGroup) AddImgGroup->spacing = Count < 4 ? 290.0f : 210.0f;
  ShowFirst(image, Count - 1);
  Owner().SetActive(true);
}

void UIstageGiftKeyView::showKey(std::int32_t Keynumber, std::int32_t UnlockNumber) {
  PATCHABLE(showKey, Keynumber, UnlockNumber);
  ShowFirst(_uIKeyLock, Keynumber);
  ShowFirst(_uIKeyunlock, UnlockNumber);
  Owner().SetActive(true);
}

// ---- One stage.

void UIStageGiftItemview::Awake() { TakeParts(); }

void UIStageGiftItemview::TakeParts() {
  if (std::exchange(_partsTaken, true)) return;
  Take(*this, _stageGiftPrizeItemView, "Templates/Prize");
  Take(*this, _stageGiftPrizeItemViewParent, "Prizes");
  Take(*this, prizeGroup, "Prizes");
  Take(*this, uIstageGiftAddImageView, "Pluses");
  Take(*this, _maskObj, "TakenMask");
  // One node can serve several fields: OpenTitle is both the object ApplyLook shows or hides and
  // the text that holds the title. A node renamed in the layout must be renamed in each Take.
  Take(*this, _uIUnLockTitle, "OpenTitle");
  Take(*this, _uItitleText, "OpenTitle");
  Take(*this, _uItitlelockText, "LockTitle");
  Take(*this, _stageLockObj, "LockTitle");
  Take(*this, UnlockMask, "LaterMask");
  Take(*this, _uIUnPricebutton, "BuyButton");
  Take(*this, _buyBtn, "BuyButton");
  Take(*this, _uIUnLockPricelText, "BuyButton/Price");
  Take(*this, _uILockPriceText, "LaterMask/Price");
  Take(*this, _limitText, "Limit");
  Take(*this, _canvasGroup, "");
  Take(*this, _imgUnlockBackground, "Art");
  Take(*this, _imgLockBackground, "LaterMask/Art");
}

void UIStageGiftItemview::OnDestroy() {
  if (_groupTween) _groupTween->Kill(false);
  MonoBase::OnDestroy();
}

// A free stage has the text "0" or "null" as its product id. An unset id is not free, so BuyStage
// sends such a stage to OfferPurchase.
bool UIStageGiftItemview::IsFree(const GiftDataItem& stage) {
  const auto product = stage.productId();
  return product && (*product == "0" || *product == "null");
}

// Looked up at each call, so a stage counted since the last layout is seen. With no gift found it
// is 0, which makes the first stage the open one.
std::int32_t UIStageGiftItemview::ReceivedStages() const {
  auto gift = CurrentGift(triggerType);
  return gift ? gift->receiveStage() : 0;
}

// With two stages taken, next is 3: cells 1 and 2 are taken, cell 3 is open and cell 4 onwards is
// later.
UIStageGiftItemview::StageState UIStageGiftItemview::StateNow() const {
  const std::int32_t next = ReceivedStages() + 1;
  if (_IteamIndex == next) return StageState::Open;
  return _IteamIndex < next ? StageState::Taken : StageState::Later;
}

void UIStageGiftItemview::Showitem(Ref<GiftDataItem> giftList, std::int32_t iteamindex, std::int32_t tType) {
  PATCHABLE(Showitem, giftList, iteamindex, tType);
  TakeParts();
  if (!giftList) return;
  // FetchStage replaces _giftList later, while ThisGiftList stays the record given here and is
  // what both callbacks receive.
  ThisGiftList = _giftList = giftList;
  triggerType = tType;
  _IteamIndex = iteamindex;
  if (const auto bkg = giftList->bkg(); bkg && !bkg->empty()) {
    // The picture may arrive after the cell is gone, so the callback holds the cell weakly.
    engine::Weak<UIStageGiftItemview> weak(this);
    ConfigResourceLoader::Instance()->LoadAssetAsync(
        GetSceneObject(), AssetType::ConfigImage, *bkg, [weak](Ref<engine::Sprite> sprite) {
          auto self = weak.Lock();
          if (!self || !sprite) return;
          for (const auto& image : {self->_imgUnlockBackground, self->_imgLockBackground})
            if (image) image->sprite = sprite;
        });
  }
  const auto title =
      fmt::format(fmt::runtime(LurvikTools::Instance()->GetLocalizedString("win.match.area")), iteamindex);
  SetText(_uItitleText, title);
  SetText(_uItitlelockText, title);
  if (IsFree(*giftList)) {
    const auto free = LurvikTools::Instance()->GetLocalizedString("win.buy.card.free");
    SetText(_uILockPriceText, free);
    SetText(_uIUnLockPricelText, free);
  }
  const std::int32_t rewards = RewardCount(*giftList);
  if (uIstageGiftAddImageView) uIstageGiftAddImageView->ShowAddImage(rewards);
  // The same threshold, more than three, sets this spacing, the scale below and the spacing of the
  // plus signs. Change them together, or the signs drift off the gaps.
  if (prizeGroup) prizeGroup->spacing = rewards > 3 ? 20.0f : 100.0f;
  const auto state = StateNow();
  ApplyLook(LookOf(state, false));
  // A stage already taken when the cell is filled is hidden at once; Resetitem fades one taken
  // while it shows.
  if (state == StageState::Taken) Owner().SetActive(false);
  ShowLimit();
  // Four rewards stand closer together: each is drawn smaller about its place, so that
  // the plus signs between them fall in clear gaps.
  const float scale = rewards > 3 ? kCrowdedPrizeScale : 1.0f;
  if (auto list = giftList->rewardList())
    for (int i = 0; i < list->Count(); ++i)
      if (auto cell = Copy(_stageGiftPrizeItemView, _stageGiftPrizeItemViewParent)) {
        cell->ShowItem(list->Item(i));
        cell->GetTransform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
      }
  if (_buyBtn) {
    engine::Weak<UIStageGiftItemview> weak(this);
    // The handler is keyed by this cell and removed first, so filling the cell again does not make
    // one tap buy twice.
    _buyBtn->onClick.Remove(engine::HandlerKey::Of(this));
    _buyBtn->onClick.Add(engine::HandlerKey::Of(this), [weak] {
      auto self = weak.Lock();
      if (!self) return;
      // The button goes dead before the request, so a second tap cannot send another.
      // ReleaseBuyButtons, or a look that is buyable, revives it.
      SetInteractable(self->_buyBtn, false);
      PlaySound("AL_Normal_Click");
      if (self->OnBuyIstage) self->OnBuyIstage(self->ThisGiftList, self->_IteamIndex);
    });
  }
}

// Shows the buys left over the limit: a limit of 3 with 1 buy made reads (2/3).
void UIStageGiftItemview::ShowLimit() {
  if (!_giftList) return;
  SetText(_limitText,
          fmt::format("({0}/{1})", _giftList->limit() - _giftList->buyTimes(), _giftList->limit()));
}

// Places count from 1 and the list from 0, so stage 2 is Item(1). If the offer is gone or the
// place is out of range, the old record stays in use.
void UIStageGiftItemview::FetchStage() {
  auto gift = CurrentGift(triggerType);
  auto stages = gift ? gift->multiGift() : nullptr;
  if (stages && _IteamIndex >= 1 && _IteamIndex <= stages->Count()) _giftList = stages->Item(_IteamIndex - 1);
}

void UIStageGiftItemview::Resetitem() {
  PATCHABLE(Resetitem);
  FetchStage();
  const auto state = StateNow();
  ApplyLook(LookOf(state, true));
  // A cell that is already hidden is not faded again, as FadeOut would block input for nothing.
  if (state == StageState::Taken && Owner().ActiveSelf()) FadeOut();
  ShowLimit();
}

UIStageGiftItemview::Look UIStageGiftItemview::LookOf(StageState state, bool relaid) {
  // The open stage's later-cover and price button are left as they are when the cell is
  // first shown; a relaid taken stage no longer takes taps while it fades.
  switch (state) {
    // Values follow the order of Look's fields: title, lock, taken mask, later mask, price button,
    // buyable. An empty {} leaves the price button alone, whereas false hides it.
    case StageState::Open:
      return {true, false, false, relaid ? std::optional(false) : std::nullopt, {}, true};
    case StageState::Taken: return {false, false, true, false, false, !relaid};
    case StageState::Later: return {false, true, false, true, {}, true};
  }
  return {};
}

void UIStageGiftItemview::ApplyLook(const Look& look) {
  Show(_uIUnLockTitle, look.title);
  Show(_stageLockObj, look.lock);
  Show(_maskObj, look.takenMask);
  // These two are optionals: the test asks whether a value was set, not whether it is true. A
  // relaid open cell holds false here, and its mask is hidden.
  if (look.laterMask) Show(UnlockMask, *look.laterMask);
  if (look.priceButton) Show(_uIUnPricebutton, *look.priceButton);
  SetInteractable(_buyBtn, look.buyable);
}

void UIStageGiftItemview::FadeOut() {
  // The old fade ends before input is switched off. Its OnKill switches input on, and in the other
  // order would undo the next line.
  if (_groupTween) _groupTween->Kill(false);
  LurvikTools::Instance()->SetEventSystemEnable(false);
  engine::Weak<engine::CanvasGroup> group(_canvasGroup);
  engine::Weak<UIStageGiftItemview> weak(this);
  auto done = [weak] {
    LurvikTools::Instance()->SetEventSystemEnable(true);
    if (auto self = weak.Lock()) self->Owner().SetActive(false);
  };
  // Without a canvas group there is nothing to fade, so the cell is hidden and input returned at
  // once.
  if (!_canvasGroup) return done();
  _groupTween = tw::To([group] { return group ? group.Lock()->alpha : 0.0f; },
                       [group](float alpha) {
                         if (group) group.Lock()->alpha = alpha;
                       },
                       0.0f, kFadeSeconds);
  _groupTween->SetEase(engine::Ease::Linear);
  // Input comes back however the fade ends, the cell's destruction included.
  _groupTween->OnComplete(done);
  _groupTween->OnKill([] { LurvikTools::Instance()->SetEventSystemEnable(true); });
}

void UIStageGiftItemview::UpdateIteamData() {
  PATCHABLE(UpdateIteamData);
  FetchStage();
  // A stage bought up to its limit reports itself, which leads through the popup's FinishItem to
  // the next cell's Unlockiteam. It is not faded here, unlike in Resetitem.
  if (_giftList && _giftList->buyTimes() == _giftList->limit()) {
    ApplyLook(LookOf(StageState::Taken, false));
    if (OnFinishIteam) OnFinishIteam(ThisGiftList, _IteamIndex);
  } else {
    Show(_maskObj, false);
  }
  SetInteractable(_buyBtn, true);
  ShowLimit();
}

void UIStageGiftItemview::Unlockiteam() {
  PATCHABLE(Unlockiteam);
  Show(_maskObj, false);
  Show(_stageLockObj, false);
  Show(_uIUnLockTitle, true);
}

// ---- The popup.

void UIStageGiftview::Awake() {
  Take(*this, _CloseBtn, "Window/Body/CloseButton");
  Take(*this, _uIStageGiftItemviewParent, "Window/Body/Stages");
  Take(*this, _uIStageGiftItemview, "Templates/Stage");
  Take(*this, _uIStageGiftTimeText, "Window/Body/TimeLeft");
  Take(*this, _uIStageGiftValueText, "Window/Body/Value");
  Take(*this, _imgTitleBackground, "Window/Body/Banner");
}

// Ends the countdown tween so that it does not run on after the popup is gone.
void UIStageGiftview::OnDestroy() {
  if (_stGiftTimeDown) _stGiftTimeDown->Kill(false);
  PopupWindow::OnDestroy();
}

void UIStageGiftview::StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                     Ref<engine::Object> param) {
  PopupWindow::Init(winType, false);
  Init(engine::RefCast<GiftData>(param), isPositive);
}

void UIStageGiftview::Init(Ref<GiftData> data, bool isPositive) {
  PATCHABLE(Init, data, isPositive);
  // The script takes the flag first and the offer second, the reverse of this method's own order.
  CallLua("Init", isPositive, data);
}

void UIStageGiftview::ShowStageGift(bool isPositive) {
  PATCHABLE(ShowStageGift, isPositive);
  // _stageGiftActivity has to be set by now; without it the popup still opens, but with no cells.
  auto stages = _stageGiftActivity ? _stageGiftActivity->multiGift() : nullptr;
  if (_CloseBtn) {
    engine::Weak<UIStageGiftview> weak(this);
    _CloseBtn->onClick.Remove(engine::HandlerKey::Of(this));
    _CloseBtn->onClick.Add(engine::HandlerKey::Of(this), [weak] {
      PlaySound("AL_Normal_Click");
      if (auto self = weak.Lock()) self->Close();
    });
  }
  for (int i = 0; stages && i < stages->Count(); ++i) {
    auto stage = stages->Item(i);
    auto cell = stage ? Copy(_uIStageGiftItemview, _uIStageGiftItemviewParent) : nullptr;
    if (!cell) continue;
    // The callbacks are assigned only after the fill. That works because the tap handler looks
    // OnBuyIstage up when tapped, not when it is added.
    cell->Showitem(stage, i + 1, kStageGiftType);
    engine::Weak<UIStageGiftview> weak(this);
    cell->OnBuyIstage = [weak](Ref<GiftDataItem> bought, std::int32_t index) {
      if (auto self = weak.Lock()) self->BuyStage(bought, index);
    };
    cell->OnFinishIteam = [weak](Ref<GiftDataItem> finished, std::int32_t index) {
      if (auto self = weak.Lock()) self->FinishItem(finished, index);
    };
    PrizeList.push_back(cell);
  }
  Open(isPositive);
}

void UIStageGiftview::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  Services::HttpService::Instance()->ActiveState->beShowStageGift = true;
  PlaySound("AL_switch");
  Owner().GetTransform()->SetLocalScale(glm::vec3(1.0f));
  _haveSpin = false;
  AddPopupOpenedRecord();
  PopupWindow::Open(isPositive);
}

void UIStageGiftview::BuyStage(Ref<GiftDataItem> stage, std::int32_t index) {
  if (!stage) return ReleaseBuyButtons();
  if (UIStageGiftItemview::IsFree(*stage)) return GetStagrGift(stage->id());
  // index counts from 1, so the tapped cell is at index - 1. An index outside the list only means
  // that no button is handed over; the purchase goes ahead.
  const bool listed =
      index >= 1 && index <= static_cast<std::int32_t>(PrizeList.size()) && PrizeList[index - 1];
  engine::Weak<UIStageGiftview> weak(this);
  // Offers are bought by their offer type; a refusal gives the stage's button back.
  OfferPurchase::Buy(LuaDatas::CommodityType(_stageGiftActivity ? _stageGiftActivity->triggerType() : 0),
                     stage->id(), listed ? PrizeList[index - 1]->_buyBtn : nullptr,
                     [weak](Ref<Datas::SPurchaseCommodityResult> result) {
                       if (auto self = weak.Lock()) self->HandlePrize(result, "");
                     });
}

void UIStageGiftview::ReleaseBuyButtons() {
  for (const auto& cell : PrizeList)
    if (cell) SetInteractable(cell->_buyBtn, true);
}

void UIStageGiftview::GetStagrGift(std::int32_t giftId) {
  PATCHABLE(GetStagrGift, giftId);
  auto param = engine::MakeRef<Datas::GetStageGiftPrizeParam>();
  param->giftId = giftId;
  engine::Weak<UIStageGiftview> weak(this);
  // An assigned _httpServer takes the place of the shared service.
  auto http = _httpServer ? _httpServer : Services::HttpService::Instance();
  http->RequestStageGiftPrize(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->HandlePrize(result, "");
      },
      // A failed claim takes nothing: the stage can be claimed again.
      [weak](const std::string&) {
        if (auto self = weak.Lock()) self->ReleaseBuyButtons();
      });
}

void UIStageGiftview::CountBuy() {
  // Only the open stage can be bought: the one after the stages taken.
  auto stages = _stageGiftActivity ? _stageGiftActivity->multiGift() : nullptr;
  // The number of stages taken is also the list position of the open one: with 1 taken, Item(1) is
  // stage 2. When all are taken it equals the count, and nothing is counted.
  const std::int32_t open = _stageGiftActivity ? _stageGiftActivity->receiveStage() : 0;
  if (!stages || open < 0 || open >= stages->Count()) return;
  auto stage = stages->Item(open);
  if (!stage) return;
  // With a limit of 2, the second buy lifts buyTimes from 1 to 2, which raises receiveStage by one
  // and opens the next stage.
  stage->buyTimes(stage->buyTimes() + 1);
  if (stage->buyTimes() >= stage->limit())
    _stageGiftActivity->receiveStage(_stageGiftActivity->receiveStage() + 1);
}

void UIStageGiftview::HandlePrize(Ref<Datas::SPurchaseCommodityResult> result, std::string orderId) {
  PATCHABLE(HandlePrize, result, orderId);
  BackKey(false);
  // Counted before the goods set off, because finished may run at once and its layout reads the
  // new counts.
  CountBuy();
  if (result)
    for (const auto& entry : result->productList) {
      const auto kind = entry ? Utilities::Match3Util::GetIdType(entry->id) : Datas::IdType::None;
      _haveSpin = _haveSpin || kind == Datas::IdType::Spin || kind == Datas::IdType::SuperSpin;
    }
  engine::Weak<UIStageGiftview> weak(this);
  // The back key was switched off above and has to come back even if the popup is destroyed while
  // the goods fly.
  auto finished = [weak] {
    if (auto self = weak.Lock())
      self->FinishFly();
    else
      BackKey(true);
  };
  auto home = ::MainPageController::Instance();
  if (!home || !home->uiRewardDistribution || !result) return finished();
  home->uiRewardDistribution->SendReward(result, LuaDatas::CommodityType::Multi_stage_gift, finished, nullptr,
                                         nullptr, nullptr);
}

void UIStageGiftview::FinishFly() {
  PATCHABLE(FinishFly);
  // exchange clears the flag as it reads it, so a later reward without a spin does not raise
  // OnSpinOpen again.
  if (std::exchange(_haveSpin, false) && Tools::SignalBus::OnSpinOpen) Tools::SignalBus::OnSpinOpen(false);
  BackKey(true);
  UpdataStage();
}

void UIStageGiftview::UpdataStage() {
  PATCHABLE(UpdataStage);
  for (const auto& cell : PrizeList)
    if (cell) cell->Resetitem();
}

void UIStageGiftview::FinishItem(Ref<GiftDataItem> giftList, std::int32_t index) {
  PATCHABLE(FinishItem, giftList, index);
  // index is the finished stage's place from 1, so as a list position it is already the next cell:
  // place 1 unlocks PrizeList[1], the second stage. After the last stage it equals the size and
  // nothing is unlocked.
  if (index >= 0 && index < static_cast<std::int32_t>(PrizeList.size()) && PrizeList[index])
    PrizeList[index]->Unlockiteam();
}

void UIStageGiftview::Close() {
  PATCHABLE(Close);
  // The popup lives on while it shrinks, and another tap or back press in that time must not start
  // a second close.
  if (std::exchange(_closing, true)) return;
  if (Tools::SignalBus::OnCheckOnfire) Tools::SignalBus::OnCheckOnfire();
  for (const auto& cell : PrizeList)
    if (cell) cell->Owner().Destroy();
  // An answer that arrives during the shrink still finds the popup; with the list empty it touches
  // no destroyed cell.
  PrizeList.clear();
  OnRemovePopupOpenedRecord();
  engine::Weak<UIStageGiftview> weak(this);
  auto shrink = tw::Scale(Owner().GetTransform(), 0.0f, kCloseSeconds);
  shrink->OnComplete([weak] {
    auto self = weak.Lock();
    if (!self) return;
    // The base version is named outright: a plain Close() would come back to this override and
    // stop at _closing.
    self->PopupWindow::Close();
    self->Owner().GetTransform()->SetLocalScale(glm::vec3(1.0f));
    self->Owner().Destroy();
  });
}

bool UIStageGiftview::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  PlaySound("AL_Normal_Click");
  Close();
  return true;
}

}  // namespace Pelorin::Match3::Views
