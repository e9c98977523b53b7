/*
 * Runs the popup from a countdown, through one claim, to its own destruction. Init reads the
 * cached activity record and Open draws tickets and prizes from it, starts the timer and asks the
 * server for a newer entry. Once the end time has passed, a tap on the claim button starts a chain
 * carried by callbacks: ticket flight, server request, listing, delay, distributor, FinishFly. The
 * callbacks hold the view weakly, because it can be closed while one is pending. The end state is
 * written to the shared activity entry, so it outlives the view.
 */
#include "ui/season/ui_rich_man_view.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "home/main_page_controller.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"
#include "ui/rewards/prize_flight.h"
#include "ui/rewards/ver2_activity_manager.h"
#include "ui/season/season_goods.h"

namespace Pelorin::Match3::Views {

using engine::Ref;
using Managers::Ver2ActivityManager;
using G = SeasonGoods;
namespace tw = engine::tweens;

namespace {

// This id is the cache key and the `aid` of both requests, while kRichManGrant goes into the
// claim's `type` and to the distributor. Swapping the two would address another activity or grant
// source.
constexpr auto kRichMan = static_cast<std::int32_t>(LuaDatas::ActivityType::RichMan);
// The claim's grant source (a commodity type), which differs from the activity's kind.
constexpr auto kRichManGrant = LuaDatas::CommodityType::RichMan;

void Play(const Ref<engine::ClipPlayer>& player, const char* clip) {
  if (player) player->Play(clip);
}

void PlaySound(const char* clip) {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(clip);
}

std::int64_t Now() { return Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false); }

}  // namespace

Ref<LuaDatas::ActivityInfoListV2> UIRichManView::Entry() {
  return Ver2ActivityManager::Instance()->GetActivityInfoList(kRichMan);
}

// A missing entry, missing or empty text and unparsable JSON all give a fresh record with claim 0
// and no prizes, so a bad entry opens an empty popup instead of failing.
Ref<Datas::ActivityRichManData> UIRichManView::ReadData(const Ref<LuaDatas::ActivityInfoListV2>& entry) {
  const auto text = entry ? entry->Get<std::optional<std::string>>("data") : std::nullopt;
  if (!text || text->empty()) return engine::MakeRef<Datas::ActivityRichManData>();
  try {
    return engine::FromJson<Datas::ActivityRichManData>(*text);
  } catch (const std::exception& error) {
    Pelorin::Tools::PLDebug::LogError(
        fmt::format("RichMan: the activity's data is unreadable: {}", error.what()));
    return engine::MakeRef<Datas::ActivityRichManData>();
  }
}

void UIRichManView::Awake() {
  G::TakePart(*this, _closeBtn, "Window/Body/CloseButton");
  G::TakePart(*this, _sAnim, "");
  G::TakePart(*this, _ticket, "Window/Body/Tickets/Value");
  G::TakePart(*this, _endTime, "Window/Body/EndTime");
  G::TakePart(*this, _rwdItem, "Window/Body/Templates/Reward");
  G::TakePart(*this, content, "Window/Body/Prizes/List");
  G::TakePart(*this, _chechBtn, "Window/Body/Claim");
  G::TakePart(*this, _getRewardAnimate, "Window/Body/Prizes");
  G::TakePart(*this, _ticketAnimation, "Window/Body/Tickets");
  // The prize area serves twice: its clip player shows the reward animations and its transform is
  // where the tickets fly to.
  G::TakePart(*this, _endTransform, "Window/Body/Prizes");
  G::TakePart(*this, _prizePropObj, "Window/Body/Templates/Ticket");
}

void UIRichManView::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  PopupWindow::Init(Types::PopupWindowType::RichMan, false);
  if (_closeBtn) {
    engine::Weak<UIRichManView> weak(this);
    _closeBtn->onClick.Add(engine::HandlerKey::Of(this), [weak] {
      PlaySound("AL_Normal_Click");
      if (auto view = weak.Lock()) view->Close();
    });
  }
  AddPopupOpenedRecord();
  // The record must be read before Open, which takes the first ticket number and the prize cells
  // from it.
  richManData = ReadData(Entry());
  Open(isPositive);
}

void UIRichManView::StartFromQueue(Types::PopupWindowType, bool isPositive, Ref<engine::Object>) {
  Init(isPositive);
}

void UIRichManView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  PlaySound("AL_switch");
  PopupWindow::Open(isPositive);
  StartTiming();
  SetTickets(richManData ? richManData->claim : 0);
  AddRewardItem();
  // The popup is drawn from the cache first, so it doesn't wait for this answer; the ticket number
  // is set again when the answer arrives.
  GetInfo();
  Play(_getRewardAnimate, "Default");
  Play(_ticketAnimation, "Default");
}

void UIRichManView::SetClaimable(bool tappable) {
  if (_chechBtn) _chechBtn->interactable = tappable;
}

