// GiftManager's second half: which offer popup opens at a moment, and the three
// offers that run on the device alone. Each operation opens at most one popup.
#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "core/signal_bus.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "script_host/popups/popup_window_type.h"
#include "tutorial/tutorial_manager.h"
#include "ui/rewards/gift_manager.h"
#include "ui/rewards/text_pieces.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Managers {

namespace {

using Datas::GiftDefines;
using Services::HttpService;
using Types::PopupWindowType;
using State = GiftDefines::GiftState;

/// While the scripts have noted a purchase on this device, no local offer starts.
constexpr const char* kLocalBuyKey = "local_buy";
/// A priority no offer reaches: only offers below it are ever chosen.
constexpr std::int32_t kNoPriority = 999999;

// Login data that has not arrived, or a login without a team, counts as 0 cups. That keeps both
// self-starting offers shut, since they ask for 110 and 400.
std::int32_t BestCups() {
  auto login = HttpService::Instance()->LoginResult;
  auto team = login ? login->team() : nullptr;
  return team ? team->max_cup() : 0;
}

bool LocalBuy() { return engine::Preferences::GetInt(kLocalBuyKey, 0) != 0; }

// The signal may have no handler, and then no window is pushed. Callers can't tell: they set their
// state and return the same value either way.
void Push(PopupWindowType type, bool isPositive) {
  if (Tools::SignalBus::OnPushWindow) Tools::SignalBus::OnPushWindow(type, isPositive, nullptr);
}

bool NotForced() { return !TutorialManager::Instance()->IsTutorialWillForceStarting(); }

using TextPieces::Split;

/// One of the two local offers that start by themselves: where its state lives, from
/// how many best cups it starts, its first-showing flag and its popup.
struct LocalOffer {
  // Pointers to members let one body serve both offers in CheckLocalOffer and in the loop of
  // OpenBackHomePriorityWin. The four accessors of a row must belong to the same offer, or one
  // offer would open and close on another's clock.
  std::int32_t (UserGiftLocalManager::*getState)();
  void (UserGiftLocalManager::*setState)(std::int32_t);
  std::int64_t (UserGiftLocalManager::*getEnd)();
  void (UserGiftLocalManager::*setEnd)(std::int64_t);
  std::int32_t startCups;
  bool Datas::ActiveState::* shown;
  PopupWindowType popup;
};

const LocalOffer kDoubleOffer{&UserGiftLocalManager::GetDoubleGiftState,
                              &UserGiftLocalManager::SetDoubleGiftState,
                              &UserGiftLocalManager::GetDBEndTime,
                              &UserGiftLocalManager::SetDBEndTime,
                              110,
                              &Datas::ActiveState::FristShowDoubleGift,
                              PopupWindowType::DoubleView};
const LocalOffer kIceOffer{&UserGiftLocalManager::GetLocalIceGiftState,
                           &UserGiftLocalManager::SetLocalIceGiftState,
                           &UserGiftLocalManager::GetLCIEndTime,
                           &UserGiftLocalManager::SetLCIEndTime,
                           400,
                           &Datas::ActiveState::FristShowLocalIceGift,
                           PopupWindowType::LocalIce};

/// Keeps a running offer until its end, closes it after, or starts it once.
bool CheckLocalOffer(GiftManager& manager, const LocalOffer& offer) {
  auto local = UserGiftLocalManager::Instance();
  const auto state = ((*local).*offer.getState)();
  const auto now = engine::Time::NowMs();
  if (state == State::Open) {
    // True here means that the offer is still running, not that a popup opened; nothing is pushed
    // on this path.
    if (now < ((*local).*offer.getEnd)()) return true;
    ((*local).*offer.setEnd)(0);
    ((*local).*offer.setState)(State::Close);
    return false;
  }
  // Close is final here: only None goes on to the start, so an offer that has run out is not
  // started again by this check.
  if (state != State::None) return false;
  // With no purchase noted, 109 best cups leave the double offer alone and 110 start it; for the
  // ice offer the step lies between 399 and 400.
  if (LocalBuy() || BestCups() < offer.startCups) return false;
  // The flag goes up before the popup is pushed, so OpenBackHomePriorityWin finds the offer
  // already shown and does not push it a second time. Without the account's flags the offer still
  // starts, only unmarked.
  if (auto flags = HttpService::Instance()->ActiveState) (*flags).*offer.shown = true;
  ((*local).*offer.setEnd)(now);
  ((*local).*offer.setState)(State::Open);
  Push(offer.popup, NotForced());
  manager.StartOpenGiftCdTime();
  return true;
}

}  // namespace

bool GiftManager::CheckDoubleGift() {
  PATCHABLE(CheckDoubleGift);
  return CheckLocalOffer(*this, kDoubleOffer);
}

