/*
 * Draws the advert ladder from one shared `rewardData` record and moves it on as adverts are
 * watched. `Open` fills the items, and each derives its look from the record's `claimIndex`, the
 * number of stages taken, and `cdTime`, the end of the cool-down. After an advert, `Claim` asks
 * the server, writes the answer into the record and passes the goods through the item's
 * `SendReward` callback to the popup, whose flight ends in `FinishBox` and `FinishFly`. `Claim`
 * switches input off, and the path it takes must switch it on again. A separate countdown to
 * `lockTime` leads to `Refetch`, which replaces the record.
 */
#include "home/offers/ui_ad_stage_reward.h"

#include <fmt/format.h>

#include <string>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/guid.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "home/offers/offer_popup_kit.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::HttpService;
using Tools::SignalBus;
using LurvikTools = ::Pelorin::Tools::LurvikTools;
using PLDebug = ::Pelorin::Tools::PLDebug;

/// The advert placement of the ladder, and the prefix of each stage's local name.
constexpr const char* kPlacement = "UIAdStageView";
// Bounds the search for `Stage1` to `Stage6` in the layout, and a `claimIndex` that reaches it
// means the ladder is finished.
constexpr std::int32_t kStages = 6;

// Without a listener the event is dropped before the field map is built.
void LogEvent(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> values) {
  if (!SignalBus::OnLogEvents) return;
  auto fields = engine::Map<std::string, std::string>::New();
  for (const auto& [key, value] : values) fields.Set(key, value);
  SignalBus::OnLogEvents(name, fields);
}

void BackKey(bool enable) { Managers::MobileTaskManager::Instance().SetEnable(enable); }
void AllowInput(bool enable) { LurvikTools::Instance()->SetEventSystemEnable(enable); }
std::string Localized(const char* key) { return LurvikTools::Instance()->GetLocalizedString(key); }

// `cdTime` and `lockTime` are compared with this clock, so all three must share one unit.
std::int64_t Now() { return LurvikTools::Instance()->GetTimeStamp(false); }

void Kill(Ref<engine::Tween>& tween) { OfferPopupKit::Kill(tween); }

// The clip's object is switched on first because `SetState` switches it off for every stage that
// is not taken.
void Play(const Ref<engine::ClipPlayer>& clips, const char* clip) {
  if (!clips) return;
  clips->Owner().SetActive(true);
  clips->Play(clip);
}

}  // namespace

// ---- One stage.

void UIAdStageRewardItem::Awake() {
  adManager = ::Pelorin::Tools::PLADManager::Instance();
  // A part that is already set is kept. Only an empty field is looked up by its path, and later
  // uses test the parts for null.
  if (!_rewardItem) _rewardItem = HomeParts::Find<RewardItemView>(*this, "Reward");
  if (!_uiLock) _uiLock = HomeParts::Object(*this, "Lock");
  if (!_itemCount) _itemCount = HomeParts::Find<engine::UiText>(*this, "Name");
  if (!_uiWatchAdBtn) _uiWatchAdBtn = HomeParts::Find<engine::Button>(*this, "WatchButton");
  if (!_uiBtnTxt) _uiBtnTxt = HomeParts::Find<engine::UiText>(*this, "WatchButton/Face/Caption");
  if (!_uiClaimed) _uiClaimed = HomeParts::Object(*this, "Claimed");
  if (!_uiTitleBgImg) _uiTitleBgImg = HomeParts::Find<engine::UiImage>(*this, "Title");
  if (!_uiBigBgImg) _uiBigBgImg = Owner().GetComponent<engine::UiImage>();
  if (!_uiTitleIndex) _uiTitleIndex = HomeParts::Find<engine::UiText>(*this, "Title/Index");
  if (!_sAnim) _sAnim = HomeParts::Find<engine::ClipPlayer>(*this, "ClaimedGlow");
  if (!_suoAnim) _suoAnim = HomeParts::Find<engine::ClipPlayer>(*this, "Lock");
  if (!_lightAnimPanel) _lightAnimPanel = HomeParts::Object(*this, "Light");
  // The four backgrounds come as hidden pictures of the layout, in `Frame` order.
  if (_frame.empty())
    for (const char* name :
         {"Frames/BigActive", "Frames/BigIdle", "Frames/TitleActive", "Frames/TitleIdle"}) {
      // A picture that is not found still takes its place as null. Were it skipped, a missing
      // `Frames/BigIdle` would move the title sprites down by one and `Frame` would pick the wrong
      // ones.
      auto image = HomeParts::Find<engine::UiImage>(*this, name);
      _frame.push_back(image ? image->sprite : nullptr);
    }
  if (_uiWatchAdBtn) {
    // The handler holds the item weakly, so the button does not keep it alive, and clearing first
    // leaves one handler on the button.
    engine::Weak<UIAdStageRewardItem> weak(this);
    _uiWatchAdBtn->onClick.Clear();
    _uiWatchAdBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnClickWatchAd();
    });
  }
}

