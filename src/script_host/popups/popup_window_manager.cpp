/*
 * Queues popup requests and shows them one at a time, each close opening the next. Requests arrive
 * through the SignalBus handlers set in Start, or by direct call, and wait in _windows or in
 * _singleWins, which is served first. A positive request tries to open at once; an automatic one
 * must pass CheckPushWindow, whose counters live in popwindow.json and in the preferences, and
 * then waits for an OpenWindow call. OpenWindow keeps the shown request in _opened and its popup
 * in CurWindow. The request stays in its queue until CloseAndCheckNext or DropOpened removes it,
 * and _isOpening blocks a second popup meanwhile.
 */
#include "script_host/popups/popup_window_manager.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "config/config_resource_loader.h"
#include "core/lv_game_sdk/praise_view.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/sort.h"
#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/lua_env_manager.h"
#include "ui/rewards/activity_manager.h"
#include "ui/rewards/gift_manager.h"

namespace Pelorin::Match3::Managers {
namespace {

using Datas::PopWindowData;
using Datas::WindowData;
using Types::PopupWindowType;
using T = PopupWindowType;

// Preference key for the day of the month on which ResetLocalData last cleared the counters.
constexpr const char* kDayKey = "popwindow_day";
constexpr int kUnlistedOrder = 999;
// From this league on the ladder popup is the league ladder's own layout.
constexpr std::int32_t kLadderViewLeague = 14;

// The single queue's fixed order; any other type comes last.
const std::map<PopupWindowType, int> kFixedOrders = {
    {T::SeasonEnd, 0},       {T::SeasonInfoView, 1}, {T::SeasonPass, 2},
    {T::HighLadder, 3},      {T::Sign, 4},           {T::PiggyBank, 5},
    {T::OnfireGift, 6},      {T::IceBreakGift, 7},   {T::CoinGift, 8},
    {T::BackGift, 9},        {T::StageGift, 10},     {T::LoginGift, 11},
    {T::SeasonPassGift, 12}, {T::BigWinner, 13},     {T::TimeRank, 14},
    {T::WinStreak, 15},      {T::Facebook, 16},      {T::Praise, 17},
    {T::PapaLadder, 18},
};

// Used as the left side of a comma in "return Info(...), false", which logs the reason and answers
// false in one statement.
void Info(const std::string& text) { ::Pelorin::Tools::PLDebug::Log(text); }

// Gives the local day of the month, 1 to 31, so a stored 0 can only mean that no day was saved
// yet.
int DayOfMonthToday() {
  const std::time_t seconds = static_cast<std::time_t>(engine::Time::NowMs() / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_mday;
}

// The keys must stay the same as those in FromJson: a key that FromJson does not find reads as 0
// or an empty name, which would silently restart that counter.
engine::Json ToJson(const PopWindowData& d) {
  return engine::Json(engine::Json::Members{{"serial", d.serial},
                                            {"time_interval", d.time_interval},
                                            {"games_interval", d.games_interval},
                                            {"daily_limit", d.daily_limit},
                                            {"pop_name", d.pop_name}});
}

PopWindowData FromJson(const engine::Json& j) {
  PopWindowData d;
  d.serial = static_cast<std::int32_t>(j.IntOr("serial", 0));
  d.time_interval = j.IntOr("time_interval", 0);
  d.games_interval = static_cast<std::int32_t>(j.IntOr("games_interval", 0));
  d.daily_limit = static_cast<std::int32_t>(j.IntOr("daily_limit", 0));
  d.pop_name = j.StringOr("pop_name", "");
  return d;
}

}  // namespace

// Layout name for each popup type; several types may share one layout, as the login gifts do. A
// type without a row gets an empty name from LayoutOf, and its request is then dropped. The list
// is built once, on the first call.
const std::vector<PopupWindowManager::LayoutRow>& PopupWindowManager::Layouts() {
  static const std::vector<LayoutRow> rows = {
      {T::SeasonEnd, "Season"},
      {T::Sign, "UISignPresenter"},
      {T::HighLadder, "HighLadderView"},
      {T::BackGift, "BackGiftView"},
      {T::CoinGift, "CoinGiftView"},
      {T::IceBreakGift, "IceBreakView"},
      {T::LoginGift, "LoginGiftView"},
      {T::LoginGift_Season, "LoginGiftView"},
      {T::LoginGift_Activity, "LoginGiftView"},
      {T::OnfireGift, "OnfireGiftView"},
      {T::StageGift, "StageGiftView"},
      {T::StageGift_Season, "StageGiftView"},
      {T::StageGift_Activity, "StageGiftView"},
      {T::StageGift_Daily, "StageGiftView"},
      {T::StageGift_Grow, "StageGiftView"},
      {T::CardSelectGift, "UISelectGiftView"},
      {T::WinStreak, "UIVictoryPresenter"},
      {T::TimeRank, "TimeRankPanelView"},
      {T::AdvanceRank, "AdvanceRankPanelView"},
      {T::PiggyBank, "PiggyBankPanelView"},
      {T::RichMan, "UIRichManView"},
      {T::GrandTotal, "UIThankGrandTotalView"},
      {T::GrandTotalDefualt, "UIGrandTotalView"},
      {T::SuperSale, "UISuperSaleView"},
      {T::FriendView, "FriendPagePresenter"},
      {T::TeamHelpAskCard, "UITeamHelpChooseCardView"},
      {T::RedeemCode, "UIRedeemCode"},
      {T::RewardView, "OnfireRewardView"},
      {T::TearView, "TearCardGiftView"},
      {T::DoubleView, "DoubleGiftView"},
      {T::RankGiftView, "RankGiftView"},
      {T::BigRView, "UIBigRGift"},
      {T::SkinView, "SkinGiftView"},
      {T::LocalIce, "UILocalIceGift"},
      {T::PerksGiftView, "PerksGiftView"},
      {T::LocalSelect, "UILocalSelectGiftView"},
      {T::CommonReward, "CommonRewardView"},
      {T::AdCardViewTip, "UIAdCardTipView"},
      {T::PapaLadder, "UIPapaLadderView"},
      {T::AdStageReward, "UIAdStageReward"},
      {T::SkinInfoView, "UISkinInfoView"},
      {T::LotteryTicket, "UILotteryTicketView"},
      {T::LayoutConfirmView, "LayoutConfirmView"},
      {T::JoinOrLeaveTeam, "JoinOrLeaveTeam"},
  };
  return rows;
}

namespace {

/// The admission rules of the popup configuration table, as the loader read them.
std::vector<engine::Ref<Datas::PopWindowConfig>> LoadedRules() {
  // Copies the references once, at construction. If the loader has no list the result is empty,
  // RuleOf finds nothing, and automatic requests are queued without limits.
  std::vector<engine::Ref<Datas::PopWindowConfig>> rules;
  if (const auto& list = Services::ConfigResourceLoader::Instance()->PopWindowConfigs; list)
    for (const auto& rule : list) rules.push_back(rule);
  return rules;
}

/// The game's caps and the player's game count, for the admission rules.
PopupWindowManager::Sources GameSources() {
  // The two caps are copied now and keep their defaults if the constants are not loaded. The game
  // count is a function instead, because it must be read afresh at each check; it answers 0 before
  // there is a login result.
  PopupWindowManager::Sources sources;
  if (const auto& constants = Services::ConfigResourceLoader::Instance()->ConstConfig) {
    sources.popupTimesLimit = constants->popupTimesLimit;
    sources.popupLimit = constants->popupLimit;
  }
  sources.totalGameCount = [] {
    const auto login = Services::HttpService::Instance()->LoginResult;
    return login ? login->totalGameCount() : 0;
  };
  return sources;
}

}  // namespace

PopupWindowManager::PopupWindowManager()
    : PopupWindowManager(engine::DataFolder::Path().string(), LoadedRules(), GameSources()) {
  // The home page's queue asks the scripts' UI manager for orders and script popups.
  engine::Weak<PopupWindowManager> self(this);
  // These functions are stored inside the manager itself, so they hold it weakly; a strong
  // reference would keep it alive for ever. Without the scripts' UI manager each order is 0.
  _sources.getPopupOrder = [self](const std::string& popName, bool isLua) {
    auto m = self.Lock();
    auto ui = m ? m->GetUiMgr() : nullptr;
    return ui ? ui->CallMethodFor<int>("GetPopupOrder", popName, isLua) : 0;
  };
  _sources.openPopupWindow = [self](const std::string& popName, bool isPositive,
                                    const engine::Ref<WindowData>& wd) {
    auto m = self.Lock();
    if (auto ui = m ? m->GetUiMgr() : nullptr)
      ui->CallMethod("OpenPopupWindow_CSharp", popName, isPositive, wd);
  };
}

engine::Ref<engine::LuaTable> PopupWindowManager::GetUiMgr() {
  PATCHABLE(GetUiMgr);
  // The table is kept only while it is valid, so a restarted script environment is looked up
  // again. A null result is not remembered either: the next call retries.
  if (_uiMgr && _uiMgr->IsValid()) return _uiMgr;
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->IsValid()) return nullptr;
  try {
    auto module = env->RequireAndGetLocalTable("Game/UI/Base/UIMgr");
    _uiMgr = module ? module->CallStaticFor<engine::Ref<engine::LuaTable>>("GetInstance") : nullptr;
  } catch (const std::exception& e) {
    // Without the scripts' UI manager the queue still runs, in push order.
    engine::LogException("PopupWindowManager::UiMgr", e);
    _uiMgr = nullptr;
  }
  return _uiMgr;
}

PopupWindowManager::PopupWindowManager(std::string folder,
                                       std::vector<engine::Ref<Datas::PopWindowConfig>> configs,
                                       Sources sources)
    : localFilePath(std::move(folder) + "/popwindow.json"),
      Local_GlobalLimit("pop_global_limit"),
      _popWindowConfigs(std::move(configs)),
      _sources(std::move(sources)) {
  PATCHABLE_CONSTRUCTOR();
  Start();
}

void PopupWindowManager::Start() {
  using Tools::SignalBus;
  SignalBus::OnPushWindow.Assign(this, &PopupWindowManager::PushWindow);
  SignalBus::OnPushWindowFromLua.Assign(this, &PopupWindowManager::PushLuaWindow);
  SignalBus::OnPushTopWindow.Assign(this, &PopupWindowManager::PushSingleWindow);
  SignalBus::OnClearWindow.Assign(this, &PopupWindowManager::ClearQueue);
  engine::Weak<PopupWindowManager> self(this);
  // Weak as well: a caller may keep this callback longer than the manager lives, and it then does
  // nothing.
  CheckNextCB = [self] {
    if (auto m = self.Lock()) m->CloseAndCheckNext();
  };
  _orders = kFixedOrders;
  _comparer = Datas::WindowDataComparer();
  ClearQueue();
  // The records must be loaded before the daily reset. The other way round, the reset would write
  // an empty list over the file and the saved counters would be lost.
  ReadLocalPopWindowData();
  ResetLocalData();
}

void PopupWindowManager::Sort(std::vector<engine::Ref<WindowData>>& queue) const {
  // The comparer never answers "equal", which only the engine's sort may be given.
  engine::Sort(queue, [this](const auto& a, const auto& b) { return _comparer.Compare(a, b); });
}

// Order for the single queue only; requests in the normal queue take theirs from getPopupOrder.
// For example Sign gives 4, and a type outside the table gives 999.
int PopupWindowManager::GetOrder(PopupWindowType type) {
  PATCHABLE_STATIC(PopupWindowManager, GetOrder, type);
  auto it = _orders.find(type);
  return it == _orders.end() ? kUnlistedOrder : it->second;
}

// The popup's script is asked first, since a scripted popup may answer with its own name;
// otherwise the opened request's name is used. Empty when no popup is current.
std::string PopupWindowManager::PopNameOfCurrent() const {
  if (!CurWindow) return {};
  if (auto table = CurWindow->ScriptTable(); table && table->HasFunction("GetPopName"))
    return CurWindow->CallLua<std::string>("GetPopName");
  return _opened.IsEmpty() ? std::string() : _opened->PopName;
}

bool PopupWindowManager::CurrentIs(const std::string& popName) const {
  return CurWindow && PopNameOfCurrent() == popName;
}

// Turns the type into its name and number and takes the same path as a script's push, so both
// kinds share one duplicate check and one queue.
void PopupWindowManager::PushWindow(PopupWindowType type, bool isPositive,
                                    engine::Ref<engine::Object> param) {
  PATCHABLE(PushWindow, type, isPositive, param);
  PushLuaWindow(Types::PopupWindowTypeName(type), static_cast<int>(type), isPositive, std::move(param));
}

void PopupWindowManager::PushLuaWindow(std::string popName, int type, bool isPositive,
                                       engine::Ref<engine::Object> param) {
  PATCHABLE(PushLuaWindow, popName, type, isPositive, param);
  // Names are unique in this queue. The request being shown is still in it, so pushing the popup
  // that is open now is refused here too.
  if (std::any_of(_windows.begin(), _windows.end(), [&](const auto& w) { return w->PopName == popName; })) {
    LogWindowQueue("PushLuaWindow:isExists");
    return;
  }
  if (CurrentIs(popName)) {
    LogWindowQueue("PushLuaWindow:CurrentWindow->" + popName);
    return;
  }
  auto wd = engine::MakeRef<WindowData>();
  wd->PopName = popName;
  wd->Param = std::move(param);
  // The order has two uses: it sorts the queue, and it is the serial by which CheckPushWindow
  // finds the admission rule and the stored record. Changing how it is computed changes which
  // limits apply.
  wd->Order = _sources.getPopupOrder ? _sources.getPopupOrder(popName, type == -1) : 0;
  wd->WinType = static_cast<PopupWindowType>(type);
  wd->IsPositive = isPositive;
  if (!isPositive) {
    CheckPushWindow(wd);  // automatic requests wait for the next OpenWindow
    return;
  }
  _windows.push_back(wd);
  Sort(_windows);
  // If a popup is already open this only logs, and the new request waits in its sorted place.
  OpenWindow();
}

// Puts a request in the queue that is served first. It compares by type rather than by name,
// applies no admission rules, and does not open anything itself: the request waits for the next
// OpenWindow.
void PopupWindowManager::PushSingleWindow(PopupWindowType type, bool isPositive,
                                          engine::Ref<engine::Object> param) {
  PATCHABLE(PushSingleWindow, type, isPositive, param);
  const auto name = Types::PopupWindowTypeName(type);
  if (std::any_of(_singleWins.begin(), _singleWins.end(),
                  [&](const auto& w) { return w->WinType == type; })) {
    LogWindowQueue("PushSingleWindow:isExists");
    return;
  }
  if (CurWindow && CurWindow->WinType() == type) {
    LogWindowQueue("PushSingleWindow:CurrentWindow->" + name);
    return;
  }
  auto queued =
      std::find_if(_windows.begin(), _windows.end(), [&](const auto& w) { return w->WinType == type; });
  // The same popup must not wait in both queues, or it would be shown twice.
  if (queued != _windows.end()) _windows.erase(queued);
  auto wd = engine::MakeRef<WindowData>();
  wd->PopName = name;
  wd->Order = GetOrder(type);
  wd->Param = std::move(param);
  wd->WinType = type;
  wd->IsPositive = isPositive;
  _singleWins.push_back(wd);
  Sort(_singleWins);
}

void PopupWindowManager::OpenWindow() {
  PATCHABLE(OpenWindow);
  if (_isOpening) {
    LogWindowQueue("OpenWindow:CurrentWindow->" + (CurWindow ? CurWindow->Owner().Name() : std::string()));
    return;
  }
  // Stays set for as long as the popup is open, not just during this call; CloseAndCheckNext
  // clears it.
  _isOpening = true;
  // A request that cannot be shown is dropped at once and the next one tried, so
  // one missing layout never jams the queue.
  while (true) {
    if (!_singleWins.empty()) {
      _queueType = Types::WindowQueueType::Single;
      // Only a reference is taken and the request stays in the queue. Later pushes may sort others
      // in front of it, which is why DropOpened searches for it rather than removing the front.
      _opened = _singleWins.front();
    } else if (!_windows.empty()) {
      _queueType = Types::WindowQueueType::Normal;
      _opened = _windows.front();
    } else {
      // Nothing is left to show: the flag is released so that a later push can open, and the home
      // page is told.
      _isOpening = false;
      _opened.Reset();
      if (Tools::SignalBus::OnHomePageOpenGiftWin) Tools::SignalBus::OnHomePageOpenGiftWin();
      return;
    }
    OpenRequest(_opened);
    // Three outcomes meet here. A popup that opened leaves _opened set, so the loop ends. One that
    // closed while opening has already run the next step, which either opened another or cleared
    // _isOpening. A dropped request leaves _opened empty with the flag still set, so the next one
    // is tried.
    if (!_isOpening || !_opened.IsEmpty()) return;
  }
}

// Called with _opened itself by reference, so wd becomes empty as soon as DropOpened runs.
// Whatever is needed from it, such as the name in the warning, must be read before that.
void PopupWindowManager::OpenRequest(const engine::Ref<WindowData>& wd) {
  // The scripts open this one themselves, so CurWindow stays empty and no close step is attached.
  // The queue is held until CloseAndCheckNext is called.
  if (wd->WinType == PopupWindowType::LuaExtension) {
    if (_sources.openPopupWindow) _sources.openPopupWindow(wd->PopName, wd->IsPositive, wd);
    return;
  }
  if (wd->WinType == PopupWindowType::Praise) {
    OpenPraise(wd);
    return;
  }
  const std::string layout = LayoutOf(*wd);
  auto object = layout.empty() || !_sources.instantiateLayout ? engine::Ref<engine::SceneObject>()
                                                              : _sources.instantiateLayout(layout);
  if (!object) {
    // Nothing would ever close it, so it must not hold the queue.
    engine::LogFormat(engine::LogLevel::Warning, "PopupWindow: no layout for {0}, dropped", wd->PopName);
    DropOpened();
    return;
  }
  // Kept hidden while its component is looked up and its close step attached.
  object->SetActive(false);
  if (wd->WinType == PopupWindowType::RedeemCode) {
    OpenScripted(object, wd);
    return;
  }
  auto popup = object->GetComponent<Views::PopupWindow>();
  if (!popup) {
    ::Pelorin::Tools::PLDebug::LogError(fmt::format("Window : {0} no add PopupWindow Component!", layout));
    object->Destroy();
    DropOpened();
    return;
  }
  // CurWindow and the close step must be in place before the popup starts. A popup that closes
  // itself while starting would otherwise not advance the queue, or would be recorded as current
  // after it had gone.
  CurWindow = popup;
  AttachCloseStep(*popup, wd);
  // An offer's popup that reads the offer of the gift button tapped last finds its own.
  GiftManager::Instance()->OnOfferPopupShown(wd->Param);
  popup->StartFromQueue(wd->WinType, wd->IsPositive, wd->Param);
}

std::string PopupWindowManager::LayoutOf(const WindowData& wd) const {
  if (wd.WinType == PopupWindowType::HighLadder) {
    // The league that the ladder leads to, else the current one.
    auto ladder = ActivityManager::Instance()->GetActivityInfoResult(
        static_cast<std::int32_t>(LuaDatas::ActivityType::League));
    auto info = ladder ? ladder->activityInfo() : nullptr;
    if (!info) return "HighLadderView";
    auto next = info->nextLeague();
    // With current league 13 and next league 14 this gives 14 and so "LadderView"; at 13 with no
    // next league it stays "HighLadderView".
    const std::int32_t league = next ? next->leagueNum() : info->leagueNum();
    return league >= kLadderViewLeague ? "LadderView" : "HighLadderView";
  }
  const auto& rows = Layouts();
  auto row = std::find_if(rows.begin(), rows.end(), [&](const LayoutRow& r) { return r.type == wd.WinType; });
  return row == rows.end() ? std::string() : std::string(row->layout);
}

void PopupWindowManager::OpenScripted(const engine::Ref<engine::SceneObject>& object,
                                      const engine::Ref<WindowData>& wd) {
  // The redeem-code popup is wholly its script's: the script's "Init" sets it up and opens it.
  auto popup = object->GetComponent<Views::LUAPopupWindow>();
  if (!popup) {
    ::Pelorin::Tools::PLDebug::LogError(
        fmt::format("Window : {0} no add LuaPopupWindow Component!", object->Name()));
    object->Destroy();
    DropOpened();
    return;
  }
  CurWindow = popup;
  AttachCloseStep(*popup, wd);
  popup->CallLuaWith("Init", std::vector<engine::ScriptValue>{engine::ScriptValue(wd->IsPositive)});
}

// Gives the popup the step that moves the queue on when it closes. The step acts only while this
// very request is the opened one, so a second close report, or a late one from an earlier popup,
// cannot close the popup that followed. Both references are weak, so a popup left in memory keeps
// neither the manager nor the request alive.
void PopupWindowManager::AttachCloseStep(Views::PopupWindow& popup, const engine::Ref<WindowData>& wd) {
  engine::Weak<PopupWindowManager> self(this);
  engine::Weak<WindowData> request(wd.Get());
  std::function<void()> step = [self, request] {
    auto m = self.Lock();
    if (m && !m->_opened.IsEmpty() && m->_opened.Get() == request.Lock().Get()) m->CloseAndCheckNext();
  };
  // A scripted popup's script runs "OnClosed"; a compiled close runs the field.
  if (auto view = popup.LuaView(); view && view->InitBinder())
    view->GetTable()->Set<std::function<void()>>("OnClosed", step);
  // Moved only after the script table has received its copy.
  popup.OnClosed = std::move(step);
}

void PopupWindowManager::OpenPraise(const engine::Ref<WindowData>& wd) {
  // The rate prompt makes, initialises and opens itself from the kit's own layout.
  auto praise = LurvikGames::LvGameSDK::Rate::PraiseView::ShowView();
  if (!praise) {
    DropOpened();
    return;
  }
  CurWindow = praise;
  AttachCloseStep(*praise, wd);
}

// Takes the opened request out of the queue it came from, which _queueType remembers. After
// ClearQueue it may no longer be there; _opened is reset all the same. _isOpening is left alone so
// that the loop in OpenWindow goes on.
void PopupWindowManager::DropOpened() {
  auto& queue = _queueType == Types::WindowQueueType::Single ? _singleWins : _windows;
  auto it = std::find(queue.begin(), queue.end(), _opened);
  if (it != queue.end()) queue.erase(it);
  _opened.Reset();
}

void PopupWindowManager::CloseAndCheckNext() {
  PATCHABLE(CloseAndCheckNext);
  // The request that was opened leaves its queue whatever its popup answers, or
  // a popup without script (or one answering another name) would reopen for ever.
  if (const auto name = PopNameOfCurrent(); !_opened.IsEmpty() && !name.empty() && name != _opened->PopName)
    engine::LogFormat(engine::LogLevel::Warning, "PopupWindow {0} closed under the name {1}",
                      _opened->PopName, name);
  if (!_opened.IsEmpty()) DropOpened();
  CurWindow.Reset();
  // Must be cleared before OpenWindow, which would otherwise return at its guard and leave the
  // queue standing.
  _isOpening = false;
  OpenWindow();
}

// Drops the waiting requests but does not close the popup on screen; when that one closes, the
// queue continues with whatever was pushed since.
void PopupWindowManager::ClearQueue() {
  PATCHABLE(ClearQueue);
  _windows.clear();
  _singleWins.clear();
}

// Looks at the normal queue only, and counts the request being shown if it came from there.
bool PopupWindowManager::IsHasWindows() const {
  PATCHABLE(IsHasWindows);
  return !_windows.empty();
}

void PopupWindowManager::Release() {
  PATCHABLE(Release);
  Tools::SignalBus::OnPushWindow.Clear();
  Tools::SignalBus::OnPushWindowFromLua.Clear();
  Tools::SignalBus::OnPushTopWindow.Clear();
  Tools::SignalBus::OnClearWindow.Clear();
  ClearQueue();
}

// Returns the first rule with this serial, or null for none. The rule stays owned by
// _popWindowConfigs.
const Datas::PopWindowConfig* PopupWindowManager::RuleOf(std::int32_t serial) const {
  for (const auto& c : _popWindowConfigs)
    if (c && c->serial == serial) return c.Get();
  return nullptr;
}

bool PopupWindowManager::IsGloballyLimited(const engine::Ref<WindowData>& wd) const {
  const auto* rule = RuleOf(wd->Order);
  return rule && rule->global_limit > 0;
}

// Decides whether an automatic request may wait in the queue. No rule means no limits. Otherwise
// the daily, games and time rules are tested in turn, then the global cap. New values go into a
// copy of the record, so a refusal by a later rule leaves the stored counters as they were.
// Counting happens on admission to the queue, not when the popup is shown.
bool PopupWindowManager::CheckPushWindow(engine::Ref<WindowData> wd) {
  PATCHABLE(CheckPushWindow, wd);
  Info("push window order = " + std::to_string(wd->Order));
  const auto* rule = RuleOf(wd->Order);
  if (!rule) {
    _windows.push_back(wd);
    Sort(_windows);
    return true;
  }
  auto stored = std::find_if(LocalPopWindowDatas.begin(), LocalPopWindowDatas.end(),
                             [&](const auto& d) { return d.serial == wd->Order; });
  PopWindowData rec =
      stored != LocalPopWindowDatas.end() ? *stored : PopWindowData{wd->Order, 0, 0, 0, wd->PopName};
  PopWindowData copy = rec;
  bool changed = false;
  const auto order = std::to_string(wd->Order);

  // With a limit of 2, a stored count of 1 passes and becomes 2; the next request that day is
  // refused.
  if (rule->daily_limit > 0) {
    if (rec.daily_limit >= rule->daily_limit) return Info("popup config  daily_limit =" + order), false;
    copy.daily_limit += 1;
    changed = true;
  }
  // The record keeps the total game count at the last admission. With an interval of 5 and a
  // stored 20, a total of 24 is refused, while 25 passes and is stored.
  if (rule->games_interval > 0) {
    const int total = _sources.totalGameCount ? _sources.totalGameCount() : 0;
    if (total - rec.games_interval < rule->games_interval)
      return Info("popup config  games_interval =" + order), false;
    copy.games_interval = total;
    changed = true;
  }
  // The record keeps the moment from which the popup is allowed again, in milliseconds, not the
  // moment it was admitted. With an interval of 60000, admission at 1000000 stores 1060000, and
  // requests before that are refused.
  if (rule->time_interval > 0) {
    const std::int64_t now = engine::Time::NowMs();
    if (rec.time_interval == 0 || rec.time_interval < now) {
      copy.time_interval = now + rule->time_interval;
      changed = true;
    } else if (rec.time_interval > now) {
      return Info("popup config  time_interval"), false;
    }
  }
  if (rule->global_limit <= 0) {
    if (changed) WriteLocalPopWindowData(copy);
    _windows.push_back(wd);
    Sort(_windows);
    return true;
  }

  const int shown = engine::Preferences::GetInt(Local_GlobalLimit, 1);
  // With a cap of 5, a count of 4 still passes and a count of 5 does not.
  if (shown + 1 > _sources.popupTimesLimit) {
    Info("popup config  global_limit =" + order);
    // Past the cap, the request may still take the place of the last waiting one that is globally
    // limited and has a higher serial, so the number waiting does not grow.
    for (auto it = _windows.rbegin(); it != _windows.rend(); ++it) {
      const auto* other = RuleOf((*it)->Order);
      if (other && other->global_limit > 0 && other->serial > wd->Order) {
        Info("popup config  global_limit checkEnd =" + std::to_string((*it)->Order));
        *it = wd;
        break;
      }
    }
    return false;
  }
  _windows.push_back(wd);
  Sort(_windows);
  // The request must already be in the queue, because it is counted with the others and may itself
  // be the one removed. In that case "changed" comes back false, which is why the record is
  // written only afterwards.
  const int count = CountGlobalAndEvict(wd, shown, changed);
  if (changed) WriteLocalPopWindowData(copy);
  engine::Preferences::SetInt(Local_GlobalLimit, count);
  return true;
}

// Drops the last globally limited requests beyond the waiting bound and returns
// the new count against the daily cap.
int PopupWindowManager::CountGlobalAndEvict(const engine::Ref<WindowData>& wd, int shown, bool& changed) {
  const auto limited =
      std::count_if(_windows.begin(), _windows.end(), [this](const auto& w) { return IsGloballyLimited(w); });
  // With a bound of 3 and four limited requests waiting, the excess is 1: the last one goes, and a
  // count of 4 before this request stays 4 (4 + 1 - 1).
  const int excess = static_cast<int>(limited) - _sources.popupLimit;
  if (excess < 1) return shown + 1;
  LogWindowQueue("CheckPushWindow");
  for (int round = 0; round < excess; ++round) {
    auto it = std::find_if(_windows.rbegin(), _windows.rend(),
                           [this](const auto& w) { return IsGloballyLimited(w); });
    if (it == _windows.rend()) continue;
    const std::int32_t serial = RuleOf((*it)->Order)->serial;
    Info("popup config  global_limit 剔除弹窗 --->" + std::to_string(serial));
    if (serial == wd->Order) {
      // The new request itself was removed, so its raised counters must not be stored.
      changed = false;
    } else {
      auto rec = std::find_if(LocalPopWindowDatas.begin(), LocalPopWindowDatas.end(),
                              [serial](const auto& d) { return d.serial == serial; });
      if (rec != LocalPopWindowDatas.end()) {
        // A request removed before it was shown gets its turn back: its waits are cleared and one
        // is taken off its daily count.
        rec->time_interval = 0;
        rec->games_interval = 0;
        rec->daily_limit -= 1;
      }
    }
    // A reverse iterator's base() points one element past the one it refers to, so it is advanced
    // first; plain base() would erase the following element, or the end.
    _windows.erase(std::next(it).base());
  }
  return shown + 1 - excess;
}

void PopupWindowManager::ReadLocalPopWindowData() {
  PATCHABLE(ReadLocalPopWindowData);
  std::string text;
  if (std::ifstream in(localFilePath, std::ios::binary); in) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
  }
  LocalPopWindowDatas.clear();
  // A missing file and an empty one are treated alike: an empty list is written and counting
  // starts from nothing.
  if (text.empty()) {
    WriteFile();
    return;
  }
  // A damaged file costs its counters only: the popups start afresh.
  std::string error;
  auto json = engine::Json::Parse(text, &error);
  const engine::Json* list = json ? json->Find("PopWindowDatas") : nullptr;
  if (!list || !list->AsArray()) {
    engine::LogFormat(engine::LogLevel::Warning, "popwindow.json unreadable, counters start afresh: {}",
                      error.empty() ? "no PopWindowDatas list" : error);
    WriteFile();
    return;
  }
  // Entries that are not objects are skipped, and the rest still load.
  for (const auto& item : *list->AsArray())
    if (item.AsObject()) LocalPopWindowDatas.push_back(FromJson(item));
}