bool GiftManager::CheckLocalIceGift() {
  PATCHABLE(CheckLocalIceGift);
  return CheckLocalOffer(*this, kIceOffer);
}

// `cr`, the cups and the purchase note guard only the start. An offer that is already open stays
// open when any of them changes; in this method only its end time closes it.
bool GiftManager::CheckLocalSelectGift(bool cr) {
  PATCHABLE(CheckLocalSelectGift, cr);
  constexpr std::int32_t kFromCups = 60, kBelowCups = 200;
  auto local = UserGiftLocalManager::Instance();
  const auto state = local->GetLcSelectGiftState();
  const auto cups = BestCups();
  const auto now = engine::Time::NowMs();
  // The cup window is half open: 60 and 199 cups can start the offer, 59 and 200 cannot.
  if (!LocalBuy() && cr && state == State::None && cups >= kFromCups && cups < kBelowCups) {
    local->SetLcSelectEndTime(now);
    local->SetLcSelectGiftState(State::Open);
    if (Tools::SignalBus::OnLocalSelectGIftState) Tools::SignalBus::OnLocalSelectGIftState(true);
    Push(PopupWindowType::LocalSelect, NotForced());
    StartOpenGiftCdTime();
    return true;
  }
  if (state != State::Open) return false;
  if (now < local->GetLcSelectEndTime()) return true;
  local->SetLcSelectEndTime(0);
  local->SetLcSelectGiftState(State::Close);
  return false;
}

// Tries its sources in a fixed order, the double offer, the ice offer, then the list, and returns
// at the first popup. The best cups must be above OpenGiftCup; being equal is not enough.
bool GiftManager::OpenBackHomePriorityWin() {
  PATCHABLE(OpenBackHomePriorityWin);
  if (GetOpenGiftIsCdTime() || BestCups() <= OpenGiftCup) return false;
  auto local = UserGiftLocalManager::Instance();
  auto flags = HttpService::Instance()->ActiveState;
  for (const auto* offer : {&kDoubleOffer, &kIceOffer}) {
    // Without the account's flags a showing could not be recorded, so both local offers are passed
    // over and the list gets its turn.
    if (((*local).*offer->getState)() != State::Open || !flags || (*flags).*offer->shown) continue;
    (*flags).*offer->shown = true;
    Push(offer->popup, false);
    StartOpenGiftCdTime();
    return true;
  }
  const auto now = engine::Time::NowMs();
  engine::Ref<LuaDatas::GiftData> best;
  std::int32_t bestPriority = kNoPriority;
  // The lowest priority number wins among back-home offers that have not ended. The comparison is
  // strict, so of the priorities 5, 2, 2 the first 2 is taken, and an offer at 999999 or above is
  // not picked.
  for (const auto& offer : giftInfoList)
    if (offer->trigger() == GiftDefines::Trigger::BackHome && offer->endTime() > now &&
        offer->priority() < bestPriority) {
      best = offer;
      bestPriority = offer->priority();
    }
  if (!best) return false;
  OpenWindow(best, false);
  StartOpenGiftCdTime();
  return true;
}

// Goes through the login offers one per call: the priority of the opened one is stored on the
// device, and the next call carries on behind it.
bool GiftManager::OpenLoadingHomePriorityWin() {
  PATCHABLE(OpenLoadingHomePriorityWin);
  if (BestCups() <= OpenGiftCup) return false;
  auto local = UserGiftLocalManager::Instance();
  const auto last = local->GetLocalTrigger();
  std::vector<engine::Ref<LuaDatas::GiftData>> login;
  for (const auto& offer : giftInfoList)
    if (offer->trigger() == GiftDefines::Trigger::Login) login.push_back(offer);
  engine::Ref<LuaDatas::GiftData> taken;
  // A stored -1 stands for no offer opened yet, so the search begins at the lowest priority; on a
  // tie the earlier offer in the list stays.
  if (last == -1) {
    for (const auto& offer : login)
      if (!taken || offer->priority() < taken->priority()) taken = offer;
  } else {
    // The next priority after the last opened one, within as many steps as there are offers.
    const auto steps = static_cast<std::int32_t>(giftInfoList.size());
    // With 3 stored and five offers in the list, priorities 4 to 8 are tried in that order: 6
    // beats 7, and 9 is out of reach. The search does not wrap round; when nothing follows, the
    // method returns false and the stored priority stays.
    for (std::int32_t k = 1; k <= steps && !taken; ++k)
      for (const auto& offer : login)
        if (offer->priority() == last + k) {
          taken = offer;
          break;
        }
  }
  if (!taken) return false;
  local->SetLocalTrigger(taken->priority());
  OpenWindow(taken, false);
  StartOpenGiftCdTime();
  return true;
}

