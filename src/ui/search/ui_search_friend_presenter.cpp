/*
 * Takes a search from sign-up to the battle scene. Two sources can supply the battle: the start
 * record from the battle link and the answer to a robot request; both end in `SetInitInfo`, which
 * starts a timed chain of end drop, versus pause and scene change. `_isCanceled`,
 * `_isLocalAvailable` and `_isInitInfoReceived` decide whether a late answer still counts, so each
 * must be updated at the right step. Server answers and timers hold the presenter weakly, since it
 * may be gone when they arrive.
 */
#include "ui/search/ui_search_friend_presenter.h"

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/kill_tween.h"
#include "home/main_page_controller.h"
#include "net/http_service.h"
#include "records/battle_request_records.h"
#include "records/lua_datas/battle_records.h"
#include "ui/search/search_entry.h"
#include "ui/search/ui_roll_polling_player_view.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::Defines;
using Managers::BattleType;
using Pelorin::Tools::PLDebug;
using Services::HttpService;
using Services::NetService;

// Server codes: a hero or perk the player does not own; no robot is free right now.
constexpr std::int32_t kNotOwned = 4102;
constexpr std::int32_t kNoRobotYet = 4133;

constexpr float kPromptDelaySeconds = 1.0f;
// These two waits follow each other: 1.5 s from the found battle to the end drop, then 2 s from
// the completed drop to the scene change. The player therefore sees the result for at least 3.5 s,
// plus the drop itself.
constexpr float kEndRollSeconds = 1.5f;
constexpr float kVersusSeconds = 2.0f;
const std::string kScreenLayout = "search/FriendSearchScreen.lua";

// Battle types that may fall back to the robot.
bool RobotMayPlay(BattleType type) {
  const auto number = static_cast<std::int32_t>(type);
  // Numbers 0 to 4 pass unless one of them is the friend battle; 5 or -1 gives false.
  return type != BattleType::FriendBattleMode && number >= 0 && number <= 4;
}

}  // namespace

UISearchFriendPresenter::UISearchFriendPresenter() { PATCHABLE_CONSTRUCTOR(); }
UISearchFriendPresenter::~UISearchFriendPresenter() = default;

std::string UISearchFriendPresenter::Localized(const std::string& key) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

void UISearchFriendPresenter::FindParts() { FindSearchParts(*this); }

engine::Ref<UISearchFriendPresenter> UISearchFriendPresenter::Create(
    const engine::Ref<engine::Transform>& parent) {
  PATCHABLE_STATIC(UISearchFriendPresenter, Create, parent);
  const auto screen = InstantiateSearchScreen(kScreenLayout, "friend search screen", parent);
  // `Init` runs here, so the caller gets a screen that is already wired and closed. The result is
  // null when the screen could not be made or carries no presenter.
  auto presenter = screen ? screen->GetComponent<UISearchFriendPresenter>() : nullptr;
  if (presenter) presenter->Init();
  return presenter;
}

// ---- Set-up -------------------------------------------------------------------------

void UISearchFriendPresenter::Init() {
  PATCHABLE(Init);
  _httpService = HttpService::Instance();
  _netService = NetService::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  // The parts must be found before the steps below, which hook the button and hand the label's
  // widgets to the roll.
  FindParts();
  // The flag keeps a repeated `Init` from adding the handler again, which would send several
  // cancel requests for one click.
  if (_cancelBtn && !_cancelHooked) {
    _cancelBtn->onClick.Add(this, &UISearchFriendPresenter::OnCancelClicked);
    _cancelHooked = true;
  }
  BindRollingEnded();
  if (!_iconHooked) {
    // The bus outlives this screen and is given a plain `this`, so `OnDestroy` has to remove the
    // same handler.
    Tools::SignalBus::OnOpIconLoaded.Add(this, &UISearchFriendPresenter::SetOpIcon);
    _iconHooked = true;
  }
  if (_rollPollingPlayerView)
    _rollPollingPlayerView->InitRolling(nullptr, _otherFlagImg, _otherNameText, _otherScoreText);
  Close();
}

