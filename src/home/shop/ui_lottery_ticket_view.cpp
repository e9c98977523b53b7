/*
 * Runs the lottery popup: a choice of two ticket prices, a card to scratch, and the reveal of the
 * prize the server returns. `OnExchange` stores the choice in `SelectRedeem` and opens the card,
 * `Scratch` sends the request, and `SendReward` or `OnScratchFailed` handles the reply.
 * `SelectRedeem` must stay unchanged from the choice to the reply, because the cost, the prize
 * list, the card pictures and the logged event are all derived from it. `richManData` holds the
 * ticket count, prices and prizes; the methods that read it cope with its being null.
 */
#include "home/shop/ui_lottery_ticket_view.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"
#include "records/activity_request_records.h"
#include "records/season_request_records.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Views {

using engine::Ref;
using Pelorin::Tools::LurvikTools;

namespace {

constexpr auto kLottery = static_cast<std::int32_t>(LuaDatas::ActivityType::LotteryTicket);

void PlaySound(const char* clip) {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(clip);
}

void Play(const Ref<engine::ClipPlayer>& player, const char* clip) {
  if (player) player->Play(clip);
}

/// The pictures of a row of sample images (one a grade or an exchange), in order.
void TakeFrames(const engine::Component& view, std::vector<Ref<engine::Sprite>>& frames,
                std::string_view path) {
  // A list that already has frames is kept, so a second call can't append them twice.
  if (!frames.empty()) return;
  // A missing image still adds a null entry, so the frames after it keep their index; grades and
  // choices index these lists directly.
  for (const auto& image : HomeParts::ChildImages(view, path))
    frames.push_back(image ? image->sprite : nullptr);
}

/// Frame `index` of `frames`, or none when the layout gave fewer.
Ref<engine::Sprite> Frame(const std::vector<Ref<engine::Sprite>>& frames, std::int32_t index) {
  return index >= 0 && index < static_cast<std::int32_t>(frames.size()) ? frames[index] : nullptr;
}

// A null sprite leaves the current picture in place, so an index that `Frame` finds out of range
// changes nothing on screen.
void SetSprite(const Ref<engine::UiImage>& image, const Ref<engine::Sprite>& sprite) {
  if (image && sprite) image->sprite = sprite;
}

void Show(const Ref<engine::SceneObject>& object, bool shown) { HomeParts::SetActive(object, shown); }

void OnClick(const Ref<engine::Button>& button, const engine::Component& owner,
             std::function<void()> action) {
  if (!button) return;
  // One handler a button, however often the script wires them.
  button->onClick.Remove(engine::HandlerKey::Of(&owner));
  button->onClick.Add(engine::HandlerKey::Of(&owner), std::move(action));
}

using HomeParts::Copy;
using HomeParts::SetText;
using HomeParts::Take;

}  // namespace

// ---- One prize row.

void UILotteryTicketItemView::Awake() { TakeParts(); }

void UILotteryTicketItemView::TakeParts() {
  // `Init` may run on a fresh copy before `Awake`, so both call this and whichever comes first
  // does the work.
  if (std::exchange(_partsTaken, true)) return;
  Take(*this, _uiItemBg, "");
  Take(*this, _uiRewardItem, "Reward");
  Take(*this, _uiLevelImg, "Level");
  Take(*this, _uiTextCount, "Count");
  Take(*this, _topEffect, "Frames/Glow");
  TakeFrames(*this, _frameBg, "Frames/Backs");
  TakeFrames(*this, _frameLevel, "Frames/Levels");
}

void UILotteryTicketItemView::Init(Ref<Datas::LotteryItemData> itemData) {
  PATCHABLE(Init, itemData);
  TakeParts();
  if (!itemData) return;
  SetSprite(_uiItemBg, Frame(_frameBg, itemData->type));
  if (_uiRewardItem)
    _uiRewardItem->SetData(Datas::BaseCommodity::Make(itemData->id, itemData->count), nullptr, 0.4f, false,
                           false, false, nullptr);
  SetText(_uiTextCount, "x" + std::to_string(itemData->count));
  // The level pictures run opposite to the types, while the backs follow them: type 3 takes level
  // frame 0 and back frame 3, type 1 takes level frame 2 and back frame 1.
  SetSprite(_uiLevelImg, Frame(_frameLevel, 3 - itemData->type));
  // Type 3 alone gets the glow. The copy is switched on explicitly, so the template itself may
  // stay hidden.
  if (itemData->type == 3 && _topEffect) {
    auto glow = engine::SceneObject::Instantiate(_topEffect, Owner().GetTransform());
    glow->SetActive(true);
  }
}