// The handler is added when the claim opens, not in Init, so taps during the countdown have
// nothing to run.
void UIRichManView::ArmClaim() {
  if (!_chechBtn) return;
  engine::Weak<UIRichManView> weak(this);
  // One claim handler, however often the claim opens.
  _chechBtn->onClick.Remove(engine::HandlerKey::Of(this));
  _chechBtn->onClick.Add(engine::HandlerKey::Of(this), [weak] {
    auto self = weak.Lock();
    if (!self) return;
    // The button is locked before the flight starts, so a second tap can't start another flight
    // and another request.
    self->SetClaimable(false);
    self->AddFlyTicketImage();
  });
}

void UIRichManView::StartTiming() {
  PATCHABLE(StartTiming);
  // A running countdown is kept, so calling this again doesn't leave two timers ticking.
  if (Timing && Timing->IsRunning()) return;
  auto entry = Entry();
  // An end already in the past opens the claim at once without a timer. With an end of 1000 and a
  // clock of 1001 this branch runs; at exactly 1000 the timer starts and Tick, seeing zero seconds
  // left, opens the claim. No entry also leads to the timer.
  if (entry && entry->endTime() < Now()) {
    SetClaimable(true);
    if (_endTime) _endTime->SetText(G::Localized("view.richman.btn.end"));
    ArmClaim();
    return;
  }
  SetClaimable(false);
  engine::Weak<UIRichManView> weak(this);
  Timing = Pelorin::Tools::LurvikTools::Instance()->LoopExec(
      1.0f,
      [weak] {
        if (auto self = weak.Lock()) self->Tick();
      },
      false);
}

void UIRichManView::Tick() {
  auto entry = Entry();
  // Without an entry the tick does nothing and the timer keeps running, so the countdown begins
  // once the cache holds one.
  if (!entry) return;
  ActEndTime = entry->endTime();
  if (_endTime) _endTime->SetText(Pelorin::Tools::LurvikTools::Instance()->GetDayHMSTimeLeft(ActEndTime));
  if (ActEndTime - Now() > 0) return;
  // Zeroing the cached end makes a later StartTiming take its ended branch, since 0 lies before
  // the current time.
  entry->endTime(0);
  SetClaimable(true);
  StopTiming();
  ArmClaim();
}

// Can be called repeatedly: the handle is dropped after the stop, and FinishFly, Close and
// OnDestroy all come through here.
void UIRichManView::StopTiming() {
  if (Timing) Pelorin::Tools::LurvikTools::Instance()->StopExec(Timing);
  Timing.Reset();
}

void UIRichManView::SetTickets(std::int32_t num) {
  PATCHABLE(SetTickets, num);
  TicketCount = num;
  if (_ticket) _ticket->SetText(std::to_string(num));
}

void UIRichManView::AddCell(const Ref<Datas::BaseCommodity>& goods) {
  if (!_rwdItem || !content || !goods) return;
  // Cells are cloned from the template's scene object, and the copy is activated explicitly,
  // whatever state the template is in.
  auto copy = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_rwdItem->Owner()), content);
  copy->SetActive(true);
  if (auto cell = copy->GetComponent<RewardItemView>())
    cell->SetData(goods, nullptr, 0.8f, true, true, false, nullptr);
}

void UIRichManView::AddRewardItem() {
  PATCHABLE(AddRewardItem);
  if (!richManData) return;
  for (const auto& prize : richManData->showRewards) AddCell(prize);
}

void UIRichManView::GetInfo() {
  PATCHABLE(GetInfo);
  auto param = engine::MakeRef<Datas::SOneActivityInfoV2Param>();
  param->aid = kRichMan;
  engine::Weak<UIRichManView> weak(this);
  Services::HttpService::Instance()->RequestActivityByAid(
      param,
      [weak](Ref<LuaDatas::ActivityInfoListV2> entry) {
        // The cache is updated before the view is checked, so the newer entry is kept even if the
        // popup closed while the request ran.
        Ver2ActivityManager::Instance()->UpdateActivityInfo(kRichMan, entry);
        auto self = weak.Lock();
        if (!self) return;
        self->richManData = ReadData(entry);
        self->SetTickets(self->richManData->claim);
      },
      nullptr);
}

// The request hangs on the sequence's completion, so the server is asked after the tickets have
// flown. The cap affects the show alone: with 37 tickets 10 fly, with 4 all 4 do, and TicketCount
// stays unchanged for the later analytics event.
void UIRichManView::AddFlyTicketImage() {
  PATCHABLE(AddFlyTicketImage);
  auto sequence = tw::MakeSequence();
  const glm::vec3 start = _ticketAnimation ? _ticketAnimation->GetTransform()->Position() : glm::vec3(0.0f);
  for (std::int32_t n = 0; n < std::min(TicketCount, kMaxFlyingTickets); ++n) SpawnPerksItem(start, sequence);
  engine::Weak<UIRichManView> weak(this);
  sequence->OnComplete([weak] {
    if (auto self = weak.Lock()) self->GetServerReward();
  });
}