// The roll forgets its end handler whenever it stops, the screen's own close included,
// so every search binds it again.
void UISearchFriendPresenter::BindRollingEnded() {
  if (!_rollPollingPlayerView) return;
  // The presenter holds the roll view and the roll view holds this handler; a strong reference
  // here would close a cycle.
  engine::Weak<UISearchFriendPresenter> weak(this);
  _rollPollingPlayerView->OnRollingEnded = [weak] {
    auto self = weak.Lock();
    if (!self) return;
    if (Tools::SignalBus::OnStopAudio) Tools::SignalBus::OnStopAudio("VS_match_in");
    if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("VS_match_on");
    // `_endRollTweener` serves both waits in turn, first the one before the drop and now the
    // versus pause, so a single kill in `OnDestroy` covers whichever is pending.
    engine::KillTween(self->_endRollTweener);
    engine::Weak<UISearchFriendPresenter> again(self.Get());
    self->_endRollTweener = self->_lurvikTools->DOLateExec(kVersusSeconds, [again] {
      if (auto presenter = again.Lock()) presenter->FadeGo2Battle();
    });
  };
}

void UISearchFriendPresenter::OnDestroy() {
  Tools::SignalBus::OnOpIconLoaded.Remove(this, &UISearchFriendPresenter::SetOpIcon);
  engine::KillTween(_timePassedTweener);
  engine::KillTween(_localAICountdownTweener);
  engine::KillTween(_endRollTweener);
  MonoBase::OnDestroy();
}

// ---- The search -----------------------------------------------------------------------

void UISearchFriendPresenter::StartMatching(BattleType type) {
  PATCHABLE(StartMatching, type);
  battleType = type;
  PLDebug::Log("普通匹配 匹配模式" + std::to_string(static_cast<std::int32_t>(type)));
  _isCanceled = false;
  // An earlier search may have left the button disabled, through a cancel or a found battle.
  SetPartInteractable(_cancelBtn, true);
  Open();
  SetPartText(_tipText, Localized(Defines::LocalLizedKey::SearchMatch));
  BindRollingEnded();
  if (_rollPollingPlayerView) _rollPollingPlayerView->StartRolling();

  auto record = MakeSignupParam(type, GetPerks());
  // Kept for `OnMatchAI`, which arrives without the sign-up data but needs it to request a robot.
  _signupParam = record;
  PLDebug::Log("Self CardId:" + std::to_string(record->cardId));
  StartOwnSearchPanel(*this);

  engine::Weak<UISearchFriendPresenter> weak(this);
  _httpService->BattleSignup(
      record,
      [weak, record](engine::Ref<Datas::SBattleSignupResult> result) {
        if (auto self = weak.Lock()) self->OnSignedUp(record, result);
      },
      [weak](std::int32_t code, engine::Ref<Datas::RErrCode>) {
        if (auto self = weak.Lock()) self->OnSignupFailed(code);
      },
      Datas::PostRetryType::TipRetry);
}

std::vector<std::int32_t> UISearchFriendPresenter::GetPerks() {
  PATCHABLE(GetPerks);
  return ChosenPerks();
}

// A success that arrives after the player's cancel starts nothing: no link and no
// robot countdown, or a cancelled search would still end in a battle.
void UISearchFriendPresenter::OnSignedUp(const engine::Ref<Datas::SBattleSignupParam>& record,
                                         const engine::Ref<Datas::SBattleSignupResult>& result) {
  PLDebug::Log("signup success");
  if (_isCanceled) {
    PLDebug::Log("Need not to start Connection. It has been canceled");
    return;
  }
  StartLocalAICountdown(record);
  const auto& fixed = Defines::HttpVal::BattleUri;
  PLDebug::LogFormat("Battle WS Service:{0}", {fixed});
  // Stored before `StartConnection`, which falls back to it when the fixed address is empty.
  _signupUrl = result && result->url ? *result->url : std::string();
  StartConnection(fixed);
}