// ---- The popup.

void UILotteryTicketView::Awake() {
  Take(*this, _uiCloseBtn, "Window/Body/CloseButton");
  Take(*this, _uiInfoBtn, "Window/Body/InfoButton");
  Take(*this, _uiExchange5, "Window/Body/Exchange5");
  Take(*this, _uiExchange10, "Window/Body/Exchange10");
  Take(*this, _uiMyTicket, "Window/Body/Tickets/Value");
  Take(*this, _ui5Ticket, "Window/Body/Exchange5/Cost");
  Take(*this, _ui10Ticket, "Window/Body/Exchange10/Cost");
  Take(*this, _uiEndTime, "Window/Body/EndTime");
  Take(*this, _uiRewardPanel, "Window/Body/Prizes/List");
  Take(*this, _ui5RedPoint, "Window/Body/Exchange5/RedPoint");
  Take(*this, _ui10RedPoint, "Window/Body/Exchange10/RedPoint");
  // The same node is taken twice, once as the object to show and hide and once as its clip player;
  // `Redeem` and `Redeem/Card` below are shared in the same way.
  Take(*this, _uiInfoPanel, "Info");
  Take(*this, _animInfo, "Info");
  Take(*this, _uiInfoCloseBtn, "Info/Window/Body/InfoClose");
  Take(*this, _uiBigRewardPanel, "Info/Window/Body/Big");
  Take(*this, _uiSmallRewardPanel, "Info/Window/Body/Small");
  Take(*this, _uiRedeemPanel, "Redeem");
  Take(*this, _animRedeem, "Redeem");
  Take(*this, _animOpenReward, "Redeem/Card");
  Take(*this, _uiRedeemBg, "Redeem/Card");
  Take(*this, _uiRedeemRank, "Redeem/Card/Rank");
  Take(*this, _uiParticalFx, "Redeem/Card/Glow");
  Take(*this, _uiBtnTapToOpen, "Redeem/Card/TapToOpen");
  Take(*this, _uiRedeemCloseBtn, "Redeem/RedeemClose");
  Take(*this, _uiRedeemCloseImg, "Redeem/RedeemClose/Icon");
  // These two are sources for `Copy`: `AddShowReward` clones the cell and `AddAllRewardInfo`
  // clones the row, once per prize.
  Take(*this, _uiRewardItem, "Templates/Reward");
  Take(*this, _uiRewardRowItem, "Templates/Row");
  TakeFrames(*this, _frameRank, "Templates/Ranks");
  TakeFrames(*this, _frameRedeemBg, "Templates/CardBacks");
  TakeFrames(*this, _frameCloseBg, "Templates/CloseBacks");
}

void UILotteryTicketView::OnDestroy() {
  if (ActivityTiming) ActivityTiming->Kill(false);
  PopupWindow::OnDestroy();
}

void UILotteryTicketView::StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                         Ref<engine::Object>) {
  Init(winType, isPositive);
}

void UILotteryTicketView::Init(Types::PopupWindowType winType, bool isPositive) {
  PATCHABLE(Init, winType, isPositive);
  // The base gets false whatever the caller passed; the caller's `isPositive` goes to the script
  // alone.
  PopupWindow::Init(winType, false);
  CallLua("Init", static_cast<std::int32_t>(winType), isPositive);
}

void UILotteryTicketView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  CallLua("Open", isPositive);
}

void UILotteryTicketView::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

// Missing or empty text, or text that throws while being parsed, gives a default record rather
// than null, so the caller still has a record to read. The parse failure is also logged.
Ref<Datas::LotteryTicketData> UILotteryTicketView::ReadData(const Ref<LuaDatas::ActivityInfoListV2>& entry) {
  const auto text = entry ? entry->Get<std::optional<std::string>>("data") : std::nullopt;
  if (!text || text->empty()) return engine::MakeRef<Datas::LotteryTicketData>();
  try {
    return engine::FromJson<Datas::LotteryTicketData>(*text);
  } catch (const std::exception& error) {
    Pelorin::Tools::PLDebug::LogError(
        fmt::format("LotteryTicket: the activity's data is unreadable: {}", error.what()));
    return engine::MakeRef<Datas::LotteryTicketData>();
  }
}