// Replaces the record with the same serial or adds a new one, so there is at most one per serial
// added here, then rewrites the whole file.
void PopupWindowManager::WriteLocalPopWindowData(Datas::PopWindowData data) {
  PATCHABLE(WriteLocalPopWindowData, data);
  auto it = std::find_if(LocalPopWindowDatas.begin(), LocalPopWindowDatas.end(),
                         [&](const auto& d) { return d.serial == data.serial; });
  if (it != LocalPopWindowDatas.end()) {
    *it = std::move(data);
  } else {
    LocalPopWindowDatas.push_back(std::move(data));
  }
  WriteFile();
}

void PopupWindowManager::WriteFile() const {
  engine::Json::Array items;
  for (const auto& d : LocalPopWindowDatas) items.push_back(ToJson(d));
  const std::string text = engine::Json(engine::Json::Members{{"PopWindowDatas", std::move(items)}}).Dump();
  // Written beside and renamed over, so a crash mid-write keeps the old file whole.
  const std::filesystem::path target(localFilePath);
  const auto temp = std::filesystem::path(localFilePath + ".tmp");
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  {
    // The inner block closes the stream before the rename. If the flush fails, the method returns
    // there and the previous file stays in place; a folder that could not be created also shows up
    // as this failure.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      engine::LogFormat(engine::LogLevel::Error, "popwindow.json could not be written at {}", localFilePath);
      return;
    }
  }
  std::filesystem::rename(temp, target, ec);
  if (ec)
    engine::LogFormat(engine::LogLevel::Error, "popwindow.json could not be replaced: {}", ec.message());
}