void UISearchFriendPresenter::OnSignupFailed(std::int32_t code) {
  PLDebug::LogError("战斗注册失败");
  // Clears `_isLocalAvailable` as well as the timer, so a robot answer still under way is dropped
  // too.
  StopLocalAICountdown();
  // Only a hero or perk the player does not own closes the screen from here; after other codes it
  // stays open.
  if (code != kNotOwned) return;
  engine::Weak<UISearchFriendPresenter> weak(this);
  auto closeWithPrompt = [weak] {
    auto self = weak.Lock();
    if (!self) return;
    if (auto home = ::MainPageController::Instance(); home && home->UILoadingView)
      home->UILoadingView->OpenPromp(self->Localized(Defines::LocalLizedKey::NoCard));
    engine::KillTween(self->_timePassedTweener);
    self->Close();
  };
  // The try guards the scheduling call. If that throws, the fallback closes the screen after the
  // same delay, but without the prompt.
  try {
    _lurvikTools->DOLateExec(kPromptDelaySeconds, closeWithPrompt);
  } catch (const std::exception& e) {
    PLDebug::LogError(std::string("BattleSignup Callback Error:") + e.what());
    _lurvikTools->LateExec(kPromptDelaySeconds, [weak] {
      auto self = weak.Lock();
      if (!self) return;
      engine::KillTween(self->_timePassedTweener);
      self->Close();
    });
  }
}

// ---- The battle link ------------------------------------------------------------------

void UISearchFriendPresenter::StartConnection(const std::string& battleWSUrl) {
  PATCHABLE(StartConnection, battleWSUrl);
  // Lowered for the new link; left raised from an earlier battle, it would make `SetWSInitInfo`
  // ignore the new start record.
  _isInitInfoReceived = false;
  _netService->Reset();
  // The handlers must be in place before the script opens the link, or an early message could find
  // nobody listening.
  InitNetServiceCallback();
  PLDebug::Log("StartConnection");
  // The link itself is the battle socket script's; a server without a fixed address
  // named one in the sign-up.
  CallLua("OpenLink", battleWSUrl.empty() ? _signupUrl : battleWSUrl);
}

void UISearchFriendPresenter::InitNetServiceCallback() {
  PATCHABLE(InitNetServiceCallback);
  engine::Weak<UISearchFriendPresenter> weak(this);
  auto net = _netService;
  // The server has nobody for this search: the robot plays, as in the normal search.
  net->OnMatchAI.Assign(engine::HandlerKey::Of(this), [weak] {
    auto self = weak.Lock();
    if (!self) return;
    self->_netService->StopBattleWS(false);
    // The server's request replaces the countdown; a timer left running would ask for a second
    // robot.
    engine::KillTween(self->_localAICountdownTweener);
    // `RequestRobot` drops its answer while this flag is false, so it is raised before the request
    // goes out.
    self->_isLocalAvailable = true;
    SetPartInteractable(self->_cancelBtn, false);
    self->RequestRobot(self->_signupParam);
  });
  net->OnOpCancelMatch.Assign(engine::HandlerKey::Of(this), [weak] {
    auto self = weak.Lock();
    if (!self) return;
    self->_netService->StopBattleWS(false);
    // The screen stays open behind the tip and closes from the tip's callback.
    self->ShowFailureTip(Defines::LocalLizedKey::MatchErrorTitle, Defines::LocalLizedKey::MatchErrorContent,
                         Defines::LocalLizedKey::MatchErrorBtn);
  });
  net->OnInitInfoReceived.Assign(engine::HandlerKey::Of(this),
                                 [weak](engine::Ref<Datas::WInitBattleInfoResult> result) {
                                   auto self = weak.Lock();
                                   if (!self) return;
                                   // Cleared before the record is handled, so a repeated message
                                   // finds no handler. The check in `SetWSInitInfo` is a second
                                   // guard, and also covers a robot battle taken first.
                                   self->_netService->OnInitInfoReceived.Clear();
                                   PLDebug::Log("OnInitInfoReceived");
                                   self->SetWSInitInfo(result);
                                 });
  net->OnError.Assign(engine::HandlerKey::Of(this), [weak](std::int32_t code) {
    PLDebug::LogWarning("Match Error:" + std::to_string(code));
    if (auto self = weak.Lock()) self->_netService->StopBattleWS(true);
  });
}