// Adds a cell per entry to whatever the panel already holds, so call it once per filling or the
// prizes show twice. An entry whose copy fails is skipped.
void UILotteryTicketView::AddShowReward() {
  PATCHABLE(AddShowReward);
  if (!richManData) return;
  for (const auto& shown : richManData->showRewards)
    if (auto cell = Copy(_uiRewardItem, _uiRewardPanel))
      cell->SetData(shown, nullptr, 0.8f, true, true, false, nullptr);
}

void UILotteryTicketView::AddButtonClick() {
  PATCHABLE(AddButtonClick);
  engine::Weak<UILotteryTicketView> weak(this);
  // Wraps an action so that the button's handler holds the popup weakly: it neither keeps the
  // popup alive nor runs once it is gone.
  auto with = [weak](auto action) {
    return [weak, action] {
      if (auto self = weak.Lock()) action(*self);
    };
  };
  OnClick(_uiCloseBtn, *this, with([](UILotteryTicketView& self) {
            PlaySound("AL_Normal_Click");
            self.Close();
          }));
  OnClick(_uiInfoBtn, *this, with([](UILotteryTicketView& self) {
            PlaySound("AL_Normal_Click");
            // The rows are built on the first opening only. Both panels are filled in one call, so
            // rows in the small one mean the work is done.
            if (self._uiSmallRewardPanel && self._uiSmallRewardPanel->ChildCount() == 0)
              self.AddAllRewardInfo();
            Show(self._uiInfoPanel, true);
            Play(self._animInfo, "Default");
          }));
  OnClick(_uiInfoCloseBtn, *this, with([](UILotteryTicketView& self) {
            PlaySound("AL_Normal_Click");
            Show(self._uiInfoPanel, false);
          }));
  OnClick(_uiExchange5, *this, with([](UILotteryTicketView& self) { self.OnExchange(0); }));
  OnClick(_uiExchange10, *this, with([](UILotteryTicketView& self) { self.OnExchange(1); }));
  OnClick(_uiRedeemCloseBtn, *this, with([](UILotteryTicketView& self) {
            Show(self._uiRedeemPanel, false);
            PlaySound("AL_Normal_Click");
          }));
  OnClick(_uiBtnTapToOpen, *this, with([](UILotteryTicketView& self) { self.Scratch(); }));
}

// Only 1 means the dear choice; any other value gets the cheap price. With `minExchange` 5 and
// `maxExchange` 10, 1 costs 10 and 0 costs 5. Without data the cost is 0, so a caller must check
// `richManData` itself before comparing.
std::int32_t UILotteryTicketView::ExchangeCost(std::int32_t redeem) const {
  if (!richManData) return 0;
  return redeem == 1 ? richManData->maxExchange : richManData->minExchange;
}

void UILotteryTicketView::OnExchange(std::int32_t redeem) {
  SelectRedeem = redeem;
  PlaySound("AL_Normal_Click");
  // This only checks the count; the tickets are deducted in `SendReward`, after the server has
  // answered. With 7 tickets and prices of 5 and 10, choice 0 opens the card and choice 1 shows
  // the tip.
  if (richManData && richManData->claim >= ExchangeCost(redeem)) return SetRedeemPanelBackground();
  LurvikTools::Instance()->OpenTextTip(LurvikTools::Instance()->GetLocalizedString("luckyway.page.8"),
                                       Owner().GetTransform());
}

void UILotteryTicketView::ResetViewUI() {
  PATCHABLE(ResetViewUI);
  if (!richManData) return;
  SetText(_uiMyTicket, std::to_string(richManData->claim));
  SetText(_ui5Ticket, std::to_string(richManData->minExchange));
  SetText(_ui10Ticket, std::to_string(richManData->maxExchange));
  // Each dot means that its exchange is affordable now: 7 tickets against 5 and 10 light the first
  // and leave the second dark.
  ResetRedPoint(0, richManData->claim >= richManData->minExchange);
  ResetRedPoint(1, richManData->claim >= richManData->maxExchange);
  updateTime();
}

void UILotteryTicketView::ResetRedPoint(std::int32_t pointIdx, bool isShow) {
  PATCHABLE(ResetRedPoint, pointIdx, isShow);
  Show(pointIdx == 0 ? _ui5RedPoint : _ui10RedPoint, isShow);
}