void UIAdStageRewardItem::OnDestroy() {
  StopCountdown();
  MonoBase::OnDestroy();
}

void UIAdStageRewardItem::SetItemData(Ref<LuaDatas::BaseCommodity> item,
                                      Ref<LuaDatas::AdStageRewardData> data) {
  PATCHABLE(SetItemData, item, data);
  // Stored before the null check, so null data also drops the old ladder. The item's look then
  // stays as it was.
  rewardData = data;
  if (!item || !data) return;
  if (_rewardItem) _rewardItem->SetData(item, nullptr, 0.6f, true, false, false, nullptr);
  auto loader = Services::ConfigResourceLoader::Instance();
  // Without a config row the name is empty and the text is only the count, such as " x3".
  auto row = loader->IdConfigs ? loader->GetIdConfig(item->id()) : nullptr;
  const auto name = row ? LurvikTools::Instance()->GetLocalizedString(row->localizeKey.value_or("")) : "";
  if (_itemCount) _itemCount->SetText(fmt::format("{} x{}", name, item->count()));
  if (_uiTitleIndex) _uiTitleIndex->SetText(std::to_string(_itemIndex));
  SetState(data->claimIndex(), data->cdTime());
}

// `nowIndex` counts the taken stages, so the next one is `nowIndex + 1`. With `nowIndex` 2, stages
// 1 and 2 are taken, stage 3 cools down or is ready, and stages 4 to 6 are locked.
void UIAdStageRewardItem::SetState(std::int32_t nowIndex, std::int64_t cdTime) {
  PATCHABLE(SetState, nowIndex, cdTime);
  // A countdown left running would later call `ShowReady` and make a locked or taken stage
  // clickable. The idle look comes first too, so each branch below adds only what differs.
  StopCountdown();
  HomeParts::SetActive(_sAnim ? Ref<engine::SceneObject>(&_sAnim->Owner()) : nullptr, false);
  ShowIdle();
  HomeParts::SetActive(_uiClaimed, false);
  const std::int32_t next = nowIndex + 1;
  if (_itemIndex > next) {
    HomeParts::SetActive(_uiLock, true);
    return SetButton("ad.reward.button", false);
  }
  HomeParts::SetActive(_uiLock, false);
  if (_itemIndex < next) {
    HomeParts::SetActive(_uiClaimed, true);
    Play(_sAnim, "Play");
    return SetButton("ad.reward.collected", false);
  }
  // A `cdTime` equal to the present moment counts as over, and so does 0.
  if (Now() < cdTime) {
    // The caption is set before `UpdateTime`, whose first step overwrites it with the time left.
    SetButton("ad.reward.button", false);
    return UpdateTime();
  }
  ShowReady();
}

void UIAdStageRewardItem::UpdateTime() {
  PATCHABLE(UpdateTime);
  // A held handle means the loop is already running, and a second one would write the same
  // caption.
  if (BtnUpdateTime) return;
  engine::Weak<UIAdStageRewardItem> weak(this);
  auto step = [weak] {
    auto self = weak.Lock();
    if (!self) return;
    // The deadline is read from the record at every step, so a changed `cdTime` takes effect in
    // the running loop. A missing record gives 0, which ends it.
    const auto cdTime = self->rewardData ? self->rewardData->cdTime() : 0;
    if (Now() < cdTime) {
      if (self->_uiBtnTxt) self->_uiBtnTxt->SetText(LurvikTools::Instance()->GetDayHMSTimeLeft(cdTime));
      return;
    }
    self->StopCountdown();
    self->ShowReady();
  };
  // The handle is kept before the first step, which may already stop the countdown.
  BtnUpdateTime = LurvikTools::Instance()->DOLoopExec(1.0f, GetSceneObject(), step, true);
  // Called directly so that the caption does not wait for the loop's first turn.
  step();
}