void UISearchFriendPresenter::SetWSInitInfo(engine::Ref<Datas::WInitBattleInfoResult> result) {
  PATCHABLE(SetWSInitInfo, result);
  if (_isInitInfoReceived) return;
  _netService->PlayType = Types::PlayType::NetPlayer;
  _netService->InitBattleInfo(result);
  SetInitInfo();
}

void UISearchFriendPresenter::SetLocalInitInfo(engine::Ref<Datas::SLocalInitInfoResult> result) {
  PATCHABLE(SetLocalInitInfo, result);
  // No check for an earlier record is needed here: the caller has tested `_isLocalAvailable`,
  // which `SetInitInfo` lowers once any battle is taken.
  _netService->PlayType = Types::PlayType::LocalAI;
  _netService->InitLocalBattleInfo(result);
  SetInitInfo();
}

// ---- The robot fallback ---------------------------------------------------------------

void UISearchFriendPresenter::StartLocalAICountdown(engine::Ref<Datas::SBattleSignupParam> record) {
  PATCHABLE(StartLocalAICountdown, record);
  // Raised before the type check, so a friend battle leaves with the flag set but no timer. For a
  // type that passes, the default delay sends the request 7 s after the sign-up succeeds.
  _isLocalAvailable = true;
  if (!RobotMayPlay(battleType)) return;
  engine::KillTween(_localAICountdownTweener);
  engine::Weak<UISearchFriendPresenter> weak(this);
  _localAICountdownTweener = _lurvikTools->DOLateExec(static_cast<float>(_localAIDelay), [weak, record] {
    auto self = weak.Lock();
    if (!self) return;
    SetPartInteractable(self->_cancelBtn, false);
    self->RequestRobot(record);
  });
}

void UISearchFriendPresenter::RequestRobot(const engine::Ref<Datas::SBattleSignupParam>& record) {
  engine::Weak<UISearchFriendPresenter> weak(this);
  _httpService->RequestLocalBattleInitInfo(
      record,
      [weak](engine::Ref<Datas::SLocalInitInfoResult> result) {
        auto self = weak.Lock();
        // The answer may come after a cancel or after a real opponent was found; both lower the
        // flag, and the robot battle is then discarded.
        if (!self || !self->_isLocalAvailable) return;
        // The link is stopped and the session reset before the robot's record goes in, since a
        // reset afterwards would come too late to clear old state.
        self->_netService->StopBattleWS(true);
        self->_netService->Reset();
        self->SetLocalInitInfo(result);
      },
      [weak](std::int32_t code, const std::string&) {
        auto self = weak.Lock();
        if (!self) return;
        // When no robot is free yet, the link and the screen are left as they are. Any other code
        // ends the search.
        if (code != kNoRobotYet) {
          self->_netService->StopBattleWS(true);
          self->_netService->Reset();
          self->Close();
        }
        engine::KillTween(self->_localAICountdownTweener);
      },
      Datas::PostRetryType::TipRetry);
}

void UISearchFriendPresenter::StopLocalAICountdown() {
  PATCHABLE(StopLocalAICountdown);
  // Killing the timer cannot recall a request already sent; the lowered flag makes its answer be
  // ignored.
  _isLocalAvailable = false;
  engine::KillTween(_localAICountdownTweener);
}

// ---- A battle was found ---------------------------------------------------------------