void UILotteryTicketView::updateTime() {
  PATCHABLE(updateTime);
  // `ResetViewUI` can run again while a countdown is going; stopping the old timer keeps a single
  // one writing the label.
  if (ActivityTiming) ActivityTiming->Kill(false);
  engine::Weak<UILotteryTicketView> weak(this);
  ActivityTiming = LurvikTools::Instance()->DOLoopExec(
      1.0f,
      [weak] {
        auto self = weak.Lock();
        if (!self) return;
        auto tools = LurvikTools::Instance();
        auto activities = Managers::Ver2ActivityManager::Instance();
        const std::int64_t endTime = activities->GetActEntTime(kLottery);
        // While the end lies ahead, the text is rewritten and the step returns here. Once it has
        // passed, or when there is no label, control falls through and the timer stops itself,
        // leaving the last text standing.
        if (self->_uiEndTime && tools->GetTimeStamp(false) < endTime)
          return self->_uiEndTime->SetText(tools->GetDayOrHoursTimes(endTime));
        if (self->ActivityTiming) self->ActivityTiming->Kill(false);
      },
      false);
}

void UILotteryTicketView::SetRedeemPanelBackground() {
  PATCHABLE(SetRedeemPanelBackground);
  Show(_uiRedeemPanel, true);
  Play(_animOpenReward, "Idle");
  // Both dots stay off from here until `ResetViewUI` works them out again from the ticket count.
  ResetRedPoint(0, false);
  ResetRedPoint(1, false);
  // `Scratch` hides this button, so without showing it again a second card could not be opened.
  if (_uiBtnTapToOpen) Show(Ref<engine::SceneObject>(&_uiBtnTapToOpen->Owner()), true);
  // The choice doubles as the frame index: 0 picks the first card back and close picture, 1 the
  // second.
  SetSprite(_uiRedeemBg, Frame(_frameRedeemBg, SelectRedeem));
  SetSprite(_uiRedeemCloseImg, Frame(_frameCloseBg, SelectRedeem));
}

void UILotteryTicketView::AddAllRewardInfo() {
  PATCHABLE(AddAllRewardInfo);
  if (!richManData) return;
  for (const auto& item : richManData->maxRewards)
    if (auto row = Copy(_uiRewardRowItem, _uiBigRewardPanel)) row->Init(item);
  for (const auto& item : richManData->minRewards)
    if (auto row = Copy(_uiRewardRowItem, _uiSmallRewardPanel)) row->Init(item);
}

void UILotteryTicketView::Scratch() {
  // Hidden before the request goes out, so a second tap can't send another one for the same card.
  if (_uiBtnTapToOpen) Show(Ref<engine::SceneObject>(&_uiBtnTapToOpen->Owner()), false);
  LurvikTools::Instance()->OpenLoading();
  auto param = engine::MakeRef<Datas::SLotteryTicketParam>();
  param->aid = kLottery;
  param->id = _serverInfo ? _serverInfo->id() : 0;
  // The field carries the choice, 0 or 1, and not the id of a prize; the prize is known only from
  // the reply.
  param->bigWinId = SelectRedeem;
  engine::Weak<UILotteryTicketView> weak(this);
  auto http = httpService ? httpService : Services::HttpService::Instance();
  http->GetReceiveBigWinReward(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->SendReward(result);
      },
      [weak](std::int32_t, const std::string&) {
        if (auto self = weak.Lock()) self->OnScratchFailed();
      });
}

// No tickets are taken on this path, since only `SendReward` lowers the count. The card panel
// stays up behind the tip until the player answers it.
void UILotteryTicketView::OnScratchFailed() {
  auto tools = LurvikTools::Instance();
  tools->CloseLoading();
  engine::Weak<UILotteryTicketView> weak(this);
  tools->OpenTip(
      "connection.error.problem.tittle", "connection.error.problem.doc", "error.purchase.failed.btn",
      [weak] {
        if (auto self = weak.Lock()) Show(self->_uiRedeemPanel, false);
      },
      "");
}

// The reference points into `richManData`, so don't keep it past a replacement of that record.
// Without data it refers to a static empty list, which lets callers loop or index by size without
// a null check.
const std::vector<Ref<Datas::LotteryItemData>>& UILotteryTicketView::ChosenList() const {
  static const std::vector<Ref<Datas::LotteryItemData>> none;
  if (!richManData) return none;
  return SelectRedeem == 1 ? richManData->maxRewards : richManData->minRewards;
}