void UIRichManView::SpawnPerksItem(glm::vec3 start, Ref<engine::Sequence> sequence) {
  PATCHABLE(SpawnPerksItem, start, sequence);
  if (!_prizePropObj || !_ticketAnimation || !sequence) return;
  // Each ticket first spreads to a random point within one unit of the start on both axes; a start
  // x of 3 gives 2 to 4. Depth is set to 0.
  const glm::vec3 scatter{engine::Random::Range(start.x - 1.0f, start.x + 1.0f),
                          engine::Random::Range(start.y - 1.0f, start.y + 1.0f), 0.0f};
  auto parent = _ticketAnimation->GetTransform();
  auto ticket = engine::SceneObject::Instantiate(_prizePropObj, parent);
  ticket->SetActive(true);
  _perksObjs.push_back(ticket);
  // `start` is a world position, but the copy hangs under the ticket counter, so it has to be
  // converted to the parent's local space.
  ticket->GetTransform()->SetLocalPosition(parent->InverseTransformPoint(start));
  // Without a prize area the ticket's flight ends where it began, and the sequence still gets its
  // steps.
  PrizeFlight::FadingGood(sequence, ticket, scatter, _endTransform ? _endTransform->Position() : start);
}

void UIRichManView::GetServerReward() {
  PATCHABLE(GetServerReward);
  // Locks the claim here as well, so it's closed during the request however this method was
  // reached.
  SetClaimable(false);
  Play(_getRewardAnimate, "Getting");
  if (content)
    for (int i = content->ChildCount() - 1; i >= 0; --i) content->GetChild(i)->Owner().Destroy();
  auto entry = Entry();
  auto param = engine::MakeRef<Datas::SGetVer2ReceiveRewardInfoParam>();
  param->type = static_cast<std::int32_t>(kRichManGrant);
  param->aid = kRichMan;
  param->id = entry ? entry->id() : 0;
  engine::Weak<UIRichManView> weak(this);
  Services::HttpService::Instance()->GetVer2ActivityReward(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        // The grant is recorded in the cache before the view is checked, because the server has
        // answered even if the popup is gone.
        if (auto entry = Entry()) {
          entry->showTime(0);
          Ver2ActivityManager::Instance()->UpdateActivityInfo(kRichMan, entry);
        }
        auto self = weak.Lock();
        if (!self) return;
        Play(self->_getRewardAnimate, "Geted");
        self->AddGetRewardFromServer(result);
      },
      [weak](std::int32_t code, const std::string&) {
        Pelorin::Tools::PLDebug::LogError(std::to_string(code));
        // After a refusal the button is tappable again; its handler is still attached, so a tap
        // repeats the whole flight and request.
        if (auto self = weak.Lock()) self->SetClaimable(true);
      });
}

void UIRichManView::AddGetRewardFromServer(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(AddGetRewardFromServer, result);
  if (!result) return;
  // Reuses AddCell, so granted goods look the same as the previewed ones; null products are
  // skipped.
  for (const auto& product : result->productList)
    if (product) AddCell(Datas::BaseCommodity::Make(product->id, product->count));
  auto properties = ::Pelorin::Tools::AnalyticsProps::New();
  properties.Set("big_winner_id", engine::ScriptValue(static_cast<std::int32_t>(kRichMan)));
  properties.Set("total_tickets_num", engine::ScriptValue(TicketCount));
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("big_winner", properties);
  engine::Weak<UIRichManView> weak(this);
  // The result is captured by reference count, which keeps it alive through the delay; the view is
  // looked up again and may have closed by then.
  Pelorin::Tools::LurvikTools::Instance()->LateExec(kGrantDelay, [weak, result] {
    if (auto self = weak.Lock()) self->SendReward(result);
  });
}

void UIRichManView::SendReward(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  auto home = ::MainPageController::Instance();
  engine::Weak<UIRichManView> weak(this);
  auto finished = [weak] {
    if (auto self = weak.Lock()) self->FinishFly();
  };
  // With no home page or distributor there is no flight to wait for, so the finish runs directly
  // and the popup still closes.
  if (!home || !home->uiRewardDistribution) return finished();
  home->uiRewardDistribution->SendReward(result, kRichManGrant, finished, nullptr, nullptr, nullptr);
}

void UIRichManView::FinishFly() {
  PATCHABLE(FinishFly);
  StopTiming();
  if (auto entry = Entry()) {
    // Both times are zeroed and stored before Close, which destroys the owner.
    entry->endTime(0);
    entry->showTime(0);
    Ver2ActivityManager::Instance()->UpdateActivityInfo(kRichMan, entry);
  }
  Close();
}

void UIRichManView::Close() {
  PATCHABLE(Close);
  // A second close (the grant's end after the back key) finds the popup gone already.
  if (std::exchange(_closed, true)) return;
  Play(_sAnim, "Close");
  StopTiming();
  PopupWindow::Close();
  Owner().Destroy();
}

bool UIRichManView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return true;
}

// Covers destruction that didn't pass through Close: the timer is stopped and the handlers keyed
// to this view are removed.
void UIRichManView::OnDestroy() {
  StopTiming();
  if (_chechBtn) _chechBtn->onClick.Remove(engine::HandlerKey::Of(this));
  if (_closeBtn) _closeBtn->onClick.Remove(engine::HandlerKey::Of(this));
  PopupWindow::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