void UISearchFriendPresenter::SetInitInfo() {
  PATCHABLE(SetInitInfo);
  SetPartText(_tipText, Localized(Defines::LocalLizedKey::SearchMatchFound));
  _isInitInfoReceived = true;
  // The upper bound is exclusive, so the index is 1, 2 or 3 and the path runs from
  // `Loadings/Loading_1.lua` to `Loadings/Loading_3.lua`.
  const std::int32_t index = engine::Random::Range(1, 4);
  Services::BattleResourceLoader::Instance()->LoadLoadingPrefab(fmt::format("Loadings/Loading_{}.lua", index),
                                                                nullptr);
  // A failure in logging is only reported, so it cannot keep the found battle from starting.
  try {
    LogBattleStart();
  } catch (const std::exception& e) {
    PLDebug::LogErrorFormat("LogBattleStart error->{0}", {e.what()});
  }
  SetPartInteractable(_cancelBtn, false);
  StopLocalAICountdown();
  engine::KillTween(_endRollTweener);
  engine::Weak<UISearchFriendPresenter> weak(this);
  _endRollTweener = _lurvikTools->DOLateExec(kEndRollSeconds, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    EndRoll(self->_rollPollingPlayerView);
    engine::KillTween(self->_timePassedTweener);
    // The elapsed clock starts from zero again in the next search.
    self->_timeStart = 0;
  });
}

// The leader was settled by the start record, the same on both sides: it is not
// overwritten here, or both clients would lead.
void UISearchFriendPresenter::FadeGo2Battle() {
  PATCHABLE(FadeGo2Battle);
  EnterBattleScene();
}

void UISearchFriendPresenter::SetOpIcon(engine::Ref<engine::Sprite> sprite) {
  PATCHABLE(SetOpIcon, sprite);
  if (_rollPollingPlayerView) _rollPollingPlayerView->SetOpponentIcon(sprite);
}

std::int32_t UISearchFriendPresenter::GetSkinId() {
  PATCHABLE(GetSkinId);
  const auto& info = HttpService::Instance()->InitInfo;
  const auto cards = info ? info->card() : nullptr;
  const auto cardId = NetService::Instance()->UserCardId;
  // A missing card list ends the loop at once and an empty entry is skipped; both lead to 0 unless
  // another entry matches.
  for (int i = 0; cards && i < cards->Count(); ++i)
    if (auto card = cards->Item(i); card && card->id() == cardId) return card->skinId();
  return 0;
}

void UISearchFriendPresenter::LogBattleStart() { PATCHABLE(LogBattleStart); }

// ---- Cancel and close ----------------------------------------------------------------

void UISearchFriendPresenter::OnCancelClicked() {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
  // Disabled before the request, so further clicks cannot send more cancels while the answer is
  // pending.
  SetPartInteractable(_cancelBtn, false);
  PLDebug::Log("Cancel Search");
  engine::Weak<UISearchFriendPresenter> weak(this);
  _httpService->RequestCancelSearch(
      [weak] {
        auto self = weak.Lock();
        if (!self) return;
        PLDebug::Log("Cancel Search Success");
        // Set only once the server has agreed, so a failed cancel leaves the search running. From
        // here on, `OnSignedUp` ignores a late sign-up success.
        self->_isCanceled = true;
        self->_netService->StopBattleWS(true);
        if (self->_rollPollingPlayerView) self->_rollPollingPlayerView->StopRolling();
        self->StopLocalAICountdown();
        self->Close();
      },
      // The button is the screen's only way out: a failed cancel gives it back.
      [weak](std::int32_t, const std::string&) {
        if (auto self = weak.Lock()) SetPartInteractable(self->_cancelBtn, true);
      });
}

void UISearchFriendPresenter::ShowFailureTip(const std::string& titleKey, const std::string& contentKey,
                                             const std::string& btnKey) {
  engine::Weak<UISearchFriendPresenter> weak(this);
  _lurvikTools->OpenTip(
      titleKey, contentKey, btnKey,
      [weak] {
        if (auto self = weak.Lock()) self->Close();
      },
      "");
}

void UISearchFriendPresenter::Close() {
  PATCHABLE(Close);
  // Stopping the roll also forgets its end handler, so a drop cut off by closing does not start
  // the versus pause.
  if (_rollPollingPlayerView) _rollPollingPlayerView->StopRolling();
  if (IsAlive() || Owner().ActiveSelf()) CallLua("CloseLink");
  engine::KillTween(_timePassedTweener);
  MonoBase::Close();
}

}  // namespace Pelorin::Match3::Views