// Turns the server's reply into a rank by finding its first product in the chosen list. An empty
// reply or an unlisted prize gets `kLowestRank`.
std::int32_t UILotteryTicketView::FindRewardRank(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(FindRewardRank, result);
  if (!result || result->productList.empty() || !result->productList.front()) return kLowestRank;
  const auto& first = result->productList.front();
  // A box is told by how many entries it holds, other prizes by their count.
  const std::int32_t count =
      result->hasBox ? static_cast<std::int32_t>(result->productList.size()) : first->count;
  const auto& list = ChosenList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    // Both id and count must match, as one id may be listed in several amounts. A box reply with 4
    // products whose first has id 12 matches the entry with id 12 and count 4. The first match
    // wins.
    if (!entry || entry->id != first->id || entry->count != count) continue;
    // The glow depends on the place in the list, not on the rank: the first listed prize alone
    // turns it on. `SendReward` turns it off when the reward is done.
    if (i == 0) Show(_uiParticalFx, true);
    // Ranks run against types, so type 3 gives rank 0, the first rank picture, and type 0 gives
    // rank 3.
    return 3 - entry->type;
  }
  return kLowestRank;
}

// `ticketsBefore` has to be read before the cost is deducted. The choice is logged from 1, so
// `SelectRedeem` 0 and 1 go out as 1 and 2.
void UILotteryTicketView::LogScratch(std::int32_t rank, std::int32_t ticketsBefore) {
  // The chosen list's entry at the rank's position; a rank past the list names none.
  const auto& list = ChosenList();
  const bool named = rank >= 0 && rank < static_cast<std::int32_t>(list.size()) && list[rank];
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogLotteryTicketEvent(
      static_cast<std::int32_t>(_serverInfo ? _serverInfo->id() : 0), SelectRedeem + 1, rank, ticketsBefore,
      named ? list[rank]->id : 0, named ? list[rank]->count : 0);
}

void UILotteryTicketView::RefreshEntry() {
  auto activities = activityManager ? activityManager : Managers::Ver2ActivityManager::Instance();
  auto param = engine::MakeRef<Datas::SOneActivityInfoV2Param>();
  param->aid = kLottery;
  if (auto entry = activities->GetActivityInfoList(kLottery)) param->id = entry->id();
  auto http = httpService ? httpService : Services::HttpService::Instance();
  // A failure keeps the cached entry; the local count is right already.
  http->RequestActivityByAid(param,
                             [](Ref<LuaDatas::ActivityInfoListV2> entry) {
                               // Updates the shared manager and captures nothing of the popup, so
                               // the cache is refreshed even if the popup has closed by then.
                               Managers::Ver2ActivityManager::Instance()->UpdateActivityInfo(kLottery, entry);
                             },
                             {});
}

void UILotteryTicketView::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  auto tools = LurvikTools::Instance();
  // Input stays off through the reveal and the handing over of the reward. `finished` turns it
  // back on, so each way out of the delayed step below has to reach it.
  tools->SetEventSystemEnable(false);
  tools->CloseLoading();
  const std::int32_t rank = FindRewardRank(result);
  const std::int32_t before = richManData ? richManData->claim : 0;
  LogScratch(rank, before);
  if (richManData) {
    // The count is lowered locally so that the label is right at once, without waiting for
    // `RefreshEntry`: 12 tickets less a cost of 5 show as 7.
    richManData->claim -= ExchangeCost(SelectRedeem);
    SetText(_uiMyTicket, std::to_string(richManData->claim));
    SetText(_ui5Ticket, std::to_string(richManData->minExchange));
    SetText(_ui10Ticket, std::to_string(richManData->maxExchange));
  }
  RefreshEntry();
  // Set before the reveal clip starts, because the card keeps the rank picture of the last scratch
  // until it is replaced.
  SetSprite(_uiRedeemRank, Frame(_frameRank, rank));
  Play(_animOpenReward, "Default");
  engine::Weak<UILotteryTicketView> weak(this);
  auto finished = [weak] {
    // Done before the popup is looked up: if it was destroyed during the wait, the player still
    // gets input back.
    LurvikTools::Instance()->SetEventSystemEnable(true);
    auto self = weak.Lock();
    if (!self) return;
    Show(self->_uiParticalFx, false);
    Show(self->_uiRedeemPanel, false);
  };
  // The wait gives the reveal clip time before the reward is handed over. The lambda holds
  // `result` itself, so it outlives the request's callback.
  tools->DOLateExec(kRevealDelay, [result, finished] {
    auto home = ::MainPageController::Instance();
    // With no home page, no distributor or no result there is nothing to hand over, so `finished`
    // runs at once; otherwise it is passed along as a callback.
    if (!home || !home->uiRewardDistribution || !result) return finished();
    home->uiRewardDistribution->SendReward(result, result->unReceiveType, finished, nullptr, nullptr,
                                           nullptr);
  });
}

}  // namespace Pelorin::Match3::Views