// Gives the stage its taken look without going through `SetState`. The button is left to the
// caller.
void UIAdStageRewardItem::PlayAnimation() {
  PATCHABLE(PlayAnimation);
  Play(_sAnim, "Play");
  HomeParts::SetActive(_uiClaimed, true);
}

// Belongs after `SetState`, which hides the lock of the stage that is now next. The lock is shown
// again here so that its clip can be seen.
void UIAdStageRewardItem::PlayUnlockAnim() {
  PATCHABLE(PlayUnlockAnim);
  HomeParts::SetActive(_uiLock, true);
  if (_suoAnim) _suoAnim->Play("Play");
}

void UIAdStageRewardItem::OnClickWatchAd() {
  PATCHABLE(OnClickWatchAd);
  // With no manager or no advert ready, the failure is logged under the stage's local name,
  // `UIAdStageView3` for stage 3, and the server is not asked.
  if (!adManager || !adManager->IsRewardReady(kPlacement)) {
    LogEvent("ad_fail_event", {{"eventtargetid", kPlacement + std::to_string(_itemIndex)}});
    LurvikTools::Instance()->OpenTip("error.no.video.tittle", "error.no.video.doc", "error.no.video.btn",
                                     nullptr, "");
    return;
  }
  engine::Weak<UIAdStageRewardItem> weak(this);
  // The claim hangs on the callback passed here, so a click alone takes no stage.
  adManager->ShowReward(
      kPlacement, kPlacement + std::to_string(_itemIndex),
      [weak] {
        if (auto self = weak.Lock()) self->Claim();
      },
      nullptr);
}

// Input is off from the request onwards. An error, a null answer, a destroyed item or a missing
// `SendReward` turns it on here. Otherwise that falls to the end of the popup's flight.
void UIAdStageRewardItem::Claim() {
  AllowInput(false);
  auto param = engine::MakeRef<Datas::SCommonIndexParam>();
  // The server counts stages from 0, so stage 1 sends 0 and stage 6 sends 5.
  param->index = _itemIndex - 1;
  engine::Weak<UIAdStageRewardItem> weak(this);
  HttpService::Instance()->ReceiveStageReward(
      param,
      [weak](Ref<Datas::ReceviceStateRewardData> answer) {
        auto self = weak.Lock();
        if (!self || !answer) return AllowInput(true);
        self->ShowIdle();
        self->PlayAnimation();
        // A taken stage offers no advert any more.
        self->SetButton("ad.reward.collected", false);
        // The popup's ladder is the session's from here on, so the popup, its items and
        // the home button read one record.
        if (auto ladder = self->rewardData) {
          ladder->cdTime(answer->cdTime);
          ladder->claimIndex(ladder->claimIndex() + 1);
          HttpService::Instance()->AdStageReward = ladder;
        }
        // Must follow the update of the record, because `FinishFly` reads `claimIndex` to find the
        // stage to unlock. Taking stage 3 moves it from 2 to 3, and `itemList[3]` is stage 4.
        if (self->SendReward)
          self->SendReward(answer->reward);
        else
          AllowInput(true);
      },
      [](std::int32_t, const std::string&) { AllowInput(true); });
}

// The one place that makes the button clickable. `ShowIdle` does not touch the button, so its
// callers set it themselves.
void UIAdStageRewardItem::ShowReady() {
  SetFrames(BigActive, TitleActive);
  HomeParts::SetActive(_lightAnimPanel, true);
  SetButton("ad.reward.button", true);
}

void UIAdStageRewardItem::ShowIdle() {
  SetFrames(BigIdle, TitleIdle);
  HomeParts::SetActive(_lightAnimPanel, false);
}