bool GiftManager::OpenSelectPageGiftWin() {
  PATCHABLE(OpenSelectPageGiftWin);
  if (BestCups() <= OpenGiftCup || !TutorialManager::Instance()->IsPerksStartDone() || GetOpenGiftIsCdTime())
    return false;
  // The device's own select offer goes before the listed ones. It is announced again through the
  // signal each time, not only when it starts.
  if (UserGiftLocalManager::Instance()->GetLcSelectGiftState() == State::Open) {
    if (Tools::SignalBus::OnLocalSelectGIftState) Tools::SignalBus::OnLocalSelectGIftState(true);
    Push(PopupWindowType::LocalSelect, false);
    StartOpenGiftCdTime();
    return true;
  }
  // List order decides here, not priority: the first offer of the select type is opened.
  for (const auto& offer : giftInfoList)
    if (offer->triggerType() == GiftDefines::Type::Select) {
      OpenWindow(offer, true);
      StartOpenGiftCdTime();
      return true;
    }
  return false;
}

// `function` has to match the script's method name exactly, as it is looked up by text. Too few
// cups or no script object gives false without a call.
bool GiftManager::AskScript(const char* function) {
  if (BestCups() <= OpenGiftCup || !luaGiftManager) return false;
  return luaGiftManager->CallMethodFor<bool>(function);
}

bool GiftManager::GameBackHomePageOpenWin() {
  PATCHABLE(GameBackHomePageOpenWin);
  // Logged ahead of the cup test in AskScript, so the line appears even when the script is not
  // asked.
  engine::Log(engine::LogLevel::Warning, fmt::format("giftmanager--->GamePlayedTimes-->{}", GamePlayedTimes));
  return AskScript("GameBackHomePageOpenWin");
}

bool GiftManager::OpenHomePageOpenWin() {
  PATCHABLE(OpenHomePageOpenWin);
  return AskScript("OpenHomePageOpenWin");
}

// Picks by the same cup limit and list order as OpenSelectPageGiftWin, so both settle on the same
// listed offer while the list is unchanged.
engine::Ref<LuaDatas::GiftData> GiftManager::GetSelectGiftData() {
  PATCHABLE(GetSelectGiftData);
  if (BestCups() <= OpenGiftCup) return nullptr;
  for (const auto& offer : giftInfoList)
    if (offer->triggerType() == GiftDefines::Type::Select) return offer;
  return nullptr;
}

bool GiftManager::GetOpenGiftIsCdTime() {
  PATCHABLE(GetOpenGiftIsCdTime);
  return false;
}

void GiftManager::StartOpenGiftCdTime() { PATCHABLE(StartOpenGiftCdTime); }

// The text holds windows such as "100,200;300,400", compared with the current time in
// milliseconds. At 150 or 350 the answer is true; at 250, and exactly at 100 or 200, it is false,
// because both bounds are exclusive.
bool GiftManager::IsOpenGiftWin(const std::string& text) {
  PATCHABLE(IsOpenGiftWin, text);
  if (text.empty()) return false;
  const auto now = static_cast<double>(engine::Time::NowMs());
  for (const auto window : Split(text, ';')) {
    const auto bounds = Split(window, ',');
    double start = 0, end = 0;
    // A window that is not two numbers is skipped.
    if (bounds.size() < 2) continue;
    // Bounds are read as floating point, so forms such as 1.5e3 are accepted, and the fraction is
    // cut off before the comparison. Only the error code is tested, so text behind a number is
    // ignored.
    const auto [a, ea] = std::from_chars(bounds[0].data(), bounds[0].data() + bounds[0].size(), start);
    const auto [b, eb] = std::from_chars(bounds[1].data(), bounds[1].data() + bounds[1].size(), end);
    if (ea != std::errc{} || eb != std::errc{}) continue;
    if (static_cast<double>(static_cast<std::int64_t>(start)) < now &&
        now < static_cast<double>(static_cast<std::int64_t>(end)))
      return true;
  }
  return false;
}

std::vector<std::int32_t> GiftManager::GetGameTimesList(const std::string& text) {
  PATCHABLE(GetGameTimesList, text);
  std::vector<std::int32_t> out;
  if (text.empty()) return out;
  for (const auto piece : Split(text, ';')) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be a number: "3;5;7a;x" gives 3 and 5. Leading spaces and values beyond
    // 32 bits fail in from_chars and are dropped as well, without an error.
    if (error == std::errc{} && end == piece.data() + piece.size()) out.push_back(value);
  }
  return out;
}

}  // namespace Pelorin::Match3::Managers