// Clears the counters when the stored day differs from today, and on a first run, when no day is
// stored.
void PopupWindowManager::ResetLocalData() {
  PATCHABLE(ResetLocalData);
  const int day = engine::Preferences::GetInt(kDayKey, 0);
  const int today = DayOfMonthToday();
  if (day != 0 && day == today) return;
  engine::Preferences::SetInt(kDayKey, today);
  for (auto& d : LocalPopWindowDatas) {
    d.daily_limit = 0;
    d.time_interval = 0;
    // Zero makes the games rule measure from the player's first game: with an interval of 5, a
    // total of 24 passes at once.
    d.games_interval = 0;
  }
  engine::Preferences::SetInt(Local_GlobalLimit, 0);
  // Stored now, or a restart before the next write would bring yesterday's counts back.
  WriteFile();
}

// Logs both queues that are not empty, with the calling step as the source. It also reports an
// error if the current popup still has its scene object but that object is inactive, since a
// hidden popup holds the queue while the player sees nothing.
void PopupWindowManager::LogWindowQueue(const std::string& source) const {
  if (CurWindow && CurWindow->GetSceneObject() && !CurWindow->Owner().ActiveSelf()) {
    ::Pelorin::Tools::PLDebug::LogError(fmt::format("PopupWindow Opening Hide Current :{0}",
                                                    Types::PopupWindowTypeName(CurWindow->WinType())) +
                                        "\nsource = " + source);
  }
  const auto dump = [&source](const std::vector<engine::Ref<WindowData>>& queue) {
    std::string text = "[ ";
    for (const auto& w : queue) text += w->PopName + " ";
    return text + "]" + "\nsource = " + source;
  };
  if (!_windows.empty())
    ::Pelorin::Tools::PLDebug::LogWarning(
        fmt::format("WindowManager PushWindow  Queue :{0}", dump(_windows)));
  if (!_singleWins.empty())
    ::Pelorin::Tools::PLDebug::LogWarning(
        fmt::format("WindowManager PushSingleWindow Queue :{0}", dump(_singleWins)));
}

}  // namespace Pelorin::Match3::Managers