void UIAdStageRewardItem::SetFrames(Frame big, Frame title) {
  // An index past the list or a null sprite leaves the present picture in place.
  auto sprite = [this](Frame f) { return f < _frame.size() ? _frame[f] : nullptr; };
  if (_uiBigBgImg && sprite(big)) _uiBigBgImg->sprite = sprite(big);
  if (_uiTitleBgImg && sprite(title)) _uiTitleBgImg->sprite = sprite(title);
}

void UIAdStageRewardItem::SetButton(const char* key, bool interactable) {
  if (_uiBtnTxt) _uiBtnTxt->SetText(Localized(key));
  if (_uiWatchAdBtn) _uiWatchAdBtn->interactable = interactable;
}

void UIAdStageRewardItem::StopCountdown() { Kill(BtnUpdateTime); }

// ---- The popup.

void UIAdStageReward::Awake() {
  if (!_uiCloseBtn) _uiCloseBtn = HomeParts::Find<engine::Button>(*this, "Window/CloseButton");
  if (!_endTimeTxt) _endTimeTxt = HomeParts::Find<engine::UiText>(*this, "Window/ResetTime");
  // `FillItems` and `FinishFly` take `itemList[k]` to be stage `k + 1`, so the items have to stand
  // in stage order without gaps.
  if (itemList.empty())
    for (std::int32_t k = 1; k <= kStages; ++k)
      if (auto item = HomeParts::Find<UIAdStageRewardItem>(*this, "Window/Stages/Stage" + std::to_string(k)))
        itemList.push_back(item);
}

void UIAdStageReward::OnDestroy() {
  Kill(_giftTimeDown);
  Kill(_retry);
  PopupWindow::OnDestroy();
}

void UIAdStageReward::StartFromQueue(Types::PopupWindowType winType, bool isPositive, Ref<engine::Object>) {
  // The kind is kept for the close record; the script then fills and opens the popup.
  PopupWindow::Init(winType, isPositive);
  Init(static_cast<int>(winType), isPositive);
}

void UIAdStageReward::Init(int winType, bool isPositive) {
  PATCHABLE(Init, winType, isPositive);
  CallLua("Init", isPositive);
}

void UIAdStageReward::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  LogEvent("ad_view_event", {{"eventTargetId", kPlacement},
                             {"ad_placement_name", kPlacement},
                             {"eventAdId", engine::Guid::NewRandom().ToString()},
                             {"ad_type", ""}});
  // The stages are filled before the base opens the window, so it does not appear with old
  // contents.
  FillItems();
  PopupWindow::Open(isPositive);
  if (_uiCloseBtn) {
    engine::Weak<UIAdStageReward> weak(this);
    _uiCloseBtn->onClick.Clear();
    _uiCloseBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->Close();
    });
  }
  StartRefreshData();
}

void UIAdStageReward::FillItems() {
  auto rewards = rewardData ? rewardData->reward() : nullptr;
  // Stops at the shorter of the two lists, and a null reward list fills nothing.
  for (int k = 0; rewards && k < rewards->Count() && k < static_cast<int>(itemList.size()); ++k) {
    auto item = itemList[static_cast<std::size_t>(k)];
    if (!item) continue;
    item->SetItemData(rewards->Item(k), rewardData);
    engine::Weak<UIAdStageReward> weak(this);
    // `Claim` has left input off when this runs, so it must be turned on even if the popup is
    // gone.
    item->SendReward = [weak](Ref<Datas::SPurchaseCommodityResult> result) {
      if (auto self = weak.Lock())
        self->SendReward(result);
      else
        AllowInput(true);
    };
  }
}

void UIAdStageReward::StartRefreshData() {
  PATCHABLE(StartRefreshData);
  Kill(_giftTimeDown);
  // The reset time is shown only when `claimIndex` is 6 or more, with all stages taken. The
  // countdown starts either way, since an unfinished ladder is reset too.
  ShowResetText(rewardData && rewardData->claimIndex() > kStages - 1);
  engine::Weak<UIAdStageReward> weak(this);
  OfferPopupKit::StartCountdown(
      _giftTimeDown, _endTimeTxt, "ad.reward.resettime",
      [weak] {
        auto self = weak.Lock();
        return self && self->rewardData ? self->rewardData->lockTime() : 0;
      },
      OfferPopupKit::Clock::DaysOrHours,
      [weak] {
        if (auto self = weak.Lock()) self->Refetch();
      });
}

// Input stays off while the request runs, and both answers turn it on before anything else can
// return.
void UIAdStageReward::Refetch() {
  ShowResetText(false);
  AllowInput(false);
  engine::Weak<UIAdStageReward> weak(this);
  // The login's copy of the ladder never changes, so an expired ladder is asked of the
  // server itself.
  HttpService::Instance()->GetStageReward(
      [weak](Ref<LuaDatas::AdStageRewardData> ladder) {
        AllowInput(true);
        auto self = weak.Lock();
        // `Close` destroys the object only later, so the weak handle may still lock on a closed
        // popup. `_closed` catches that case.
        if (!self || self->_closed) return;
        if (ladder) {
          HttpService::Instance()->AdStageReward = ladder;
          self->rewardData = ladder;
          self->FillItems();
          // Only a reset time still ahead restarts the countdown. One equal to now, or a null
          // ladder, goes on to the delayed retry, as a countdown already over would fetch again at
          // once.
          if (ladder->lockTime() > Now()) return self->StartRefreshData();
        }
        // The server's ladder has not turned yet: ask again a little later, not at once.
        Kill(self->_retry);
        self->_retry =
            LurvikTools::Instance()->DOLateExec(kRefetchDelaySeconds, self->GetSceneObject(), [weak] {
              if (auto popup = weak.Lock()) popup->Refetch();
            });
      },
      [weak](std::int32_t code, const std::string&) {
        PLDebug::LogError("GetAdStage Error = " + std::to_string(code));
        AllowInput(true);
        // A failed request closes the popup, while an answer that is merely too early is retried.
        if (auto self = weak.Lock()) self->Close();
      },
      true);
}

void UIAdStageReward::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  auto home = MainPageController::Instance();
  auto distributor = home ? home->uiRewardDistribution : nullptr;
  // Without the home page or its distributor there is no flight to wait for, so the closing steps
  // run at once and input comes back.
  if (!distributor) return FinishBox();
  engine::Weak<UIAdStageReward> weak(this);
  distributor->SendReward(
      result, rewardData ? rewardData->type() : 0,
      [weak] {
        if (auto self = weak.Lock())
          self->FinishBox();
        else
          AllowInput(true);
      },
      nullptr, nullptr);
}

void UIAdStageReward::FinishBox() {
  PATCHABLE(FinishBox);
  BackKey(true);
  FinishFly();
}

void UIAdStageReward::FinishFly() {
  PATCHABLE(FinishFly);
  BackKey(true);
  AllowInput(true);
  // `Claim` has already raised `claimIndex`, so as a zero-based index it names the next stage.
  // After the sixth claim it is 6, no stage is left, and the reset time is shown instead.
  const auto n = rewardData ? rewardData->claimIndex() : 0;
  if (n < kStages) {
    if (n < static_cast<std::int32_t>(itemList.size()) && itemList[static_cast<std::size_t>(n)]) {
      itemList[static_cast<std::size_t>(n)]->SetState(n, rewardData ? rewardData->cdTime() : 0);
      itemList[static_cast<std::size_t>(n)]->PlayUnlockAnim();
    }
  } else {
    ShowResetText(true);
  }
  // Told last, once the shared record and the items agree.
  if (SignalBus::OnRefreshAdStageBtn) SignalBus::OnRefreshAdStageBtn();
}

void UIAdStageReward::ShowResetText(bool shown) {
  if (_endTimeTxt) _endTimeTxt->Owner().SetActive(shown);
}

void UIAdStageReward::Close() {
  PATCHABLE(Close);
  if (_closed) return;
  // Set before the rest so that a second call, or an answer still on its way to `Refetch`, does
  // nothing more. The timers are killed now because the object lives on for a while.
  _closed = true;
  Kill(_giftTimeDown);
  Kill(_retry);
  PopupWindow::Close();
  Owner().DestroyLater();
}

bool UIAdStageReward::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // `DestroyLater` in `Close` leaves the object alive for the base call that follows.
  Close();
  return MonoBase::MobileBackDismiss();
}

}  // namespace Pelorin::Match3::Views
